// What the SVG file and the printed template draw alike: the names stand outside the cut contour, and
// a tile is called blank only when no line of the pattern crosses it, since the user is told that a
// blank sheet need not be printed.

#include "tests/export/patterncases.h"

#include "pattern/curve.h"
#include "pattern/drawing.h"

#include <QTest>

Q_DECLARE_METATYPE(calc::DimensionTexts)
Q_DECLARE_METATYPE(calc::Extent)

namespace {

using patterncases::contourPolygon;
using patterncases::inside;

const calc::NamedPoint &named(const calc::Outline &piece, const std::string &name)
{
    for (const calc::NamedPoint &p : piece.points)
        if (p.name == name)
            return p;
    throw std::invalid_argument(name);
}

calc::Extent around(pattern::Point p, double half)
{
    return { p.x - half, p.y - half, p.x + half, p.y + half };
}

} // namespace

class TestDrawing : public QObject
{
    Q_OBJECT

private slots:
    void namesOutsideContour_data();
    void namesOutsideContour();
    void linesCross_data();
    void linesCross();
};

void TestDrawing::namesOutsideContour_data()
{
    QTest::addColumn<calc::DimensionTexts>("typed");
    using namespace patterncases;
    QTest::newRow("type 1") << initialTexts();
    QTest::newRow("type 2") << inwardTexts();
    QTest::newRow("square section") << squareTexts();
    QTest::newRow("small") << smallTexts();
}

void TestDrawing::namesOutsideContour()
{
    // The curved edge bends into the pattern, past the middle of its points at places, so a name put
    // away from that middle would fall inside the pattern, among the bend lines.
    QFETCH(calc::DimensionTexts, typed);
    const calc::Outline piece = patterncases::build(typed).pattern.pieces.front();
    const std::vector<pattern::Point> polygon = contourPolygon(piece);
    for (std::size_t i = 0; i < piece.points.size(); ++i) {
        const pattern::LabelPlace place = pattern::labelPlace(piece, i, 1.5);
        QVERIFY2(!inside(polygon, place.at), piece.points[i].name.c_str());
    }
}

void TestDrawing::linesCross_data()
{
    const calc::Outline piece = patterncases::build(patterncases::smallTexts()).pattern.pieces.front();
    const auto at = [&piece](const char *name) {
        const calc::NamedPoint &p = named(piece, name);
        return pattern::Point { p.x, p.y };
    };
    // The middle of the curved edge between arc points 3 and 4, off their chord.
    const std::vector<pattern::Bezier> curve
        = pattern::smoothCurve(calc::runPoints(piece, piece.contour[0]));
    const pattern::Point onCurve = pattern::pointAt(curve[2], 0.5);
    const pattern::Point A = at("A"), arc3 = at("3"), one = at("1");

    QTest::addColumn<calc::Extent>("box");
    QTest::addColumn<bool>("crossed");
    QTest::newRow("far outside") << calc::Extent { 500, 500, 600, 600 } << false;
    QTest::newRow("holding the whole pattern") << calc::Extent { -1000, -1000, 1000, 1000 } << true;
    QTest::newRow("inside, between the fans") << around({ 0, 0.1 * one.y }, 1.0) << false;
    QTest::newRow("across the bottom edge, no point in it") << calc::Extent { 10, -1, 12, 1 } << true;
    QTest::newRow("on the curved edge between its points") << around(onCurve, 0.1) << true;
    QTest::newRow("on a bend line only") << around({ (A.x + arc3.x) / 2, (A.y + arc3.y) / 2 }, 0.1) << true;
}

void TestDrawing::linesCross()
{
    QFETCH(calc::Extent, box);
    QFETCH(bool, crossed);
    const pattern::Pattern pattern = patterncases::build(patterncases::smallTexts()).pattern;
    QCOMPARE(pattern::linesCross(pattern, box), crossed);
}

QTEST_GUILESS_MAIN(TestDrawing)
#include "drawing_test.moc"
