#include "pattern/tiling.h"

#include "pattern/drawing.h"
#include "pattern/path.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace pattern {

double Tiling::tileLeft(int column) const
{
    return left + column * (grid.tileWidth - sheetOverlap);
}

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
    return !std::binary_search(printed.begin(), printed.end(), grid.sheetIndex(row, column));
}

namespace {

// Marks the tiles a line of the pattern passes through, following the curves within 0.05 mm: a segment
// marks, in each column of tiles it passes through, the rows that its part there spans.
class TileMarker final : public PathSink
{
public:
    TileMarker(const Tiling &tiling, std::vector<std::int64_t> &printed)
        : m_tiling(tiling)
        , m_printed(printed)
    { }
    void moveTo(Point p) override { m_start = m_at = p; }
    void lineTo(Point p) override
    {
        mark(m_at, p);
        m_at = p;
    }
    void curveTo(const Bezier &s) override
    {
        const std::vector<Point> line = flatten({ s }, 0.05);
        for (std::size_t i = 1; i < line.size(); ++i)
            mark(line[i - 1], line[i]);
        m_at = s.p3;
    }
    void close() override { lineTo(m_start); }

private:
    // The tiles whose span along one axis meets [low, high]: tile k spans [origin + k · pitch, origin +
    // k · pitch + size].
    static std::pair<int, int> range(
        double low, double high, double origin, double pitch, double size, int count)
    {
        if (!std::isfinite(low) || !std::isfinite(high))
            return { 0, -1 };
        const double first = std::ceil((low - origin - size) / pitch),
                     last = std::floor((high - origin) / pitch);
        return { int(std::clamp(first, 0.0, double(count))),
            int(std::clamp(last, -1.0, double(count - 1))) };
    }

    void mark(Point a, Point b)
    {
        const SheetGrid &grid = m_tiling.grid;
        const double step = grid.tileWidth - sheetOverlap, rise = grid.tileHeight - sheetOverlap;
        const auto [firstColumn, lastColumn] = range(
            std::min(a.x, b.x), std::max(a.x, b.x), m_tiling.left, step, grid.tileWidth, grid.columns);
        for (int column = firstColumn; column <= lastColumn; ++column) {
            // The part of the segment within the column's span.
            const double left = m_tiling.tileLeft(column), right = left + grid.tileWidth;
            double enter = 0, leave = 1;
            if (b.x != a.x) {
                const double t0 = (left - a.x) / (b.x - a.x), t1 = (right - a.x) / (b.x - a.x);
                enter = std::max(0.0, std::min(t0, t1));
                leave = std::min(1.0, std::max(t0, t1));
                if (enter > leave)
                    continue;
            }
            const double y0 = a.y + enter * (b.y - a.y), y1 = a.y + leave * (b.y - a.y);
            // Rows run downwards: row k spans [top − k · rise − tileHeight, top − k · rise].
            const auto [firstRow, lastRow] = range(
                -std::max(y0, y1), -std::min(y0, y1), -m_tiling.top, rise, grid.tileHeight, grid.rows);
            for (int row = firstRow; row <= lastRow; ++row)
                markTile(grid.sheetIndex(row, column));
        }
    }

    // The lines of a pattern are drawn in short steps that mostly stay in the tile of the step before:
    // a tile marked again at once is not kept twice.
    void markTile(std::int64_t index)
    {
        if (m_printed.empty() || m_printed.back() != index)
            m_printed.push_back(index);
    }

    const Tiling &m_tiling;
    std::vector<std::int64_t> &m_printed;
    Point m_start, m_at;
};

// The tiles that some line of the pattern crosses, as linesCross tells them, found by following each
// line once: testing every tile against the whole pattern would take as long as drawing it on every
// sheet.
std::vector<std::int64_t> printedTiles(const Pattern &pattern, const Tiling &tiling)
{
    std::vector<std::int64_t> printed;
    TileMarker marker(tiling, printed);
    for (std::size_t p = 0; p < pattern.pieces.size(); ++p) {
        walkCut(pattern, p, marker);
        walkFans(pattern.pieces[p], marker);
        if (p < pattern.blanks.size())
            walkFolds(pattern.blanks[p], marker);
    }
    std::sort(printed.begin(), printed.end());
    printed.erase(std::unique(printed.begin(), printed.end()), printed.end());
    return printed;
}

} // namespace

Tiling tilingOf(const Pattern &pattern, Paper paper)
{
    const calc::Extent drawing = drawingBounds(pattern, templateNameRoom);
    Tiling tiling { sheetGrid(drawing.width(), drawing.height(), paper), 0, 0, {} };
    tiling.left = (drawing.left + drawing.right - tiling.grid.coveredWidth()) / 2;
    tiling.top = (drawing.bottom + drawing.top + tiling.grid.coveredHeight()) / 2;
    tiling.printed = printedTiles(pattern, tiling);
    return tiling;
}

std::int64_t leastTilesPrinted(const Pattern &pattern, Paper paper)
{
    // The columns whose span meets the contour's span along x cover that span, and so are at least as
    // many as tilesAlong tells; each holds a tile the contour crosses. Likewise the rows.
    const auto least = [&](bool landscape) {
        const SheetGrid sheet = sheetLayout(paper, landscape);
        int tiles = 1;
        for (const calc::Outline &piece : pattern.pieces) {
            if (piece.points.empty())
                continue;
            const calc::NamedPoint &first = piece.points.front();
            calc::Extent span { first.x, first.y, first.x, first.y };
            for (const calc::NamedPoint &p : piece.points)
                span.include(p.x, p.y);
            tiles = std::max({ tiles, tilesAlong(span.width(), sheet.tileWidth),
                tilesAlong(span.height(), sheet.tileHeight) });
        }
        return tiles;
    };
    return std::min(least(false), least(true));
}

} // namespace pattern
