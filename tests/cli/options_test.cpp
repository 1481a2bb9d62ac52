// fyr-razv's command line as a user meets it: every value goes with its option, --osmode keeps to the
// settings file's rule, defaults are told, and an unreadable text is echoed only so far.

#include "report/commandtexts.h"
#include "runtool.h"
#include "tests/files.h"
#include "workedexamples.h"

#include "calc/general.h"
#include "export/patternfiles.h"
#include "export/script.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using clitest::Run;
using clitest::runTool;
using testfiles::contentOf;

Q_DECLARE_METATYPE(pattern::Paper)
Q_DECLARE_METATYPE(calc::Seam)

namespace {

const QStringList allFive { "--S=0.5", "--Dv=200", "--H=290", "--L1=300", "--L2=400" };

QList<QByteArray> scriptLines(const QByteArray &script)
{
    QList<QByteArray> lines = script.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

class OptionsTest : public QObject
{
    Q_OBJECT
private slots:
    void valuesGoWithTheirOptions_data();
    void valuesGoWithTheirOptions();
    void osmodeKeepsTheSettingsRule_data();
    void osmodeKeepsTheSettingsRule();
    void scriptWithoutRestoreValueIsTold();
    void leftOutDimensionsAreTold_data();
    void leftOutDimensionsAreTold();
    void longTextIsEchoedInPart();
    void papersByTheirKeys_data();
    void papersByTheirKeys();
    void seamsByTheirKeys_data();
    void seamsByTheirKeys();
    void unknownKeysAreRefused_data();
    void unknownKeysAreRefused();
    void version();
    void eachFileOfItsOwn_data();
    void eachFileOfItsOwn();
};

void OptionsTest::valuesGoWithTheirOptions_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message"); // null: a usage error, whose wording is CLI11's or ours

    // Before, "--S=" took the next argument, "--Dv=200", as the text of S, and Dv kept its default.
    QTest::newRow("--S= is the empty text")
        << QStringList { "--S=", "--Dv=200" } << 2 << "'' is not a valid floating point value.\n";
    QTest::newRow("--S '' is the same")
        << QStringList { "--S", "", "--Dv=200" } << 2 << "'' is not a valid floating point value.\n";
    QTest::newRow("an option is no value") << QStringList { "--S", "--json" } << 64 << QString();
    QTest::newRow("an option is no value, joined") << QStringList { "--H", "--Dv=200" } << 64 << QString();
    QTest::newRow("no value at the end") << QStringList { "--L2" } << 64 << QString();
    QTest::newRow("a negative offset is a value") << QStringList { "--offset-x", "-20" } << 0 << "";
    QTest::newRow("--osmode= is the empty value")
        << QStringList { "--osmode=", "--script", "--json" } + allFive << 0 << "";
    QTest::newRow("divisions not a number") << QStringList { "--divisions", "16.5" } << 64 << QString();
    QTest::newRow("sheet limit not a number") << QStringList { "--max-sheets", "5e2" } << 64 << QString();
    QTest::newRow("sheet limit of no page") << QStringList { "--max-sheets=0" } << 64 << QString();
    QTest::newRow("sheet limit without a template") << QStringList { "--max-sheets=9" } + allFive << 0 << "";
    QTest::newRow("script of the general construction")
        << QStringList { "--script", "--pieces", "2" } << 64 << QString();
}

void OptionsTest::valuesGoWithTheirOptions()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, message);
    QTemporaryDir folder;
    const Run run = runTool(arguments, folder.path());
    QCOMPARE(run.status, status);
    if (!message.isNull())
        QCOMPARE(run.err, message);
    QCOMPARE(run.out.isEmpty(), status != 0);
}

void OptionsTest::osmodeKeepsTheSettingsRule_data()
{
    QTest::addColumn<QByteArray>("osmode");
    QTest::addColumn<QByteArray>("restored");

    // Before, the value was copied whole: a line end in it added a command to the script.
    QTest::newRow("a line end ends it") << QByteArray("12\r\n_erase\r\n") << QByteArray("12");
    QTest::newRow("a line feed ends it") << QByteArray("12\n_erase") << QByteArray("12");
    QTest::newRow("six characters at most") << QByteArray("1234567890") << QByteArray("123456");
    QTest::newRow("empty") << QByteArray() << QByteArray();
    QTest::newRow("as the shipped file") << QByteArray("15359") << QByteArray("15359");
    // Only a snap-mode number reaches the script: a blank is Enter in AutoCAD, so " _quit" quit it.
    QTest::newRow("a blank and a command") << QByteArray(" _quit") << QByteArray();
    QTest::newRow("letters after the number") << QByteArray("15_qu") << QByteArray();
}

void OptionsTest::osmodeKeepsTheSettingsRule()
{
    QFETCH(QByteArray, osmode);
    QFETCH(QByteArray, restored);
    QTemporaryDir folder;
    const Run run = runTool(
        QStringList { "--script", "--osmode=" + QString::fromLatin1(osmode) } + allFive, folder.path());
    QCOMPARE(run.status, 0);
    const QList<QByteArray> lines = scriptLines(contentOf(folder.filePath(worked::type1.scriptName)));
    QCOMPARE(lines.size(), 57);
    QCOMPARE(lines[55], QByteArray("_osmode\r"));
    QCOMPARE(lines[56], restored + '\r');
}

// The script is written all the same, but its user learns that AutoCAD's object snaps stay off.
void OptionsTest::scriptWithoutRestoreValueIsTold()
{
    QTemporaryDir folder;
    const Run run = runTool(QStringList { "--script" } + allFive, folder.path());
    QCOMPARE(run.status, 0);
    QVERIFY2(run.err.contains(QStringLiteral("Fyr_ini.txt")) && run.err.contains(QStringLiteral("--osmode")),
        qPrintable(run.err));
    QCOMPARE(scriptLines(contentOf(folder.filePath(worked::type1.scriptName))).last(), QByteArray("\r"));

    QFile settings(folder.filePath("Fyr_ini.txt"));
    QVERIFY(settings.open(QIODevice::WriteOnly));
    settings.write("15359\r\n");
    settings.close();
    QCOMPARE(runTool(QStringList { "--script" } + allFive, folder.path()).err, QString());

    // A value that is no number is told as a missing one, and the file still wins over --osmode.
    QVERIFY(settings.open(QIODevice::WriteOnly | QIODevice::Truncate));
    settings.write(" _quit\r\n");
    settings.close();
    const Run notANumber = runTool(QStringList { "--script", "--osmode=15359" } + allFive, folder.path());
    QCOMPARE(notANumber.err, QString::fromStdString(report::noOsmodeNote()) + '\n');
    QCOMPARE(scriptLines(contentOf(folder.filePath(worked::type1.scriptName))).last(), QByteArray("\r"));
}

void OptionsTest::leftOutDimensionsAreTold_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("note");

    QTest::newRow("two left out") << QStringList { "--S=1", "--Dv=200", "--L2=400" }
                                  << "Не заданы --H, --L1: взяты начальные значения окна H 290, L1 300.\n";
    QTest::newRow("none left out") << allFive << "";
    QTest::newRow("not with --json") << QStringList { "--json" } << "";
}

void OptionsTest::leftOutDimensionsAreTold()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, note);
    const Run run = runTool(arguments);
    QCOMPARE(run.status, 0);
    QCOMPARE(run.leftOut, note);
    QVERIFY2(!run.err.contains(clitest::leftOutNote), "told once");
    QVERIFY(runTool({ "--help" }).out.contains("window's initial text"));
}

// The window repeats an unreadable text as it stood; fyr-razv cuts it after 200 characters, counted
// as characters, not bytes.
void OptionsTest::longTextIsEchoedInPart()
{
    const QString text(130000, QChar(u'7'));
    const Run run = runTool({ "--H", text + 'x' });
    QCOMPARE(run.status, 2);
    QCOMPARE(run.err, "'" + text.left(200) + "…' is not a valid floating point value.\n");

    const QString cyrillic(300, QChar(u'ж'));
    QCOMPARE(runTool({ "--H", cyrillic }).err,
        "'" + cyrillic.left(200) + "…' is not a valid floating point value.\n");
    QCOMPARE(runTool({ "--H", cyrillic.left(200) }).err,
        "'" + cyrillic.left(200) + "' is not a valid floating point value.\n");

    // The message quotes the text in apostrophes: a text of apostrophes is still cut where it stands,
    // not where the first run of them begins.
    const QString apostrophes(300, QChar(u'\''));
    QCOMPARE(runTool({ "--H", apostrophes }).err,
        "'" + apostrophes.left(200) + "…' is not a valid floating point value.\n");
}

// Every paper the manual names draws the template on that paper.
void OptionsTest::papersByTheirKeys_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<pattern::Paper>("paper");
    QTest::newRow("A4") << "A4" << pattern::Paper::A4;
    QTest::newRow("A3") << "A3" << pattern::Paper::A3;
    QTest::newRow("A2") << "A2" << pattern::Paper::A2;
    QTest::newRow("A1") << "A1" << pattern::Paper::A1;
    QTest::newRow("A0") << "A0" << pattern::Paper::A0;
    QTest::newRow("Letter") << "Letter" << pattern::Paper::Letter;
}

void OptionsTest::papersByTheirKeys()
{
    QFETCH(QString, key);
    QFETCH(pattern::Paper, paper);
    QTemporaryDir folder;
    const Run run = runTool(QStringList { "--paper", key, "--pdf=p.pdf" } + allFive, folder.path());
    QCOMPARE(run.status, 0);
    const pattern::Pattern pattern
        = pattern::patternOf(worked::calculated(worked::type1.set), worked::type1.texts);
    const QByteArray expected = QByteArray::fromStdString(
        export_::patternFileText(export_::PatternFile::Pdf, pattern, { export_::DxfVersion::R2000, paper }));
    QVERIFY(contentOf(folder.filePath("p.pdf")) == expected);
}

// Every seam the manual names builds that seam's pattern, and the JSON names the seam by the same key.
void OptionsTest::seamsByTheirKeys_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<calc::Seam>("seam");
    QTest::newRow("L2") << "L2" << calc::Seam::L2Middle;
    QTest::newRow("L1") << "L1" << calc::Seam::L1Middle;
    QTest::newRow("corner") << "corner" << calc::Seam::Corner;
}

void OptionsTest::seamsByTheirKeys()
{
    QFETCH(QString, key);
    QFETCH(calc::Seam, seam);
    const Run run = runTool(QStringList { "--json", "--divisions=24", "--offset-x=30", "--seam", key });
    QCOMPARE(run.status, 0);
    const QJsonObject json = QJsonDocument::fromJson(run.out).object();
    QCOMPARE(json.value("seam").toString(), key);
    const calc::Development g
        = calc::buildGeneral(calc::GeneralInput { worked::type1.set, 24, 30, 0, seam, 1 });
    QCOMPARE(json.value("B1").toDouble(), g.size.B1);
    QCOMPARE(json.value("B2").toDouble(), g.size.B2);
}

// A word that is no key of its choice is a usage error whose message lists the keys there are.
void OptionsTest::unknownKeysAreRefused_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("keys");
    QTest::newRow("paper") << QStringList { "--paper=A5" }
                           << QStringList { "A4", "A3", "A2", "A1", "A0", "Letter" };
    QTest::newRow("seam") << QStringList { "--seam=middle" } << QStringList { "L2", "L1", "corner" };
    QTest::newRow("seam, by its Russian name")
        << QStringList { "--seam=угол" } << QStringList { "L2", "L1", "corner" };
    QTest::newRow("DXF version") << QStringList { "--dxf-version=R14" } << QStringList { "2000", "R12" };
    QTest::newRow("keys are case-sensitive")
        << QStringList { "--paper=a4" } << QStringList { "A4", "A3", "A2", "A1", "A0", "Letter" };
}

void OptionsTest::unknownKeysAreRefused()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, keys);
    const Run run = runTool(arguments);
    QCOMPARE(run.status, 64);
    QVERIFY(run.out.isEmpty());
    QVERIFY2(run.err.contains('{' + keys.join(',') + '}'), qPrintable(run.err));
}

void OptionsTest::version()
{
    const Run run = runTool({ "--version" });
    QCOMPARE(run.status, 0);
    QCOMPARE(QString::fromUtf8(run.out), QStringLiteral("fyr-razv " FYR_VERSION "\n"));
}

void OptionsTest::eachFileOfItsOwn_data()
{
    QTest::addColumn<QStringList>("arguments"); // besides the five dimensions
    QTest::addColumn<QString>("message"); // a part of the usage message; empty where every file is written

    // The last file of a name was kept and the others were lost without a word.
    const QString same = QStringLiteral("would write the same file");
    QTest::newRow("one name twice") << QStringList { "--dxf", "same", "--svg", "same" } << same;
    QTest::newRow("one name spelled two ways") << QStringList { "--dxf", "./p", "--csv", "p" } << same;
    QTest::newRow("through a folder and back")
        << QStringList { "--pdf", "p", "--csv", "folder/../p" } << same;
    QTest::newRow("through a linked folder")
        << QStringList { "--svg", "folder/p", "--csv", "linked/p" } << same;
    QTest::newRow("an existing file by another link")
        << QStringList { "--dxf", "old.dxf", "--svg", "hard.dxf" } << same;
    QTest::newRow("the script's own name")
        << QStringList { "--script", "--dxf", QString::fromLatin1(worked::type1.scriptName) } << same;
    // An empty name was taken for a file in no folder, found missing only after the calculation.
    QTest::newRow("--svg= is no file name")
        << QStringList { "--svg=" } << QStringLiteral("--svg needs a file name");
    QTest::newRow("--pdf '' is none either")
        << QStringList { "--pdf", "" } << QStringLiteral("--pdf needs a file name");
    // The file writer replaces the file a link leads to.
    QTest::newRow("an existing file by a symbolic link")
        << QStringList { "--dxf", "old.dxf", "--svg", "symbolic.dxf" } << same;
    QTest::newRow("names of their own")
        << QStringList { "--script", "--osmode=15359", "--dxf", "p", "--svg", "folder/p" } << QString();
}

// Each file asked for is a file of its own, as the system tells files apart, and has a name; else the
// run ends as a usage error before anything is calculated or written.
void OptionsTest::eachFileOfItsOwn()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    QTemporaryDir folder;
    const QDir dir(folder.path());
    QVERIFY(dir.mkdir("folder"));
    QVERIFY(QFile::link("folder", folder.filePath("linked")));
    testfiles::putFile(folder.filePath("old.dxf"), "old");
    QCOMPARE(::link(QFile::encodeName(folder.filePath("old.dxf")).constData(),
                 QFile::encodeName(folder.filePath("hard.dxf")).constData()),
        0);
    QVERIFY(QFile::link("old.dxf", folder.filePath("symbolic.dxf")));
    const QStringList before = testfiles::entriesOf(folder.path());

    const Run run = runTool(arguments + allFive, folder.path());
    if (message.isEmpty()) {
        QCOMPARE(run.status, 0);
        QCOMPARE(run.err, QString());
        return;
    }
    QCOMPARE(run.status, 64);
    QVERIFY2(run.err.startsWith("fyr-razv: ") && run.err.contains(message), qPrintable(run.err));
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(testfiles::entriesOf(folder.path()), before);
    QCOMPARE(contentOf(folder.filePath("old.dxf")), QByteArray("old"));
}

QTEST_GUILESS_MAIN(OptionsTest)
#include "options_test.moc"
