// fyr-razv run as a user runs it: its options, its exit statuses and messages, and a JSON result that
// carries the core's doubles exactly.

#include "runtool.h"
#include "workedexamples.h"

#include "export/script.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(calc::DimensionSet)

using clitest::Run;
using clitest::runTool;

class TestCli : public QObject
{
    Q_OBJECT
private slots:
    void statuses_data();
    void statuses();
    void jsonCarriesTheCoreExactly_data();
    void jsonCarriesTheCoreExactly();
    void textShowsTypeSizeAndReport();
    void jsonCarriesTheReport();
    void scriptIsWrittenAsByTheWindow_data();
    void scriptIsWrittenAsByTheWindow();
    void scriptThatCannotBeWritten();
    void outputThatCannotBeWritten_data();
    void outputThatCannotBeWritten();
};

void TestCli::statuses_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");

    QTest::newRow("initial texts") << QStringList {} << 0 << "";
    QTest::newRow("separate and joined values") << QStringList { "--S", "1", "--H=50" } << 0 << "";
    QTest::newRow("rejected thickness") << QStringList { "--S", "0.05", "--L1", "100" } << 1
                                        << "Толщина материала\nдолжна быть не менее 0.1 мм!\n";
    QTest::newRow("rejected height") << QStringList { "--H=0.5" } << 1
                                     << "Необходимо увеличить\nвысоту перехода!\n";
    QTest::newRow("empty diameter") << QStringList { "--Dv", "" } << 2
                                    << "'' is not a valid floating point value.\n";
    QTest::newRow("two points") << QStringList { "--L2", "1.2.3" } << 2
                                << "'1.2.3' is not a valid floating point value.\n";
    QTest::newRow("too large") << QStringList { "--H", "1e400" } << 2 << "Floating point overflow.\n";
    QTest::newRow("credit sum calculates") << QStringList { "--S", "1", "--H", "1055" } << 0 << "";
    QTest::newRow("unknown option") << QStringList { "--T", "1" } << 64 << QString();
    QTest::newRow("missing value") << QStringList { "--S" } << 64 << QString();
}

void TestCli::statuses()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, message);
    const Run run = runTool(arguments);
    QCOMPARE(run.status, status);
    if (!message.isNull())
        QCOMPARE(run.err, message);
    QCOMPARE(run.out.isEmpty(), status != 0);
}

void TestCli::jsonCarriesTheCoreExactly_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<calc::DimensionSet>("set");
    QTest::newRow("initial texts") << QStringList {} << worked::type1.set;
    QTest::newRow("type 2") << QStringList { "--S=1", "--H=50" } << worked::type2.set;
    QTest::newRow("odd decimals") << QStringList { "--S=0.7", "--Dv=123.456", "--H=77.7", "--L1=0150.1",
        "--L2=1e3" } << calc::DimensionSet { 0.7, 123.456, 77.7, 150.1, 1000 };
}

void TestCli::jsonCarriesTheCoreExactly()
{
    QFETCH(QStringList, arguments);
    QFETCH(calc::DimensionSet, set);
    const Run run = runTool(arguments << "--json");
    QCOMPARE(run.status, 0);
    QJsonParseError error;
    const QJsonObject json = QJsonDocument::fromJson(run.out, &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);

    const calc::Calculation c = worked::calculated(set);
    const calc::PointSet &p = c.points;
    const calc::OverallSize &size = c.size;
    const double Dn = c.neutralDiameter;

    const auto same
        = [&](const char *key, double value) { return json.value(QLatin1String(key)).toDouble() == value; };
    QVERIFY(same("S", set.S) && same("Dv", set.Dv) && same("H", set.H));
    QVERIFY(same("L1", c.dimensions.L1) && same("L2", c.dimensions.L2) && same("Dn", Dn)
        && same("Hord", p.Hord));
    QVERIFY(same("XA", p.XA) && same("YA", p.YA) && same("XB", p.XB) && same("YB", p.YB));
    QVERIFY(same("XC", p.XC) && same("YC", p.YC) && same("B1", size.B1) && same("B2", size.B2));
    QCOMPARE(json.value("type").toInt(), static_cast<int>(c.type));
    const QJsonArray Lg = json.value("Lg").toArray(), X = json.value("X").toArray(),
                     Y = json.value("Y").toArray();
    QCOMPARE(Lg.size(), 5);
    QCOMPARE(X.size(), 9);
    QCOMPARE(Y.size(), 9);
    for (int i = 1; i <= 5; ++i)
        QCOMPARE(Lg[i - 1].toDouble(), p.Lg[i]);
    for (int k = 1; k <= 9; ++k) {
        QCOMPARE(X[k - 1].toDouble(), p.X[k]);
        QCOMPARE(Y[k - 1].toDouble(), p.Y[k]);
    }
}

void TestCli::textShowsTypeSizeAndReport()
{
    const worked::Example &e = worked::type2;
    const Run run = runTool({ "--S", "1", "--H", "50" });
    QCOMPARE(run.status, 0);
    QString expected = QStringLiteral("Развертка типа 2, габариты B1 x B2 = %1 x %2 мм\n")
                           .arg(QLatin1String(e.captionB1), QLatin1String(e.captionB2));
    for (const char *line : e.reference)
        expected += QString::fromUtf8(line) + u'\n';
    QCOMPARE(QString::fromUtf8(run.out), expected);
}

void TestCli::jsonCarriesTheReport()
{
    const worked::Example &e = worked::type1;
    const Run run = runTool({ "--json" });
    const QJsonObject json = QJsonDocument::fromJson(run.out).object();
    QCOMPARE(json.value("captionB1").toString(), QLatin1String(e.captionB1));
    QCOMPARE(json.value("captionB2").toString(), QLatin1String(e.captionB2));
    QCOMPARE(json.value("report").toString(), QString::fromStdString(worked::referenceText(e)));
    QVERIFY(qAbs(json.value("blankArea").toDouble() - e.blankArea) < 0.0005);
    QVERIFY(qAbs(json.value("developmentArea").toDouble() - e.developmentArea) < 0.0005);
    const QJsonArray blank = json.value("blankMass").toArray();
    const QJsonArray development = json.value("developmentMass").toArray();
    QCOMPARE(blank.size(), 3);
    QCOMPARE(development.size(), 3);
    QVERIFY(qAbs(blank[0].toDouble() - 1.858) < 0.0005 && qAbs(development[2].toDouble() - 1.356) < 0.0005);
}

void TestCli::scriptIsWrittenAsByTheWindow_data()
{
    QTest::addColumn<QByteArray>("settingsFile"); // none when null
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("restored");
    QTest::newRow("settings file beside") << QByteArray("4133\r\n") << QStringList {} << QByteArray("4133");
    QTest::newRow("settings file wins over the option")
        << QByteArray("15359") << QStringList { "--osmode", "7" } << QByteArray("15359");
    QTest::newRow("no settings file, option")
        << QByteArray() << QStringList { "--osmode", "191" } << QByteArray("191");
    QTest::newRow("no settings file, nothing") << QByteArray() << QStringList {} << QByteArray();
}

void TestCli::scriptIsWrittenAsByTheWindow()
{
    QFETCH(QByteArray, settingsFile);
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, restored);
    QTemporaryDir folder;
    if (!settingsFile.isNull()) {
        QFile settings(folder.filePath("Fyr_ini.txt"));
        QVERIFY(settings.open(QIODevice::WriteOnly));
        settings.write(settingsFile);
    }
    const Run run = runTool(arguments << "--script"
                                      << "--H"
                                      << "050",
        folder.path());
    QCOMPARE(run.status, 0);
    QVERIFY(run.out.endsWith("Файл  \"200x050x300x400x0.5.scr\"\n"));

    const calc::Outline outline = worked::calculated({ 0.5, 200, 50, 300, 400 }).outline();
    QFile script(folder.filePath("200x050x300x400x0.5.scr"));
    QVERIFY(script.open(QIODevice::ReadOnly));
    QCOMPARE(
        script.readAll(), QByteArray::fromStdString(export_::scriptText(outline, restored.toStdString())));
}

void TestCli::scriptThatCannotBeWritten()
{
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkdir("200x290x300x400x0.5.scr"));
    const Run run = runTool({ "--script", "--osmode", "15359" }, folder.path());
    QCOMPARE(run.status, 3);
    QVERIFY2(run.err.startsWith(QStringLiteral("Не удалось записать файл \"200x290x300x400x0.5.scr\"")),
        qPrintable(run.err));
    QCOMPARE(
        QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).size(), 1);
}

// Standard output on a full disk: a single run ended with status 0 and its text cut, as if all were well.
void TestCli::outputThatCannotBeWritten_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    const QString single = QStringLiteral("Не удалось вывести результат: на диске нет места.\n");
    const QStringList five { "--S=1", "--Dv=200", "--H=290", "--L1=300", "--L2=400" };
    QTest::newRow("text") << five << single;
    QTest::newRow("JSON") << five + QStringList { "--json" } << single;
    QTest::newRow("general construction") << five + QStringList { "--divisions=32", "--pieces=2" } << single;
    QTest::newRow("help") << QStringList { "--help" } << single;
    QTest::newRow("version") << QStringList { "--version" } << single;
    QTest::newRow("batch") << QStringList { "--batch", "-" }
                           << QStringLiteral("Не удалось записать результаты пакета: на диске нет места. "
                                             "Пакет остановлен.\n");
}

void TestCli::outputThatCannotBeWritten()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    QTemporaryDir folder;
    QProcess process;
    process.setWorkingDirectory(folder.path());
    process.setStandardOutputFile(QStringLiteral("/dev/full"));
    process.start(QStringLiteral(FYR_RAZV), arguments);
    process.write("1,200,290,300,400\n");
    process.closeWriteChannel();
    QVERIFY(process.waitForFinished(10000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 3);
    QCOMPARE(QString::fromUtf8(process.readAllStandardError()), message);
}

QTEST_GUILESS_MAIN(TestCli)
#include "cli_test.moc"
