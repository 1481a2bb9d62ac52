#pragma once

// The general construction of the transition: a 3-D model on the neutral layer and its development by
// triangulation, for a round end set off the rectangle's centre, any admitted number of divisions, the
// seam in the middle of either side or at a corner, and the pattern in one piece or in two halves. The
// window keeps its own construction (calc/construction.h); for its case this one gives the same
// pattern.
//
// The model. In plan x runs along the L2 sides and y along the L1 sides from the rectangle's centre,
// z upward. The rectangle, its sides corrected for the bent corners exactly as the window corrects
// them, lies in z = 0 with the corners (±L2/2, ±L1/2). The neutral-layer circle, of diameter
// Dn = DiamNeitr(Dv, S), lies in z = H with its centre at (ex, ey). The seam lies in the middle of the
// side y = +L1/2 (L2Middle, the window's), of the side x = +L2/2 (L1Middle), or at the corner
// (+L2/2, +L1/2) (Corner); point 0, opposite the seam, in the middle of the far side or at the far corner.
// The circle is divided into N equal parts starting from the seam's direction, so that a division point
// faces the seam, point 0 and the middle of every side. Each corner fans to the division points of its
// quarter, the 90° between the points facing its two sides; each side to the point facing it, which is
// where the plane through the side touches the circle whatever the offset.
//
// The development, seen from outside with the rectangle's edge below. The triangles are laid flat one
// after another, each new point at its two true 3-D distances from the ends of the line before it,
// always on the same side. Both halves are laid from the line at point 0 toward the seam: the same
// pattern as laid from the seam, with point 0 exactly in place. Point 0 lies at the origin, the pattern
// above it: for a seam in a side's middle the side through 0 runs along +x, for the corner seam the
// line from corner 0 to the division point facing it runs along +y.
//
// Names. From 0 to the right (+x) the corners met are A, then B, and the seam's end is C (for the
// corner seam, A and the seam corner C only); the division points are 1 (facing 0) to N/2 + 1 (at the
// seam). The left half names its corners A1, B1, C1 and its division points "1" followed by the number
// of the right half's point in the mirrored place, written with as many digits as the largest: 12 … 19
// for N = 16, as the window has them, 102 … 149 for N = 96. Concentric, N = 16, seam in the middle of
// L2, one piece: exactly the window's names, points, contour and fans.

#include "calc/development.h"
#include "calc/generalinput.h"

#include <optional>

namespace calc {

// Why a general construction cannot be made; report::generalRejectionText says it to the user.
enum class GeneralRejection {
    DivisionsOutOfRange, // N below 8 or above 96
    DivisionsNotMultipleOfFour,
    CornerSeamDivisions, // the corner seam needs a division point facing the corner: N a multiple of 8
    PiecesOutOfRange, // neither 1 nor 2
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
// One piece, or two halves: the right one (0, A, B, C, 1 …) first, the left one 20 mm to the right of
// the first's extent. Each: the round edge as one Curved run through its division points, every other
// cut edge Straight, every edge once, the fans of its corners, the extent of its points. The blank's
// area is the sum of the pieces' extents; the development's the sum of the true 3-D triangle areas.
Development buildGeneral(const GeneralInput &input);

} // namespace calc
