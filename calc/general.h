#pragma once

// The general construction of the transition: a 3-D model on the neutral layer and its development by
// triangulation, for a round end set off the rectangle's centre, any admitted number of divisions, the
// seam in the middle of either side or at a corner, and the pattern in one piece, in two halves or in
// four quarters. The
// model, the order the triangles are laid in and the names of the points are drawn and described in
// docs/geometry.md.
//
// What it keeps: point 0 at the origin exactly, the pattern above it; every edge of a piece at its true
// 3-D length; a pattern that does not overlap itself, whose area is that of the 3-D triangles; finite
// numbers only. For the window's case (round end centred, 16 divisions, seam in the middle of L2, one
// piece) the window's names, contour and fans exactly and its points to within the rounding of the
// window's own formula (calc/construction.h keeps that bit-exact path).

#include "calc/development.h"
#include "calc/generalinput.h"

#include <optional>

namespace calc {

// Why a general construction cannot be made; report::generalRejectionText says it to the user.
enum class GeneralRejection {
    DivisionsOutOfRange, // N below 8 or above 96
    DivisionsNotMultipleOfFour,
    CornerSeamDivisions, // the corner seam needs a division point facing the corner: N a multiple of 8
    PiecesOutOfRange, // none of 1, 2 and 4
    OffsetAlongL2, // |ex| puts the circle beyond an L1 side: |ex| > (L2 − Dn)/2, sides corrected
    OffsetAlongL1, // |ey| puts the circle beyond an L2 side: |ey| > (L1 − Dn)/2, sides corrected
};

// The first rule the input breaks, in the order of the enumeration; none for a constructible input. A
// circle touching a side is admitted. An offset that is not a number is beyond every side.
std::optional<GeneralRejection> checkGeneral(const GeneralInput &input);

// The edge of a development under the name the report's texts know it by.
using GeneralEdge = Edge;

// The construction of an input checkGeneral admits; N may also be any larger multiple of 8, as the
// reference of the accuracy tool is. A broken rule raises std::invalid_argument; a triangle that cannot
// be laid raises the calculation's arithmetic error, never a NaN.
//
// One piece, two halves or four quarters: the right half (0, A, B, C, 1 …) first, then the left one;
// in quarters each half's from point 0 first, then the one on to the seam. Each next piece 20 mm to the
// right of the extent of the one before. Each: the round edge as one Curved run through its division
// points, every other cut edge Straight, every edge once, the fans of its corners, the extent of its
// points. The blank's
// area is the sum of the pieces' extents; the development's the sum of the true 3-D triangle areas.
Development buildGeneral(const GeneralInput &input);

} // namespace calc
