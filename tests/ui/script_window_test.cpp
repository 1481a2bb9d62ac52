// The script command driven through the window: the file it writes, the caption of its button, the
// snap mode from the settings file, and the files that cannot be written.

#include "tests/files.h"
#include "tests/filesizelimit.h"
#include "tests/ui/openwindow.h"
#include "tests/workedexamples.h"

#include "export/script.h"
#include "pattern/pattern.h"
#include "report/resulttexts.h"
#include "report/windowtexts.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTest>

#include <memory>

using testfiles::contentOf;
using testfiles::entriesOf;
using testfiles::putFile;

namespace {

const QString startCaption = QStringLiteral("Файл развертки \"по точкам\"");
const QString settingsFile = QStringLiteral("Fyr_ini.txt");

QString captionOf(const QString &name)
{
    return QStringLiteral("Файл  \"%1\"").arg(name);
}

// What the script of the window's present development with the restore value `osmode` must hold.
QByteArray expectedScript(const TForm1 &form, std::string_view osmode)
{
    return QByteArray::fromStdString(export_::scriptText(form.Raschet.outline(), osmode));
}

} // namespace

class ScriptWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_window = std::make_unique<OpenWindow>(); }
    void cleanup() { m_window.reset(); }

    void writesScript_data();
    void writesScript();
    void replacesLongerFile();
    void changedSettingsReachNextScript();
    void unreadableSettings();
    void failure_data();
    void failure();
    void developmentBeyondTheFiles();

private:
    TForm1 &form() { return *m_window->form; }
    QString folder() const { return m_window->folder(); }
    QList<ShownBox> clickScriptButton();

    std::unique_ptr<OpenWindow> m_window;
};

QList<ShownBox> ScriptWindowTest::clickScriptButton()
{
    return answerBoxes(&form(), [this] { QTest::mouseClick(form().ButtonFileSCR, Qt::LeftButton); });
}

void ScriptWindowTest::writesScript_data()
{
    QTest::addColumn<QStringList>("texts"); // S, Dv, H, L1, L2
    QTest::addColumn<QString>("name");

    for (const worked::Example *example : worked::examples) {
        const calc::DimensionTexts &t = example->texts;
        QTest::newRow(example->name) << QStringList { QString::fromStdString(t.S),
            QString::fromStdString(t.Dv), QString::fromStdString(t.H), QString::fromStdString(t.L1),
            QString::fromStdString(t.L2) }
                                     << QString::fromLatin1(example->scriptName);
    }
    // The texts as typed, not the numbers: the joined name is cut to 50 characters, its ".scr" kept.
    QTest::newRow("long texts cut to 50 characters") << QStringList { "0.5000000000", "0200.000000000",
        "0290.000000000", "0300.000000000", "0400.000000000" }
                                                     << "0200.000000000x0290.000000000x0300.000000000x0.scr";
}

// The file holds exactly the script of the development just calculated, ending with the value of the
// settings file; the caption names it. A second use writes the same bytes again.
void ScriptWindowTest::writesScript()
{
    QFETCH(QStringList, texts);
    QFETCH(QString, name);

    setDimensions(form(), texts[0], texts[1], texts[2], texts[3], texts[4]);
    QCOMPARE(calculate(form()).size(), 0);
    QCOMPARE(clickScriptButton().size(), 0);
    QCOMPARE(form().ButtonFileSCR->text(), captionOf(name));
    QCOMPARE(entriesOf(folder()), QStringList({ name, settingsFile }));
    const QByteArray written = contentOf(m_window->path(name));
    QCOMPARE(written, expectedScript(form(), "15359"));
    QVERIFY(written.endsWith("_osmode\r\n15359\r\n"));

    QCOMPARE(clickScriptButton().size(), 0);
    QCOMPARE(contentOf(m_window->path(name)), written);
    QCOMPARE(form().ButtonFileSCR->text(), captionOf(name));
    QCOMPARE(entriesOf(folder()), QStringList({ name, settingsFile }));
}

// Nothing of an earlier, longer file of the name is left behind the new last line.
void ScriptWindowTest::replacesLongerFile()
{
    const QString name = QStringLiteral("200x290x300x400x0.5.scr");
    putFile(m_window->path(name), QByteArray(5000, 'x') + "\r\n");
    QCOMPARE(calculate(form()).size(), 0);
    QCOMPARE(clickScriptButton().size(), 0);
    QCOMPARE(contentOf(m_window->path(name)), expectedScript(form(), "15359"));
}

// The settings file is read at each activation of the window, not at each script: a changed value
// reaches the script once a box of the program has closed.
void ScriptWindowTest::changedSettingsReachNextScript()
{
    const QString name = QStringLiteral("200x290x300x400x0.5.scr");
    QCOMPARE(calculate(form()).size(), 0);
    putFile(m_window->path(settingsFile), "4133\r\n");
    QCOMPARE(clickScriptButton().size(), 0);
    QVERIFY(contentOf(m_window->path(name)).endsWith("_osmode\r\n15359\r\n"));

    const QList<ShownBox> about
        = answerBoxes(&form(), [this] { QTest::mouseClick(form().ButtonAboutProgram, Qt::LeftButton); });
    QCOMPARE(about.size(), 1);
    QCOMPARE(clickScriptButton().size(), 0);
    QCOMPARE(contentOf(m_window->path(name)), expectedScript(form(), "4133"));
    QVERIFY(contentOf(m_window->path(name)).endsWith("_osmode\r\n4133\r\n"));
}

// A settings file that is there but cannot be read is not told and gives an empty restore value:
// the script's last line is empty.
void ScriptWindowTest::unreadableSettings()
{
    QVERIFY(QFile::remove(m_window->path(settingsFile)));
    QVERIFY(QDir(folder()).mkdir(settingsFile));
    const QList<ShownBox> about
        = answerBoxes(&form(), [this] { QTest::mouseClick(form().ButtonAboutProgram, Qt::LeftButton); });
    QCOMPARE(about.size(), 1); // About only, no notice
    QVERIFY(form().ButtonRaschetRazv->isEnabled());

    QCOMPARE(calculate(form()).size(), 0);
    QCOMPARE(clickScriptButton().size(), 0);
    const QByteArray written = contentOf(m_window->path(QStringLiteral("200x290x300x400x0.5.scr")));
    QCOMPARE(written, expectedScript(form(), ""));
    QVERIFY(written.endsWith("_osmode\r\n\r\n"));
    QCOMPARE(written.count("\r\n"), 57);
}

enum class Failure { FolderRemoved, NameTakenByFolder, DiskFullPartWay };
Q_DECLARE_METATYPE(Failure)

void ScriptWindowTest::failure_data()
{
    QTest::addColumn<Failure>("failure");
    QTest::addColumn<QString>("reason");

    QTest::newRow("working folder removed") << Failure::FolderRemoved << "папка не найдена";
    QTest::newRow("name taken by a folder") << Failure::NameTakenByFolder << "это имя занято папкой";
    QTest::newRow("disk full part-way") << Failure::DiskFullPartWay << "превышен допустимый размер файла";
}

// A script that cannot be written is told in a message box that names the file and why; the
// caption does not name a file that was never written, an earlier file keeps its content, and no
// temporary file is left. Unchecked, each of these showed the name as if written, and a full disk
// left the earlier script cut short.
void ScriptWindowTest::failure()
{
    QFETCH(Failure, failure);
    QFETCH(QString, reason);

    const QString name = QStringLiteral("200x290x300x400x0.5.scr");
    const QByteArray earlier = "_osmode\r\n0\r\n";
    QCOMPARE(calculate(form()).size(), 0);
    QString earlierFile = m_window->path(name);
    QStringList entriesAfter { name, settingsFile };
    QList<ShownBox> boxes;
    switch (failure) {
    case Failure::FolderRemoved: {
        QVERIFY(QDir(folder()).mkdir(QStringLiteral("working")));
        QVERIFY(QDir::setCurrent(m_window->path(QStringLiteral("working"))));
        QVERIFY(QDir(folder()).rmdir(QStringLiteral("working")));
        boxes = clickScriptButton();
        QVERIFY(QDir::setCurrent(folder()));
        // The settings file went with the folder: the activation after the box may tell that too.
        boxes.removeIf([](const ShownBox &box) {
            return box.text == QString::fromStdString(report::settingsNotice()).replace('\r', '\n');
        });
        earlierFile.clear();
        entriesAfter = QStringList { settingsFile };
        break;
    }
    case Failure::NameTakenByFolder:
        QVERIFY(QDir(folder()).mkdir(name));
        earlierFile = m_window->path(name + QStringLiteral("/inside.txt"));
        putFile(earlierFile, earlier);
        boxes = clickScriptButton();
        break;
    case Failure::DiskFullPartWay: {
        putFile(earlierFile, earlier);
        const FileSizeLimit limit(100); // a small part of the script's 57 lines
        QVERIFY(limit.isSet());
        boxes = clickScriptButton();
        break;
    }
    }

    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].kind, ui::MessageBox::Kind::Message);
    QCOMPARE(boxes[0].text, QStringLiteral("Не удалось записать файл \"%1\": %2.").arg(name, reason));
    QCOMPARE(form().ButtonFileSCR->text(), startCaption);
    QVERIFY(form().ButtonFileSCR->isEnabled());
    if (!earlierFile.isEmpty())
        QCOMPARE(contentOf(earlierFile), earlier);
    QCOMPARE(entriesOf(folder()), entriesAfter);
}

// A development reaching beyond what the files carry, which fyr-razv and the pattern files refuse, is
// written into no script either: it is told in a box, and neither a file nor the caption names one.
void ScriptWindowTest::developmentBeyondTheFiles()
{
    setDimensions(form(), "1", "3e6", "7e6", "4.5e6", "2.5e7");
    QCOMPARE(calculate(form()).size(), 0);
    const QList<ShownBox> boxes = clickScriptButton();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].kind, ui::MessageBox::Kind::Message);
    QCOMPARE(boxes[0].text, QString::fromStdString(report::patternBeyondFiles(pattern::maxPatternReach)));
    QCOMPARE(form().ButtonFileSCR->text(), startCaption);
    QCOMPARE(entriesOf(folder()), QStringList { settingsFile });
}

#include "script_window_test.moc"
QTEST_MAIN(ScriptWindowTest)
