// The curved edge as arcs: the arcs start and end where the curve does, meet each other with one
// tangent, and keep within the tolerance of the curve both ways; a curve that is itself an arc takes few
// arcs, and a curve of no finite point ends in a bounded number of them. Each arc is followed here by its
// centre and radius, worked out from the bulge independently of the fitting.

#include "pattern/biarc.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <numbers>

using pattern::Bezier;
using pattern::BulgeVertex;
using pattern::Point;

Q_DECLARE_METATYPE(std::vector<Point>)

namespace {

constexpr double tolerance = 0.01;

double distance(Point a, Point b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

// A circle through the ends with the included angle 4·atan(bulge): centre, radius, start angle, sweep.
struct Circle
{
    Point centre;
    double radius = 0, start = 0, sweep = 0;
};

Circle circleOf(Point a, Point b, double bulge)
{
    const double sweep = 4 * std::atan(bulge);
    const double chord = distance(a, b);
    const double radius = chord / 2 / std::sin(std::fabs(sweep) / 2);
    const Point mid { (a.x + b.x) / 2, (a.y + b.y) / 2 };
    const double toCentre = std::sqrt(std::max(0.0, radius * radius - chord * chord / 4));
    // The centre lies left of the chord for a counter-clockwise arc of less than half a turn.
    const double side = (bulge > 0) == (std::fabs(bulge) < 1) ? 1 : -1;
    const Point n { -(b.y - a.y) / chord, (b.x - a.x) / chord };
    const Point centre { mid.x + side * toCentre * n.x, mid.y + side * toCentre * n.y };
    return { centre, radius, std::atan2(a.y - centre.y, a.x - centre.x), sweep };
}

std::vector<Point> arcSamples(const std::vector<BulgeVertex> &v, int perArc)
{
    std::vector<Point> points;
    for (std::size_t i = 0; i + 1 < v.size(); ++i) {
        if (v[i].bulge == 0) {
            for (int k = 0; k <= perArc; ++k) {
                const double s = double(k) / perArc;
                points.push_back({ v[i].at.x + s * (v[i + 1].at.x - v[i].at.x),
                    v[i].at.y + s * (v[i + 1].at.y - v[i].at.y) });
            }
            continue;
        }
        const Circle c = circleOf(v[i].at, v[i + 1].at, v[i].bulge);
        for (int k = 0; k <= perArc; ++k) {
            const double angle = c.start + c.sweep * k / perArc;
            points.push_back(
                { c.centre.x + c.radius * std::cos(angle), c.centre.y + c.radius * std::sin(angle) });
        }
    }
    return points;
}

std::vector<Point> curveSamples(const std::vector<Bezier> &segments, int perSegment)
{
    std::vector<Point> points;
    for (const Bezier &s : segments)
        for (int k = 0; k <= perSegment; ++k)
            points.push_back(pattern::pointAt(s, double(k) / perSegment));
    return points;
}

// The largest distance from a point of `from` to the polyline through `to`.
double farthest(const std::vector<Point> &from, const std::vector<Point> &to)
{
    double worst = 0;
    for (Point p : from) {
        double nearest = INFINITY;
        for (std::size_t i = 1; i < to.size(); ++i) {
            const Point a = to[i - 1], b = to[i];
            const double dx = b.x - a.x, dy = b.y - a.y, l2 = dx * dx + dy * dy;
            const double t = l2 == 0 ? 0 : std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / l2, 0.0, 1.0);
            nearest = std::min(nearest, distance(p, { a.x + t * dx, a.y + t * dy }));
        }
        worst = std::max(worst, nearest);
    }
    return worst;
}

// The direction an arc leaves its start in, and arrives at its end in.
double leaving(const BulgeVertex &a, Point b)
{
    return std::atan2(b.y - a.at.y, b.x - a.at.x) - 2 * std::atan(a.bulge);
}
double arriving(const BulgeVertex &a, Point b)
{
    return std::atan2(b.y - a.at.y, b.x - a.at.x) + 2 * std::atan(a.bulge);
}
double turn(double a, double b)
{
    return std::remainder(a - b, 2 * std::numbers::pi);
}

} // namespace

class BiarcTest : public QObject
{
    Q_OBJECT

private slots:
    void keepsToTheCurve_data()
    {
        QTest::addColumn<std::vector<Point>>("through");
        // A pattern's curved edge in miniature and in full size, an S bend, and points nearly in line.
        std::vector<Point> arc, large, wave, straightish;
        for (int k = 0; k <= 8; ++k) {
            const double a = std::numbers::pi / 2 * (k + 0.1 * k * k) / 14.4;
            arc.push_back({ 100 * std::sin(a), 100 - 100 * std::cos(a) });
            large.push_back({ 3000 * std::sin(a), 3000 - 3000 * std::cos(a) });
            wave.push_back({ 40.0 * k, 30 * std::sin(k * 0.9) });
            straightish.push_back({ 50.0 * k, 1e-4 * k * k });
        }
        QTest::newRow("arc points") << arc;
        QTest::newRow("large radius") << large;
        QTest::newRow("S bend") << wave;
        QTest::newRow("nearly straight") << straightish;
    }

    void keepsToTheCurve()
    {
        QFETCH(std::vector<Point>, through);
        const std::vector<Bezier> segments = pattern::smoothCurve(through);
        const std::vector<BulgeVertex> v = pattern::fitArcs(segments, tolerance);
        QVERIFY(v.size() >= 3);
        QCOMPARE(distance(v.front().at, through.front()), 0.0);
        QCOMPARE(distance(v.back().at, through.back()), 0.0);
        QCOMPARE(v.back().bulge, 0.0);
        const std::vector<Point> arcs = arcSamples(v, 24), curve = curveSamples(segments, 200);
        QVERIFY2(farthest(curve, arcs) <= tolerance, qPrintable(QString::number(farthest(curve, arcs))));
        QVERIFY2(farthest(arcs, curve) <= tolerance, qPrintable(QString::number(farthest(arcs, curve))));
        // Every arc leaves in the direction the one before arrives in.
        for (std::size_t i = 1; i + 1 < v.size(); ++i)
            QVERIFY(std::fabs(turn(leaving(v[i], v[i + 1].at), arriving(v[i - 1], v[i].at))) < 1e-3);
        // Each division point the curve passes through is a vertex: no arc cuts across it.
        for (Point p : through)
            QVERIFY(std::any_of(
                v.begin(), v.end(), [&](const BulgeVertex &b) { return distance(b.at, p) == 0; }));
    }

    void anArcTakesFewArcs()
    {
        // A quarter circle as one Bézier segment (the usual control distance 0.5523·r) is an arc to
        // 0.03 % of its radius: one biarc, two arcs, at a tolerance of 0.1 on r = 100.
        const double k = 0.5522847498 * 100;
        const std::vector<Bezier> quarter { { { 100, 0 }, { 100, k }, { k, 100 }, { 0, 100 } } };
        const std::vector<BulgeVertex> v = pattern::fitArcs(quarter, 0.1);
        QCOMPARE(v.size(), std::size_t(3));
        QVERIFY(std::fabs(v[0].bulge - std::tan(std::numbers::pi / 16)) < 1e-3);
    }

    void boundedWhateverItIsGiven()
    {
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const std::vector<Bezier> broken { { { 0, 0 }, { nan, 1 }, { 2, nan }, { 3, 0 } } };
        const std::vector<BulgeVertex> v = pattern::fitArcs(broken, tolerance);
        QVERIFY(v.size() <= (std::size_t(2) << pattern::maxArcDepth) + 1);
    }
};

QTEST_APPLESS_MAIN(BiarcTest)
#include "biarc_test.moc"
