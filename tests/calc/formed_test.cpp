// The formed piece against its development: each line of the triangulation is as long in space as the
// pattern keeps it, the cut lines are the pattern's cut edges, the seam and the split stand where the
// pattern has them, and the two ends are the rectangle and the circle of the model.

#include "calc/formed.h"
#include "calc/general.h"
#include "generalinputs.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

using calc::FormedLine;
using calc::FormedLines;
using calc::GeneralInput;
using calc::Point3;
using calc::Seam;
using Kind = calc::FormedLine::Kind;

Q_DECLARE_METATYPE(calc::GeneralInput)

namespace {

// The window's default transition: Dn 199.5, L2 corrected to 399.695…, L1 to 299.695….
const calc::DimensionSet windowSet { 0.5, 200, 290, 300, 400 };

// As the construction measures a line: in the extended type, stored as a double.
double lengthOf(const FormedLine &line)
{
    const long double dx = static_cast<long double>(line.to.x) - line.from.x;
    const long double dy = static_cast<long double>(line.to.y) - line.from.y;
    const long double dz = static_cast<long double>(line.to.z) - line.from.z;
    return static_cast<double>(std::sqrt(dx * dx + dy * dy + dz * dz));
}

bool isTriangulation(Kind kind)
{
    return kind == Kind::Bend || kind == Kind::Seam || kind == Kind::Split;
}

std::vector<const FormedLine *> linesOf(const FormedLines &formed, Kind kind)
{
    std::vector<const FormedLine *> lines;
    for (const FormedLine &line : formed.lines)
        if (line.kind == kind)
            lines.push_back(&line);
    return lines;
}

// A line of the pattern by its length and whether it is cut along.
// An input's development and formed piece, with the half sides of the corrected rectangle, the
// circle's radius and its height.
struct Piece
{
    explicit Piece(const GeneralInput &input)
        : development(calc::buildGeneral(input))
        , formed(calc::formedLines(input))
        , x(development.corrected.L2 / 2)
        , y(development.corrected.L1 / 2)
        , r(development.neutralDiameter / 2)
        , H(input.dimensions.H)
    {
    }

    calc::Development development;
    FormedLines formed;
    double x, y, r, H;
};

struct PatternLine
{
    double length;
    bool cut;
    auto operator<=>(const PatternLine &) const = default;
};

double flatDistance(const calc::Outline &o, std::size_t a, std::size_t b)
{
    return std::hypot(o.points[a].x - o.points[b].x, o.points[a].y - o.points[b].y);
}

bool near(double a, double b, double tolerance)
{
    return std::abs(a - b) <= tolerance;
}

bool samePoint(const Point3 &p, double x, double y, double z, double tolerance = 1e-9)
{
    return near(p.x, x, tolerance) && near(p.y, y, tolerance) && near(p.z, z, tolerance);
}

} // namespace

class TestFormed : public QObject
{
    Q_OBJECT
private slots:
    void agreesWithTheDevelopment_data();
    void agreesWithTheDevelopment();
    void seamAndSplitStandWhereThePatternIsCut_data();
    void seamAndSplitStandWhereThePatternIsCut();
    void endsAreTheRectangleAndTheCircle_data();
    void endsAreTheRectangleAndTheCircle();
    void refusesWhatIsNotAdmitted();
};

namespace {

void addCases()
{
    QTest::addColumn<GeneralInput>("input");
    const auto row = [](const char *name, GeneralInput in, bool exact = false) {
        in.exact = exact;
        QTest::newRow(name) << in;
    };
    row("centred, the window's case", inputOf(windowSet, 16, 0, 0, Seam::L2Middle));
    row("off-centre", inputOf(windowSet, 16, 80, -40, Seam::L2Middle));
    row("off-centre, seam in the middle of L1", inputOf(windowSet, 12, -60, 25, Seam::L1Middle));
    row("off-centre, corner seam", inputOf(windowSet, 24, 80, -40, Seam::Corner));
    row("off-centre, halves", inputOf(windowSet, 16, 80, -40, Seam::L2Middle, 2));
    row("corner seam, halves, 96 divisions", inputOf(windowSet, 96, -30, 50, Seam::Corner, 2));
    row("circle touching two sides, halves", inputOf(windowSet, 32, 100.09, -50.09, Seam::L1Middle, 2));
    row("exact development, halves", inputOf(windowSet, 48, 80, -40, Seam::L2Middle, 2), true);
    row("centred, quarters", inputOf(windowSet, 16, 0, 0, Seam::L2Middle, 4));
    row("off-centre, quarters", inputOf(windowSet, 16, 80, -40, Seam::L2Middle, 4));
    row("off-centre, seam in the middle of L1, quarters",
        inputOf(windowSet, 12, -60, 25, Seam::L1Middle, 4));
    row("off-centre, corner seam, quarters", inputOf(windowSet, 24, 80, -40, Seam::Corner, 4));
    row("exact development, corner seam, quarters", inputOf(windowSet, 48, -30, 50, Seam::Corner, 4), true);
    row("fewest divisions, quarters", inputOf(windowSet, 8, 40, 20, Seam::L2Middle, 4));
    row("corner seam, fewest divisions, quarters", inputOf(windowSet, 8, -40, 20, Seam::Corner, 4));
    row("circle touching two sides, quarters", inputOf(windowSet, 32, -100.09, 50.09, Seam::L2Middle, 4));
    row("circle touching two sides, corner seam, exact quarters",
        inputOf(windowSet, 16, 100.09, 50.09, Seam::Corner, 4), true);
}

} // namespace

void TestFormed::agreesWithTheDevelopment_data()
{
    addCases();
}

// Every edge of the pattern along a line of the triangulation is that line in space: of the same true
// length, and a cut edge (no bend angle) just where the line is the seam or a split. A seam or a split
// is one line in space and an edge of the pattern on each side of the cut.
void TestFormed::agreesWithTheDevelopment()
{
    QFETCH(GeneralInput, input);
    const calc::Development development = calc::buildGeneral(input);
    std::vector<PatternLine> pattern;
    for (const calc::Outline &piece : development.pieces)
        for (const calc::Edge &edge : piece.edges)
            if (edge.kind == calc::Edge::Kind::Generator)
                pattern.push_back({ edge.trueLength, !edge.bendAngle.has_value() });

    std::vector<PatternLine> formed;
    for (const FormedLine &line : calc::formedLines(input).lines) {
        if (!isTriangulation(line.kind))
            continue;
        const bool cut = line.kind != Kind::Bend;
        formed.push_back({ lengthOf(line), cut });
        if (cut)
            formed.push_back({ lengthOf(line), cut });
    }
    std::sort(pattern.begin(), pattern.end());
    std::sort(formed.begin(), formed.end());
    QCOMPARE(formed.size(), pattern.size());
    for (std::size_t i = 0; i < formed.size(); ++i) {
        QCOMPARE(formed[i].cut, pattern[i].cut);
        // The two ends of the seam are one point of the circle reached from either side: its two edges
        // may differ in the last bit. Every other line is measured between the very same points.
        if (formed[i].cut)
            QVERIFY2(near(formed[i].length, pattern[i].length, 1e-12 * pattern[i].length),
                qPrintable(QString::number(formed[i].length - pattern[i].length)));
        else
            QCOMPARE(formed[i].length, pattern[i].length);
    }
}

void TestFormed::seamAndSplitStandWhereThePatternIsCut_data()
{
    addCases();
}

// The seam stands at the middle of the side or the corner it was asked for; in two pieces the split
// opposite it, in four also the two splits a quarter turn from it, at the middles of the other two
// sides or the other two corners; each from the rectangle up to the circle's point in the same
// direction from its centre. Each is as long as the pattern's edges where the pattern is cut apart:
// every piece's straight cut edges start and end along one of them, and each of them is two such edges.
void TestFormed::seamAndSplitStandWhereThePatternIsCut()
{
    QFETCH(GeneralInput, input);
    const Piece piece(input);
    const auto &[development, formed, x, y, r, H] = piece;
    // Where a cut line lies, as a direction in plan: the rectangle's point and the circle's in it.
    const auto standsAt = [&](const FormedLine &line, double dx, double dy) {
        const double unit = std::hypot(dx, dy);
        return samePoint(line.from, dx * x, dy * y, 0)
            && samePoint(line.to, input.offsetX + r * dx / unit, input.offsetY + r * dy / unit, H);
    };
    double dx = 0, dy = 1;
    if (input.seam == Seam::L1Middle)
        dx = 1, dy = 0;
    if (input.seam == Seam::Corner)
        dx = 1, dy = 1;

    const auto seams = linesOf(formed, Kind::Seam);
    QCOMPARE(seams.size(), std::size_t(1));
    QVERIFY(standsAt(*seams[0], dx, dy));

    std::vector<std::pair<double, double>> splitsAt;
    if (input.pieces >= 2)
        splitsAt.emplace_back(-dx, -dy);
    if (input.pieces == 4) {
        splitsAt.emplace_back(dy, -dx);
        splitsAt.emplace_back(-dy, dx);
    }
    const auto splits = linesOf(formed, Kind::Split);
    QCOMPARE(splits.size(), splitsAt.size());
    for (const auto &[sx, sy] : splitsAt)
        QVERIFY2(std::count_if(splits.begin(), splits.end(),
                     [&](const FormedLine *split) { return standsAt(*split, sx, sy); })
                == 1,
            qPrintable(QString("no split toward (%1, %2)").arg(sx).arg(sy)));

    // Each piece's straight run of cut edges from its last division point back to its first: the first
    // and the last edge of it are cut along the seam or a split.
    std::vector<double> cutEdges;
    for (const calc::Outline &piece : development.pieces) {
        const auto straight = std::find_if(piece.contour.begin(), piece.contour.end(),
            [](const calc::ContourRun &run) { return run.kind == calc::ContourRun::Kind::Straight; });
        QVERIFY(straight != piece.contour.end());
        const std::vector<std::size_t> &cut = straight->points;
        const std::size_t last = cut.size() - 1;
        cutEdges.push_back(flatDistance(piece, cut[0], cut[1]));
        cutEdges.push_back(flatDistance(piece, cut[last - 1], cut[last]));
    }
    std::vector<double> cutLines;
    for (const FormedLine *line : seams)
        cutLines.insert(cutLines.end(), 2, lengthOf(*line));
    for (const FormedLine *line : splits)
        cutLines.insert(cutLines.end(), 2, lengthOf(*line));
    std::sort(cutEdges.begin(), cutEdges.end());
    std::sort(cutLines.begin(), cutLines.end());
    QCOMPARE(cutEdges.size(), cutLines.size());
    for (std::size_t i = 0; i < cutEdges.size(); ++i)
        QVERIFY2(near(cutEdges[i], cutLines[i], 1e-9 * cutLines[i]),
            qPrintable(QString::number(cutEdges[i] - cutLines[i])));
}

void TestFormed::endsAreTheRectangleAndTheCircle_data()
{
    addCases();
}

// The rectangle's four sides at the corrected lengths in the plane z = 0; the round end a closed circle
// of the neutral diameter at the height H about the offset centre, in pieces short enough to look
// round; every line of the triangulation from the rectangle's edge up to a point of that circle.
void TestFormed::endsAreTheRectangleAndTheCircle()
{
    QFETCH(GeneralInput, input);
    const Piece piece(input);
    const auto &[development, formed, x, y, r, H] = piece;

    const auto sides = linesOf(formed, Kind::Rectangle);
    QCOMPARE(sides.size(), std::size_t(4));
    for (std::size_t i = 0; i < sides.size(); ++i) {
        const FormedLine &side = *sides[i];
        QVERIFY(std::abs(side.from.x) == x && std::abs(side.from.y) == y && side.from.z == 0);
        QVERIFY(side.from.x == side.to.x || side.from.y == side.to.y);
        QVERIFY(side.from.x != side.to.x || side.from.y != side.to.y);
        const FormedLine &next = *sides[(i + 1) % sides.size()];
        QVERIFY(samePoint(side.to, next.from.x, next.from.y, next.from.z, 0));
    }

    const auto circle = linesOf(formed, Kind::Circle);
    std::vector<std::pair<double, double>> circlePoints;
    // A straight piece of the round end spans at most 360°/192: its sagitta stays under a pixel on
    // any circle a window shows.
    const double longest = 2 * r * std::sin(std::numbers::pi / 192) * (1 + 1e-9);
    for (std::size_t i = 0; i < circle.size(); ++i) {
        const FormedLine &piece = *circle[i];
        QVERIFY(near(std::hypot(piece.from.x - input.offsetX, piece.from.y - input.offsetY), r, 1e-9));
        QCOMPARE(piece.from.z, H);
        QVERIFY(lengthOf(piece) <= longest && lengthOf(piece) > 0);
        const FormedLine &next = *circle[(i + 1) % circle.size()];
        QVERIFY(samePoint(piece.to, next.from.x, next.from.y, next.from.z, 0));
        circlePoints.emplace_back(piece.from.x, piece.from.y);
    }

    for (const FormedLine &line : formed.lines) {
        if (!isTriangulation(line.kind))
            continue;
        const bool onSide = (std::abs(line.from.x) == x && std::abs(line.from.y) <= y)
            || (std::abs(line.from.y) == y && std::abs(line.from.x) <= x);
        QVERIFY(onSide && line.from.z == 0);
        // The seam's point is reached from both halves, each with its own division index: the two
        // agree to the rounding of the angle.
        QVERIFY(std::any_of(circlePoints.begin(), circlePoints.end(), [&line](const auto &p) {
            return near(p.first, line.to.x, 1e-12) && near(p.second, line.to.y, 1e-12);
        }));
        QCOMPARE(line.to.z, H);
    }
}

void TestFormed::refusesWhatIsNotAdmitted()
{
    for (const GeneralInput &input :
        { inputOf(windowSet, 12, 0, 0, Seam::Corner), inputOf(windowSet, 16, 0, 0, Seam::L2Middle, 3),
            inputOf(windowSet, 16, 100.1, 0, Seam::L2Middle),
            inputOf(windowSet, 100, 0, 0, Seam::L2Middle) })
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, calc::formedLines(input));
}

QTEST_GUILESS_MAIN(TestFormed)
#include "formed_test.moc"
