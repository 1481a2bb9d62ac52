#include "export/bendtable.h"

#include "report/general.h"
#include "report/resulttexts.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace export_ {

namespace {

constexpr double rowStep = 1.3; // font sizes from one baseline to the next
constexpr double cellGap = 0.8; // font sizes between the cells of a row
constexpr double columnGap = 2.5; // font sizes between columns

void show(PdfPage &page, double x, double y, const std::string &text, double size,
    FontFace face = FontFace::Regular)
{
    page.text({ x, y }, text, size, face);
}

double columnWidth(const BendTableLayout &layout)
{
    return layout.cellWidths[0] + layout.cellWidths[1] + layout.cellWidths[2]
        + 2 * cellGap * layout.fontSize;
}

} // namespace

BendTableLayout bendTableLayout(const std::vector<report::BendRow> &rows, double width, double height)
{
    const auto heads = report::bendTableColumns();
    constexpr double largest = 2.5, smallest = 1.2; // mm, font sizes
    BendTableLayout layout;
    for (double size = largest;; size = std::max(smallest, size * 0.9)) {
        layout = {};
        layout.fontSize = size;
        for (int c = 0; c < 3; ++c)
            layout.cellWidths[c] = textWidth(heads[std::size_t(c)], size);
        for (const report::BendRow &row : rows) {
            if (row.heading)
                continue;
            const std::string *cells[] = { &row.line, &row.length, &row.angle };
            for (int c = 0; c < 3; ++c)
                layout.cellWidths[c] = std::max(layout.cellWidths[c], textWidth(*cells[c], size));
        }
        const double step = rowStep * size;
        // The table's heading and each column's heads take a row each.
        layout.rowsPerColumn = std::max<std::size_t>(1, std::size_t(std::floor(height / step)) - 2);
        layout.columns
            = std::max<std::size_t>(1, (rows.size() + layout.rowsPerColumn - 1) / layout.rowsPerColumn);
        const double columns = double(layout.columns);
        layout.width = std::max(columns * columnWidth(layout) + (columns - 1) * columnGap * size,
            textWidth(report::bendTableHeading(), size, FontFace::Bold));
        const std::size_t used = std::min(rows.size(), layout.rowsPerColumn);
        layout.height = double(used + 2) * step;
        if (layout.width <= width || size == smallest)
            return layout;
    }
}

void drawBendTable(PdfPage &page, const std::vector<report::BendRow> &rows, const BendTableLayout &layout,
    double x, double top)
{
    const double size = layout.fontSize, step = rowStep * size;
    const auto heads = report::bendTableColumns();
    page.save();
    page.setColour({ 0, 0, 0 });
    show(page, x, top + step, report::bendTableHeading(), size, FontFace::Bold);
    const double w0 = layout.cellWidths[0], w1 = layout.cellWidths[1], w2 = layout.cellWidths[2];
    const double gap = cellGap * size;
    // Each cell by its left edge: the line's name from the column's left, the numbers to their right.
    const auto cells = [&](double left, double baseline, const std::string &a, const std::string &b,
                           const std::string &c) {
        show(page, left, baseline, a, size);
        show(page, left + w0 + gap + w1 - textWidth(b, size), baseline, b, size);
        show(page, left + w0 + 2 * gap + w1 + w2 - textWidth(c, size), baseline, c, size);
    };
    for (std::size_t column = 0; column < layout.columns; ++column) {
        const double left = x + double(column) * (columnWidth(layout) + columnGap * size);
        cells(left, top + 2 * step, heads[0], heads[1], heads[2]);
        for (std::size_t k = 0; k < layout.rowsPerColumn; ++k) {
            const std::size_t i = column * layout.rowsPerColumn + k;
            if (i >= rows.size())
                break;
            const double baseline = top + double(k + 3) * step;
            if (rows[i].heading)
                show(page, left, baseline, rows[i].line, size, FontFace::Bold);
            else
                cells(left, baseline, rows[i].line, rows[i].length, rows[i].angle);
        }
    }
    page.restore();
}

} // namespace export_
