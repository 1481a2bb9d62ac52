#pragma once

// The printed template of a pattern as a PDF file: the pattern at exactly 1:1, tiled over sheets of
// office paper to be glued together (sheetgrid.h). The first sheet shows the whole pattern scaled to
// fit, with the grid of tile sheets and their numbers over it, the title, and the areas of the blank
// and of the development, at a scale it states; each tile sheet after it prints its part of the
// pattern, the crosses that neighbouring sheets share at the corners of their overlap, and its label,
// "ряд 2, лист 3 из 6, стр. 4": its place in the grid and its page in the file. A tile sheet that no
// line of the pattern crosses is left out of the file; the first sheet greys its number in the grid
// and lists by row the pages that hold the printed ones.
// Every sheet carries a 100 mm bar to check the printer's scale. Cut lines are solid and 0.3 mm wide,
// bend lines thin and dashed, point names beside their points.

#include "pattern/pattern.h"
#include "pattern/sheetgrid.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace export_ {

// Told after each page is drawn: the pages done and the pages in all. Returning false stops the work.
using TemplateProgress = std::function<bool(int done, int total)>;

// The bytes of the PDF file; sheets of `paper`, portrait or landscape as the fewest sheets take.
// Empty when `progress` stopped it. Throws std::bad_alloc when memory runs out.
std::string pdfTemplate(const pattern::Pattern &pattern, pattern::Paper paper = pattern::Paper::A4,
    const TemplateProgress &progress = {});

// The grid pdfTemplate tiles the pattern over: the drawing of the pattern with room for its names.
pattern::SheetGrid templateGrid(const pattern::Pattern &pattern, pattern::Paper paper);

// The page of the file that prints each tile of the grid, row by row: 2 for the first tile printed
// (the first sheet is page 1), 0 for a tile left out.
std::vector<int> templatePages(const pattern::Pattern &pattern, pattern::Paper paper);

// The pages of the file: the first sheet and the tile sheets printed. Takes time and memory by the
// tiles printed, however many sheets the grid holds.
std::int64_t templatePageCount(const pattern::Pattern &pattern, pattern::Paper paper);

// The most pages a template takes unless the user allows more: one ream of office paper. A larger
// template is a matter for a plotter or a larger paper, and takes minutes to write and to print.
inline constexpr int templatePageLimit = 500;

// The smallest paper, by its area, on which the template takes at most `limit` pages. Only the papers
// on which it may keep to the limit are tiled (leastTilesPrinted).
std::optional<pattern::Paper> smallestPaperWithin(const pattern::Pattern &pattern, std::int64_t limit);

// "A4", "A3", "A2", "A1", "A0", "Letter".
std::string paperName(pattern::Paper paper);

} // namespace export_
