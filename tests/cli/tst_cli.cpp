// fyr-razv run as a user runs it: its options, its exit statuses and messages, and a JSON result that
// carries the core's doubles exactly.

#include "calc/construction.h"
#include "calc/neutral.h"
#include "export/script.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Run
{
    int status = -1;
    QByteArray out;
    QString err;
};

Run runTool(const QStringList &arguments, const QString &folder = {})
{
    QProcess process;
    if (!folder.isEmpty())
        process.setWorkingDirectory(folder);
    process.start(QStringLiteral(FYR_RAZV), arguments);
    process.waitForFinished(30000);
    return { process.exitCode(), process.readAllStandardOutput(),
        QString::fromUtf8(process.readAllStandardError()) };
}

} // namespace

Q_DECLARE_METATYPE(calc::DimensionSet)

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
    QTest::newRow("initial texts") << QStringList {} << calc::DimensionSet { 0.5, 200, 290, 300, 400 };
    QTest::newRow("type 2") << QStringList { "--S=1", "--H=50" }
                            << calc::DimensionSet { 1, 200, 50, 300, 400 };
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

    const double Dn = calc::DiamNeitr(set.Dv, set.S);
    calc::PointSet p;
    calc::OverallSize size;
    calc::buildDevelopment(set, p);
    calc::setOverallSize(p, size);

    const auto same
        = [&](const char *key, double value) { return json.value(QLatin1String(key)).toDouble() == value; };
    QVERIFY(same("S", set.S) && same("Dv", set.Dv) && same("H", set.H));
    QVERIFY(same("L1", set.L1) && same("L2", set.L2) && same("Dn", Dn) && same("Hord", p.Hord));
    QVERIFY(same("XA", p.XA) && same("YA", p.YA) && same("XB", p.XB) && same("YB", p.YB));
    QVERIFY(same("XC", p.XC) && same("YC", p.YC) && same("B1", size.B1) && same("B2", size.B2));
    QCOMPARE(json.value("type").toInt(), calc::developmentType(p));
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
    const Run run = runTool({ "--S", "1", "--H", "50" });
    QCOMPARE(run.status, 0);
    QCOMPARE(QString::fromUtf8(run.out),
        QStringLiteral("Развертка типа 2, габариты B1 x B2 = 478.65 x 349.16 мм\n"
                       "L1= 211.89; L2= 178.77; L3= 159.76;\n"
                       "L4= 163.01; L5= 186.94; 1_2= 38.82;\n"
                       "0_A=BC= 199.70; AB= 299.39;\n"
                       "Заготовка: площадь 0.167 кв. м;\n"
                       "вес (кг): стальная - 1.312; алюминиевая - 0.453;\n"
                       "медная - 1.471.\n"
                       "Развертка: площадь 0.104 кв. м;\n"
                       "вес (кг): стальная - 0.817; алюминиевая - 0.282;\n"
                       "медная - 0.916.\n"));
}

void TestCli::jsonCarriesTheReport()
{
    const Run run = runTool({ "--json" });
    const QJsonObject json = QJsonDocument::fromJson(run.out).object();
    QCOMPARE(json.value("captionB1").toString(), QStringLiteral("1028.13"));
    QCOMPARE(json.value("captionB2").toString(), QStringLiteral("460.46"));
    const QStringList lines = json.value("report").toString().split(QChar(13));
    QCOMPARE(lines.size(), 9);
    QCOMPARE(lines.first(), QStringLiteral("L1= 355.74; L2= 337.00; L3= 327.28;"));
    QCOMPARE(lines.last(), QStringLiteral("медная - 1.356."));
    QVERIFY(qAbs(json.value("blankArea").toDouble() - 473418.774) < 0.0005);
    QVERIFY(qAbs(json.value("developmentArea").toDouble() - 308285.262) < 0.0005);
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

    calc::DimensionSet set { 0.5, 200, 50, 300, 400 };
    calc::PointSet points;
    calc::buildDevelopment(set, points);
    QFile script(folder.filePath("200x050x300x400x0.5.scr"));
    QVERIFY(script.open(QIODevice::ReadOnly));
    QCOMPARE(script.readAll(), QByteArray::fromStdString(export_::scriptText(points, restored.toStdString())));
}

void TestCli::scriptThatCannotBeWritten()
{
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkdir("200x290x300x400x0.5.scr"));
    const Run run = runTool({ "--script" }, folder.path());
    QCOMPARE(run.status, 3);
    QVERIFY2(run.err.startsWith(QStringLiteral("Не удалось записать файл \"200x290x300x400x0.5.scr\"")),
        qPrintable(run.err));
    QCOMPARE(
        QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).size(), 1);
}

QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
