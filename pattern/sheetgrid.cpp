#include "pattern/sheetgrid.h"

#include <algorithm>
#include <cmath>

namespace pattern {

PaperSize paperSize(Paper paper)
{
    switch (paper) {
    case Paper::A4:
        return { 210, 297 };
    case Paper::A3:
        return { 297, 420 };
    case Paper::A2:
        return { 420, 594 };
    case Paper::A1:
        return { 594, 841 };
    case Paper::A0:
        return { 841, 1189 };
    case Paper::Letter:
        return { 215.9, 279.4 };
    }
    return { 210, 297 };
}

SheetGrid sheetLayout(Paper paper, bool landscape)
{
    const PaperSize upright = paperSize(paper);
    SheetGrid grid;
    grid.landscape = landscape;
    grid.sheetWidth = landscape ? upright.height : upright.width;
    grid.sheetHeight = landscape ? upright.width : upright.height;
    grid.tileWidth = grid.sheetWidth - 2 * sheetMargin;
    grid.tileHeight = grid.sheetHeight - 2 * sheetMargin - footerHeight;
    return grid;
}

int tilesAlong(double length, double tile)
{
    // n tiles cover n · (tile − overlap) + overlap.
    constexpr double slack = 1e-6;
    const double needed = std::ceil((length - sheetOverlap - slack) / (tile - sheetOverlap));
    if (std::isnan(needed))
        return maxTilesAlong;
    return int(std::clamp(needed, 1.0, double(maxTilesAlong)));
}

SheetGrid sheetGrid(double width, double height, Paper paper)
{
    const auto fitted = [&](bool landscape) {
        SheetGrid grid = sheetLayout(paper, landscape);
        grid.columns = tilesAlong(width, grid.tileWidth);
        grid.rows = tilesAlong(height, grid.tileHeight);
        return grid;
    };
    const SheetGrid portrait = fitted(false);
    const SheetGrid landscape = fitted(true);
    return landscape.sheets() < portrait.sheets() ? landscape : portrait;
}

} // namespace pattern
