#pragma once

// The development pictures share one structure: the development laid flat, symmetric about its
// Y axis, with the points of the development point set. Only the coordinates, the dimension lines
// and the places of the lettering differ between the two shapes.

#include "ui/pictures/linedrawing.h"

#include <array>

namespace pictures {

struct DevelopmentTables
{
    int axis; // x of the Y axis, about which the left half mirrors the right
    FramePoint origin;
    FramePoint a;
    FramePoint b;
    FramePoint c;
    std::array<FramePoint, 9> arc; // arc points 1 to 9
    FramePoint xArrowTip;
    FramePoint yArrowTip;
    DrawingTables details; // extension and dimension lines, lettering
};

// The outline A1-A-B-C-9, the arc from 9 through 1 to 19, 19-C1-B1-A1; the fans of generators from
// A to arc points 1 to 5 and from B to 5 to 9 with their mirror images; the X and Y axes and their
// arrowheads; then the details.
LineDrawing developmentDrawing(const DevelopmentTables &tables);

} // namespace pictures
