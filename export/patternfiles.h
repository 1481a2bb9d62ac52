#pragma once

// The pattern files as the window and fyr-razv offer them: which kinds there are, what each is
// named, and its bytes. Every file is written through replaceFile, as the script is.

#include "calc/dimensions.h"
#include "calc/generalinput.h"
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

// The name of the general construction's file: the dimensions' stem with its choices that differ from
// the window's construction, "200x290x300x400x0.5-n24-x40-y-25-L1-p2-exact.dxf", so that the files of
// one transition made different ways keep apart; at the window's choices the window's own name.
std::string generalPatternFileName(
    const calc::DimensionTexts &texts, const calc::GeneralInput &input, PatternFile kind);

// The bytes of the file.
std::string patternFileText(
    PatternFile kind, const pattern::Pattern &pattern, const PatternFileOptions &options = {});

} // namespace export_
