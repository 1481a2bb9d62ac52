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

#include "calc/areas.h"
#include "calc/construction.h"
#include "calc/dimensions.h"
#include "calc/outline.h"

#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace calc {

enum class Seam { L2Middle, L1Middle, Corner };

// The key of each seam where the user types or reads one (fyr-razv's --seam and its JSON), in the
// order of the enumeration.
inline constexpr std::pair<std::string_view, Seam> seamKeys[]
    = { { "L2", Seam::L2Middle }, { "L1", Seam::L1Middle }, { "corner", Seam::Corner } };

struct GeneralInput
{
    DimensionSet dimensions; // admitted, as entered: L1 and L2 before the corner correction
    int divisions = 16; // N
    double offsetX = 0; // ex, mm: the round end's centre from the rectangle's centre along L2
    double offsetY = 0; // ey, mm: along L1, toward the L2 side of the middle-of-L2 seam
    Seam seam = Seam::L2Middle;
    int pieces = 1; // 1, or 2 halves split at point 0 along the line 0–1
};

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

// One edge of a piece, between two of its points, with the true 3-D length the flat pattern keeps.
struct GeneralEdge
{
    enum class Kind {
        Generator, // from a corner or a side's middle to a division point
        Side, // along the rectangle, between two corners or a corner and a side's middle
        Chord, // between two neighbouring division points
    };
    Kind kind = Kind::Generator;
    std::size_t from = 0;
    std::size_t to = 0;
    double trueLength = 0;
};

struct GeneralResult
{
    DimensionSet corrected; // L1 and L2 corner-corrected
    double neutralDiameter = 0;
    // One outline, or two halves: the right one (0, A, B, C, 1 …) first, the left one 20 mm to the right
    // of the first's extent. Each: the round edge as one Curved run through its division points, every
    // other cut edge Straight, the fans of its corners, the extent of its points.
    std::vector<Outline> pieces;
    std::vector<std::vector<GeneralEdge>> edges; // every edge of each piece, each once
    OverallSize size; // width and height of all the pieces as laid out
    // Blank: the sum of the pieces' extents; development: the sum of the true 3-D triangle areas.
    Areas areas;
};

// The construction of an input checkGeneral admits; N may also be any larger multiple of 8, as the
// reference of the accuracy tool is. A broken rule raises std::invalid_argument; a triangle that cannot
// be laid raises the calculation's arithmetic error, never a NaN.
GeneralResult buildGeneral(const GeneralInput &input);

} // namespace calc
