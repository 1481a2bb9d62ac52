#include "export/patternfiles.h"

#include "export/csv.h"
#include "export/pdf.h"
#include "export/script.h"
#include "export/svg.h"
#include "report/shortest.h"

namespace export_ {

std::string_view extensionOf(PatternFile kind)
{
    switch (kind) {
    case PatternFile::Dxf:
        return ".dxf";
    case PatternFile::Svg:
        return ".svg";
    case PatternFile::Pdf:
        return ".pdf";
    case PatternFile::Csv:
        break;
    }
    return ".csv";
}

std::string patternFileName(const calc::DimensionTexts &texts, PatternFile kind)
{
    return fileNameOf(dimensionsStem(texts), extensionOf(kind));
}

std::string generalPatternFileName(
    const calc::DimensionTexts &texts, const calc::GeneralInput &input, PatternFile kind)
{
    // A number as briefly as it reads back: "40", "-25", "12.5".
    const auto brief = [](double value) { return report::shortest(value); };
    std::string stem = dimensionsStem(texts);
    const calc::GeneralInput window;
    if (input.divisions != window.divisions)
        stem += "-n" + std::to_string(input.divisions);
    if (input.offsetX != 0)
        stem += "-x" + brief(input.offsetX);
    if (input.offsetY != 0)
        stem += "-y" + brief(input.offsetY);
    if (input.seam != window.seam) {
        for (const auto &[key, seam] : calc::seamKeys) {
            if (seam == input.seam) {
                stem += "-" + std::string(key);
                break;
            }
        }
    }
    if (input.pieces != window.pieces)
        stem += "-p" + std::to_string(input.pieces);
    if (input.exact)
        stem += "-exact";
    return fileNameOf(stem, extensionOf(kind));
}

std::string patternFileText(
    PatternFile kind, const pattern::Pattern &pattern, const PatternFileOptions &options)
{
    switch (kind) {
    case PatternFile::Dxf:
        return dxfText(pattern, { options.dxfVersion, options.dxfCurve, options.dxfCutOnly });
    case PatternFile::Svg:
        return svgText(pattern);
    case PatternFile::Pdf:
        return pdfTemplate(pattern, options.paper);
    case PatternFile::Csv:
        break;
    }
    return csvText(pattern, options.csvSeparator);
}

} // namespace export_
