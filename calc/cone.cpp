#include "calc/cone.h"

#include "calc/floating.h"
#include "calc/quadrature.h"

#include <cmath>

namespace calc::cone {

namespace {

// The rate at which the developed angle grows with the angle a on the circle: |c′ × (c − apex)| /
// |c − apex|², the circle's speed across the ruling over the ruling's length.
Extended angleRate(const Cone &cone, Extended a)
{
    const Extended r = cone.radius;
    Extended s, c;
    ext::sinCosQuick(a, s, c);
    // The ruling from the apex to the circle's point, and the circle's tangent there.
    const Extended ux = r * s - cone.dx, uy = -r * c - cone.dy, uz = -Extended(cone.dz);
    const Extended vx = r * c, vy = r * s;
    const Extended nx = vy * uz, ny = -vx * uz, nz = vx * uy - vy * ux;
    return ext::sqrt(nx * nx + ny * ny + nz * nz) / (ux * ux + uy * uy + uz * uz);
}

} // namespace

double rulingLength(const Cone &cone, double a)
{
    const Extended r = cone.radius;
    const Extended ux = r * ext::sin(Extended(a)) - cone.dx;
    const Extended uy = -r * ext::cos(Extended(a)) - cone.dy;
    const Extended uz = -Extended(cone.dz);
    return store(ext::sqrt(ux * ux + uy * uy + uz * uz));
}

double developedAngle(const Cone &cone, double from, double to)
{
    // The rate is smooth (the apex lies off the circle), so one Gauss–Kronrod rule over a division
    // already reaches the extended type's precision. The rule's own error estimate stays near 1e-16 of
    // the value on a narrow interval even there: a tolerance below it would halve to the last depth for
    // nothing (some thousand times the work), so the tolerance sits just above it.
    constexpr unsigned maxHalvings = 12;
    const Extended tolerance = 1e-15_x;
    const Extended angle = integrate([&](Extended a) { return angleRate(cone, a); }, Extended(from),
        Extended(to), maxHalvings, tolerance);
    return store(angle);
}

} // namespace calc::cone
