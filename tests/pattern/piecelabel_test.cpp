// The label inside each piece: a piece is told apart and formed the right face out only if its label
// can be read on it, so the whole block of text must lie inside the piece's own cut contour, for every
// pattern a user may make, and tight pieces take smaller text or narrower lines instead of spilling
// over the contour. The contour here is followed independently of the placement (a finer flattening)
// and the block is held against it with Boost.Geometry.

#include "tests/calc/generalinputs.h"
#include "tests/export/patterncases.h"

#include "calc/general.h"
#include "pattern/pieceblank.h"
#include "pattern/piecelabel.h"

#include <boost/geometry.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/polygon.hpp>

#include <QTest>

namespace {

namespace bg = boost::geometry;
using BgPoint = bg::model::d2::point_xy<double>;
using BgPolygon = bg::model::polygon<BgPoint, false>; // counter-clockwise or not: corrected below

BgPolygon polygonOf(const std::vector<calc::Point> &points)
{
    BgPolygon polygon;
    for (const calc::Point p : points)
        bg::append(polygon.outer(), BgPoint(p.x, p.y));
    bg::correct(polygon);
    return polygon;
}

// The text of the block, its padding taken off: what must lie inside the piece.
BgPolygon textOf(const pattern::PieceLabel &label)
{
    const double pad = pattern::labelPadding * label.size;
    const calc::Extent b = label.box;
    return polygonOf({ { b.left + pad, b.bottom + pad }, { b.right - pad, b.bottom + pad },
        { b.right - pad, b.top - pad }, { b.left + pad, b.top - pad } });
}

// A general construction's pattern of the typed dimensions, with each piece's blank where there are
// allowances.
pattern::Pattern general(const calc::DimensionTexts &texts, calc::Seam seam, int pieces, double offsetX,
    double offsetY, int divisions, bool exact = false, const pattern::AllowanceWidths &allowances = {})
{
    calc::Calculation checked;
    if (checked.processAll(texts))
        throw std::runtime_error("a case's dimensions are rejected");
    calc::GeneralInput input = inputOf(checked.dimensions, divisions, offsetX, offsetY, seam, pieces);
    input.exact = exact;
    calc::Development g = calc::buildGeneral(input);
    if (!pattern::anyAllowance(allowances))
        return pattern::patternOf(g, input, texts);
    pattern::BlankLayout layout = pattern::addAllowances(g, allowances);
    g.pieces = std::move(layout.pieces);
    pattern::Pattern pattern = pattern::patternOf(g, input, texts);
    pattern.blanks = std::move(layout.blanks);
    return pattern;
}

// A piece of straight edges through the points, in their order.
calc::Outline polygonPiece(const std::vector<calc::Point> &points)
{
    calc::Outline piece;
    calc::ContourRun run;
    for (std::size_t i = 0; i < points.size(); ++i) {
        piece.points.push_back({ std::to_string(i), points[i].x, points[i].y });
        run.points.push_back(i);
    }
    run.points.push_back(0);
    piece.contour.push_back(run);
    return piece;
}

const std::vector<std::vector<std::string>> layouts { { "a wide line of the label, all of it", "two" },
    { "a wide line", "of the label", "all of it", "two" }, { "a", "wide", "line" } };

} // namespace

Q_DECLARE_METATYPE(pattern::Pattern)
Q_DECLARE_METATYPE(calc::Point)
Q_DECLARE_METATYPE(std::vector<calc::Point>)

class TestPieceLabel : public QObject
{
    Q_OBJECT

private slots:
    void insideEveryPiece_data();
    void insideEveryPiece();
    void shapes_data();
    void shapes();
    void advance();
};

void TestPieceLabel::insideEveryPiece_data()
{
    QTest::addColumn<pattern::Pattern>("pattern");
    QTest::addColumn<double>("smallest"); // mm, the capitals' height the label keeps at least
    using calc::Seam;
    for (const patterncases::Case &c : patterncases::cases())
        QTest::newRow(c.name.c_str()) << patterncases::patternOf(c.texts) << (c.name == "small" ? 1.0 : 4.0);
    const calc::DimensionTexts initial = patterncases::outwardTexts();
    QTest::newRow("two off-centre pieces") << general(initial, Seam::L1Middle, 2, 80, -40, 32) << 4.0;
    QTest::newRow("two pieces, seam on L2, exact")
        << general(initial, Seam::L2Middle, 2, 40, -25, 96, true) << 4.0;
    QTest::newRow("corner seam") << general(initial, Seam::Corner, 1, 0, 0, 24) << 4.0;
    QTest::newRow("corner seam, two pieces") << general(initial, Seam::Corner, 2, 30, 20, 24) << 4.0;
    QTest::newRow("quarters, centred") << general(initial, Seam::L2Middle, 4, 0, 0, 16) << 4.0;
    // Allowances move the pieces apart: each label keeps to its own piece, inside its blank.
    QTest::newRow("quarters, off-centre, allowances")
        << general(initial, Seam::L1Middle, 4, 80, -40, 32, false, { 10, 5, 12, 15 }) << 4.0;
    QTest::newRow("quarters, corner seam, allowances")
        << general(initial, Seam::Corner, 4, 30, 20, 24, false, { 8, 8, 10, 10 }) << 4.0;
    // Tall, narrow pieces: small sections far apart, the wide lines no longer fit.
    QTest::newRow("narrow pieces") << general(
        patterncases::texts("1", "100", "2000", "120", "150"), Seam::L2Middle, 2, 0, 0, 16)
                                   << 2.0;
    QTest::newRow("narrow quarters, corner seam, exact")
        << general(patterncases::texts("1", "100", "2000", "120", "150"), Seam::Corner, 4, 0, 0, 16, true)
        << 2.0;
    // Wide pieces: a long side far larger than the circle, the height great.
    QTest::newRow("wide tall pieces") << general(patterncases::texts("1", "100", "1500", "120", "900"),
        Seam::L2Middle, 2, 0, 0, 16) << 2.0;
    // Wide, low pieces: the round end hardly smaller than the rectangle, the height small.
    QTest::newRow("wide low pieces") << general(patterncases::texts("1", "780", "60", "800", "820"),
        Seam::L1Middle, 2, 0, 0, 48) << 1.0;
    QTest::newRow("small, far off-centre")
        << general(patterncases::smallTexts(), Seam::L2Middle, 2, 10, -8, 16) << 1.0;
}

void TestPieceLabel::insideEveryPiece()
{
    QFETCH(pattern::Pattern, pattern);
    QFETCH(double, smallest);
    const std::size_t n = pattern.pieces.size();
    for (std::size_t k = 0; k < n; ++k) {
        const calc::Outline &piece = pattern.pieces[k];
        const pattern::PieceLabel label = pattern::pieceLabel(pattern, k, 3.5 * 0.73, 1.5);
        QVERIFY(!label.lines.empty());
        const BgPolygon outline = polygonOf(patterncases::contourPolygon(piece));
        QVERIFY2(bg::is_valid(outline), "the contour is a simple polygon");
        QVERIFY2(bg::within(textOf(label), outline), ("piece " + std::to_string(k + 1)).c_str());
        if (k < pattern.blanks.size()) {
            const BgPolygon blank = polygonOf(pattern::contourPoints(pattern.blanks[k].cut, 0.01));
            QVERIFY2(bg::within(textOf(label), blank), ("blank " + std::to_string(k + 1)).c_str());
        }
        QVERIFY2(label.size >= smallest, std::to_string(label.size).c_str());
        QVERIFY(label.size <= 8);

        // The marks: which piece of how many, the face out, the dimensions and the thickness.
        std::string text;
        for (const std::string &line : label.lines)
            text += line + " ";
        const std::string part = "часть " + std::to_string(k + 1) + " из " + std::to_string(n);
        QVERIFY2(text.find(part) != std::string::npos, text.c_str());
        QVERIFY(text.find("вид снаружи") != std::string::npos);
        QVERIFY(text.find("Dv " + pattern.texts.Dv) != std::string::npos);
        QVERIFY(text.find("S " + pattern.texts.S + " мм") != std::string::npos);
    }
}

void TestPieceLabel::shapes_data()
{
    QTest::addColumn<std::vector<calc::Point>>("outline");
    QTest::addColumn<int>("layout"); // the arrangement the label should take
    QTest::addColumn<bool>("fullSize");
    QTest::addColumn<calc::Point>("middle"); // where a lone best place is; NaN where there are many

    const double any = std::nan("");
    // Room to spare: the widest arrangement at full size, in the middle of the width that bounds it.
    QTest::newRow("large rectangle") << std::vector<calc::Point> { { 0, 0 }, { 600, 0 }, { 600, 300 },
        { 0, 300 } } << 0 << true << calc::Point { 300, any };
    // Tall and narrow: only the narrowest lines keep a legible size.
    QTest::newRow("narrow strip") << std::vector<calc::Point> { { 0, 0 }, { 20, 0 }, { 20, 900 },
        { 0, 900 } } << 2 << false << calc::Point { 10, any };
    // Low and wide: the two long lines.
    QTest::newRow("low strip") << std::vector<calc::Point> { { 0, 0 }, { 2000, 0 }, { 2000, 25 }, { 0, 25 } }
                               << 0 << false << calc::Point { any, 12.5 };
    // An L whose bounding box's middle lies outside it: a placement about the middle of the points
    // would put the label off the piece.
    QTest::newRow("L shape") << std::vector<calc::Point> { { 0, 0 }, { 200, 0 }, { 200, 25 }, { 25, 25 },
        { 25, 200 }, { 0, 200 } }
                             << -1 << false << calc::Point { any, any };
    // A triangle, its sides slanting across the block's corners.
    QTest::newRow("triangle") << std::vector<calc::Point> { { 0, 0 }, { 160, 0 }, { 80, 30 } } << -1 << false
                              << calc::Point { 80, any };
}

void TestPieceLabel::shapes()
{
    QFETCH(std::vector<calc::Point>, outline);
    QFETCH(int, layout);
    QFETCH(bool, fullSize);
    QFETCH(calc::Point, middle);
    const calc::Outline piece = polygonPiece(outline);
    const pattern::PieceLabel label = pattern::placeLabel(piece, layouts, {});
    QVERIFY(bg::within(textOf(label), polygonOf(outline)));
    if (layout >= 0)
        QCOMPARE(label.lines, layouts[std::size_t(layout)]);
    QCOMPARE(label.size == 8, fullSize);
    const double x = (label.box.left + label.box.right) / 2, y = (label.box.bottom + label.box.top) / 2;
    if (!std::isnan(middle.x))
        QVERIFY2(std::abs(x - middle.x) < 0.1, std::to_string(x).c_str());
    if (!std::isnan(middle.y))
        QVERIFY2(std::abs(y - middle.y) < 0.1, std::to_string(y).c_str());
}

void TestPieceLabel::advance()
{
    // Liberation Sans's widths in 1/2048 em: D 1479, v 1024, space 569, 2 and 0 1139 each; с 1024, м 1408.
    QCOMPARE(pattern::textAdvance("Dv 200"), (1479 + 1024 + 569 + 3 * 1139) / 2048.0);
    QCOMPARE(pattern::textAdvance("см"), (1024 + 1408) / 2048.0);
    // A character beyond the table is measured wider than the widest letter, never short.
    QVERIFY(pattern::textAdvance("→") > pattern::textAdvance("Ю"));
    QVERIFY(pattern::textAdvance("Ю") > pattern::textAdvance("Ш"));
}

QTEST_GUILESS_MAIN(TestPieceLabel)
#include "piecelabel_test.moc"
