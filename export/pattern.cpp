#include "export/pattern.h"

#include "report/numbertext.h"

namespace export_ {

Pattern patternOf(const calc::Calculation &calculation, const calc::DimensionTexts &texts)
{
    return { { calculation.outline() }, texts, calculation.size.B1, calculation.size.B2,
        calculation.areas.blankArea, calculation.areas.developmentArea, {} };
}

std::vector<std::string> titleLines(const Pattern &p)
{
    const auto size = [](double value) { return report::numberText(value, 9, 2); };
    std::vector<std::string> lines {
        "Dv " + p.texts.Dv + ", H " + p.texts.H + ", L1 " + p.texts.L1 + ", L2 " + p.texts.L2
            + " мм; толщина S " + p.texts.S + " мм",
        "Габариты B1 × B2 = " + size(p.B1) + " × " + size(p.B2) + " мм",
    };
    if (!p.construction.empty())
        lines.push_back(p.construction);
    return lines;
}

} // namespace export_
