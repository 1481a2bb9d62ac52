#include "export/pattern.h"

#include "export/path.h"
#include "report/numbertext.h"
#include "report/texts.h"

namespace export_ {

namespace {

Pattern patternOf(const calc::Development &d, const calc::DimensionTexts &texts, std::string construction)
{
    return { d.pieces, texts, d.size.B1, d.size.B2, d.areas.blankArea, d.areas.developmentArea,
        std::move(construction), {}, {} };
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

void walkCut(const Pattern &pattern, std::size_t piece, PathSink &sink)
{
    if (piece < pattern.blanks.size())
        walkBlank(pattern.blanks[piece], sink);
    else
        walkContour(pattern.pieces[piece], sink);
}

std::vector<std::string> titleLines(const Pattern &p)
{
    std::vector<std::string> lines { report::patternDimensionsTitle(p.texts),
        report::patternSizeTitle(p.B1, p.B2) };
    if (!p.construction.empty())
        lines.push_back(p.construction);
    if (!p.allowances.empty())
        lines.push_back(p.allowances);
    return lines;
}

} // namespace export_
