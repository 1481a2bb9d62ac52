#pragma once

// The AutoCAD script that draws the development, and the file it is written to.

#include "calc/dimensions.h"
#include "calc/outline.h"

#include <string>
#include <string_view>

namespace export_ {

// Dv, H, L1, L2 and S as typed, joined by "x", ".scr" appended, cut to 50 characters.
std::string scriptFileName(const calc::DimensionTexts &texts);

// The 57 lines of the script of the window's development, each ended by CR LF: the contour run by
// run, the outer generators of the fans, the zoom window 10 mm outside the extent; `osmodeRestore`
// is copied byte for byte.
std::string scriptText(const calc::Outline &outline, std::string_view osmodeRestore);

} // namespace export_
