#pragma once

// The sheet beside the pattern's picture: each piece on a sheet of its own, turned as the sheet fit
// turns it (calc::sheetFit) and laid in the sheet's lower left corner, or the sheet crossed out in red
// where the piece fits at no turn.

#include "calc/sheetfit.h"
#include "pattern/pattern.h"

#include <QPainterPath>
#include <QRectF>

#include <cstddef>
#include <vector>

class QPainter;

namespace pictures {

// A sheet, mm, its width along x, and each piece's fit on it, in the order of the pieces.
struct SheetPlan
{
    double width = 0;
    double height = 0;
    std::vector<calc::SheetFit> fits;
};

// The cut contour of the piece (its blank's, where the pattern has blanks) as a painter path, mm, y up.
QPainterPath cutPath(const pattern::Pattern &pattern, std::size_t piece);

// The piece's cut contour turned counter-clockwise by the fit's angle and moved so that the corner of
// its bounds lies on the sheet's, mm, y up: its bounds are the fit's width and height.
QPainterPath placedPiece(const pattern::Pattern &pattern, std::size_t piece, const calc::SheetFit &fit);

// Paints the sheets into `area` under the sheet's title, one for each piece, captioned by the piece's
// mark.
void paintSheetPlan(
    QPainter &painter, const pattern::Pattern &pattern, const SheetPlan &plan, const QRectF &area);

} // namespace pictures
