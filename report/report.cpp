#include "report/report.h"

#include "report/numbertext.h"

namespace report {

namespace {

constexpr int precision = 9;

std::string text(long double value, int decimals)
{
    return numberText(value, precision, decimals);
}

std::string massLine(const calc::Masses &masses)
{
    return "вес (кг): стальная - " + text(masses[0], 3) + ";" + " алюминиевая - " + text(masses[1], 3) + ";";
}

// The nine lines of the reference text, separated by a carriage return, none after the last.
std::string referenceText(const calc::DimensionSet &set, const calc::PointSet &p, const calc::Areas &r)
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

Report RazvObshee(const calc::Calculation &c)
{
    return { text(c.size.B1, 2), text(c.size.B2, 2), referenceText(c.dimensions, c.points, c.areas) };
}

} // namespace report
