#include "calc/cone.h"

#include "calc/floating.h"

#include <boost/math/quadrature/gauss_kronrod.hpp>

#include <cmath>

namespace calc::cone {

namespace {

// The rate at which the developed angle grows with the angle a on the circle: |c′ × (c − apex)| /
// |c − apex|², the circle's speed across the ruling over the ruling's length.
long double angleRate(const Cone &cone, long double a)
{
    const long double r = cone.radius;
    const long double s = std::sin(a), c = std::cos(a);
    // The ruling from the apex to the circle's point, and the circle's tangent there.
    const long double ux = r * s - cone.dx, uy = -r * c - cone.dy, uz = -static_cast<long double>(cone.dz);
    const long double vx = r * c, vy = r * s;
    const long double nx = vy * uz, ny = -vx * uz, nz = vx * uy - vy * ux;
    return std::sqrt(nx * nx + ny * ny + nz * nz) / (ux * ux + uy * uy + uz * uz);
}

} // namespace

double rulingLength(const Cone &cone, double a)
{
    const long double r = cone.radius;
    const long double ux = r * std::sin(static_cast<long double>(a)) - cone.dx;
    const long double uy = -r * std::cos(static_cast<long double>(a)) - cone.dy;
    const long double uz = -static_cast<long double>(cone.dz);
    return store(std::sqrt(ux * ux + uy * uy + uz * uz));
}

double developedAngle(const Cone &cone, double from, double to)
{
    // The rate is smooth (the apex lies off the circle), so one Gauss–Kronrod rule over a division
    // already reaches the extended type's precision. The rule's own error estimate stays near 1e-16 of
    // the value on a narrow interval even there: a tolerance below it would halve to the last depth for
    // nothing (some thousand times the work), so the tolerance sits just above it.
    using Rule = boost::math::quadrature::gauss_kronrod<long double, 31>;
    constexpr unsigned maxHalvings = 12;
    const long double tolerance = 1e-15L;
    const long double angle = Rule::integrate([&](long double a) { return angleRate(cone, a); },
        static_cast<long double>(from), static_cast<long double>(to), maxHalvings, tolerance);
    return store(angle);
}

} // namespace calc::cone
