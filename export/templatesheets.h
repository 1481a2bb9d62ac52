#pragma once

// The sheets of the printed template (export/pdf.h) but for what only the first sheet shows: each tile
// sheet with its part of the pattern at 1:1, its frame, overlap lines and alignment crosses; the
// footer of every sheet, its label and the 100 mm bar that checks the printer's scale; and the grid of
// the tiles that the first sheet draws over the whole pattern.

#include "export/pdfwriter.h"
#include "export/templatedrawing.h"
#include "pattern/pattern.h"
#include "pattern/sheetgrid.h"

#include <string>
#include <vector>

namespace pattern {
struct Tiling;
}

namespace export_::pdftemplate {

// The 100 mm bar with its words, and the sheet's label above them, in the footer of every sheet.
void drawFooter(PdfPage &page, const pattern::Pattern &pattern, const pattern::SheetGrid &grid,
    const std::string &label, const std::string &detail);

// The tile of the grid at `row`, `column` that the file prints as page `number`.
void drawTileSheet(PdfPage &page, const pattern::Pattern &pattern, const std::vector<PieceStrokes> &strokes,
    const pattern::Tiling &tiling, int row, int column, int number);

// The grid over the scaled pattern: each cell bounded by the middles of its overlaps, with its number
// where the number fits the cell, grey for a sheet left out. A cell too small for its number is
// filled grey instead, so that the sheets left out show at any scale.
void drawGrid(PdfPage &page, const pattern::Tiling &tiling, const Placement &place);

} // namespace export_::pdftemplate
