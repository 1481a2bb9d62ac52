#pragma once

// The smooth curved edge as circular arcs, for cutting machines that take lines and arcs only: each
// cubic segment is replaced by pairs of arcs (biarcs) that meet it at its ends with its tangents and
// meet each other tangentially, split in halves until the arcs keep within the tolerance of the curve.
// A DXF polyline carries each arc as the bulge of the vertex it starts from.

#include "pattern/curve.h"

#include <vector>

namespace pattern {

// A vertex of a polyline and the arc that leaves it for the next vertex: the bulge is the tangent of a
// quarter of the arc's included angle, positive counter-clockwise, 0 for a straight segment.
struct BulgeVertex
{
    Point at;
    double bulge = 0;
};

// The arcs along the segments, the curve within `tolerance` of them both ways (every point of the curve
// near an arc, every point of an arc near the curve): the vertices from the first segment's start, each
// with the bulge of the arc that leaves it; the last segment's end closes the list with bulge 0.
// A segment is halved at most maxArcDepth times, whatever it is given.
std::vector<BulgeVertex> fitArcs(const std::vector<Bezier> &segments, double tolerance);

inline constexpr int maxArcDepth = 12;

// The point of the arc from `from` to `to` with the given bulge at the share s in [0, 1] of its length.
Point pointOnArc(Point from, Point to, double bulge, double s);

} // namespace pattern
