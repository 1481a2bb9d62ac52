#pragma once

// The files of the template's font, embedded by the build: export/embedfonts.cmake writes them into a
// generated source from the files CMake found (FYR_FONT_REGULAR, FYR_FONT_BOLD).

#include <string_view>

namespace export_::fontdata {

std::string_view regular();
std::string_view bold();

} // namespace export_::fontdata
