#include "pattern/biarc.h"

#include "pattern/plane.h"

#include <algorithm>
#include <cmath>

using namespace calc::literals;

namespace pattern {

namespace {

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
    const calc::Extended alpha = calc::ext::atan2(cross(t, chord), dot(t, chord));
    return double(calc::ext::tan(alpha / 2));
}

// The two arcs from s.p0 to s.p3 with the segment's end tangents, of equal tangent lengths d: the joint
// lies halfway between p0 + d·t0 and p3 − d·t1, whose distance is 2d.
std::pair<BulgeVertex, BulgeVertex> biarc(const Bezier &s)
{
    const Vector t0 = startTangent(s), t1 = endTangent(s);
    const Vector v = between(s.p0, s.p3);
    const Vector t { t0.x + t1.x, t0.y + t1.y };
    const calc::Extended a = dot(t, t) - 4, b = -2 * dot(v, t), c = dot(v, v);
    calc::Extended d;
    if (calc::ext::abs(a) < 1e-12_x)
        d = b == 0 ? 0 : -c / b;
    else
        d = (-b - calc::ext::sqrt(std::max(0.0_x, b * b - 4 * a * c))) / (2 * a);
    const Point joint { double((s.p0.x + d * t0.x + s.p3.x - d * t1.x) / 2),
        double((s.p0.y + d * t0.y + s.p3.y - d * t1.y) / 2) };
    // The second arc arrives along t1: reversed, it leaves p3 along −t1, and its bulge changes sign.
    const double second = -bulgeLeaving(s.p3, joint, { -t1.x, -t1.y });
    return { { s.p0, bulgeLeaving(s.p0, joint, t0) }, { joint, second } };
}

// An arc, ready to be measured from many points: the distance of p from it is that from its circle
// where p lies within the arc's span, else that from the nearer end.
class ArcDistance
{
public:
    ArcDistance(Point from, Point to, double bulge)
        : m_from(from)
        , m_to(to)
        , m_bulge(bulge)
        , m_chord(between(from, to))
        , m_c(length(m_chord))
    {
        if (m_c == 0 || std::fabs(bulge) < 1e-9)
            return;
        const Arc arc { from, to, bulge };
        const Vector centre = arc.centre();
        m_cx = centre.x;
        m_cy = centre.y;
        m_r = arc.radius();
        m_a0 = { from.x - m_cx, from.y - m_cy };
        m_sweep = arc.sweep();
    }

    calc::Extended operator()(Point p) const
    {
        const auto nearerEnd
            = [&] { return std::min(length(between(p, m_from)), length(between(p, m_to))); };
        if (m_c == 0)
            return nearerEnd();
        const Vector fp = between(m_from, p);
        if (std::fabs(m_bulge) < 1e-9) {
            const calc::Extended u = std::clamp(dot(fp, m_chord) / (m_c * m_c), 0.0_x, 1.0_x);
            return calc::ext::hypot(fp.x - u * m_chord.x, fp.y - u * m_chord.y);
        }
        // Within the span: p seen from the centre lies between the ends in the arc's sense.
        const Vector ap { p.x - m_cx, p.y - m_cy };
        calc::Extended at = calc::ext::atan2(cross(m_a0, ap), dot(m_a0, ap));
        if (m_sweep > 0 && at < 0)
            at += 2 * calc::pi;
        if (m_sweep < 0 && at > 0)
            at -= 2 * calc::pi;
        if (calc::ext::abs(at) <= calc::ext::abs(m_sweep))
            return calc::ext::abs(length(ap) - m_r);
        return nearerEnd();
    }

private:
    Point m_from, m_to;
    double m_bulge;
    Vector m_chord;
    calc::Extended m_c;
    calc::Extended m_cx = 0, m_cy = 0, m_r = 0, m_sweep = 0;
    Vector m_a0;
};

// The distance of p from the straight segment from a to b.
calc::Extended distanceFromSegment(Point p, Point a, Point b)
{
    const Vector ab = between(a, b), ap = between(a, p);
    const calc::Extended squared = dot(ab, ab);
    const calc::Extended u = squared > 0 ? std::clamp(dot(ap, ab) / squared, 0.0_x, 1.0_x) : 0.0_x;
    const Vector off { ap.x - u * ab.x, ap.y - u * ab.y };
    return calc::ext::sqrt(dot(off, off));
}

constexpr int samples = 16; // points of the curve and of each arc compared with the other

bool keepsWithin(const Bezier &s, const BulgeVertex &first, const BulgeVertex &second, double tolerance)
{
    const ArcDistance fromFirst(first.at, second.at, first.bulge), fromSecond(second.at, s.p3, second.bulge);
    const auto fromArcs = [&](Point p) { return std::min(fromFirst(p), fromSecond(p)); };
    // The curve, followed as a fine polyline, for the arcs' points.
    std::vector<Point> curve;
    for (int i = 0; i <= 4 * samples; ++i)
        curve.push_back(pointAt(s, double(i) / (4 * samples)));
    // The nearest piece of the polyline, measured exactly only in the blocks of pieces that may hold it:
    // each block lies within a circle about its middle point, so no nearer than that circle, and the
    // blocks are looked at nearest circle first until the rest lie farther than the nearest piece
    // found. The bound is loosened by far more than its rounding, so that the distance is the one every
    // piece measured would give.
    constexpr std::size_t block = 8; // pieces of the polyline in a block
    struct Block
    {
        Point middle;
        calc::Extended radius = 0;
        calc::Extended bound = 0;
        std::size_t first = 0; // its first piece ends at curve[first]
    };
    std::vector<Block> blocks;
    for (std::size_t first = 1; first < curve.size(); first += block) {
        Block b { curve[std::min(first - 1 + block / 2, curve.size() - 1)], 0, 0, first };
        for (std::size_t i = first - 1; i < std::min(first + block, curve.size()); ++i)
            b.radius = std::max(b.radius, length(between(b.middle, curve[i])));
        blocks.push_back(b);
    }
    const auto fromCurve = [&](Point p) {
        for (Block &b : blocks)
            b.bound = length(between(p, b.middle)) - b.radius;
        std::sort(
            blocks.begin(), blocks.end(), [](const Block &x, const Block &y) { return x.bound < y.bound; });
        calc::Extended nearest = INFINITY;
        for (const Block &b : blocks) {
            if (b.bound * (1 - 1e-9_x) - 1e-9_x > nearest)
                break;
            for (std::size_t i = b.first; i < std::min(b.first + block, curve.size()); ++i)
                nearest = std::min(nearest, distanceFromSegment(p, curve[i - 1], curve[i]));
        }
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
    const calc::Extended sweep = sweepOf(bulge);
    const Vector chord = between(from, to);
    if (calc::ext::abs(sweep) < 1e-12_x)
        return { double(from.x + s * chord.x), double(from.y + s * chord.y) };
    // The point at the angle s·sweep along the arc: from the start, the chord to it turns by half that
    // angle from the tangent and has the length 2r·sin(s·sweep/2).
    const calc::Extended c = length(chord);
    const calc::Extended r = c / (2 * calc::ext::abs(calc::ext::sin(sweep / 2)));
    const calc::Extended tangentAngle = calc::ext::atan2(chord.y, chord.x) - sweep / 2;
    const calc::Extended angle = tangentAngle + s * sweep / 2;
    const calc::Extended reach = 2 * r * calc::ext::abs(calc::ext::sin(s * sweep / 2));
    return { double(from.x + reach * calc::ext::cos(angle)),
        double(from.y + reach * calc::ext::sin(angle)) };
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

} // namespace pattern
