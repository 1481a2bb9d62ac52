#include "report/report.h"

#include "platform/floating.h"
#include "report/numbertext.h"

#include <cmath>

namespace report {

using platform::store;

namespace {

constexpr int precision = 9;

// Grams per cubic millimetre, in the order of Masses.
constexpr std::array<long double, 3> materialFactors { 0.00785L, 0.00271L, 0.0088L };

double length(double x1, double y1, double x2, double y2)
{
    const long double dx = static_cast<long double>(x2) - x1;
    const long double dy = static_cast<long double>(y2) - y1;
    return store(std::sqrt(dx * dx + dy * dy));
}

// Kilograms of a sheet of the area (mm²) and thickness (mm) for each material.
Masses massesOf(double area, double S)
{
    Masses masses;
    for (std::size_t i = 0; i < masses.size(); ++i)
        masses[i] = store((static_cast<long double>(area) * S * materialFactors[i]) / 1000);
    return masses;
}

// Twice the half: the fan at A with its closing triangle 0, A, 1 stands also for the congruent fan
// at B with B, 9, C, and the triangle A, 5, B lies between them. Every partial sum is stored.
double developmentAreaOf(const calc::PointSet &p)
{
    const double T1 = PloshadTreug(0, 0, p.XA, p.YA, p.X[1], p.Y[1]);
    const double T2 = PloshadTreug(p.XA, p.YA, p.X[5], p.Y[5], p.XB, p.YB);
    double sum = store(2.0L * T1);
    sum = store(static_cast<long double>(sum) + T2);
    for (int k = 2; k <= 5; ++k) {
        const double Tn = PloshadTreug(p.X[k - 1], p.Y[k - 1], p.XA, p.YA, p.X[k], p.Y[k]);
        sum = store(2.0L * Tn + sum);
    }
    return store(2.0L * sum);
}

std::string text(long double value, int decimals)
{
    return numberText(value, precision, decimals);
}

std::string massLine(const Masses &masses)
{
    return "вес (кг): стальная - " + text(masses[0], 3) + ";" + " алюминиевая - " + text(masses[1], 3) + ";";
}

// The nine lines of the reference text, separated by a carriage return, none after the last.
std::string referenceText(const calc::DimensionSet &set, const calc::PointSet &p, const Report &r)
{
    const std::string lines[] = {
        "L1= " + text(p.Lg[1], 2) + ";" + " L2= " + text(p.Lg[2], 2) + ";" + " L3= " + text(p.Lg[3], 2)
            + ";",
        "L4= " + text(p.Lg[4], 2) + ";" + " L5= " + text(p.Lg[5], 2) + ";" + " 1_2= " + text(p.Hord, 2)
            + ";",
        "0_A=BC= " + text(set.L2 / 2.0L, 2) + ";" + " AB= " + text(set.L1, 2) + ";",
        "Заготовка: площадь " + text(r.blankArea / 1000000.0L, 3) + " кв. м;",
        massLine(r.blankMass),
        "медная - " + text(r.blankMass[2], 3) + ".",
        "Развертка: площадь " + text(r.developmentArea / 1000000.0L, 3) + " кв. м;",
        massLine(r.developmentMass),
        "медная - " + text(r.developmentMass[2], 3) + ".",
    };
    std::string joined = lines[0];
    for (std::size_t i = 1; i < std::size(lines); ++i)
        joined += '\r' + lines[i];
    return joined;
}

} // namespace

double PloshadTreug(double x1, double y1, double x2, double y2, double x3, double y3)
{
    const double a = length(x1, y1, x2, y2);
    const double b = length(x2, y2, x3, y3);
    const double c = length(x3, y3, x1, y1);
    const double s = store((static_cast<long double>(a) + b + c) / 2);
    const long double product = ((static_cast<long double>(s) - a) * s * (static_cast<long double>(s) - b))
        * (static_cast<long double>(s) - c);
    // Three points on one line can leave the product a rounding below zero: their area is 0.
    return store(std::sqrt(product < 0 ? 0.0L : product));
}

Report RazvObshee(const calc::DimensionSet &set, const calc::PointSet &points, const calc::OverallSize &size)
{
    Report r;
    r.captionB1 = text(size.B1, 2);
    r.captionB2 = text(size.B2, 2);
    r.blankArea = store(static_cast<long double>(size.B1) * size.B2);
    r.blankMass = massesOf(r.blankArea, set.S);
    r.developmentArea = developmentAreaOf(points);
    r.developmentMass = massesOf(r.developmentArea, set.S);
    r.reference = referenceText(set, points, r);
    return r;
}

} // namespace report
