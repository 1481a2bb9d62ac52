#pragma once

// The AutoCAD script that draws the development, and the file it is written to.

#include "calc/dimensions.h"
#include "calc/outline.h"

#include <string>
#include <string_view>

namespace export_ {

// The stem of the name of every file of a transition: Dv, H, L1, L2 and S as typed, joined by "x".
std::string dimensionsStem(const calc::DimensionTexts &texts);

// A file's name of at most 50 characters (bytes) that always ends in its extension, for AutoCAD's
// script dialog lists only the names ending in ".scr": a longer stem is cut, never into a UTF-8
// character, to leave room for the extension (46 characters for ".scr").
std::string fileNameOf(std::string_view stem, std::string_view extension);

// The dimensions' stem with ".scr", as fileNameOf keeps it to 50 characters.
std::string scriptFileName(const calc::DimensionTexts &texts);

// The 57 lines of the script of the window's development, each ended by CR LF: the contour run by
// run, the outer generators of the fans, the zoom window 10 mm outside the extent; `osmodeRestore`
// is copied byte for byte.
std::string scriptText(const calc::Outline &outline, std::string_view osmodeRestore);

} // namespace export_
