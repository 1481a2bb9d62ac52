// fyr-razv's allowances and sheet fit, read back from its DXF by ezdxf through check_pieces_dxf.py,
// which holds each piece's cut against its fold lines with check_allowance.py (shapely) and each sheet
// fit against the piece's sizes turned step by step: independent of the program's geometry.

#include "runtool.h"

#include "calc/geometry.h"
#include "report/commandtexts.h"
#include "report/filetexts.h"
#include "report/resulttexts.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <map>

using clitest::Run;
using clitest::runTool;

namespace {

const QStringList large { "--S=1", "--Dv=1000", "--H=800", "--L1=1200", "--L2=1600" };
const QStringList small { "--S=0.5", "--Dv=200", "--H=290", "--L1=300", "--L2=400" };

struct Widths
{
    double seamFirst, seamSecond, roundEnd, rectangularEnd;
};

QStringList allowanceOptions(const Widths &w)
{
    return { QString("--seam-allowance=%1:%2").arg(w.seamFirst).arg(w.seamSecond),
        QString("--round-allowance=%1").arg(w.roundEnd),
        QString("--rect-allowance=%1").arg(w.rectangularEnd) };
}

QJsonObject jsonOf(const QStringList &arguments)
{
    const Run run = runTool(arguments + QStringList { "--json" });
    if (run.status != 0)
        qWarning() << run.err;
    return QJsonDocument::fromJson(run.out).object();
}

// The DXF and the JSON of one run, read back by the checker: its object for each piece.
QJsonArray checked(const QStringList &arguments, const Widths &w, const QStringList &sheet = {})
{
    QTemporaryDir dir;
    dir.setAutoRemove(qEnvironmentVariableIsEmpty("KEEP"));
    const QString dxf = dir.filePath("pattern.dxf"), json = dir.filePath("pattern.json");
    const Run run = runTool(arguments + QStringList { "--json", "--dxf=" + dxf });
    QFile out(json);
    if (run.status != 0 || !out.open(QIODevice::WriteOnly)) {
        qWarning() << run.err;
        return {};
    }
    out.write(run.out);
    out.close();
    QProcess checker;
    checker.start("/usr/bin/python3",
        QStringList { CHECK_PIECES_SCRIPT, dxf, json, CHECK_ALLOWANCE_SCRIPT, QString::number(w.seamFirst),
            QString::number(w.seamSecond), QString::number(w.roundEnd), QString::number(w.rectangularEnd) }
            + sheet);
    if (!checker.waitForFinished(600000) || checker.exitStatus() != QProcess::NormalExit
        || checker.exitCode() != 0) {
        qWarning() << checker.readAllStandardError();
        return {};
    }
    return QJsonDocument::fromJson(checker.readAllStandardOutput()).object()["pieces"].toArray();
}

QString joined(const QJsonValue &list)
{
    QStringList texts;
    for (const QJsonValue &v : list.toArray())
        texts << v.toString();
    return texts.join('\n');
}

} // namespace

class AllowancesTest : public QObject
{
    Q_OBJECT
private slots:
    void cutKeepsItsAllowances_data();
    void cutKeepsItsAllowances();
    void sheetFit_data();
    void sheetFit();
    void svgArcsAsTheDxf();
    void filesNameTheAllowances();
    void refused_data();
    void refused();
};

void AllowancesTest::cutKeepsItsAllowances_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<double>("seamFirst");
    QTest::addColumn<double>("seamSecond");
    QTest::addColumn<double>("roundEnd");
    QTest::addColumn<double>("rectangularEnd");

    QTest::newRow("large, off-centre, two pieces, lock seam")
        << large + QStringList { "--offset-x=100", "--pieces=2" } << 25.0 << 8.0 << 10.0 << 12.0;
    QTest::newRow("the same in R12") << large
            + QStringList { "--offset-x=100", "--pieces=2", "--dxf-version=R12" }
                                     << 25.0 << 8.0 << 10.0 << 12.0;
    QTest::newRow("small, one piece, seam in the middle of L1")
        << small + QStringList { "--seam=L1", "--offset-y=-20" } << 10.0 << 10.0 << 6.0 << 15.0;
    QTest::newRow("corner seam, two pieces")
        << small + QStringList { "--seam=corner", "--pieces=2", "--divisions=24" } << 20.0 << 6.0 << 8.0
        << 10.0;
    // The exact round edge's points between the division points move with their piece.
    QTest::newRow("large, off-centre, two pieces, exact")
        << large + QStringList { "--offset-x=100", "--pieces=2", "--exact" } << 25.0 << 8.0 << 10.0 << 12.0;
    QTest::newRow("large, off-centre, quarters, lock seam")
        << large + QStringList { "--offset-x=100", "--offset-y=-50", "--pieces=4" } << 25.0 << 8.0 << 10.0
        << 12.0;
    QTest::newRow("small, quarters, seam in the middle of L1, exact")
        << small + QStringList { "--seam=L1", "--offset-y=-20", "--divisions=12", "--pieces=4", "--exact" }
        << 10.0 << 4.0 << 6.0 << 15.0;
    QTest::newRow("corner seam, quarters")
        << small + QStringList { "--seam=corner", "--pieces=4", "--divisions=24", "--offset-x=30" } << 20.0
        << 6.0 << 8.0 << 10.0;
}

// Every point of the cut its width from its edge and the notches at the corners (check_allowance.py on
// the DXF as read back); the fold lines on BEND; each joint W1 on one edge and W2 on the other; the
// pattern where it was, each next piece moved along x so that the blanks lie 20 mm apart; size, areas
// and the text with the allowances.
void AllowancesTest::cutKeepsItsAllowances()
{
    QFETCH(QStringList, arguments);
    QFETCH(double, seamFirst);
    QFETCH(double, seamSecond);
    QFETCH(double, roundEnd);
    QFETCH(double, rectangularEnd);
    const Widths w { seamFirst, seamSecond, roundEnd, rectangularEnd };
    const QStringList withAllowances = arguments + allowanceOptions(w);

    const QJsonArray pieces = checked(withAllowances, w);
    const QJsonObject with = jsonOf(withAllowances), without = jsonOf(arguments);
    QVERIFY(!pieces.isEmpty());
    QCOMPARE(pieces.size(), with["pieces"].toArray().size());

    double blankArea = 0, bands = 0;
    calc::Extent all { 1e300, 1e300, -1e300, -1e300 };
    // The widths of each joint's edges by its point of the rectangle; the seam's ends C and C1 are one.
    std::map<QString, QList<double>> jointEdges;
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        const QJsonObject piece = pieces[i].toObject();
        QCOMPARE(piece["cutEntities"].toInt(), 1);
        QCOMPARE(piece["closedCuts"].toInt(), 1);
        QVERIFY(piece["foldsOnBend"].toBool());
        QVERIFY2(piece["failures"].toArray().isEmpty(), qPrintable(joined(piece["failures"])));
        const QJsonArray joints = piece["jointWidths"].toArray();
        QCOMPARE(joints.size(), 2);
        const QJsonObject byPoint = piece["jointsByPoint"].toObject();
        for (auto at = byPoint.begin(); at != byPoint.end(); ++at)
            jointEdges[at.key() == "C1" ? "C" : at.key()].append(at.value().toDouble());
        if (pieces.size() == 1) {
            QCOMPARE(joints[0].toDouble() + joints[1].toDouble(), seamFirst + seamSecond);
        } else if (pieces.size() == 2) {
            // The other piece's edge of the same joint has the other width.
            const QJsonArray other = pieces[1 - i].toObject()["jointWidths"].toArray();
            for (int j = 0; j < 2; ++j)
                QCOMPARE(joints[j].toDouble() + other[j].toDouble(), seamFirst + seamSecond);
        }
        const QJsonArray b = piece["cutBounds"].toArray();
        blankArea += (b[2].toDouble() - b[0].toDouble()) * (b[3].toDouble() - b[1].toDouble());
        bands += piece["cutArea"].toDouble() - piece["ownArea"].toDouble();
        all.include(b[0].toDouble(), b[1].toDouble());
        all.include(b[2].toDouble(), b[3].toDouble());
    }
    // Every joint has two edges, one W1 and the other W2.
    for (const auto &[point, widths] : jointEdges) {
        QVERIFY2(widths.size() == 2, qPrintable(point));
        QCOMPARE(widths[0] + widths[1], seamFirst + seamSecond);
    }
    // The first piece's points, point 0 at the origin among them, stay; each next one moves along x
    // only, its blank 20 mm to the right of the one before's.
    const QJsonArray pointsWith = with["pieces"][0]["points"].toArray();
    QCOMPARE(pointsWith, without["pieces"][0]["points"].toArray());
    for (qsizetype i = 1; i < pieces.size(); ++i) {
        const QJsonArray moved = with["pieces"][i]["points"].toArray();
        const QJsonArray stayed = without["pieces"][i]["points"].toArray();
        const double by = moved[0]["x"].toDouble() - stayed[0]["x"].toDouble();
        for (qsizetype k = 0; k < moved.size(); ++k) {
            QCOMPARE(moved[k]["y"].toDouble(), stayed[k]["y"].toDouble());
            QVERIFY(std::fabs(moved[k]["x"].toDouble() - stayed[k]["x"].toDouble() - by) < 1e-9);
        }
        const double gap = pieces[i]["cutBounds"][0].toDouble() - pieces[i - 1]["cutBounds"][2].toDouble();
        QVERIFY2(std::fabs(gap - 20) < 1e-9, qPrintable(QString::number(gap, 'g', 17)));
    }
    // Size and areas of the blanks: the rectangles of the cut, the development grown by the bands.
    QVERIFY(std::fabs(with["B1"].toDouble() - all.width()) < 1e-9);
    QVERIFY(std::fabs(with["B2"].toDouble() - all.height()) < 1e-9);
    QVERIFY2(std::fabs(with["blankArea"].toDouble() - blankArea) < 1e-6,
        qPrintable(QString("%1 against %2").arg(with["blankArea"].toDouble()).arg(blankArea)));
    const double grown = with["developmentArea"].toDouble() - without["developmentArea"].toDouble();
    QVERIFY2(
        std::fabs(grown - bands) < 5e-4 * bands, qPrintable(QString("%1 against %2").arg(grown).arg(bands)));
    QVERIFY(with["blankMass"][0].toDouble() > without["blankMass"][0].toDouble());

    const Run text = runTool(withAllowances);
    QCOMPARE(text.status, 0);
    QVERIFY(QString::fromUtf8(text.out).contains(
        QString::fromStdString(report::allowancesNote(seamFirst, seamSecond, roundEnd, rectangularEnd))));
}

void AllowancesTest::sheetFit_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("sheet");
    QTest::addColumn<bool>("fits");
    QTest::addColumn<QString>("turn"); // "0", "90", "other"; for every piece

    // The large transition's halves, 1892 × 1704 mm as they lie, fit neither sheet upright but
    // diagonally.
    const QStringList halves = large + QStringList { "--pieces=2" };
    QTest::newRow("large halves, 1250 × 2500")
        << halves << QStringList { "1250", "2500" } << true << "other";
    QTest::newRow("large halves, 1500 × 3000")
        << halves << QStringList { "1500", "3000" } << true << "other";
    QTest::newRow("large halves with allowances, 1250 × 2500")
        << halves + allowanceOptions({ 25, 8, 10, 12 }) << QStringList { "1250", "2500" } << true << "other";
    QTest::newRow("large, one piece, 1500 × 3000") << large << QStringList { "1500", "3000" } << false << "";
    QTest::newRow("small at 0") << small + QStringList { "--seam=corner" } << QStringList { "1250", "2500" }
                                << true << "0";
    QTest::newRow("small turned a quarter") << small << QStringList { "700", "1200" } << true << "90";
    QTest::newRow("small on a sheet just too small")
        << small << QStringList { "1000", "500" } << false << "";
}

// The JSON's fit of each piece, held against the piece's cut turned step by step; the text's lines.
void AllowancesTest::sheetFit()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, sheet);
    QFETCH(bool, fits);
    QFETCH(QString, turn);
    const QStringList asked = arguments + QStringList { "--sheet=" + sheet.join('x') };
    const bool allowances = asked.join(' ').contains("allowance");
    const Widths w = allowances ? Widths { 25, 8, 10, 12 } : Widths { 0, 0, 0, 0 };

    const QJsonArray pieces = checked(asked, w, sheet);
    QVERIFY(!pieces.isEmpty());
    const QJsonObject json = jsonOf(asked);
    const Run text = runTool(asked);
    QCOMPARE(text.status, 0);
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        QVERIFY2(pieces[i]["fitFailures"].toArray().isEmpty(), qPrintable(joined(pieces[i]["fitFailures"])));
        const QJsonObject fit = json["pieces"][i]["sheet"].toObject();
        QCOMPARE(fit["fits"].toBool(), fits);
        const double angle = fit["angle"].toDouble();
        if (turn == "0" || !fits)
            QCOMPARE(angle, 0.0);
        else if (turn == "90")
            QCOMPARE(angle, 90.0);
        else
            QVERIFY2(angle != 0 && std::fabs(angle) != 90, qPrintable(QString::number(angle)));
        const QString line = QString::fromStdString(report::sheetFitLine(std::size_t(i + 1),
            std::size_t(pieces.size()), sheet[0].toDouble(), sheet[1].toDouble(), { fits, angle, 0, 0 }));
        const QStringList lines = QString::fromUtf8(text.out).split('\n');
        if (fits) {
            QVERIFY2(lines.contains(line), qPrintable(line));
            continue;
        }
        // Told with its size as it lies, that of its cut read back to the play of the curved edge's arcs.
        const QString told = line.left(line.lastIndexOf(' ', line.lastIndexOf(" x ") - 1) + 1);
        const qsizetype at = lines.indexOf(QRegularExpression(QRegularExpression::escape(told) + ".*"));
        QVERIFY2(at >= 0, qPrintable(told));
        const QStringList size = lines[at].mid(told.size()).split(' ');
        const QJsonArray b = pieces[i]["cutBounds"].toArray();
        QVERIFY(std::fabs(size[0].toDouble() - (b[2].toDouble() - b[0].toDouble())) <= 0.025);
        QVERIFY(std::fabs(size[2].toDouble() - (b[3].toDouble() - b[1].toDouble())) <= 0.025);
    }
}

// The SVG's cut draws each arc of the blank as the DXF does, on the same side of its chord: the SVG's
// flags turn with its y axis.
void AllowancesTest::svgArcsAsTheDxf()
{
    QTemporaryDir dir;
    const QString dxf = dir.filePath("p.dxf"), svg = dir.filePath("p.svg");
    const Run run
        = runTool(large + QStringList { "--offset-x=100", "--pieces=2", "--dxf=" + dxf, "--svg=" + svg }
            + allowanceOptions({ 25, 8, 10, 12 }));
    QCOMPARE(run.status, 0);
    QProcess checker;
    checker.start("/usr/bin/python3", QStringList { CHECK_SVG_SCRIPT, svg, dxf });
    QVERIFY(checker.waitForFinished(120000));
    QCOMPARE(checker.exitCode(), 0);
    const QJsonObject found = QJsonDocument::fromJson(checker.readAllStandardOutput()).object();
    QVERIFY(found["arcs"].toInt() > 50);
    QVERIFY2(found["failures"].toArray().isEmpty(), qPrintable(joined(found["failures"])));
}

// The PDF's first sheet and the SVG's title say that the blank carries allowances, and which.
void AllowancesTest::filesNameTheAllowances()
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath("p.pdf"), svg = dir.filePath("p.svg");
    const Run run = runTool(
        small + QStringList { "--pdf=" + pdf, "--svg=" + svg } + allowanceOptions({ 20, 20, 0, 10 }));
    QCOMPARE(run.status, 0);
    const QString title = QString::fromStdString(report::allowancesTitle(20, 20, 0, 10));
    QProcess text;
    text.start("pdftotext", { "-l", "1", pdf, "-" });
    QVERIFY(text.waitForFinished(60000));
    QVERIFY2(QString::fromUtf8(text.readAllStandardOutput()).contains(title), qPrintable(title));
    QFile file(svg);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(QString::fromUtf8(file.readAll()).contains(title));
}

void AllowancesTest::refused_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");

    QTest::newRow("a sheet without its height") << QStringList { "--sheet=1250" } << 64 << "--sheet takes";
    QTest::newRow("a sheet of no width") << QStringList { "--sheet=0x2500" } << 64 << "--sheet takes";
    QTest::newRow("a negative allowance") << QStringList { "--round-allowance=-5" } << 64 << "an allowance";
    QTest::newRow("a lock seam's second width unreadable")
        << QStringList { "--seam-allowance=25:x" } << 64 << "an allowance";
    QTest::newRow("a round allowance wider than the pattern allows")
        << QStringList { "--round-allowance=400" } << 1
        << QString::fromStdString(report::allowanceRejection());
}

void AllowancesTest::refused()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, message);
    const Run run = runTool(small + arguments);
    QCOMPARE(run.status, status);
    QVERIFY2(run.err.contains(message), qPrintable(run.err));
    QVERIFY(run.out.isEmpty());
}

QTEST_GUILESS_MAIN(AllowancesTest)
#include "allowances_test.moc"
