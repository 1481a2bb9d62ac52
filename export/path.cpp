#include "export/path.h"

namespace export_ {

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

} // namespace export_
