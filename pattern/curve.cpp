#include "pattern/curve.h"

#include "calc/floating.h"
#include "calc/quadrature.h"

#include <algorithm>
#include <cmath>

using namespace calc::literals;

namespace pattern {

namespace {

Point operator+(Point a, Point b)
{
    return { a.x + b.x, a.y + b.y };
}
Point operator-(Point a, Point b)
{
    return { a.x - b.x, a.y - b.y };
}
Point operator*(double s, Point a)
{
    return { s * a.x, s * a.y };
}
Point middle(Point a, Point b)
{
    return 0.5 * (a + b);
}

// The distance of p from the chord from a to b: from its nearer end where p lies beyond one.
double distanceFromChord(Point p, Point a, Point b)
{
    const Point d = b - a;
    const Point v = p - a;
    const double length2 = d.x * d.x + d.y * d.y;
    const double t = length2 == 0 ? 0 : std::clamp((v.x * d.x + v.y * d.y) / length2, 0.0, 1.0);
    const Point off = v - t * d;
    return calc::hypotenuse(off.x, off.y);
}

// The curve lies in the hull of its control points, and the points within `tolerance` of the chord
// form a convex region, so the curve stays within `tolerance` of its chord when both inner control
// points do. Their distance from the chord's line alone would not do: a curve may run on along that
// line beyond the chord's ends.
bool isFlat(const Bezier &s, double tolerance)
{
    return distanceFromChord(s.p1, s.p0, s.p3) <= tolerance
        && distanceFromChord(s.p2, s.p0, s.p3) <= tolerance;
}

bool isFinite(const Bezier &s)
{
    return std::isfinite(s.p0.x) && std::isfinite(s.p0.y) && std::isfinite(s.p1.x) && std::isfinite(s.p1.y)
        && std::isfinite(s.p2.x) && std::isfinite(s.p2.y) && std::isfinite(s.p3.x) && std::isfinite(s.p3.y);
}

void flattenInto(const Bezier &s, double tolerance, int depth, std::vector<Point> &points)
{
    // A segment within a pattern's reach (pattern.h, 1e7 mm) is flat to 0.001 mm after 18 halvings,
    // its control points' distance from the chord falling to a quarter with each; a segment that is
    // not finite is never flat and is drawn as its chord.
    constexpr int maxDepth = 20;
    if (depth >= maxDepth || !isFinite(s) || isFlat(s, tolerance)) {
        points.push_back(s.p3);
        return;
    }
    const auto [first, second] = halves(s);
    flattenInto(first, tolerance, depth + 1, points);
    flattenInto(second, tolerance, depth + 1, points);
}

} // namespace

std::vector<Bezier> smoothCurve(const std::vector<Point> &p)
{
    const std::size_t count = p.size();
    if (count < 2)
        return {};
    const std::size_t n = count - 1; // segments
    std::vector<double> h(n);
    for (std::size_t i = 0; i < n; ++i)
        h[i] = calc::hypotenuse(p[i + 1].x - p[i].x, p[i + 1].y - p[i].y);

    // The first derivatives D at the points: a tridiagonal system, continuous second derivative at
    // every inner point and none at the ends; solved by elimination from the first row down.
    std::vector<double> lower(count), diagonal(count), upper(count);
    std::vector<Point> right(count);
    diagonal[0] = 2;
    upper[0] = 1;
    right[0] = (3 / h[0]) * (p[1] - p[0]);
    for (std::size_t i = 1; i < n; ++i) {
        lower[i] = h[i];
        diagonal[i] = 2 * (h[i - 1] + h[i]);
        upper[i] = h[i - 1];
        right[i] = (3 * h[i] / h[i - 1]) * (p[i] - p[i - 1]) + (3 * h[i - 1] / h[i]) * (p[i + 1] - p[i]);
    }
    lower[n] = 1;
    diagonal[n] = 2;
    right[n] = (3 / h[n - 1]) * (p[n] - p[n - 1]);
    for (std::size_t i = 1; i <= n; ++i) {
        const double factor = lower[i] / diagonal[i - 1];
        diagonal[i] -= factor * upper[i - 1];
        right[i] = right[i] - factor * right[i - 1];
    }
    std::vector<Point> D(count);
    D[n] = (1 / diagonal[n]) * right[n];
    for (std::size_t i = n; i-- > 0;)
        D[i] = (1 / diagonal[i]) * (right[i] - upper[i] * D[i + 1]);

    std::vector<Bezier> segments(n);
    for (std::size_t i = 0; i < n; ++i)
        segments[i] = { p[i], p[i] + (h[i] / 3) * D[i], p[i + 1] - (h[i] / 3) * D[i + 1], p[i + 1] };
    return segments;
}

std::pair<Bezier, Bezier> halves(const Bezier &s)
{
    const Point a = middle(s.p0, s.p1), b = middle(s.p1, s.p2), c = middle(s.p2, s.p3);
    const Point d = middle(a, b), e = middle(b, c);
    const Point m = middle(d, e);
    return { { s.p0, a, d, m }, { m, e, c, s.p3 } };
}

Point pointAt(const Bezier &s, double t)
{
    const double u = 1 - t;
    return (u * u * u) * s.p0 + (3 * u * u * t) * s.p1 + (3 * u * t * t) * s.p2 + (t * t * t) * s.p3;
}

std::vector<Point> flatten(const std::vector<Bezier> &segments, double tolerance)
{
    std::vector<Point> points;
    if (segments.empty())
        return points;
    points.push_back(segments.front().p0);
    for (const Bezier &s : segments)
        flattenInto(s, tolerance, 0, points);
    return points;
}

double curveLength(const std::vector<Bezier> &segments)
{
    constexpr unsigned maxHalvings = 10;
    const calc::Extended tolerance = 1e-14_x;
    calc::Extended total = 0;
    for (const Bezier &s : segments) {
        // The speed |B′(t)| of the cubic from its derivative's Bernstein form.
        const auto speed = [&s](calc::Extended t) {
            const calc::Extended u = 1 - t;
            const auto component = [&](double p0, double p1, double p2, double p3) {
                return 3
                    * (u * u * (calc::Extended(p1) - p0) + 2 * u * t * (calc::Extended(p2) - p1)
                        + t * t * (calc::Extended(p3) - p2));
            };
            const calc::Extended dx = component(s.p0.x, s.p1.x, s.p2.x, s.p3.x);
            const calc::Extended dy = component(s.p0.y, s.p1.y, s.p2.y, s.p3.y);
            return calc::ext::sqrt(dx * dx + dy * dy);
        };
        total += calc::integrate(speed, 0.0_x, 1.0_x, maxHalvings, tolerance);
    }
    return static_cast<double>(total);
}

double curvedEdgeLength(const calc::Outline &piece)
{
    calc::Extended total = 0;
    for (const calc::ContourRun &run : piece.contour)
        if (run.kind == calc::ContourRun::Kind::Curved)
            total += curveLength(smoothCurve(calc::runPoints(piece, run)));
    return static_cast<double>(total);
}

double curvedEdgeLength(const std::vector<calc::Outline> &pieces)
{
    calc::Extended total = 0;
    for (const calc::Outline &piece : pieces)
        total += curvedEdgeLength(piece);
    return static_cast<double>(total);
}

} // namespace pattern
