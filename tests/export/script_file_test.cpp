// The name of the script file and the writing of it: a file is replaced only by a complete new one,
// and a file that cannot be written is reported.

#include "export/filereplace.h"
#include "export/patternfiles.h"
#include "export/script.h"
#include "report/resulttexts.h"
#include "tests/files.h"
#include "tests/filesizelimit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>
#include <string>

#include <sys/stat.h>

namespace fs = std::filesystem;

using testfiles::contentOf;
using testfiles::entriesOf;
using testfiles::putFile;

namespace {

const std::string newScript = std::string(3000, '7') + "\r\n";

// The file written as the script command writes it: empty on success, otherwise the message.
std::string writeScript(const fs::path &file, const std::string &bytes)
{
    const int error = export_::replaceFile(file, bytes);
    return error == 0 ? std::string() : report::writeFailure(file.string(), error);
}

} // namespace

class ScriptFileTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void fileName_data();
    void fileName();
    void writesNewFile();
    void replacesLongerFile();
    void failure_data();
    void failure();

private:
    fs::path folder() const { return m_folder->path().toStdString(); }

    std::unique_ptr<QTemporaryDir> m_folder;
};

void ScriptFileTest::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
}

void ScriptFileTest::fileName_data()
{
    QTest::addColumn<QStringList>("texts"); // Dv, H, L1, L2, S
    QTest::addColumn<QString>("extension"); // ".scr" for the script, else that pattern file's
    QTest::addColumn<QString>("name");

    const QString ten = "1234567890";
    const QString scr = ".scr";
    QTest::newRow("start values") << QStringList { "200", "290", "300", "400", "0.5" } << scr
                                  << "200x290x300x400x0.5.scr";
    QTest::newRow("texts as typed") << QStringList { "0200", "290.", "300", "400", "0.50" } << scr
                                    << "0200x290.x300x400x0.50.scr";
    QTest::newRow("exactly 50 characters kept") << QStringList { ten, ten, ten, ten, "12" } << scr
                                                << "1234567890x1234567890x1234567890x1234567890x12.scr";
    // A name cut at 50 characters lost its ".scr", "…x123.sc", and AutoCAD's script dialog did not
    // list it: the stem is cut to 46 characters instead.
    QTest::newRow("51 characters: the stem cut, .scr kept") << QStringList { ten, ten, ten, ten,
        "123" } << scr << "1234567890x1234567890x1234567890x1234567890x12.scr";
    QTest::newRow("long texts: the stem cut to 46 characters") << QStringList { ten + "1", ten, ten, ten,
        "123456" } << scr << "12345678901x1234567890x1234567890x1234567890x1.scr";
    QTest::newRow("one text longer than the name") << QStringList { "0200." + QString(60, '0'), "290", "300",
        "400", "0.5" } << scr << "0200." + QString(41, '0') + ".scr";
    QTest::newRow("a cut never splits a character") << QStringList { "1" + QString(30, QChar(u'ж')), "2",
        "3", "4", "5" } << scr << "1" + QString(22, QChar(u'ж')) + ".scr";
    // The pattern files take the same rule with their own extensions.
    QTest::newRow("DXF of a long stem") << QStringList { ten + "1", ten, ten, ten, "123456" } << ".dxf"
                                        << "12345678901x1234567890x1234567890x1234567890x1.dxf";
    QTest::newRow("PDF of the start values") << QStringList { "200", "290", "300", "400", "0.5" } << ".pdf"
                                             << "200x290x300x400x0.5.pdf";
}

void ScriptFileTest::fileName()
{
    QFETCH(QStringList, texts);
    QFETCH(QString, extension);
    QFETCH(QString, name);

    calc::DimensionTexts dimensions;
    dimensions.Dv = texts[0].toStdString();
    dimensions.H = texts[1].toStdString();
    dimensions.L1 = texts[2].toStdString();
    dimensions.L2 = texts[3].toStdString();
    dimensions.S = texts[4].toStdString();
    std::string fileName = export_::scriptFileName(dimensions);
    for (const export_::PatternFile kind : { export_::PatternFile::Dxf, export_::PatternFile::Svg,
             export_::PatternFile::Pdf, export_::PatternFile::Csv }) {
        if (export_::extensionOf(kind) == extension.toStdString())
            fileName = export_::patternFileName(dimensions, kind);
    }
    QVERIFY(fileName.size() <= 50);
    QCOMPARE(QString::fromStdString(fileName), name);
}

void ScriptFileTest::writesNewFile()
{
    const fs::path file = folder() / "200x290x300x400x0.5.scr";
    QCOMPARE(writeScript(file, newScript), std::string());

    QCOMPARE(contentOf(file), QByteArray::fromStdString(newScript));
    QCOMPARE(entriesOf(folder()), QStringList { "200x290x300x400x0.5.scr" });

    // Permissions as for any file the program creates, not those of a private temporary file.
    const mode_t mask = umask(0);
    umask(mask);
    struct stat status
    {
    };
    QCOMPARE(stat(file.c_str(), &status), 0);
    QCOMPARE(status.st_mode & 07777, 0666 & ~mask);
}

void ScriptFileTest::replacesLongerFile()
{
    const fs::path file = folder() / "script.scr";
    putFile(file, QByteArray(10000, 'x'));

    QCOMPARE(writeScript(file, newScript), std::string());
    QCOMPARE(contentOf(file), QByteArray::fromStdString(newScript));
    QCOMPARE(entriesOf(folder()), QStringList { "script.scr" });
}

enum class Failure { FolderRemoved, NameTakenByFolder, DiskFullPartWay };
Q_DECLARE_METATYPE(Failure)

void ScriptFileTest::failure_data()
{
    QTest::addColumn<Failure>("failure");

    QTest::newRow("working folder removed") << Failure::FolderRemoved;
    QTest::newRow("name taken by a folder") << Failure::NameTakenByFolder;
    QTest::newRow("disk full part-way") << Failure::DiskFullPartWay;
}

// Before the checked writer, each of these left the caption naming a file that was never written,
// or an earlier script emptied or cut short.
void ScriptFileTest::failure()
{
    QFETCH(Failure, failure);

    const std::string name = "200x290x300x400x0.5.scr";
    const QByteArray earlier = "_osmode\r\n0\r\n";
    const fs::path target = folder() / name;
    fs::path earlierFile = target;
    std::string reason;
    switch (failure) {
    case Failure::FolderRemoved: {
        const QString working = QDir::currentPath();
        const fs::path removed = folder() / "working";
        fs::create_directory(removed);
        QVERIFY(QDir::setCurrent(QString::fromStdString(removed.string())));
        fs::remove(removed);
        reason = writeScript(name, newScript);
        QVERIFY(QDir::setCurrent(working));
        break;
    }
    case Failure::NameTakenByFolder:
        fs::create_directory(target);
        putFile(target / "inside.txt", earlier);
        reason = writeScript(target, newScript);
        earlierFile = target / "inside.txt";
        break;
    case Failure::DiskFullPartWay: {
        putFile(target, earlier);
        const FileSizeLimit limit(1000);
        QVERIFY(limit.isSet());
        reason = writeScript(target, newScript);
        break;
    }
    }

    QVERIFY2(QString::fromStdString(reason).startsWith("Не удалось записать файл"), reason.c_str());
    QVERIFY2(reason.find(name) != std::string::npos, reason.c_str());
    const std::size_t afterName = reason.find("\": "); // the system's reason follows the name
    QVERIFY2(afterName != std::string::npos && reason.size() > afterName + 4, reason.c_str());
    if (failure == Failure::FolderRemoved) {
        QCOMPARE(entriesOf(folder()), QStringList());
    } else {
        QCOMPARE(contentOf(earlierFile), earlier);
        QCOMPARE(entriesOf(folder()), QStringList { QString::fromStdString(name) });
    }
}

QTEST_GUILESS_MAIN(ScriptFileTest)
#include "script_file_test.moc"
