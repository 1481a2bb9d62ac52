#pragma once

// Where the 1:1 drawing of a pattern lies on the tile sheets of its printed template: the grid of
// sheets that covers it (sheetgrid.h), the drawing centred in the area the tiles cover, and which tiles
// no line of the pattern crosses.

#include "calc/geometry.h"
#include "pattern/pattern.h"
#include "pattern/sheetgrid.h"

#include <cstdint>
#include <vector>

namespace pattern {

// Room beside the pattern, mm, that the point names of the template may take.
inline constexpr double templateNameRoom = 8;

struct Tiling
{
    SheetGrid grid;
    double left = 0; // the pattern's x and y at the top left corner of the covered area
    double top = 0;
    // The tiles some line of the pattern crosses, by their sheet index (SheetGrid::sheetIndex), in
    // ascending order; every other tile is blank. Kept apart from the blank ones, so that the tiling
    // takes memory and time by the tiles printed, however many sheets the grid holds.
    std::vector<std::int64_t> printed;

    // The pattern's x at the left edge of a column's tile, its y at the top edge of a row's.
    double tileLeft(int column) const;
    double tileTop(int row) const;
    // The tile in the pattern's own coordinates.
    calc::Extent tile(int row, int column) const;
    bool isBlank(int row, int column) const;
    std::int64_t blankCount() const { return grid.sheets() - std::int64_t(printed.size()); }
};

// The fewest tiles that the lines of the pattern cross on a grid of `paper`, known without tiling: each
// piece's contour is one closed line, which crosses every column and every row of tiles between its
// points farthest apart. At most the count tilingOf finds, and so a cheap refusal of a template beyond
// a limit of pages.
std::int64_t leastTilesPrinted(const Pattern &pattern, Paper paper);

// The tiling of the pattern's drawing, with templateNameRoom on every side, over sheets of `paper`: the
// grid of the fewest sheets, the drawing's centre at the centre of the covered area.
Tiling tilingOf(const Pattern &pattern, Paper paper);

} // namespace pattern
