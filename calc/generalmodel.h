#pragma once

// The layer beneath calc/general.h: the 3-D model of the transition on the neutral layer, the lines of
// its triangulation, and one half of the pattern laid flat. calc/general.cpp names the points and
// makes the outlines, calc/formed.cpp draws the formed piece; nothing else needs this header.

#include "calc/development.h"
#include "calc/generalinput.h"
#include "calc/geometry.h"

#include <array>
#include <optional>
#include <vector>

namespace calc {

// The points of the rectangle: the corners by the quarter of the circle they fan to (0 from −y to +x,
// then counter-clockwise seen from above), then the middles of the sides facing −y, +x, +y and −x.
constexpr int cornerCount = 4;
constexpr int nodeCount = 8;

// The 3-D model. Division point k lies at the angle 2πk/N from the direction −y toward +x; its index
// may run below 0 or past N.
struct Model
{
    int N = 0;
    int quarter = 0; // N/4: the divisions of a quarter
    double H = 0, ex = 0, ey = 0, radius = 0;
    std::array<Point3, nodeCount> node {};
    int zeroNode = 0, seamNode = 0;
    int zeroIndex = 0; // the division point facing point 0
    bool exact = false; // each corner's fan laid as its developed cone rather than as chords
    bool pieces = false; // the halves cut apart along the line at point 0
    // Each half cut once more, into quarters, along the line at its middle division: the one facing the
    // middle of a side, from that middle (a seam in the middle of a side), or facing a corner, from the
    // corner (the corner seam).
    bool quarters = false;

    Point3 division(int k) const;
};

Model modelOf(const GeneralInput &input, const DimensionSet &corrected, double Dn);
// The model of an input as its development is laid from it: the sides corrected for their bent corners,
// the circle of the neutral layer.
Model modelOf(const GeneralInput &input);

// A line of the triangulation: from a point of the rectangle to a division point.
struct Generator
{
    int node = 0;
    int k = 0;
};

// The lines of one half in order from point 0 to the seam, walking counter-clockwise seen from above
// (step +1, the right half) or clockwise (−1). Each two neighbours share either their point of the
// rectangle (a corner's fan) or their division point (a side's triangle). A side's middle is among
// the points of the rectangle where the half is cut there: at point 0, at the seam, and for quarters
// at the half's middle division; there the side's triangle is two, on either side of the middle's line.
std::vector<Generator> halfChain(const Model &m, int step);

// The position in the chain of the line a half is cut into quarters along: at the half's middle
// division, the side's middle's line between the two corners' lines, or the corner's only line.
std::size_t quarterSplit(const Model &m, const std::vector<Generator> &chain);

// One half laid flat. Its points of the rectangle in order from point 0 to the seam, its division
// points by their place j = 0 … N/2 from the one facing 0, every line with its true length.
struct LaidHalf
{
    std::vector<Generator> chain;
    std::vector<double> chainLengths;
    std::vector<int> nodes; // in order from 0 to the seam
    std::array<Point, nodeCount> nodeAt {};
    std::vector<Point> divisionAt;
    std::vector<Edge> edges; // from/to: node for Side, j for Chord, chain position for Generator
    std::vector<std::optional<double>> bendAngles; // by chain position; none for a cut edge
    // With the exact development, the points of the developed round edge between division points j
    // and j + 1, from j on; else empty.
    std::vector<std::vector<Point>> between;
    double area = 0; // of the half's 3-D triangles
};

// The place j of division point k in a half: how many divisions it lies from the one facing 0.
int placeOf(const Model &m, int k);

// Lays one half. The right half starts from point 0 at the origin; the left half takes the division
// point facing 0 from the right one, so that the two halves share it exactly. A triangle that cannot
// be laid raises the calculation's arithmetic error.
LaidHalf layHalf(const Model &m, int step, const LaidHalf *right);

// The bend angles of the lines of both halves, by chain position: the line at 0 between the first
// faces of the two halves (a cut edge if the halves are pieces of their own), the seam's line a cut edge.
void addBendAngles(const Model &m, LaidHalf &right, LaidHalf &left);

// Whether the line at chain position i of a half is a cut edge of its piece: the seam's, the line at 0
// for pieces, the quarters' split line.
bool isCutLine(const Model &m, const LaidHalf &h, std::size_t i);

} // namespace calc
