#include "pattern/path.h"

#include "calc/floating.h"
#include "pattern/plane.h"

#include <algorithm>
#include <cmath>

using namespace calc::literals;

namespace pattern {

void walkContour(const calc::Outline &piece, PathSink &sink)
{
    if (piece.contour.empty() || piece.contour.front().points.empty())
        return;
    sink.moveTo(piece.points[piece.contour.front().points.front()].point());
    for (const calc::ContourRun &run : piece.contour) {
        const std::vector<Point> points = calc::runPoints(piece, run);
        if (run.kind == calc::ContourRun::Kind::Curved) {
            for (const Bezier &segment : smoothCurve(points))
                sink.curveTo(segment);
        } else {
            for (std::size_t i = 1; i < points.size(); ++i)
                sink.lineTo(points[i]);
        }
    }
    sink.close();
}

void walkFan(const calc::Outline &piece, const calc::Fan &fan, PathSink &sink)
{
    const Point corner = piece.points[fan.corner].point();
    for (const std::size_t i : fan.arcPoints) {
        sink.moveTo(corner);
        sink.lineTo(piece.points[i].point());
    }
}

void walkFans(const calc::Outline &piece, PathSink &sink)
{
    for (const calc::Fan &fan : piece.fans)
        walkFan(piece, fan, sink);
}

} // namespace pattern

namespace pattern {

std::vector<Bezier> arcToCurves(Point from, Point to, double bulge)
{
    using Real = calc::Extended;
    const Real sweep = sweepOf(bulge);
    const int parts = std::max(1, int(calc::ext::ceil(calc::ext::abs(sweep) / (calc::pi / 8) - 1e-12_x)));
    const Real part = sweep / parts;
    const double partBulge = calc::store(calc::ext::tan(part / 4));
    std::vector<Bezier> curves;
    Point start = from;
    for (int k = 1; k <= parts; ++k) {
        const Point end = k == parts ? to : pointOnArc(from, to, bulge, calc::store((Real)k / parts));
        // A cubic meets the arc over the angle a at its ends and its middle with handles
        // 4/3·tan(a/4)·r along the tangents, which leave the chord turned by ∓a/2.
        const Real cx = (Real)end.x - start.x, cy = (Real)end.y - start.y;
        const Real chord = calc::ext::hypot(cx, cy);
        if (chord == 0)
            continue;
        const Real radius = chord / (2 * calc::ext::abs(calc::ext::sin(part / 2)));
        const Real handle = calc::ext::abs((Real)4 / 3 * partBulge) * radius / chord;
        const Real c = calc::ext::cos(part / 2), s = calc::ext::sin(part / 2);
        const Point p1 { calc::store(start.x + handle * (c * cx + s * cy)),
            calc::store(start.y + handle * (-s * cx + c * cy)) };
        const Point p2 { calc::store(end.x - handle * (c * cx - s * cy)),
            calc::store(end.y - handle * (s * cx + c * cy)) };
        curves.push_back({ start, p1, p2, end });
        start = end;
    }
    return curves;
}

void PathSink::arcTo(Point from, Point to, double bulge)
{
    for (const Bezier &segment : arcToCurves(from, to, bulge))
        curveTo(segment);
}

namespace {

void edgeTo(PathSink &sink, const BulgeVertex &from, Point to)
{
    if (from.bulge == 0)
        sink.lineTo(to);
    else
        sink.arcTo(from.at, to, from.bulge);
}

} // namespace

void walkBlank(const Blank &blank, PathSink &sink)
{
    if (blank.cut.empty())
        return;
    sink.moveTo(blank.cut.front().at);
    for (std::size_t i = 0; i < blank.cut.size(); ++i) {
        const bool last = i + 1 == blank.cut.size();
        if (last && blank.cut[i].bulge == 0)
            break; // close draws it
        edgeTo(sink, blank.cut[i], blank.cut[last ? 0 : i + 1].at);
    }
    sink.close();
}

void walkFolds(const Blank &blank, PathSink &sink)
{
    for (const FoldLine &fold : blank.folds) {
        sink.moveTo(fold.from);
        edgeTo(sink, { fold.from, fold.bulge }, fold.to);
    }
}

} // namespace pattern
