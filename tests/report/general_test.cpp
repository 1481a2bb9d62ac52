// The text of the general construction: each edge listed once, under its own kind, in the order of the
// piece; a heading before each piece only where there are two; the table of bend lines after the lists.

#include "report/commandtexts.h"
#include "report/general.h"
#include "report/report.h"

#include <QTest>

using Kind = calc::GeneralEdge::Kind;

namespace {

// A piece whose edges of the three kinds are interleaved, as the construction lays them.
calc::Outline piece()
{
    calc::Outline outline;
    // The position in this list is the index the edges below refer to: 0 is "0", 1 is "A", 2 is
    // "1" and 3 is "2". The coordinates can all stay 0 because the expected lengths are the ones
    // stored in the edges.
    for (const char *name : { "0", "A", "1", "2" })
        outline.points.push_back({ name, 0, 0 });
    return outline;
}

// The edge { Chord, 2, 3 } joins points[2] and points[3] and so reads "1-2". In the last field a
// generator without a value is written as a cut, while 0.0 is a real angle and is written as 0.00.
const std::vector<calc::GeneralEdge> edges {
    { Kind::Chord, 2, 3, 38.920519, {} },
    { Kind::Generator, 0, 2, 306.789039, std::nullopt },
    { Kind::Side, 0, 1, 149.847525, {} },
    { Kind::Generator, 1, 2, 1000.25, 12.3456 },
    { Kind::Generator, 1, 3, 8.5, 0.0 },
};

// Empty parts are kept, so a doubled or trailing carriage return shows up as an extra empty line
// in the comparison.
QStringList lines(const std::string &text)
{
    return QString::fromStdString(text).split(QLatin1Char('\r'));
}

} // namespace

class GeneralReportTest : public QObject
{
    Q_OBJECT

private slots:
    void edgeLengths_data();
    void edgeLengths();
    void layout_data();
    void layout();
};

void GeneralReportTest::edgeLengths_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("text");
    QTest::newRow("generators in their order")
        << Kind::Generator << QStringLiteral("0-1= 306.79; A-1= 1000.25; A-2= 8.50;");
    QTest::newRow("the one side") << Kind::Side << QStringLiteral("0-A= 149.85;");
    QTest::newRow("the one chord") << Kind::Chord << QStringLiteral("1-2= 38.92;");
}

void GeneralReportTest::edgeLengths()
{
    QFETCH(Kind, kind);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(report::edgeLengths(piece(), edges, kind)), text);
    // Without edges the text must be empty for each kind, with no separator left over.
    QCOMPARE(report::edgeLengths(piece(), {}, kind), std::string());
}

void GeneralReportTest::layout_data()
{
    QTest::addColumn<int>("pieces");
    QTest::newRow("one piece: no heading") << 1;
    QTest::newRow("two halves: a heading each") << 2;
}

void GeneralReportTest::layout()
{
    QFETCH(int, pieces);
    calc::GeneralInput input;
    input.pieces = pieces;
    calc::Development result;
    calc::Outline withEdges = piece();
    withEdges.edges = edges;
    // Both halves get the same outline, so the second one must repeat the lists and the table in
    // full.
    result.pieces.assign(pieces, withEdges);
    result.size = { 1057.7127883, 475.0936736 };
    result.areas.blankArea = 502512.65;
    result.areas.developmentArea = 308285.26;

    QStringList expected { QString::fromStdString(report::generalHeading(input)),
        QStringLiteral("габариты B1 x B2 = 1057.71 x 475.09 мм") };
    for (int i = 1; i <= pieces; ++i) {
        if (pieces > 1)
            expected << QStringLiteral("Часть %1:").arg(i);
        // The table takes the generators only, in the order of the edges; the angle 12.3456
        // becomes 12.35.
        expected << QStringLiteral("образующие: 0-1= 306.79; A-1= 1000.25; A-2= 8.50;")
                 << QStringLiteral("стороны: 0-A= 149.85;") << QStringLiteral("хорды: 1-2= 38.92;")
                 << QStringLiteral("линии гиба: длина, мм; угол гиба, град.")
                 << QStringLiteral("  0-1         306.79       рез") // a cut edge: no angle
                 << QStringLiteral("  A-1        1000.25     12.35")
                 << QStringLiteral("  A-2           8.50      0.00");
    }
    // These lines come from areasAndMasses itself, so the comparison checks their place in the
    // report, not their numbers.
    expected << lines(report::areasAndMasses(result.areas));
    QCOMPARE(lines(report::generalReport(input, result)), expected);
}

QTEST_GUILESS_MAIN(GeneralReportTest)
#include "general_test.moc"
