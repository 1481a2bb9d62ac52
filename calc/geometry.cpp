/*
 * The point and side calculations work in Extended and go through store only on return, while the
 * extents compare plain doubles.
 */
#include "calc/geometry.h"

#include "calc/floating.h"

#include <algorithm>
#include <cmath>

namespace calc {

namespace {

// The neutral layer of a bent corner lies on a radius of 1.421 sheet thicknesses.
const Extended cornerBendRadius = 1.421_x;

} // namespace

Point layPoint(Point p1, Point p2, double r1, double r2, bool onTheLeft)
{
    const Extended dx = Extended(p2.x) - p1.x;
    const Extended dy = Extended(p2.y) - p1.y;
    const Extended d = ext::sqrt(dx * dx + dy * dy);
    if (d == 0)
        throw FloatError(FloatError::InvalidOperation);
    const Extended ux = dx / d;
    const Extended uy = dy / d;
    // Distance from p1 to the foot of the perpendicular; the factored difference of squares keeps
    // more digits when the radii are nearly equal. With r1 = 3, r2 = 4 and d = 5 it is 1.8, and
    // across is 2.4.
    const Extended along = ((Extended(r1) - r2) * (Extended(r1) + r2) + d * d) / (2 * d);
    const Extended across = checkedSqrt((r1 - along) * (r1 + along)) * (onTheLeft ? 1 : -1);
    return { store(p1.x + along * ux - across * uy), store(p1.y + along * uy + across * ux) };
}

double correctedSide(double side, double S)
{
    return store((side - 2.0_x * S * cornerBendRadius) + pi * S * cornerBendRadius / 2);
}

// The bounds only widen from their current values, so a default Extent keeps the origin inside.
void Extent::include(double x, double y)
{
    left = std::min(left, x);
    bottom = std::min(bottom, y);
    right = std::max(right, x);
    top = std::max(top, y);
}

Extent Extent::around(const Extent &a, const Extent &b)
{
    return { std::min(a.left, b.left), std::min(a.bottom, b.bottom), std::max(a.right, b.right),
        std::max(a.top, b.top) };
}

} // namespace calc
