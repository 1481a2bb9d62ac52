#pragma once

// The printed template of a pattern as a PDF file: the pattern at exactly 1:1, tiled over sheets of
// office paper to be glued together (sheetgrid.h). The first sheet shows the whole pattern scaled to
// fit, with the grid of tile sheets and their numbers over it, the title, and the areas of the blank
// and of the development; each tile sheet after it prints its part of the pattern, the crosses that
// neighbouring sheets share at the corners of their overlap, and its label, "ряд 2, лист 3 из 6".
// Every sheet carries a 100 mm bar to check the printer's scale. Cut lines are solid and 0.3 mm wide,
// bend lines thin and dashed, point names beside their points.

#include "export/pattern.h"
#include "export/sheetgrid.h"

#include <string>

namespace export_ {

// The bytes of the PDF file; sheets of `paper`, portrait or landscape as the fewest sheets take.
// Throws std::runtime_error when the drawing library fails, which only a lack of memory can cause.
std::string pdfTemplate(const Pattern &pattern, Paper paper = Paper::A4);

} // namespace export_
