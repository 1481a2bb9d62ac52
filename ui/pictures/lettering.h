#pragma once

// Lettering of the drawings: a plain single-stroke upright style drawn as lines. It knows the digits
// and the letters A, B, C, L, X and Y, which are all the drawings write.

#include "ui/pictures/linedrawing.h"

namespace pictures {

// Adds the strokes of `text.text`, centred on `text.centre`, characters `text.height` tall.
// A character the style does not know is left blank.
void addLettering(LineDrawing &drawing, const Lettering &text);

} // namespace pictures
