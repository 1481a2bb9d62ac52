// fyr-razv's pattern files and its general construction: each file holds the bytes the writers give
// for the pattern asked for, the options of paper, DXF version and construction reach them, and a
// file that cannot be written or an input that cannot be built is told with its exit status.

#include "runtool.h"
#include "tests/files.h"
#include "workedexamples.h"

#include "calc/general.h"
#include "export/patternfiles.h"
#include "report/resulttexts.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using clitest::Run;
using clitest::runTool;
using export_::PatternFile;
using testfiles::contentOf;

Q_DECLARE_METATYPE(pattern::Pattern)
Q_DECLARE_METATYPE(export_::PatternFileOptions)
Q_DECLARE_METATYPE(calc::GeneralRejection)

namespace {

const QStringList allFive { "--S=0.5", "--Dv=200", "--H=290", "--L1=300", "--L2=400" };

// The general construction of the worked type 1 with the given options.
calc::Development general(int divisions, double offsetX, double offsetY, calc::Seam seam, int pieces)
{
    calc::GeneralInput input { worked::type1.set, divisions, offsetX, offsetY, seam, pieces };
    return calc::buildGeneral(input);
}

// The pattern as fyr-razv draws it, its title naming the construction.
pattern::Pattern patternOf(const calc::Development &g, const std::string &construction)
{
    return { g.pieces, worked::type1.texts, g.size.B1, g.size.B2, g.areas.blankArea, g.areas.developmentArea,
        "Построение: " + construction, {}, {}, g.neutralDiameter };
}

} // namespace

class PatternsTest : public QObject
{
    Q_OBJECT
private slots:
    void filesHoldThePattern_data();
    void filesHoldThePattern();
    void generalJson();
    void generalRejected_data();
    void generalRejected();
    void fileThatCannotBeWritten();
    void targetsKeptAsTheyAre_data();
    void targetsKeptAsTheyAre();
    void sheetLimit_data();
    void sheetLimit();
    void beyondFiles_data();
    void beyondFiles();
    void largeWithinFiles();
};

void PatternsTest::filesHoldThePattern_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<pattern::Pattern>("pattern");
    QTest::addColumn<export_::PatternFileOptions>("options");

    const pattern::Pattern window
        = pattern::patternOf(worked::calculated(worked::type1.set), worked::type1.texts);
    QTest::newRow("the window's pattern") << QStringList {} << window << export_::PatternFileOptions {};
    QTest::newRow("R12 and A3") << QStringList { "--dxf-version=R12", "--paper=A3" } << window
                                << export_::PatternFileOptions { export_::DxfVersion::R12,
                                       pattern::Paper::A3 };
    QTest::newRow("splines, the CUT layer alone, semicolons")
        << QStringList { "--dxf-curve=spline", "--dxf-cut-only", "--csv-separator=;" } << window
        << export_::PatternFileOptions { export_::DxfVersion::R2000, pattern::Paper::A4,
               export_::DxfCurve::Spline, true, ';' };
    QTest::newRow("off-centre, two pieces, 24 parts")
        << QStringList { "--offset-x=40", "--offset-y=-25", "--divisions=24", "--pieces=2" }
        << patternOf(general(24, 40, -25, calc::Seam::L2Middle, 2),
               "деление на 24, шов в середине L2, смещение X 40.00 мм, Y -25.00 мм, частей: 2")
        << export_::PatternFileOptions {};
    QTest::newRow("off-centre quarters, seam at a corner")
        << QStringList { "--offset-x=40", "--offset-y=-25", "--divisions=24", "--seam=corner", "--pieces=4" }
        << patternOf(general(24, 40, -25, calc::Seam::Corner, 4),
               "деление на 24, шов в углу, смещение X 40.00 мм, Y -25.00 мм, частей: 4")
        << export_::PatternFileOptions {};
    QTest::newRow("seam at a corner")
        << QStringList { "--seam=corner", "--divisions=32" }
        << patternOf(general(32, 0, 0, calc::Seam::Corner, 1),
               "деление на 32, шов в углу, смещение X 0.00 мм, Y 0.00 мм, частей: 1")
        << export_::PatternFileOptions {};
}

void PatternsTest::filesHoldThePattern()
{
    QFETCH(QStringList, arguments);
    QFETCH(pattern::Pattern, pattern);
    QFETCH(export_::PatternFileOptions, options);
    QTemporaryDir folder;
    const Run run = runTool(
        arguments + allFive + QStringList { "--dxf=p.dxf", "--svg=p.svg", "--pdf=p.pdf", "--csv=p.csv" },
        folder.path());
    QCOMPARE(run.status, 0);
    QCOMPARE(run.err, QString());
    const std::pair<PatternFile, const char *> files[] = { { PatternFile::Dxf, "p.dxf" },
        { PatternFile::Svg, "p.svg" }, { PatternFile::Pdf, "p.pdf" }, { PatternFile::Csv, "p.csv" } };
    for (const auto &[kind, name] : files) {
        const QByteArray expected
            = QByteArray::fromStdString(export_::patternFileText(kind, pattern, options));
        const QByteArray written = contentOf(folder.filePath(name));
        if (kind == PatternFile::Pdf)
            QVERIFY2(written == expected, name);
        else
            QVERIFY2(written == expected, name);
    }
}

// The JSON of the general construction carries every piece with its points and edges, and the core's
// doubles exactly.
void PatternsTest::generalJson()
{
    const calc::Development g = general(24, 40, -25, calc::Seam::L1Middle, 2);
    const Run run = runTool(QStringList {
        "--json", "--offset-x=40", "--offset-y=-25", "--divisions=24", "--seam=L1", "--pieces=2" });
    QCOMPARE(run.status, 0);
    const QJsonObject json = QJsonDocument::fromJson(run.out).object();
    QCOMPARE(json.value("B1").toDouble(), g.size.B1);
    QCOMPARE(json.value("developmentArea").toDouble(), g.areas.developmentArea);
    QCOMPARE(json.value("seam").toString(), QStringLiteral("L1"));
    const QJsonArray pieces = json.value("pieces").toArray();
    QCOMPARE(pieces.size(), 2);
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        const QJsonArray points = pieces[i].toObject().value("points").toArray();
        const QJsonArray edges = pieces[i].toObject().value("edges").toArray();
        QCOMPARE(std::size_t(points.size()), g.pieces[i].points.size());
        QCOMPARE(std::size_t(edges.size()), g.pieces[i].edges.size());
        const calc::NamedPoint &last = g.pieces[i].points.back();
        QCOMPARE(points.last().toObject().value("name").toString(), QString::fromStdString(last.name));
        QCOMPARE(points.last().toObject().value("y").toDouble(), last.y);
        QCOMPARE(
            edges.first().toObject().value("trueLength").toDouble(), g.pieces[i].edges.front().trueLength);
    }
}

void PatternsTest::generalRejected_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<calc::GeneralRejection>("rejection");

    QTest::newRow("divisions not a multiple of 4")
        << QStringList { "--divisions=18" } << calc::GeneralRejection::DivisionsNotMultipleOfFour;
    QTest::newRow("too many divisions")
        << QStringList { "--divisions=100" } << calc::GeneralRejection::DivisionsOutOfRange;
    QTest::newRow("three pieces") << QStringList { "--pieces=3" }
                                  << calc::GeneralRejection::PiecesOutOfRange;
    QTest::newRow("round end beyond an L1 side")
        << QStringList { "--offset-x=101" } << calc::GeneralRejection::OffsetAlongL2;
    QTest::newRow("round end beyond an L2 side")
        << QStringList { "--offset-y=-51" } << calc::GeneralRejection::OffsetAlongL1;
}

// Rejected with a message and status 1; no file is written, and never a NaN.
void PatternsTest::generalRejected()
{
    QFETCH(QStringList, arguments);
    QFETCH(calc::GeneralRejection, rejection);
    QTemporaryDir folder;
    const Run run = runTool(arguments + allFive + QStringList { "--dxf=p.dxf" }, folder.path());
    QCOMPARE(run.status, 1);
    QCOMPARE(run.err, QString::fromStdString(report::generalRejectionText(rejection)) + '\n');
    QVERIFY(run.out.isEmpty());
    QVERIFY(!QFile::exists(folder.filePath("p.dxf")));
}

void PatternsTest::fileThatCannotBeWritten()
{
    QTemporaryDir folder;
    const Run run = runTool(allFive + QStringList { "--csv=missing/p.csv", "--svg=p.svg" }, folder.path());
    QCOMPARE(run.status, 3);
    QCOMPARE(run.err, QStringLiteral("Не удалось записать файл \"missing/p.csv\": папка не найдена.\n"));
    QVERIFY2(QFile::exists(folder.filePath("p.svg")), "the other files are written");
}

enum class Target { DevNull, ReadOnlyFile, PipeNobodyReads };
Q_DECLARE_METATYPE(Target)

void PatternsTest::targetsKeptAsTheyAre_data()
{
    QTest::addColumn<Target>("target");
    QTest::addColumn<QString>("option");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("err");
    // Written into, not replaced by a regular file, even by root.
    QTest::newRow("svg to /dev/null") << Target::DevNull << "--svg" << 0 << QString();
    // Refused for root too: the file's own permissions keep it.
    QTest::newRow("csv over a read-only file")
        << Target::ReadOnlyFile << "--csv" << 3
        << "Не удалось записать файл \"kept.csv\": нет права на запись в папку или в файл.\n";
    // Told at once instead of waiting for a reader.
    QTest::newRow("csv into a pipe nobody reads")
        << Target::PipeNobodyReads << "--csv" << 3
        << "Не удалось записать файл \"kept.csv\": канал никто не читает, или устройства нет.\n";
}

// What the name stands for stays what it was: a device, a read-only file, a pipe.
void PatternsTest::targetsKeptAsTheyAre()
{
    QFETCH(Target, target);
    QFETCH(QString, option);
    QFETCH(int, status);
    QFETCH(QString, err);
    QTemporaryDir folder;
    QString name = QStringLiteral("kept.csv");
    const QByteArray path = QFile::encodeName(folder.filePath(name));
    switch (target) {
    case Target::DevNull:
        name = QStringLiteral("/dev/null");
        break;
    case Target::ReadOnlyFile:
        testfiles::putFile(folder.filePath(name), "earlier");
        QCOMPARE(::chmod(path.constData(), 0444), 0);
        break;
    case Target::PipeNobodyReads:
        QCOMPARE(::mkfifo(path.constData(), 0600), 0);
        break;
    }
    const auto statusOf = [&] {
        struct stat status
        {
        };
        ::stat(QFile::encodeName(QDir(folder.path()).filePath(name)).constData(), &status);
        return status;
    };
    const struct stat before = statusOf();

    const Run run = runTool(allFive + QStringList { option + "=" + name }, folder.path());
    QCOMPARE(run.status, status);
    QCOMPARE(run.err, err);
    const struct stat after = statusOf();
    QCOMPARE(after.st_mode, before.st_mode);
    QCOMPARE(after.st_ino, before.st_ino);
    if (target == Target::ReadOnlyFile)
        QCOMPARE(contentOf(folder.filePath(name)), QByteArray("earlier"));
}

// The pages of a PDF file as poppler's pdfinfo reads them; 0 where it cannot.
int pdfPages(const QString &pdf)
{
    QProcess process;
    process.start(QStringLiteral("pdfinfo"), { pdf });
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return 0;
    static const QRegularExpression pages(QStringLiteral("Pages:\\s+(\\d+)"));
    return pages.match(QString::fromUtf8(process.readAllStandardOutput())).captured(1).toInt();
}

void PatternsTest::sheetLimit_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("pages"); // of the PDF written; 0: none written
    QTest::addColumn<QString>("message");

    // The window's pattern takes 13 pages on A4 (the first sheet and 12 tiles), 7 on A3; the 9.6 m
    // transition 731 on A4, 417 on A3, of its 2752 tiles on A4.
    const QStringList large { "--S=6", "--Dv=1097", "--H=6292", "--L1=4237.37", "--L2=9605.5" };
    QTest::newRow("9.6 m pattern over the default limit")
        << large << 3 << 0
        << "Шаблон \"p.pdf\" не записан: 731 стр. на бумаге A4, больше предела 500; на бумаге A3 — 417 "
           "стр. Укажите --paper A3 или поднимите предел: --max-sheets 731.\n";
    QTest::newRow("9.6 m pattern, limit raised")
        << large + QStringList { "--max-sheets", "731" } << 0 << 731 << "";
    QTest::newRow("9.6 m pattern on the paper named")
        << large + QStringList { "--paper=A3" } << 0 << 417 << "";
    QTest::newRow("exactly at the limit") << allFive + QStringList { "--max-sheets=13" } << 0 << 13 << "";
    QTest::newRow("one over the limit")
        << allFive + QStringList { "--max-sheets=12" } << 3 << 0
        << "Шаблон \"p.pdf\" не записан: 13 стр. на бумаге A4, больше предела 12; на бумаге A3 — 7 стр. "
           "Укажите --paper A3 или поднимите предел: --max-sheets 13.\n";
    QTest::newRow("no paper keeps to the limit")
        << allFive + QStringList { "--max-sheets=1" } << 3 << 0
        << "Шаблон \"p.pdf\" не записан: 13 стр. на бумаге A4, больше предела 1. Поднимите предел: "
           "--max-sheets 13.\n";
}

// A template of more pages than the limit is not written and is told with its pages and a paper that
// would do; the other files are written all the same.
void PatternsTest::sheetLimit()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(int, pages);
    QFETCH(QString, message);
    QTemporaryDir folder;
    const Run run = runTool(arguments + QStringList { "--pdf=p.pdf", "--svg=p.svg" }, folder.path());
    QCOMPARE(run.status, status);
    QCOMPARE(run.err, message);
    QVERIFY2(QFile::exists(folder.filePath("p.svg")), "the other files are written");
    QCOMPARE(QFile::exists(folder.filePath("p.pdf")), pages > 0);
    if (pages > 0)
        QCOMPARE(pdfPages(folder.filePath("p.pdf")), pages);
}

void PatternsTest::beyondFiles_data()
{
    QTest::addColumn<QStringList>("arguments");
    const QStringList files { "--dxf=h.dxf", "--svg=h.svg", "--csv=h.csv" };
    // The height so far beyond the rest that the development's coordinates are not finite.
    const QStringList tall { "--S=1", "--Dv=2e3", "--H=1e12", "--L1=3e3", "--L2=3e3" };
    QTest::newRow("not finite") << tall + files;
    // R12's flattening and the PDF's once halved the curve's NaN segments until memory ran out.
    QTest::newRow("not finite, R12, PDF, script") << tall
            + QStringList { "--dxf=h.dxf", "--dxf-version=R12", "--pdf=h.pdf", "--script", "--osmode=0" };
    QTest::newRow("not finite, general construction") << tall + files + QStringList { "--divisions=24" };
    // Finite, but reaching beyond 10 km.
    QTest::newRow("beyond 10 km") << QStringList { "--S=1", "--Dv=2e7", "--H=1e7", "--L1=3e7", "--L2=4e7" }
            + files;
}

// A pattern no file can carry is refused with the reason and status 3, and no file is written, the
// script included.
void PatternsTest::beyondFiles()
{
    QFETCH(QStringList, arguments);
    QTemporaryDir folder;
    const Run run = runTool(arguments, folder.path());
    QCOMPARE(run.status, 3);
    QCOMPARE(run.err, QString::fromStdString(report::patternBeyondFiles(pattern::maxPatternReach)) + '\n');
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList());
}

// A pattern of some kilometres, within the files' reach, is written with every number finite.
void PatternsTest::largeWithinFiles()
{
    QTemporaryDir folder;
    const Run run = runTool({ "--S=1", "--Dv=2e5", "--H=1e5", "--L1=3e5", "--L2=4e5", "--dxf=p.dxf",
                                "--svg=p.svg", "--csv=p.csv" },
        folder.path());
    QCOMPARE(run.status, 0);
    for (const char *name : { "p.dxf", "p.svg", "p.csv" }) {
        const QByteArray written = contentOf(folder.filePath(name)).toLower();
        QVERIFY2(!written.isEmpty() && !written.contains("nan") && !written.contains("inf"), name);
    }
}

QTEST_GUILESS_MAIN(PatternsTest)
#include "patterns_test.moc"
