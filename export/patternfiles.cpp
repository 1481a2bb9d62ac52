#include "export/patternfiles.h"

#include "export/csv.h"
#include "export/pdf.h"
#include "export/script.h"
#include "export/svg.h"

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
