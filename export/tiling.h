#pragma once

// Where the 1:1 drawing of a pattern lies on the tile sheets of its printed template: the grid of
// sheets that covers it (sheetgrid.h), the drawing centred in the area the tiles cover, and which tiles
// no line of the pattern crosses.

#include "calc/geometry.h"
#include "export/pattern.h"
#include "export/sheetgrid.h"

#include <vector>

namespace export_ {

// Room beside the pattern, mm, that the point names of the template may take.
inline constexpr double templateNameRoom = 8;

struct Tiling
{
    SheetGrid grid;
    double left = 0; // the pattern's x and y at the top left corner of the covered area
    double top = 0;
    std::vector<bool> blank; // by tile, row by row: no line of the pattern crosses it

    // The pattern's x at the left edge of a column's tile, its y at the top edge of a row's.
    double tileLeft(int column) const;
    double tileTop(int row) const;
    // The tile in the pattern's own coordinates.
    calc::Extent tile(int row, int column) const;
    bool isBlank(int row, int column) const;
    int blankCount() const;
};

// The tiling of the pattern's drawing, with templateNameRoom on every side, over sheets of `paper`: the
// grid of the fewest sheets, the drawing's centre at the centre of the covered area.
Tiling tilingOf(const Pattern &pattern, Paper paper);

} // namespace export_
