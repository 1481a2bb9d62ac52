#pragma once

// The general construction of the transition: a 3-D model on the neutral layer and its development by
// triangulation, for a round end set off the rectangle's centre, any admitted number of divisions, the
// seam in the middle of either side or at a corner, and the pattern in one piece or in two halves. The
// model, the order the triangles are laid in and the names of the points are drawn and described in
// docs/geometry.md.
//
// What it keeps: point 0 at the origin exactly, the pattern above it; every edge of a piece at its true
// 3-D length; a pattern that does not overlap itself, whose area is that of the 3-D triangles; finite
// numbers only. For the window's case (round end centred, 16 divisions, seam in the middle of L2, one
// piece) the window's names, contour and fans exactly and its points to within the rounding of the
// window's own formula (calc/construction.h keeps that bit-exact path).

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
