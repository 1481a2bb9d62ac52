#include "export/pattern.h"

#include "report/texts.h"

namespace export_ {

Pattern patternOf(const calc::Calculation &calculation, const calc::DimensionTexts &texts)
{
    return { { calculation.outline() }, texts, calculation.size.B1, calculation.size.B2,
        calculation.areas.blankArea, calculation.areas.developmentArea, {} };
}

std::vector<std::string> titleLines(const Pattern &p)
{
    std::vector<std::string> lines { report::patternDimensionsTitle(p.texts),
        report::patternSizeTitle(p.B1, p.B2) };
    if (!p.construction.empty())
        lines.push_back(p.construction);
    return lines;
}

} // namespace export_
