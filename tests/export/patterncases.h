#pragma once

// The patterns the pattern-file tests draw: the window's initial dimensions (type 1), a type 2, a
// square section, a large and a small transition, each run through the calculation as the window
// runs it from the five texts; and a pattern of two pieces.

#include "calc/calculation.h"
#include "export/pattern.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace patterncases {

struct Case
{
    std::string name;
    calc::DimensionTexts texts; // S, Dv, H, L1, L2
    calc::DevelopmentType type;
};

inline std::vector<Case> cases()
{
    using calc::DevelopmentType;
    return {
        { "type 1, the initial dimensions", { "0.5", "200", "290", "300", "400" },
            DevelopmentType::Outward },
        { "type 2", { "1", "200", "50", "300", "400" }, DevelopmentType::Inward },
        { "square section", { "1", "200", "250", "300", "300" }, DevelopmentType::Outward },
        { "large", { "1", "1500", "1200", "1800", "2400" }, DevelopmentType::Outward },
        { "small", { "0.5", "50", "40", "60", "80" }, DevelopmentType::Outward },
    };
}

// The calculation of the texts, processed, constructed and measured.
inline calc::Calculation calculationOf(const calc::DimensionTexts &texts)
{
    calc::Calculation calculation;
    if (calculation.processAll(texts))
        throw std::runtime_error("a case's dimensions are rejected");
    calculation.construct();
    calculation.measure();
    return calculation;
}

inline export_::Pattern patternOf(const calc::DimensionTexts &texts)
{
    return export_::patternOf(calculationOf(texts), texts);
}

// The pattern of the texts twice: the second piece a copy moved to the right of the first, 50 mm apart.
inline export_::Pattern twoPieces(const calc::DimensionTexts &texts)
{
    export_::Pattern pattern = patternOf(texts);
    calc::Outline second = pattern.pieces.front();
    const double shift = second.extent.right - second.extent.left + 50;
    for (calc::NamedPoint &p : second.points)
        p.x += shift;
    second.extent.left += shift;
    second.extent.right += shift;
    pattern.pieces.push_back(second);
    return pattern;
}

// A pattern with the type of its development.
struct Built
{
    export_::Pattern pattern;
    calc::DevelopmentType type = calc::DevelopmentType::Outward;
};

inline Built build(const calc::DimensionTexts &texts)
{
    const calc::Calculation calculation = calculationOf(texts);
    return { export_::patternOf(calculation, texts), calculation.type };
}

inline calc::DimensionTexts texts(const char *S, const char *Dv, const char *H, const char *L1, const char *L2)
{
    return { S, Dv, H, L1, L2 };
}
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

} // namespace patterncases
