#include "export/templatesheets.h"

#include "pattern/tiling.h"
#include "report/filetexts.h"

#include <algorithm>
#include <string>

namespace export_::pdftemplate {

namespace {

constexpr double markWidth = 0.2; // mm: crosses, tile frame, overlap lines
constexpr double crossArm = 4; // mm from the centre of a cross to each end, within half the overlap
constexpr double checkBarLength = 100; // mm
constexpr double checkBarThickness = 2; // mm
// The footer, mm from its top: the label's baseline leaves its 4.5 mm bold capitals clear of the tile
// above; the check bar's top leaves room for the bar's 1.5 mm ticks below the label.
constexpr double footerLabelBaseline = 6.5;
constexpr double footerBarTop = 11;

Box tileBox(const pattern::SheetGrid &grid)
{
    return { pattern::sheetMargin, pattern::sheetMargin, grid.tileWidth, grid.tileHeight };
}

void drawCross(PdfPage &page, calc::Point at)
{
    page.moveTo({ at.x - crossArm, at.y });
    page.lineTo({ at.x + crossArm, at.y });
    page.moveTo({ at.x, at.y - crossArm });
    page.lineTo({ at.x, at.y + crossArm });
}

// The tile's frame, where the margin is cut off; the lines inside it up to which a neighbour's sheet
// overlaps; the crosses in the middle of each overlap, which the neighbour prints at the same place.
void drawTileMarks(PdfPage &page, const pattern::SheetGrid &grid, int row, int column)
{
    const Box tile = tileBox(grid);
    const bool left = column > 0, right = column + 1 < grid.columns;
    const bool above = row > 0, below = row + 1 < grid.rows;
    page.save();
    page.setLineWidth(markWidth);
    page.setColour({ 0.45, 0.45, 0.45 });
    page.rectangle(tile.x, tile.y, tile.width, tile.height);
    page.stroke();

    page.setDash({ 1, 1 });
    const double x0 = tile.x, x1 = tile.x + tile.width, y0 = tile.y, y1 = tile.y + tile.height;
    const double o = pattern::sheetOverlap;
    if (left) {
        page.moveTo({ x0 + o, y0 });
        page.lineTo({ x0 + o, y1 });
    }
    if (right) {
        page.moveTo({ x1 - o, y0 });
        page.lineTo({ x1 - o, y1 });
    }
    if (above) {
        page.moveTo({ x0, y0 + o });
        page.lineTo({ x1, y0 + o });
    }
    if (below) {
        page.moveTo({ x0, y1 - o });
        page.lineTo({ x1, y1 - o });
    }
    page.stroke();

    page.setDash({});
    page.setColour({ 0, 0, 0 });
    const double h = o / 2;
    if (left || above)
        drawCross(page, { x0 + h, y0 + h });
    if (right || above)
        drawCross(page, { x1 - h, y0 + h });
    if (left || below)
        drawCross(page, { x0 + h, y1 - h });
    if (right || below)
        drawCross(page, { x1 - h, y1 - h });
    page.stroke();
    page.restore();
}

} // namespace

void drawFooter(PdfPage &page, const pattern::Pattern &pattern, const pattern::SheetGrid &grid,
    const std::string &label, const std::string &detail)
{
    const double top = grid.sheetHeight - pattern::sheetMargin - pattern::footerHeight;
    const double left = pattern::sheetMargin, right = grid.sheetWidth - pattern::sheetMargin;
    page.save();
    page.setColour({ 0, 0, 0 });

    const double labelBaseline = top + footerLabelBaseline;
    showText(page, { left, labelBaseline }, label, 4.5, Anchor::Start, FontFace::Bold);
    double end = left + textWidth(label, 4.5, FontFace::Bold);
    if (!detail.empty()) {
        showText(page, { end + 4, labelBaseline }, detail, 3.5);
        end += 4 + textWidth(detail, 3.5);
    }

    // Filled, not stroked, so that the bar is exactly as long as it says.
    const double barTop = top + footerBarTop;
    page.rectangle(left, barTop, checkBarLength, checkBarThickness);
    for (int mm = 0; mm <= 100; mm += 10) {
        const double tick = 0.25;
        const double x = std::min(left + mm, left + checkBarLength - tick);
        page.rectangle(x, barTop - 1.5, tick, 1.5);
    }
    page.fill();
    const std::string check = report::scaleCheckText();
    showText(page, { left + checkBarLength + 4, barTop + checkBarThickness }, check, 3.5);
    const double checkEnd = left + checkBarLength + 4 + textWidth(check, 3.5);

    // The title beside them wherever the sheet leaves room for it.
    const std::vector<std::string> title = pattern::titleLines(pattern);
    const double baselines[] = { labelBaseline, barTop + checkBarThickness };
    const double ends[] = { end, checkEnd };
    for (std::size_t i = 0; i < std::min<std::size_t>(title.size(), 2); ++i)
        if (ends[i] + 6 + textWidth(title[i], 3) <= right)
            showText(page, { right, baselines[i] }, title[i], 3, Anchor::End);
    page.restore();
}

void drawTileSheet(PdfPage &page, const pattern::Pattern &pattern, const std::vector<PieceStrokes> &strokes,
    const pattern::Tiling &tiling, int row, int column, int number)
{
    const pattern::SheetGrid &grid = tiling.grid;
    const Box tile = tileBox(grid);
    const Placement place { 1, tiling.tileLeft(column) - tile.x, tiling.tileTop(row) + tile.y };
    page.save();
    page.rectangle(tile.x, tile.y, tile.width, tile.height);
    page.clip();
    drawPattern(page, strokes, place, tileNameSize, tile, cullBox(tiling, row, column));
    page.restore();
    drawTileMarks(page, grid, row, column);
    const std::int64_t sheet = grid.sheetIndex(row, column) + 1;
    drawFooter(page, pattern, grid,
        report::sheetLabel(row + 1, sheet, grid.sheets()) + ", " + report::pageNote(number),
        report::columnLabel(column + 1, grid.columns));
}

// The grid over the scaled pattern: each cell bounded by the middles of its overlaps, with its number
// where the number fits the cell, grey for a sheet left out. A cell too small for its number is
// filled grey instead, so that the sheets left out show at any scale.
void drawGrid(PdfPage &page, const pattern::Tiling &tiling, const Placement &place)
{
    const pattern::SheetGrid &grid = tiling.grid;
    const double step = grid.tileWidth - pattern::sheetOverlap,
                 rise = grid.tileHeight - pattern::sheetOverlap;
    const auto edgeX = [&](int c) {
        return c == 0           ? tiling.left
            : c == grid.columns ? tiling.left + grid.coveredWidth()
                                : tiling.left + c * step + pattern::sheetOverlap / 2;
    };
    const auto edgeY = [&](int r) {
        return r == 0        ? tiling.top
            : r == grid.rows ? tiling.top - grid.coveredHeight()
                             : tiling.top - r * rise - pattern::sheetOverlap / 2;
    };
    page.save();
    const double size = std::clamp(0.3 * std::min(step, rise) * place.scale, 1.5, 12.0);
    const bool numbered
        = textWidth(std::to_string(grid.sheets()), size, FontFace::Bold) <= step * place.scale;
    if (!numbered) {
        // Each run of blank cells along a row as one rectangle: a grid of many sheets has few runs.
        page.setColour({ 0.85, 0.85, 0.85 });
        const auto fill = [&](int row, int first, int end) {
            if (first >= end)
                return;
            const calc::Point a = place({ edgeX(first), edgeY(row) }),
                              b = place({ edgeX(end), edgeY(row + 1) });
            page.rectangle(a.x, a.y, b.x - a.x, b.y - a.y);
        };
        auto next = tiling.printed.begin();
        for (int r = 0; r < grid.rows; ++r) {
            int column = 0;
            for (; next != tiling.printed.end() && *next < grid.sheetIndex(r + 1, 0); ++next) {
                const int printed = int(*next - grid.sheetIndex(r, 0));
                fill(r, column, printed);
                column = printed + 1;
            }
            fill(r, column, grid.columns);
        }
        page.fill();
    }
    page.setColour({ 0.8, 0, 0, 0.75 });
    // Thinner where the cells are small, so that they stay apart; cells under a millimetre show by
    // their grey alone, within the grid's frame.
    const double cell = std::min(step, rise) * place.scale;
    const bool lined = cell >= 1;
    page.setLineWidth(std::min(markWidth, 0.2 * cell));
    for (int c = 0; c <= grid.columns; c += lined ? 1 : grid.columns) {
        const calc::Point a = place({ edgeX(c), edgeY(0) }), b = place({ edgeX(c), edgeY(grid.rows) });
        page.moveTo(a);
        page.lineTo(b);
    }
    for (int r = 0; r <= grid.rows; r += lined ? 1 : grid.rows) {
        const calc::Point a = place({ edgeX(0), edgeY(r) }), b = place({ edgeX(grid.columns), edgeY(r) });
        page.moveTo(a);
        page.lineTo(b);
    }
    page.stroke();
    for (int r = 0; r < grid.rows && numbered; ++r)
        for (int c = 0; c < grid.columns; ++c) {
            if (tiling.isBlank(r, c))
                page.setColour({ 0.7, 0.7, 0.7 });
            else
                page.setColour({ 0.8, 0, 0, 0.75 });
            const calc::Point centre
                = place({ (edgeX(c) + edgeX(c + 1)) / 2, (edgeY(r) + edgeY(r + 1)) / 2 });
            showText(page, { centre.x, centre.y + size / 2.8 }, std::to_string(grid.sheetIndex(r, c) + 1),
                size, Anchor::Middle, FontFace::Bold);
        }
    page.restore();
}

} // namespace export_::pdftemplate
