/*
 * Lays a grid of overlapping sheets over a pattern's drawing and marks the tiles that no line
 * crosses. tilingOf fixes the grid and its top left corner first, because the blank test asks tile
 * for positions derived from them.
 */
#include "export/tiling.h"

#include "export/drawing.h"

#include <algorithm>

namespace export_ {

double Tiling::tileLeft(int column) const
{
    return left + column * (grid.tileWidth - sheetOverlap);
}

// Rows run downwards while the pattern's y runs up, hence the subtraction.
double Tiling::tileTop(int row) const
{
    return top - row * (grid.tileHeight - sheetOverlap);
}

calc::Extent Tiling::tile(int row, int column) const
{
    const double x = tileLeft(column), y = tileTop(row);
    return { x, y - grid.tileHeight, x + grid.tileWidth, y };
}

bool Tiling::isBlank(int row, int column) const
{
    return blank[std::size_t(row * grid.columns + column)];
}

int Tiling::blankCount() const
{
    return int(std::count(blank.begin(), blank.end(), true));
}

Tiling tilingOf(const Pattern &pattern, Paper paper)
{
    const calc::Extent drawing = drawingBounds(pattern, templateNameRoom);
    Tiling tiling { sheetGrid(drawing.width(), drawing.height(), paper), 0, 0, {} };
    // Centres the covered area: a drawing from 0 to 300 under 380 mm of tiles starts at -40,
    // leaving 40 mm each side.
    tiling.left = (drawing.left + drawing.right - tiling.grid.coveredWidth()) / 2;
    tiling.top = (drawing.bottom + drawing.top + tiling.grid.coveredHeight()) / 2;
    for (int row = 0; row < tiling.grid.rows; ++row)
        for (int column = 0; column < tiling.grid.columns; ++column)
            tiling.blank.push_back(!linesCross(pattern, tiling.tile(row, column)));
    return tiling;
}

} // namespace export_
