// The smooth curve every pattern file draws: through every point, with continuous first and second
// derivatives at the inner points and none of the second at the ends; and a polyline that follows it
// within the tolerance asked, even where the curve runs beyond the ends of its chord.

#include "pattern/curve.h"
#include "pattern/pattern.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

using pattern::Bezier;
using pattern::Point;

Q_DECLARE_METATYPE(std::vector<Point>)
Q_DECLARE_METATYPE(std::vector<Bezier>)

namespace {

double distance(Point a, Point b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

double distanceFromChord(Point p, Point a, Point b)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double length2 = dx * dx + dy * dy;
    const double t
        = length2 == 0 ? 0 : std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length2, 0.0, 1.0);
    return distance(p, { a.x + t * dx, a.y + t * dy });
}

// The arc points of a pattern's curved edge: nine points on a circle, unevenly spaced.
std::vector<Point> arcPoints(double radius)
{
    std::vector<Point> points;
    for (int k = 0; k < 9; ++k) {
        const double angle = std::numbers::pi / 2 * (k + 0.1 * k * k) / 14.4;
        points.push_back({ radius * std::sin(angle), radius * std::cos(angle) });
    }
    return points;
}

// The largest distance of the curve from the polyline's chords, each chord held against the part of
// the curve between its ends: sampled densely, each sample against the nearest chord.
double deviation(const std::vector<Bezier> &segments, const std::vector<Point> &polyline)
{
    double largest = 0;
    for (const Bezier &s : segments)
        for (int k = 0; k <= 4096; ++k) {
            const Point p = pointAt(s, k / 4096.0);
            double nearest = INFINITY;
            for (std::size_t i = 1; i < polyline.size(); ++i)
                nearest = std::min(nearest, distanceFromChord(p, polyline[i - 1], polyline[i]));
            largest = std::max(largest, nearest);
        }
    return largest;
}

} // namespace

class CurveTest : public QObject
{
    Q_OBJECT

private slots:
    void smoothCurve_data();
    void smoothCurve();
    void twoPointsGiveTheChord();
    void flatten_data();
    void flatten();
    void flattenIsBounded();
};

void CurveTest::smoothCurve_data()
{
    QTest::addColumn<std::vector<Point>>("points");
    QTest::newRow("arc of a small pattern") << arcPoints(25);
    QTest::newRow("arc of a large pattern") << arcPoints(750);
    QTest::newRow("three points") << std::vector<Point> { { 0, 0 }, { 10, 5 }, { 30, 0 } };
    QTest::newRow("zigzag") << std::vector<Point> { { 0, 0 }, { 1, 10 }, { 2, 0 }, { 30, 10 }, { 31, 0 } };
}

void CurveTest::smoothCurve()
{
    QFETCH(std::vector<Point>, points);
    const std::vector<Bezier> segments = pattern::smoothCurve(points);
    QCOMPARE(segments.size(), points.size() - 1);
    // Chord-length parameters: segment i runs over the distance h of its ends.
    const auto h = [&](std::size_t i) { return distance(points[i], points[i + 1]); };
    const auto firstDerivative = [&](Point a, Point b, std::size_t i) {
        return Point { 3 * (b.x - a.x) / h(i), 3 * (b.y - a.y) / h(i) };
    };
    const auto secondDerivative = [&](Point a, Point b, Point c, std::size_t i) {
        return Point { 6 * (a.x - 2 * b.x + c.x) / (h(i) * h(i)),
            6 * (a.y - 2 * b.y + c.y) / (h(i) * h(i)) };
    };
    const double scale = std::max(1.0, h(0));
    for (std::size_t i = 0; i < segments.size(); ++i) {
        // Bit for bit through the points, so that files join their runs there.
        QCOMPARE(segments[i].p0.x, points[i].x);
        QCOMPARE(segments[i].p0.y, points[i].y);
        QCOMPARE(segments[i].p3.x, points[i + 1].x);
        QCOMPARE(segments[i].p3.y, points[i + 1].y);
    }
    for (std::size_t i = 0; i + 1 < segments.size(); ++i) {
        const Bezier &a = segments[i], &b = segments[i + 1];
        QVERIFY(distance(firstDerivative(a.p2, a.p3, i), firstDerivative(b.p0, b.p1, i + 1)) < 1e-9);
        QVERIFY(distance(secondDerivative(a.p1, a.p2, a.p3, i), secondDerivative(b.p0, b.p1, b.p2, i + 1))
            < 1e-9 / scale);
    }
    const Bezier &first = segments.front(), &last = segments.back();
    QVERIFY(distance(secondDerivative(first.p0, first.p1, first.p2, 0), {}) < 1e-9 / scale);
    QVERIFY(distance(secondDerivative(last.p1, last.p2, last.p3, segments.size() - 1), {}) < 1e-9 / scale);
}

void CurveTest::twoPointsGiveTheChord()
{
    const std::vector<Bezier> segments = pattern::smoothCurve({ { 1, 2 }, { 7, 10 } });
    QCOMPARE(segments.size(), 1u);
    QVERIFY(distanceFromChord(segments[0].p1, { 1, 2 }, { 7, 10 }) < 1e-12);
    QVERIFY(distanceFromChord(segments[0].p2, { 1, 2 }, { 7, 10 }) < 1e-12);
    QVERIFY(pattern::smoothCurve({ { 1, 2 } }).empty());
}

void CurveTest::flatten_data()
{
    QTest::addColumn<std::vector<Bezier>>("segments");
    QTest::addColumn<double>("tolerance");
    QTest::newRow("arc of a small pattern, 0.01 mm") << pattern::smoothCurve(arcPoints(25)) << 0.01;
    QTest::newRow("arc of a large pattern, 0.01 mm") << pattern::smoothCurve(arcPoints(750)) << 0.01;
    QTest::newRow("arc of a large pattern, 1 mm") << pattern::smoothCurve(arcPoints(750)) << 1.0;
    // The control points lie on the line of the chord but beyond its ends: the curve runs out past
    // both ends and back, though no control point lies off that line. Measured against the line alone,
    // the single chord would pass as flat.
    QTest::newRow("curve beyond its chord's ends")
        << std::vector<Bezier> { { { 0, 0 }, { 4, 0 }, { -3, 0 }, { 1, 0 } } } << 0.01;
}

void CurveTest::flatten()
{
    QFETCH(std::vector<Bezier>, segments);
    QFETCH(double, tolerance);
    const std::vector<Point> polyline = pattern::flatten(segments, tolerance);
    // Every segment's end is a vertex, bit for bit.
    std::size_t v = 0;
    for (const Bezier &s : segments) {
        while (v < polyline.size() && !(polyline[v].x == s.p3.x && polyline[v].y == s.p3.y))
            ++v;
        QVERIFY(v < polyline.size());
    }
    QCOMPARE(polyline.front().x, segments.front().p0.x);
    QCOMPARE(polyline.back().y, segments.back().p3.y);
    QVERIFY2(deviation(segments, polyline) <= tolerance,
        qPrintable(QString::number(deviation(segments, polyline))));
}

// Whatever it is given, the flattening ends with a bounded polyline: a segment that is not finite, which
// no halving makes flat, is its chord, where it once was halved to 16 million points; a segment as
// large as a pattern's files reach and a tolerance far below any file's is at most 2^20 chords.
void CurveTest::flattenIsBounded()
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<Bezier> notFinite { { { 0, 0 }, { nan, nan }, { 1, 1 }, { 2, 0 } },
        { { 2, 0 }, { 3, 1 }, { 4, -1 }, { nan, 5 } } };
    QCOMPARE(pattern::flatten(notFinite, 0.005).size(), notFinite.size() + 1);

    const double reach = pattern::maxPatternReach;
    const std::vector<Bezier> huge { { { -reach, 0 }, { -reach, reach }, { reach, reach }, { reach, 0 } } };
    const std::vector<Point> polyline = pattern::flatten(huge, 1e-6);
    QVERIFY(polyline.size() <= (std::size_t(1) << 20) + 1);
    QCOMPARE(polyline.back().x, reach);
}

QTEST_GUILESS_MAIN(CurveTest)
#include "curve_test.moc"
