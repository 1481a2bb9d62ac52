#include "export/biarc.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace export_ {

namespace {

struct Vector
{
    long double x = 0, y = 0;
};

Vector between(Point a, Point b)
{
    return { (long double)b.x - a.x, (long double)b.y - a.y };
}
long double dot(Vector a, Vector b)
{
    return a.x * b.x + a.y * b.y;
}
long double cross(Vector a, Vector b)
{
    return a.x * b.y - a.y * b.x;
}
long double length(Vector a)
{
    return std::hypot(a.x, a.y);
}
Vector unit(Vector a)
{
    const long double l = length(a);
    return l > 0 ? Vector { a.x / l, a.y / l } : Vector {};
}

// The direction the segment leaves its start in and arrives at its end in; a control point on its end
// point gives way to the next one.
Vector startTangent(const Bezier &s)
{
    for (Point p : { s.p1, s.p2, s.p3 }) {
        const Vector d = between(s.p0, p);
        if (length(d) > 0)
            return unit(d);
    }
    return {};
}
Vector endTangent(const Bezier &s)
{
    for (Point p : { s.p2, s.p1, s.p0 }) {
        const Vector d = between(p, s.p3);
        if (length(d) > 0)
            return unit(d);
    }
    return {};
}

// The bulge of the arc from `from` to `to` that leaves `from` in the direction t: the arc's included
// angle is twice the angle from the tangent to the chord.
double bulgeLeaving(Point from, Point to, Vector t)
{
    const Vector chord = between(from, to);
    const long double alpha = std::atan2(cross(t, chord), dot(t, chord));
    return double(std::tan(alpha / 2));
}

// The two arcs from s.p0 to s.p3 with the segment's end tangents, of equal tangent lengths d: the joint
// lies halfway between p0 + d·t0 and p3 − d·t1, whose distance is 2d.
std::pair<BulgeVertex, BulgeVertex> biarc(const Bezier &s)
{
    const Vector t0 = startTangent(s), t1 = endTangent(s);
    const Vector v = between(s.p0, s.p3);
    const Vector t { t0.x + t1.x, t0.y + t1.y };
    const long double a = dot(t, t) - 4, b = -2 * dot(v, t), c = dot(v, v);
    long double d;
    if (std::fabs(a) < 1e-12L)
        d = b == 0 ? 0 : -c / b;
    else
        d = (-b - std::sqrt(std::max(0.0L, b * b - 4 * a * c))) / (2 * a);
    const Point joint { double((s.p0.x + d * t0.x + s.p3.x - d * t1.x) / 2),
        double((s.p0.y + d * t0.y + s.p3.y - d * t1.y) / 2) };
    // The second arc arrives along t1: reversed, it leaves p3 along −t1, and its bulge changes sign.
    const double second = -bulgeLeaving(s.p3, joint, { -t1.x, -t1.y });
    return { { s.p0, bulgeLeaving(s.p0, joint, t0) }, { joint, second } };
}

// The distance of p from the arc: from its circle where p lies within the arc's span, else from the
// nearer end.
long double distanceFromArc(Point p, Point from, Point to, double bulge)
{
    const Vector chord = between(from, to);
    const long double c = length(chord);
    const long double toFrom = length(between(p, from)), toTo = length(between(p, to));
    const long double nearerEnd = std::min(toFrom, toTo);
    if (c == 0)
        return nearerEnd;
    const Vector fp = between(from, p);
    if (std::fabs(bulge) < 1e-9) {
        const long double u = std::clamp(dot(fp, chord) / (c * c), 0.0L, 1.0L);
        return std::hypot(fp.x - u * chord.x, fp.y - u * chord.y);
    }
    // The centre lies on the chord's perpendicular bisector, at (1 − b²)/(4b) of the chord from its
    // middle, on the left for a positive bulge.
    const long double b = bulge;
    const long double off = (1 - b * b) / (4 * b);
    const long double cx = from.x + chord.x / 2 - off * chord.y;
    const long double cy = from.y + chord.y / 2 + off * chord.x;
    const long double r = c * (1 + b * b) / (4 * std::fabs(b));
    // Within the span: p seen from the centre lies between the ends in the arc's sense.
    const Vector a0 { from.x - cx, from.y - cy }, ap { p.x - cx, p.y - cy };
    const long double sweep = 4 * std::atan(b);
    long double at = std::atan2(cross(a0, ap), dot(a0, ap));
    if (sweep > 0 && at < 0)
        at += 2 * std::numbers::pi_v<long double>;
    if (sweep < 0 && at > 0)
        at -= 2 * std::numbers::pi_v<long double>;
    if (std::fabs(at) <= std::fabs(sweep))
        return std::fabs(length(ap) - r);
    return nearerEnd;
}

// The distance of p from the straight segment from a to b.
long double distanceFromSegment(Point p, Point a, Point b)
{
    const Vector ab = between(a, b), ap = between(a, p);
    const long double squared = dot(ab, ab);
    const long double u = squared > 0 ? std::clamp(dot(ap, ab) / squared, 0.0L, 1.0L) : 0.0L;
    const Vector off { ap.x - u * ab.x, ap.y - u * ab.y };
    return std::sqrt(dot(off, off));
}

constexpr int samples = 16; // points of the curve and of each arc compared with the other

bool keepsWithin(const Bezier &s, const BulgeVertex &first, const BulgeVertex &second, double tolerance)
{
    const auto fromArcs = [&](Point p) {
        return std::min(
            distanceFromArc(p, first.at, second.at, first.bulge), distanceFromArc(p, second.at, s.p3, second.bulge));
    };
    // The curve, followed as a fine polyline, for the arcs' points, with the length of each piece.
    std::vector<Point> curve;
    for (int i = 0; i <= 4 * samples; ++i)
        curve.push_back(pointAt(s, double(i) / (4 * samples)));
    std::vector<long double> pieceLength(curve.size(), 0);
    for (std::size_t i = 1; i < curve.size(); ++i)
        pieceLength[i] = std::sqrt(dot(between(curve[i - 1], curve[i]), between(curve[i - 1], curve[i])));
    // The nearest piece of the polyline, measured exactly only where it may be nearer than the nearest
    // found so far: a piece lies no nearer than its nearer end less its length. The pieces by the
    // nearest point of the polyline are measured first, so that few others need to be. The bound is
    // loosened by far more than its rounding, so that the nearest distance is the one every piece
    // measured would give.
    std::vector<long double> toPointSquared(curve.size());
    const auto fromCurve = [&](Point p) {
        std::size_t closest = 0;
        for (std::size_t i = 0; i < curve.size(); ++i) {
            const Vector d = between(p, curve[i]);
            toPointSquared[i] = dot(d, d);
            if (toPointSquared[i] < toPointSquared[closest])
                closest = i;
        }
        long double nearest = INFINITY;
        const auto measure = [&](std::size_t i) {
            const long double reach = nearest + pieceLength[i];
            if (std::min(toPointSquared[i - 1], toPointSquared[i]) <= reach * reach * (1 + 1e-9L) + 1e-18L)
                nearest = std::min(nearest, distanceFromSegment(p, curve[i - 1], curve[i]));
        };
        if (closest > 0)
            measure(closest);
        if (closest + 1 < curve.size())
            measure(closest + 1);
        for (std::size_t i = 1; i < curve.size(); ++i)
            if (i != closest && i != closest + 1)
                measure(i);
        return nearest;
    };
    for (int i = 1; i < samples; ++i) {
        const double u = double(i) / samples;
        if (!(fromArcs(pointAt(s, u)) <= tolerance))
            return false;
        if (!(fromCurve(pointOnArc(first.at, second.at, first.bulge, u)) <= tolerance))
            return false;
        if (!(fromCurve(pointOnArc(second.at, s.p3, second.bulge, u)) <= tolerance))
            return false;
    }
    return true;
}

void fitInto(const Bezier &s, double tolerance, int depth, std::vector<BulgeVertex> &vertices)
{
    const auto [first, second] = biarc(s);
    // Half the tolerance between the samples compared leaves room for what lies between them.
    if (depth >= maxArcDepth || keepsWithin(s, first, second, tolerance / 2)) {
        vertices.push_back(first);
        vertices.push_back(second);
        return;
    }
    const auto [left, right] = halves(s);
    fitInto(left, tolerance, depth + 1, vertices);
    fitInto(right, tolerance, depth + 1, vertices);
}

} // namespace

Point pointOnArc(Point from, Point to, double bulge, double s)
{
    const long double sweep = 4 * std::atan((long double)bulge);
    const Vector chord = between(from, to);
    if (std::fabs(sweep) < 1e-12L)
        return { double(from.x + s * chord.x), double(from.y + s * chord.y) };
    // The point at the angle s·sweep along the arc: from the start, the chord to it turns by half that
    // angle from the tangent and has the length 2r·sin(s·sweep/2).
    const long double c = length(chord);
    const long double r = c / (2 * std::fabs(std::sin(sweep / 2)));
    const long double tangentAngle = std::atan2(chord.y, chord.x) - sweep / 2;
    const long double angle = tangentAngle + s * sweep / 2;
    const long double reach = 2 * r * std::fabs(std::sin(s * sweep / 2));
    return { double(from.x + reach * std::cos(angle)), double(from.y + reach * std::sin(angle)) };
}

std::vector<BulgeVertex> fitArcs(const std::vector<Bezier> &segments, double tolerance)
{
    std::vector<BulgeVertex> vertices;
    if (segments.empty())
        return vertices;
    for (const Bezier &s : segments)
        fitInto(s, tolerance, 0, vertices);
    vertices.push_back({ segments.back().p3, 0 });
    return vertices;
}

} // namespace export_
