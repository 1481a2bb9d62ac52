// What the SVG file and the printed template draw alike: the names stand outside the cut contour, and
// a tile is called blank only when no line of the pattern crosses it, since the user is told that a
// blank sheet need not be printed.

#include "patterncases.h"

#include "export/curve.h"
#include "export/drawing.h"

#include <QTest>

Q_DECLARE_METATYPE(calc::DimensionTexts)
Q_DECLARE_METATYPE(export_::Bounds)

namespace {

// The cut contour as a polygon, its curved edges followed closely.
std::vector<export_::Point2> contourPolygon(const calc::Outline &piece)
{
    std::vector<export_::Point2> polygon;
    for (const calc::ContourRun &run : piece.contour) {
        const std::vector<export_::Point2> points = export_::runPoints(piece, run);
        const std::vector<export_::Point2> along = run.kind == calc::ContourRun::Kind::Curved
            ? export_::flatten(export_::smoothCurve(points), 0.01)
            : points;
        polygon.insert(polygon.end(), along.begin() + (polygon.empty() ? 0 : 1), along.end());
    }
    return polygon;
}

// Even-odd rule.
bool inside(const std::vector<export_::Point2> &polygon, export_::Point2 p)
{
    bool in = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const export_::Point2 a = polygon[i], b = polygon[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y))
            in = !in;
    }
    return in;
}

const calc::NamedPoint &named(const calc::Outline &piece, const std::string &name)
{
    for (const calc::NamedPoint &p : piece.points)
        if (p.name == name)
            return p;
    throw std::invalid_argument(name);
}

export_::Bounds around(export_::Point2 p, double half)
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
    const std::vector<export_::Point2> polygon = contourPolygon(piece);
    for (std::size_t i = 0; i < piece.points.size(); ++i) {
        const export_::LabelPlace place = export_::labelPlace(piece, i, 1.5);
        QVERIFY2(!inside(polygon, place.at), piece.points[i].name.c_str());
    }
}

void TestDrawing::linesCross_data()
{
    const calc::Outline piece = patterncases::build(patterncases::smallTexts()).pattern.pieces.front();
    const auto at = [&piece](const char *name) {
        const calc::NamedPoint &p = named(piece, name);
        return export_::Point2 { p.x, p.y };
    };
    // The middle of the curved edge between arc points 3 and 4, off their chord.
    const std::vector<export_::Bezier> curve
        = export_::smoothCurve(export_::runPoints(piece, piece.contour[0]));
    const export_::Point2 onCurve = export_::pointAt(curve[2], 0.5);
    const export_::Point2 A = at("A"), arc3 = at("3"), one = at("1");

    QTest::addColumn<export_::Bounds>("box");
    QTest::addColumn<bool>("crossed");
    QTest::newRow("far outside") << export_::Bounds { 500, 500, 600, 600 } << false;
    QTest::newRow("holding the whole pattern") << export_::Bounds { -1000, -1000, 1000, 1000 } << true;
    QTest::newRow("inside, between the fans") << around({ 0, 0.1 * one.y }, 1.0) << false;
    QTest::newRow("across the bottom edge, no point in it") << export_::Bounds { 10, -1, 12, 1 } << true;
    QTest::newRow("on the curved edge between its points") << around(onCurve, 0.1) << true;
    QTest::newRow("on a bend line only") << around({ (A.x + arc3.x) / 2, (A.y + arc3.y) / 2 }, 0.1) << true;
}

void TestDrawing::linesCross()
{
    QFETCH(export_::Bounds, box);
    QFETCH(bool, crossed);
    const export_::Pattern pattern = patterncases::build(patterncases::smallTexts()).pattern;
    QCOMPARE(export_::linesCross(pattern, box), crossed);
}

QTEST_GUILESS_MAIN(TestDrawing)
#include "drawing_test.moc"
