#pragma once

// What the general construction is asked to make, and which of its inputs are the window's case.

#include "calc/dimensions.h"

#include <string_view>
#include <utility>

namespace calc {

enum class Seam { L2Middle, L1Middle, Corner };

// The key of each seam where the user types or reads one (fyr-razv's --seam and its JSON), in the
// order of the enumeration.
inline constexpr std::pair<std::string_view, Seam> seamKeys[]
    = { { "L2", Seam::L2Middle }, { "L1", Seam::L1Middle }, { "corner", Seam::Corner } };

// The divisions N of the round end the construction takes: a multiple of 4 in this range (of 8 with
// the seam at a corner).
inline constexpr int fewestDivisions = 8;
inline constexpr int mostDivisions = 96;

struct GeneralInput
{
    DimensionSet dimensions; // admitted, as entered: L1 and L2 before the corner correction
    int divisions = 16; // N
    double offsetX = 0; // ex, mm: the round end's centre from the rectangle's centre along L2
    double offsetY = 0; // ey, mm: along L1, toward the L2 side of the middle-of-L2 seam
    Seam seam = Seam::L2Middle;
    int pieces = 1; // 1; 2 halves split at point 0 along the line 0–1; 4 quarters, see calc/general.h
    bool exact = false; // each corner's fan developed exactly as its oblique cone, not as chords
};

// Whether the input asks for just what the window's construction makes: concentric, 16 divisions, the
// seam in the middle of L2, one piece. An offset that is not a number is not concentric.
bool isWindowCase(const GeneralInput &input);

} // namespace calc
