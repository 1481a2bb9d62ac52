#pragma once

// The AutoCAD script that draws the development, and the file it is written to.

#include "calc/construction.h"
#include "calc/dimensions.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace acad {

// Dv, H, L1, L2 and S as typed, joined by "x", ".scr" appended, cut to 50 characters.
std::string scriptFileName(const calc::DimensionTexts &texts);

// The 57 lines of the script, each ended by CR LF; `osmodeRestore` is copied byte for byte.
std::string scriptText(const calc::PointSet &points, std::string_view osmodeRestore);

// Writes `bytes` to `file` so that the file is replaced only when all of it is written. Returns an
// empty string on success, otherwise why the file could not be written (Russian, UTF-8).
std::string writeScript(const std::filesystem::path &file, std::string_view bytes);

} // namespace acad
