// The one walk every pattern file is drawn by: the contour of a piece as move-to, line-to, curve-to and
// close in the order of its runs, nothing for a run of one point or a piece without a contour, each
// generator line as a move-to its corner and a line-to its arc point; and the drawing's bounds, which
// take in the control points of the curved edge where it bulges past its points.

#include "export/drawing.h"
#include "export/path.h"

#include <QTest>

using export_::Bezier;
using export_::Point;

namespace {

// Each primitive as text, coordinates to the last bit.
class Recorder final : public export_::PathSink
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
};

void TestPath::contourInRunOrder()
{
    const calc::Outline o = piece();
    Recorder r;
    export_::walkContour(o, r);
    const std::vector<Bezier> curve = export_::smoothCurve({ { 10, 10 }, { 7, 14 }, { 0, 10 } });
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
    export_::walkContour(o, r);
    QVERIFY(r.steps.isEmpty());
    o.contour = { { calc::ContourRun::Kind::Straight, {}, {} } };
    export_::walkContour(o, r);
    QVERIFY(r.steps.isEmpty());
}

void TestPath::fansAsSeparateLines()
{
    calc::Outline o = piece();
    o.fans.push_back({ 1, { 2 }, { 10 }, {} });
    Recorder r;
    export_::walkFans(o, r);
    QCOMPARE(r.steps, (QStringList { "M 0,0", "L 0,10", "M 0,0", "L 7,14", "M 10,0", "L 10,10" }));
}

// The round edge, d off its middle, bulges above d: the bounds reach over it, and over the extent.
void TestPath::boundsHoldTheCurve()
{
    export_::Pattern pattern;
    pattern.pieces = { piece() };
    const calc::Extent b = export_::drawingBounds(pattern, 1);
    double highest = 14;
    for (const Bezier &s : export_::smoothCurve({ { 10, 10 }, { 7, 14 }, { 0, 10 } }))
        for (int i = 0; i <= 64; ++i)
            highest = std::max(highest, export_::pointAt(s, i / 64.0).y);
    QVERIFY(highest > 14);
    QVERIFY(b.top >= highest + 1);
    QCOMPARE(b.left, -1.0);
    QCOMPARE(b.bottom, -1.0);
    QCOMPARE(b.right, 11.0);
}

QTEST_GUILESS_MAIN(TestPath)
#include "path_test.moc"
