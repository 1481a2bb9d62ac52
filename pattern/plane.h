#pragma once

// Plane vectors and arcs given by a bulge, in the extended type, as the pattern's geometry works them;
// points stay doubles. An arc's included angle, centre and radius are taken from its bulge here and
// nowhere else.

#include "calc/geometry.h"

#include <cmath>

namespace pattern {

struct Vector
{
    calc::Extended x = 0, y = 0;
};

inline Vector between(calc::Point a, calc::Point b)
{
    return { calc::Extended(b.x) - a.x, calc::Extended(b.y) - a.y };
}
inline calc::Extended dot(Vector a, Vector b)
{
    return a.x * b.x + a.y * b.y;
}
inline calc::Extended cross(Vector a, Vector b)
{
    return a.x * b.y - a.y * b.x;
}
inline calc::Extended length(Vector a)
{
    return calc::ext::hypot(a.x, a.y);
}
// The vector of length 1 along a; a zero vector has no direction and stays zero.
inline Vector unit(Vector a)
{
    const calc::Extended l = length(a);
    return l > 0 ? Vector { a.x / l, a.y / l } : Vector {};
}
inline calc::Point moved(calc::Point p, Vector v, calc::Extended by = 1)
{
    return { double(p.x + by * v.x), double(p.y + by * v.y) };
}
inline calc::Extended distance(calc::Point a, calc::Point b)
{
    return length(between(a, b));
}

// An arc's included angle from its bulge, the tangent of a quarter of it: 4·atan(bulge), positive
// counter-clockwise.
inline calc::Extended sweepOf(double bulge)
{
    return 4 * calc::ext::atan(calc::Extended(bulge));
}

// The arc from `from` to `to` whose bulge is the tangent of a quarter of its included angle, as DXF
// polylines carry it: positive counter-clockwise, 0 a straight line, 1 a half circle.
struct Arc
{
    calc::Point from;
    calc::Point to;
    double bulge = 0;

    calc::Extended sweep() const { return sweepOf(bulge); }
    calc::Extended chord() const { return length(between(from, to)); }
    // The radius, chord·(1 + b²)/(4|b|); not finite for a straight line.
    calc::Extended radius() const
    {
        const calc::Extended b = bulge;
        return chord() * (1 + b * b) / (4 * calc::ext::abs(b));
    }
    // The centre lies on the chord's perpendicular bisector, (1 − b²)/(4b) of the chord from its middle,
    // on the left for a positive bulge; not finite for a straight line.
    Vector centre() const
    {
        const calc::Extended b = bulge;
        const calc::Extended off = (1 - b * b) / (4 * b);
        const Vector c = between(from, to);
        return { from.x + c.x / 2 - off * c.y, from.y + c.y / 2 + off * c.x };
    }
};

} // namespace pattern
