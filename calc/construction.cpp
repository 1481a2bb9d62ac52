#include "calc/construction.h"

#include "calc/floating.h"

#include <cmath>
#include <numbers>

namespace calc {

namespace {

constexpr long double pi = std::numbers::pi_v<long double>;
constexpr long double generalPositionTolerance = 1e-6L;
// Beyond this slope of the line x = w·y + t the closed formula, rounding its terms to double, loses its
// result: over the working range, tall transitions came out with chords off by several times 1e-7 of the
// development's size, or with no intersection at all. Below it every ordinary transition keeps the
// formula's result to the last bit.
constexpr double steepLine = 10;

// The sine and cosine of the angles θ = 2·i·π/16, i = 0…4, at which the points of the round end lie.
// They are the same for every transition: the math library's values, taken once.
struct RoundEndAngles
{
    long double sine[5];
    long double cosine[5];
};

RoundEndAngles roundEndAnglesOf()
{
    RoundEndAngles angles;
    for (int i = 0; i <= 4; ++i) {
        const long double theta = 2.0L * i * pi / 16;
        angles.sine[i] = std::sin(theta);
        angles.cosine[i] = std::cos(theta);
    }
    return angles;
}

const RoundEndAngles &roundEndAngles()
{
    static const RoundEndAngles angles = roundEndAnglesOf();
    return angles;
}

// The intersection that lies clockwise of the second centre as seen from the first: on the right of
// the line from the first to the second.
Point intersectionByDistance(double r1, double x1, double y1, double r2, double x2, double y2)
{
    return layPoint({ x1, y1 }, { x2, y2 }, r1, r2, false);
}

} // namespace

Point TochkaPeresech(double r1, double x1, double y1, double r2, double x2, double y2)
{
    if (static_cast<long double>(x1) - x2 < generalPositionTolerance)
        return intersectionByDistance(r1, x1, y1, r2, x2, y2);

    const long double slope = (static_cast<long double>(y1) - y2) / (static_cast<long double>(x2) - x1);
    if (std::isinf(static_cast<double>(slope)) || std::fabs(static_cast<double>(slope)) > steepLine)
        return intersectionByDistance(r1, x1, y1, r2, x2, y2);

    // The two circles meet on the line x = w·y + t; put into the first circle it gives a·y² + b·y + c = 0.
    const double w = store(slope);
    const double t = store(checkedDiv(static_cast<long double>(r1) * r1 - static_cast<long double>(r2) * r2
            - static_cast<long double>(x1) * x1 - static_cast<long double>(y1) * y1
            + static_cast<long double>(x2) * x2 + static_cast<long double>(y2) * y2,
        2.0L * x2 - 2.0L * x1));
    const double a = store(static_cast<long double>(w) * w + 1);
    const double b = store(2 * (static_cast<long double>(t) * w - static_cast<long double>(w) * x1 - y1));
    const double c
        = store(static_cast<long double>(t) * t - 2.0L * t * x1 + static_cast<long double>(x1) * x1
            + static_cast<long double>(y1) * y1 - static_cast<long double>(r1) * r1);
    const double D = store(static_cast<long double>(b) * b - 4.0L * a * c);
    const double y = store(checkedDiv(-static_cast<long double>(b) + checkedSqrt(D), 2.0L * a));
    const double x = store(static_cast<long double>(w) * y + t);
    return { x, y };
}

void buildDevelopment(DimensionSet &set, double Dn, PointSet &p)
{

    // The bent corners: each side loses the straight length of its two bends and gains their arcs.
    set.L1 = correctedSide(set.L1, set.S);
    set.L2 = correctedSide(set.L2, set.S);

    // True length from corner A to the point at the angle θ on the circle of the round end, which
    // lies H above the plane of the rectangle.
    const RoundEndAngles &angles = roundEndAngles();
    for (int i = 0; i <= 4; ++i) {
        const long double alongL2 = set.L2 - Dn * angles.sine[i];
        const long double alongL1 = set.L1 - Dn * angles.cosine[i];
        p.Lg[i + 1] = store(std::sqrt(
            (alongL2 * alongL2 + alongL1 * alongL1) * 0.25L + static_cast<long double>(set.H) * set.H));
    }
    p.Hord = store(std::sin(pi / 16) * Dn);
    p.XA = store(set.L2 / 2.0L);
    p.YA = 0;
    p.X[1] = 0;
    p.Y[1] = store(
        std::sqrt((set.L1 - static_cast<long double>(Dn)) * 0.25L * (set.L1 - static_cast<long double>(Dn))
            + static_cast<long double>(set.H) * set.H));

    const auto place = [](double &x, double &y, Point point) {
        x = point.x;
        y = point.y;
    };
    for (int k = 2; k <= 5; ++k)
        place(p.X[k], p.Y[k], TochkaPeresech(p.Lg[k], p.XA, p.YA, p.Hord, p.X[k - 1], p.Y[k - 1]));
    place(p.XB, p.YB, TochkaPeresech(set.L1, p.XA, p.YA, p.Lg[5], p.X[5], p.Y[5]));
    for (int k = 6; k <= 9; ++k)
        place(p.X[k], p.Y[k], TochkaPeresech(p.Lg[10 - k], p.XB, p.YB, p.Hord, p.X[k - 1], p.Y[k - 1]));
    const long double halfL2 = set.L2 / 2.0L;
    const double cut = store(checkedSqrt(static_cast<long double>(p.Lg[1]) * p.Lg[1] - halfL2 * halfL2));
    place(p.XC, p.YC, TochkaPeresech(store(halfL2), p.XB, p.YB, cut, p.X[9], p.Y[9]));
}

DevelopmentType developmentType(const PointSet &points)
{
    return points.XC > points.XB ? DevelopmentType::Outward : DevelopmentType::Inward;
}

void setOverallSize(const PointSet &p, OverallSize &size)
{
    if (developmentType(p) == DevelopmentType::Outward) {
        size.B1 = store(2.0L * p.XC);
        size.B2 = store(static_cast<long double>(p.Y[9]) - p.YA);
    } else {
        size.B1 = store(2.0L * p.XB);
        size.B2 = store(static_cast<long double>(p.YC) - p.YA);
    }
}

} // namespace calc
