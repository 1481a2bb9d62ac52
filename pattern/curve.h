#pragma once

// The smooth curved edge of a pattern as every file draws it: the interpolating cubic spline through
// the arc points (chord-length parameters, natural ends), as one cubic Bézier segment between each two
// neighbouring points. A DXF spline carries these segments as its control points, an SVG path as its
// curves, and a polyline for old readers follows them within a chordal tolerance, so every file draws
// the same curve through every arc point.

#include "calc/development.h"
#include "calc/geometry.h"

#include <utility>
#include <vector>

namespace pattern {

using calc::Point;

// One cubic segment from p0 to p3 with the control points p1 and p2.
struct Bezier
{
    Point p0, p1, p2, p3;
};

// The segments of the curve through `points`, in their order: one fewer than the points. Two points
// give the straight segment; fewer give none. Coinciding neighbours are the caller's fault.
std::vector<Bezier> smoothCurve(const std::vector<Point> &points);

// The segment split at t = 1/2 (de Casteljau): the two halves trace it exactly.
std::pair<Bezier, Bezier> halves(const Bezier &segment);

// The point of the segment at the parameter t in [0, 1].
Point pointAt(const Bezier &segment, double t);

// A polyline along the segments, the curve within `tolerance` of each chord that stands for it: the first
// point of the first segment, then the points at which each chord ends; every segment's end is among them.
// A segment is halved at most 20 times, whatever it is given; one whose points are not all finite is
// drawn as its chord.
std::vector<Point> flatten(const std::vector<Bezier> &segments, double tolerance);

// The length of the segments, as drawn: each segment's arc length by adaptive Gauss–Kronrod, to far
// below a thousandth of a millimetre.
double curveLength(const std::vector<Bezier> &segments);

// The length of a piece's curved edge as every file draws it: the smooth curve of each Curved run
// through its points and the points between them.
double curvedEdgeLength(const calc::Outline &piece);
// The same of every piece together: the round edge of the pattern, for its stretch-out check.
double curvedEdgeLength(const std::vector<calc::Outline> &pieces);

} // namespace pattern
