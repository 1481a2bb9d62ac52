#include "export/pattern.h"

#include "report/numbertext.h"
#include "report/texts.h"

namespace export_ {

namespace {

Pattern patternOf(const calc::Development &d, const calc::DimensionTexts &texts, std::string construction)
{
    return { d.pieces, texts, d.size.B1, d.size.B2, d.areas.blankArea, d.areas.developmentArea,
        std::move(construction) };
}

} // namespace

Pattern patternOf(const calc::Calculation &calculation, const calc::DimensionTexts &texts)
{
    return patternOf(calculation.development(), texts, {});
}

Pattern patternOf(
    const calc::Development &development, const calc::GeneralInput &input, const calc::DimensionTexts &texts)
{
    return patternOf(development, texts, report::constructionTitle(input));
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
