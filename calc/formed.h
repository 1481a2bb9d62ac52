#pragma once

// The formed transition as lines in space, for a picture of the piece that can be turned: the
// rectangular end below, the round end above, every line of the triangulation the piece is bent along,
// and the lines it is cut along (the seam, the splits between pieces). The lines come from the model the
// development is laid from, so the two cannot disagree: every line of the triangulation has the true
// length the pattern keeps for it.

#include "calc/generalinput.h"
#include "calc/geometry.h"

#include <vector>

namespace calc {

struct FormedLine
{
    enum class Kind {
        Rectangle, // a side of the rectangular end, corner to corner
        Circle, // a short straight piece of the round end
        Bend, // a line of the triangulation the piece is bent along
        Seam, // the line of the triangulation where the pattern's two ends meet
        Split, // a line of the triangulation where two pieces meet
    };
    Kind kind = Kind::Bend;
    // A line of the triangulation runs from its point of the rectangle to its division point.
    Point3 from;
    Point3 to;
};

// Each line of the formed piece once: the rectangle's four sides, the circle closed through every
// division point in enough straight pieces to look round, then the lines of the triangulation, each one
// line in space even where the pattern has it on two edges (the seam, a split).
struct FormedLines
{
    std::vector<FormedLine> lines;
};

// The formed piece of an input checkGeneral admits; any other raises std::invalid_argument.
FormedLines formedLines(const GeneralInput &input);

} // namespace calc
