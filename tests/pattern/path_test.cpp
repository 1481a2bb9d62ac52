// The one walk every pattern file is drawn by: the contour of a piece as move-to, line-to, curve-to and
// close in the order of its runs, nothing for a run of one point or a piece without a contour, each
// generator line as a move-to its corner and a line-to its arc point; and the drawing's bounds, which
// take in the control points of the curved edge where it bulges past its points.

#include "pattern/drawing.h"
#include "pattern/path.h"

#include <QRegularExpression>
#include <QTest>

#include <cmath>
#include <numbers>

using pattern::Bezier;
using pattern::Point;

namespace {

// Each primitive as text, coordinates to the last bit.
class Recorder final : public pattern::PathSink
{
public:
    void moveTo(Point p) override { steps << "M " + text(p); }
    void lineTo(Point p) override { steps << "L " + text(p); }
    void curveTo(const Bezier &s) override
    {
        steps << "C " + text(s.p1) + " " + text(s.p2) + " " + text(s.p3);
    }
    void close() override { steps << "Z"; }

    static QString text(Point p)
    {
        return QString::number(p.x, 'g', 17) + "," + QString::number(p.y, 'g', 17);
    }

    QStringList steps;
};

// A piece shaped like a small pattern: a round edge from c by d to e, the straight edges from e down to
// a, across to b and up to c, with a run of the one point c between them; the fan of a to e and d.
calc::Outline piece()
{
    calc::Outline o;
    o.points = { { "a", 0, 0 }, { "b", 10, 0 }, { "c", 10, 10 }, { "d", 7, 14 }, { "e", 0, 10 } };
    using Kind = calc::ContourRun::Kind;
    o.contour = { { Kind::Curved, { 2, 3, 4 }, {} }, { Kind::Straight, { 4 }, {} },
        { Kind::Straight, { 4, 0, 1, 2 }, {} } };
    o.fans = { { 0, { 4, 3 }, { 10, 14.866 }, {} } };
    o.extent = { 0, 0, 10, 14 };
    return o;
}

} // namespace

class TestPath : public QObject
{
    Q_OBJECT

private slots:
    void contourInRunOrder();
    void noContourNoPrimitive();
    void fansAsSeparateLines();
    void boundsHoldTheCurve();
    void arcsAsCurves_data();
    void arcsAsCurves();
    void blankAndFolds();
};

void TestPath::contourInRunOrder()
{
    const calc::Outline o = piece();
    Recorder r;
    pattern::walkContour(o, r);
    const std::vector<Bezier> curve = pattern::smoothCurve({ { 10, 10 }, { 7, 14 }, { 0, 10 } });
    QCOMPARE(curve.size(), std::size_t(2));
    const auto c = [](const Bezier &s) {
        return "C " + Recorder::text(s.p1) + " " + Recorder::text(s.p2) + " " + Recorder::text(s.p3);
    };
    QCOMPARE(
        r.steps, (QStringList { "M 10,10", c(curve[0]), c(curve[1]), "L 0,0", "L 10,0", "L 10,10", "Z" }));
}

void TestPath::noContourNoPrimitive()
{
    calc::Outline o = piece();
    o.contour.clear();
    Recorder r;
    pattern::walkContour(o, r);
    QVERIFY(r.steps.isEmpty());
    o.contour = { { calc::ContourRun::Kind::Straight, {}, {} } };
    pattern::walkContour(o, r);
    QVERIFY(r.steps.isEmpty());
}

void TestPath::fansAsSeparateLines()
{
    calc::Outline o = piece();
    o.fans.push_back({ 1, { 2 }, { 10 }, {} });
    Recorder r;
    pattern::walkFans(o, r);
    QCOMPARE(r.steps, (QStringList { "M 0,0", "L 0,10", "M 0,0", "L 7,14", "M 10,0", "L 10,10" }));
}

// The round edge, d off its middle, bulges above d: the bounds reach over it, and over the extent.
void TestPath::boundsHoldTheCurve()
{
    pattern::Pattern pattern;
    pattern.pieces = { piece() };
    const calc::Extent b = pattern::drawingBounds(pattern, 1);
    double highest = 14;
    for (const Bezier &s : pattern::smoothCurve({ { 10, 10 }, { 7, 14 }, { 0, 10 } }))
        for (int i = 0; i <= 64; ++i)
            highest = std::max(highest, pattern::pointAt(s, i / 64.0).y);
    QVERIFY(highest > 14);
    QVERIFY(b.top >= highest + 1);
    QCOMPARE(b.left, -1.0);
    QCOMPARE(b.bottom, -1.0);
    QCOMPARE(b.right, 11.0);
}

void TestPath::arcsAsCurves_data()
{
    QTest::addColumn<double>("bulge");
    QTest::newRow("a shallow arc") << 0.01;
    QTest::newRow("a quarter turn") << std::tan(std::numbers::pi / 8);
    QTest::newRow("a half turn, clockwise") << -1.0;
    QTest::newRow("three quarters") << std::tan(3 * std::numbers::pi / 8);
    QTest::newRow("nearly a whole turn, clockwise") << -20.0;
}

// A writer without arcs draws each arc as cubics that start and end where it does, meet each other, and
// keep to its circle on its own side of the chord: the centre and radius worked out by hand from the
// bulge.
void TestPath::arcsAsCurves()
{
    QFETCH(double, bulge);
    const Point from { 10, 5 }, to { 40, -3 };
    const double sweep = 4 * std::atan(bulge);
    const double chord = std::hypot(to.x - from.x, to.y - from.y);
    const double radius = chord / (2 * std::fabs(std::sin(sweep / 2)));
    // The centre off the chord's middle on its left for a counter-clockwise arc below a half turn.
    const double off = chord / 2 / std::tan(sweep / 2);
    const Point centre { (from.x + to.x) / 2 - off * (to.y - from.y) / chord,
        (from.y + to.y) / 2 + off * (to.x - from.x) / chord };
    // The arc's middle: its sagitta, bulge × half the chord, to the right of the chord's direction for
    // a counter-clockwise arc.
    const Point middle { (from.x + to.x) / 2 + (to.y - from.y) / chord * chord / 2 * bulge,
        (from.y + to.y) / 2 - (to.x - from.x) / chord * chord / 2 * bulge };

    const std::vector<Bezier> curves = pattern::arcToCurves(from, to, bulge);
    QVERIFY(!curves.empty());
    QCOMPARE(curves.front().p0.x, from.x);
    QCOMPARE(curves.front().p0.y, from.y);
    QCOMPARE(curves.back().p3.x, to.x);
    QCOMPARE(curves.back().p3.y, to.y);
    double nearestMiddle = 1e300, turned = 0;
    for (std::size_t i = 0; i < curves.size(); ++i) {
        if (i > 0) {
            QCOMPARE(curves[i].p0.x, curves[i - 1].p3.x);
            QCOMPARE(curves[i].p0.y, curves[i - 1].p3.y);
        }
        Point before = curves[i].p0;
        for (int k = 1; k <= 32; ++k) {
            const Point p = pattern::pointAt(curves[i], k / 32.0);
            const double off = std::hypot(p.x - centre.x, p.y - centre.y) - radius;
            QVERIFY2(std::fabs(off) <= 1e-7 * radius, qPrintable(QString::number(off)));
            nearestMiddle = std::min(nearestMiddle, std::hypot(p.x - middle.x, p.y - middle.y));
            turned += std::atan2(
                (before.x - centre.x) * (p.y - centre.y) - (before.y - centre.y) * (p.x - centre.x),
                (before.x - centre.x) * (p.x - centre.x) + (before.y - centre.y) * (p.y - centre.y));
            before = p;
        }
    }
    // Round the centre by the arc's own angle, through its middle.
    QVERIFY2(std::fabs(turned - sweep) < 1e-9, qPrintable(QString("%1 against %2").arg(turned).arg(sweep)));
    QVERIFY2(nearestMiddle < radius * 0.05, qPrintable(QString::number(nearestMiddle)));
}

// A blank's cut as a move-to, its lines and arcs with the arc's start, the last edge an arc back to the
// first vertex, then close; its folds each a move-to and its edge.
void TestPath::blankAndFolds()
{
    class Arcs final : public pattern::PathSink
    {
    public:
        void moveTo(Point p) override { steps << "M " + Recorder::text(p); }
        void lineTo(Point p) override { steps << "L " + Recorder::text(p); }
        void curveTo(const Bezier &) override { steps << "C"; }
        void arcTo(Point from, Point to, double bulge) override
        {
            steps << "A " + Recorder::text(from) + " " + Recorder::text(to) + " " + QString::number(bulge);
        }
        void close() override { steps << "Z"; }
        QStringList steps;
    };
    pattern::Blank blank;
    blank.cut = { { { 0, 0 }, 0 }, { { 10, 0 }, 0.5 }, { { 10, 10 }, 0 }, { { 0, 10 }, -0.25 } };
    blank.folds = { { { 1, 1 }, { 9, 1 }, 0 }, { { 9, 1 }, { 9, 9 }, 0.5 } };
    Arcs a;
    pattern::walkBlank(blank, a);
    QCOMPARE(
        a.steps, (QStringList { "M 0,0", "L 10,0", "A 10,0 10,10 0.5", "L 0,10", "A 0,10 0,0 -0.25", "Z" }));
    a.steps.clear();
    pattern::walkFolds(blank, a);
    QCOMPARE(a.steps, (QStringList { "M 1,1", "L 9,1", "M 9,1", "A 9,1 9,9 0.5" }));
    // A writer without arcs gets them as curves.
    Recorder r;
    pattern::walkBlank(blank, r);
    QCOMPARE(r.steps.first(), QString("M 0,0"));
    QCOMPARE(r.steps.last(), QString("Z"));
    QVERIFY(r.steps.filter(QRegularExpression("^C ")).size() >= 2);
}

QTEST_GUILESS_MAIN(TestPath)
#include "path_test.moc"
