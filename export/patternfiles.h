#pragma once

// The pattern files as the window and fyr-razv offer them: which kinds there are, what each is
// named, and its bytes. Every file is written through replaceFile, as the script is.

#include "calc/dimensions.h"
#include "export/dxf.h"
#include "pattern/pattern.h"
#include "pattern/sheetgrid.h"

#include <string>
#include <string_view>

namespace export_ {

enum class PatternFile { Dxf, Svg, Pdf, Csv };

struct PatternFileOptions
{
    DxfVersion dxfVersion = DxfVersion::R2000;
    pattern::Paper paper = pattern::Paper::A4;
    DxfCurve dxfCurve = DxfCurve::Arcs;
    bool dxfCutOnly = false;
    char csvSeparator = ','; // or ';', which takes decimal commas
};

// ".dxf", ".svg", ".pdf", ".csv".
std::string_view extensionOf(PatternFile kind);

// The script's name with the file's extension: the dimensions' stem with the extension, as fileNameOf
// keeps it to 50 characters (script.h).
std::string patternFileName(const calc::DimensionTexts &texts, PatternFile kind);

// The bytes of the file.
std::string patternFileText(
    PatternFile kind, const pattern::Pattern &pattern, const PatternFileOptions &options = {});

} // namespace export_
