#include "calc/areas.h"

#include "calc/floating.h"

#include <cmath>

namespace calc {

namespace {

// Grams per cubic millimetre, in the order of Masses.
const std::array<Extended, 3> materialFactors { 0.00785_x, 0.00271_x, 0.0088_x };

double length(double x1, double y1, double x2, double y2)
{
    const Extended dx = Extended(x2) - x1;
    const Extended dy = Extended(y2) - y1;
    return store(ext::sqrt(dx * dx + dy * dy));
}

} // namespace

double PloshadTreug(double x1, double y1, double x2, double y2, double x3, double y3)
{
    const double a = length(x1, y1, x2, y2);
    const double b = length(x2, y2, x3, y3);
    const double c = length(x3, y3, x1, y1);
    const double s = store((Extended(a) + b + c) / 2);
    const Extended product = ((Extended(s) - a) * s * (Extended(s) - b)) * (Extended(s) - c);
    // Three points on one line can leave the product a rounding below zero: their area is 0.
    return store(ext::sqrt(product < 0 ? 0.0_x : product));
}

Masses massesOf(double area, double S)
{
    Masses masses;
    for (std::size_t i = 0; i < masses.size(); ++i)
        masses[i] = store((Extended(area) * S * materialFactors[i]) / 1000);
    return masses;
}

// Twice the half: the fan at A with its closing triangle 0, A, 1 stands also for the congruent fan
// at B with B, 9, C, and the triangle A, 5, B lies between them. Every partial sum is stored.
double developmentAreaOf(const PointSet &p)
{
    const double T1 = PloshadTreug(0, 0, p.XA, p.YA, p.X[1], p.Y[1]);
    const double T2 = PloshadTreug(p.XA, p.YA, p.X[5], p.Y[5], p.XB, p.YB);
    double sum = store(2.0_x * T1);
    sum = store(Extended(sum) + T2);
    for (int k = 2; k <= 5; ++k) {
        const double Tn = PloshadTreug(p.X[k - 1], p.Y[k - 1], p.XA, p.YA, p.X[k], p.Y[k]);
        sum = store(2.0_x * Tn + sum);
    }
    return store(2.0_x * sum);
}

void setAreas(const OverallSize &size, double S, const PointSet &points, Areas &areas)
{
    areas.blankArea = store(Extended(size.B1) * size.B2);
    areas.blankMass = massesOf(areas.blankArea, S);
    areas.developmentArea = developmentAreaOf(points);
    areas.developmentMass = massesOf(areas.developmentArea, S);
}

} // namespace calc
