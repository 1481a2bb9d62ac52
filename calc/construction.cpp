#include "calc/construction.h"

#include "calc/floating.h"

#include <cmath>

namespace calc {

namespace {

const Extended generalPositionTolerance = 1e-6_x;
// Beyond this slope of the line x = w·y + t the closed formula, rounding its terms to double, loses its
// result: over the working range, tall transitions came out with chords off by several times 1e-7 of the
// development's size, or with no intersection at all. Below it every ordinary transition keeps the
// formula's result to the last bit.
constexpr double steepLine = 10;

// The sine and cosine of the angles θ = 2·i·π/16, i = 0…4, at which the points of the round end lie,
// and the sine of π/16, half the angle between two of them, that gives the chord: the same for every
// transition. They are the values the x87 math library gives for θ computed in the extended type
// (cos π/2 is not 0 but the cosine of π rounded, halved), kept as constants so that every target
// lays out the same development.
struct RoundEndAngles
{
    Extended sine[5];
    Extended cosine[5];
    Extended halfStepSine;
};

const RoundEndAngles &roundEndAngles()
{
    static const RoundEndAngles angles {
        { 0x0p+0_x, 0xc.3ef1535754b168dp-5_x, 0xb.504f333f9de6485p-4_x, 0xe.c835e79946a3146p-4_x, 0x8p-3_x },
        { 0x8p-3_x, 0xe.c835e79946a3145p-4_x, 0xb.504f333f9de6484p-4_x, 0xc.3ef1535754b168cp-5_x,
            -0xe.ce675d1fc8f8cbbp-69_x },
        0xc.7c5c1e34d3055b3p-6_x,
    };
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
    if (Extended(x1) - x2 < generalPositionTolerance)
        return intersectionByDistance(r1, x1, y1, r2, x2, y2);

    const Extended slope = (Extended(y1) - y2) / (Extended(x2) - x1);
    if (std::isinf(static_cast<double>(slope)) || std::fabs(static_cast<double>(slope)) > steepLine)
        return intersectionByDistance(r1, x1, y1, r2, x2, y2);

    // The two circles meet on the line x = w·y + t; put into the first circle it gives a·y² + b·y + c = 0.
    const double w = store(slope);
    const double t = store(checkedDiv(Extended(r1) * r1 - Extended(r2) * r2 - Extended(x1) * x1
            - Extended(y1) * y1 + Extended(x2) * x2 + Extended(y2) * y2,
        2.0_x * x2 - 2.0_x * x1));
    const double a = store(Extended(w) * w + 1);
    const double b = store(2 * (Extended(t) * w - Extended(w) * x1 - y1));
    const double c = store(
        Extended(t) * t - 2.0_x * t * x1 + Extended(x1) * x1 + Extended(y1) * y1 - Extended(r1) * r1);
    const double D = store(Extended(b) * b - 4.0_x * a * c);
    const double y = store(checkedDiv(-Extended(b) + checkedSqrt(D), 2.0_x * a));
    const double x = store(Extended(w) * y + t);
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
        const Extended alongL2 = set.L2 - Dn * angles.sine[i];
        const Extended alongL1 = set.L1 - Dn * angles.cosine[i];
        p.Lg[i + 1]
            = store(ext::sqrt((alongL2 * alongL2 + alongL1 * alongL1) * 0.25_x + Extended(set.H) * set.H));
    }
    p.Hord = store(angles.halfStepSine * Dn);
    p.XA = store(set.L2 / 2.0_x);
    p.YA = 0;
    p.X[1] = 0;
    p.Y[1] = store(
        ext::sqrt((set.L1 - Extended(Dn)) * 0.25_x * (set.L1 - Extended(Dn)) + Extended(set.H) * set.H));

    const auto place = [](double &x, double &y, Point point) {
        x = point.x;
        y = point.y;
    };
    for (int k = 2; k <= 5; ++k)
        place(p.X[k], p.Y[k], TochkaPeresech(p.Lg[k], p.XA, p.YA, p.Hord, p.X[k - 1], p.Y[k - 1]));
    place(p.XB, p.YB, TochkaPeresech(set.L1, p.XA, p.YA, p.Lg[5], p.X[5], p.Y[5]));
    for (int k = 6; k <= 9; ++k)
        place(p.X[k], p.Y[k], TochkaPeresech(p.Lg[10 - k], p.XB, p.YB, p.Hord, p.X[k - 1], p.Y[k - 1]));
    const Extended halfL2 = set.L2 / 2.0_x;
    const double cut = store(checkedSqrt(Extended(p.Lg[1]) * p.Lg[1] - halfL2 * halfL2));
    place(p.XC, p.YC, TochkaPeresech(store(halfL2), p.XB, p.YB, cut, p.X[9], p.Y[9]));
}

DevelopmentType developmentType(const PointSet &points)
{
    return points.XC > points.XB ? DevelopmentType::Outward : DevelopmentType::Inward;
}

void setOverallSize(const PointSet &p, OverallSize &size)
{
    if (developmentType(p) == DevelopmentType::Outward) {
        size.B1 = store(2.0_x * p.XC);
        size.B2 = store(Extended(p.Y[9]) - p.YA);
    } else {
        size.B1 = store(2.0_x * p.XB);
        size.B2 = store(Extended(p.YC) - p.YA);
    }
}

} // namespace calc
