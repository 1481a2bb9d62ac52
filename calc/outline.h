#pragma once

// The window's construction as a development outline (calc/development.h): the point set of
// calc/construction.h, both halves, in the order every file draws them.

#include "calc/construction.h"
#include "calc/development.h"

namespace calc {

// The development of the window's construction, both halves, point 0 at the origin: the curved edge
// from arc point 1 to 9, the straight edges from 9 by C, B, A, 0, A1, B1 and C1 to 19, the curved
// edge back from 19 by 18 … 12 to 1; the fans of B (9 … 5), A (5 … 1), A1 (1, 12 … 15) and B1
// (15 … 19). The extent is that of the overall size: ±B1/2 wide, from the bottom edge up B2.
Outline developmentOutline(const PointSet &points);

// The same with every edge and its true length, as the general construction lists them for the
// window's case; L1 is the corrected smaller side, the true length of A–B.
Outline developmentOutline(const PointSet &points, double L1);

} // namespace calc
