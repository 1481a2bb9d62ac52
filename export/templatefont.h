#pragma once

// The font of the printed template: Liberation Sans, regular and bold, whose files the build embeds
// into the program (export/CMakeLists.txt), so that every target sets and measures the text alike
// and none looks a font up at run time.

#include "export/truetype.h"

#include <string>
#include <string_view>

namespace export_ {

enum class FontFace { Regular, Bold };

const TrueTypeFont &templateFont(FontFace face);

// The name the PDF gives the font, without its subset tag.
const char *templateFontName(FontFace face);

// The characters of a UTF-8 text; a byte that starts no character reads as U+FFFD.
std::u32string characters(std::string_view text);

// How far a text set in the face at `size` moves the pen, in the units of the size: the sum of its
// glyphs' advances, without kerning, as the template sets it.
double textWidth(std::string_view text, double size, FontFace face = FontFace::Regular);

} // namespace export_
