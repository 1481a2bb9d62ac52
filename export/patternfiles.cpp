#include "export/patternfiles.h"

#include "export/csv.h"
#include "export/pdf.h"
#include "export/svg.h"

namespace export_ {

namespace {

constexpr std::size_t maxFileNameLength = 50;

} // namespace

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
    const std::string_view extension = extensionOf(kind);
    std::string name = texts.Dv + "x" + texts.H + "x" + texts.L1 + "x" + texts.L2 + "x" + texts.S;
    if (name.size() + extension.size() > maxFileNameLength)
        name.resize(maxFileNameLength - extension.size());
    return name + std::string(extension);
}

std::string patternFileText(PatternFile kind, const Pattern &pattern, const PatternFileOptions &options)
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
