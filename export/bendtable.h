#pragma once

// The bend table on the first sheet of the printed template: each generator line's name, true length
// and bend angle, piece by piece, in as many columns as the sheet's room takes, in the smallest text
// still worth printing where the lines are many (96 divisions give a hundred rows).

#include "export/pdfwriter.h"
#include "report/general.h"

#include <string>
#include <vector>

namespace export_ {

// The table's size at capitals `size` mm high in at most `height` mm: columns side by side, each
// headed by the column heads, the table's heading above them all.
struct BendTableLayout
{
    double fontSize = 0; // mm, the font's size
    std::size_t rowsPerColumn = 0;
    std::size_t columns = 0;
    double cellWidths[3] = {}; // mm
    double width = 0; // mm, all columns with the gaps between them
    double height = 0; // mm
};

// The largest layout, its font from 2.5 mm down to 1.2 mm, that fits `width` × `height`; at 1.2 mm
// it may be wider than `width`.
BendTableLayout bendTableLayout(const std::vector<report::BendRow> &rows, double width, double height);

// Draws the table with its top left corner at (x, top), mm on the sheet, y down.
void drawBendTable(PdfPage &page, const std::vector<report::BendRow> &rows, const BendTableLayout &layout,
    double x, double top);

} // namespace export_
