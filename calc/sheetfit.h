#pragma once
// Whether a piece fits a sheet, and turned by how much: the piece is given by points of its cut
// contour (every corner, and the curved edge followed closely enough that its bulge between two points
// is below the play the shop allows); the sheet by its two sides.

#include "calc/geometry.h"

#include <vector>

namespace calc {

struct SheetFit
{
    bool fits = false;
    // The turn, in degrees counter-clockwise within (−90, 90], that brings the piece within the sheet
    // laid with `width` along x: 0 when it fits as it lies, then 90, else the turn nearest 0. 0 when it
    // does not fit.
    double angle = 0;
    // The piece's size along x and y turned by `angle`.
    double width = 0;
    double height = 0;
};

// Tries every turn: the piece fits at a turn where neither of its sizes exceeds the sheet's. The turns
// where it just fits are where one size equals the sheet's side, which two points of the convex hull
// decide; those turns and 0 and 90 are tried, nearest 0 first.
SheetFit sheetFit(const std::vector<Point> &points, double width, double height);

} // namespace calc
