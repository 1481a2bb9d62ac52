#pragma once

// The text of a development by the general construction, as fyr-razv prints it: the construction's
// choices, the overall size, the true lengths of every edge of each piece, the areas and masses.

#include "calc/general.h"

#include <string>
#include <vector>

namespace report {

// The whole text, its lines separated by a carriage return as the reference text's, none after the
// last:
//   "Развертка: деление на 24, шов в середине L2, смещение X 40.00 мм, Y -25.00 мм, частей: 2"
//   "габариты B1 x B2 = 1028.13 x 460.46 мм"
//   "Часть 1:"                                   (only for a pattern of pieces, before each)
//   "образующие: 0-1= 327.28; A-1= 341.43; …"    (then the sides and the chords, the same way)
//   the piece's table of bend lines (bendTable)
//   the six lines of areas and masses of the reference text.
std::string generalReport(const calc::GeneralInput &input, const calc::Development &result);

// The true lengths of the edges of one kind of a piece, in the order of `edges`, by the names of their
// points: "A-1= 355.74; A-2= 336.99; …"; empty where the piece has none of that kind.
std::string edgeLengths(
    const calc::Outline &piece, const std::vector<calc::GeneralEdge> &edges, calc::GeneralEdge::Kind kind);

// The table of a piece's generator lines in the order of its edges: heading, then each line's true
// length and bend angle (or that it is a cut edge), each row ended by a carriage return.
std::string bendTable(const calc::Outline &piece);

// The same table as rows of cells: the line by the names of its ends, "A-1", with bendLengthCell's and
// bendAngleCell's texts. A row that heads a piece where there are several holds its heading in `line`
// and no other cell.
struct BendRow
{
    std::string line, length, angle;
    bool heading = false;
};
std::vector<BendRow> bendRows(const calc::Outline &piece);

} // namespace report
