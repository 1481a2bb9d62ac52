#pragma once

// The one walk of a pattern's lines that every file is drawn by: the closed cut contour of a piece as
// move-to, line-to along its straight runs, curve-to along the smooth curve of its curved runs (curve.h)
// and close, or that of its blank with allowances as line-tos and arc-tos, with its fold lines; the
// generator lines of its fans as a move-to the corner and a line-to each arc point. A writer says how
// it draws each primitive; one that draws no curves draws the polyline that flatten (curve.h) gives of
// the curve-to segments in their place.

#include "calc/development.h"
#include "pattern/allowance.h"
#include "pattern/curve.h"

#include <vector>

namespace pattern {

// How one file draws the primitives, in the pattern's own coordinates (mm, x right, y up).
class PathSink
{
public:
    virtual ~PathSink() = default;
    virtual void moveTo(Point p) = 0;
    virtual void lineTo(Point p) = 0;
    // The segment from the point reached, its p0, to its p3.
    virtual void curveTo(const Bezier &segment) = 0;
    // The circular arc from the point reached, `from`, to `to`, its bulge the tangent of a quarter of
    // its included angle, positive counter-clockwise. A writer that draws no arcs draws the cubic
    // segments of arcToCurves in its place.
    virtual void arcTo(Point from, Point to, double bulge);
    // Back to the point of the last move-to.
    virtual void close() = 0;
};

// The arc as cubic segments of at most a sixteenth of a turn each, every one within 1e-7 of its radius
// of the arc.
std::vector<Bezier> arcToCurves(Point from, Point to, double bulge);

// The closed cut contour of a piece: a move-to its first point, then each run in its order, each
// straight run a line-to each point after its first, each curved run a curve-to each segment of the
// smooth curve through its points; then close. A run of one point draws nothing; a piece without a
// contour gives no primitive.
void walkContour(const calc::Outline &piece, PathSink &sink);

// The generator lines of one fan of a piece: a move-to the corner, then a line-to one arc point, for
// each arc point in drawing order.
void walkFan(const calc::Outline &piece, const calc::Fan &fan, PathSink &sink);

// The generator lines of every fan of a piece, in drawing order.
void walkFans(const calc::Outline &piece, PathSink &sink);

// The cut contour of a blank with its allowances: a move-to its first vertex, a line-to or an arc-to
// each next vertex, the last vertex's edge back to the first included, then close.
void walkBlank(const Blank &blank, PathSink &sink);

// The fold lines of a blank: each a move-to its start and a line-to or an arc-to its end.
void walkFolds(const Blank &blank, PathSink &sink);

} // namespace pattern
