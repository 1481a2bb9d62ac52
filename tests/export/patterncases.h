#pragma once

// The patterns the SVG and PDF tests draw: each built as the window builds it, from the five texts
// through the calculation.

#include "calc/calculation.h"
#include "export/pattern.h"

#include <stdexcept>
#include <string>

namespace patterntest {

inline calc::DimensionTexts texts(
    const char *S, const char *Dv, const char *H, const char *L1, const char *L2)
{
    calc::DimensionTexts t;
    t.S = S;
    t.Dv = Dv;
    t.H = H;
    t.L1 = L1;
    t.L2 = L2;
    return t;
}

struct Built
{
    export_::Pattern pattern;
    calc::DevelopmentType type = calc::DevelopmentType::Outward;
};

inline Built build(const calc::DimensionTexts &typed)
{
    calc::Calculation calculation;
    if (calculation.processAll(typed))
        throw std::invalid_argument("a dimension of the case is rejected");
    calculation.construct();
    calculation.measure();
    return { export_::patternOf(calculation, typed), calculation.type };
}

// The window's initial texts, of type 1.
inline calc::DimensionTexts initialTexts()
{
    return {};
}
inline calc::DimensionTexts outwardTexts()
{
    return texts("0.5", "200", "290", "300", "400");
}
inline calc::DimensionTexts inwardTexts()
{
    return texts("1", "200", "50", "300", "400");
}
inline calc::DimensionTexts squareTexts()
{
    return texts("1", "200", "290", "400", "400");
}
inline calc::DimensionTexts largeTexts()
{
    return texts("1", "1500", "1200", "1800", "2400");
}
inline calc::DimensionTexts smallTexts()
{
    return texts("0.5", "50", "40", "60", "80");
}

} // namespace patterntest
