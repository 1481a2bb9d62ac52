#pragma once

// The cut contour of each piece of a development as lines and arcs, the blank its allowances make of
// it, and the points a sheet fit is decided by.

#include "calc/development.h"
#include "pattern/allowance.h"

#include <vector>

namespace pattern {

// How closely the arcs of the curved edge follow its smooth curve, and how little the cut contour may
// bulge between the points that stand for it in a sheet fit, mm.
inline constexpr double contourArcTolerance = 0.01;
inline constexpr double contourPointSag = 0.01;

// The closed cut contour of a piece as edges for its allowances, from the contour's first point in its
// order: each segment of a straight run between two points of the rectangle an edge of the rectangular
// end, each one from the rectangle to a division point (the generator line at the seam, or the split
// line 0–1 of a piece) an edge of a joint; each curved run the arcs (fitArcs) of its smooth curve, the
// round end. The first joint edge met is the joint's first edge, the other its second; `swapJoint`
// swaps them (swapsJoint says for which pieces).
// Each corner of the rectangle between two edges of the rectangular end carries a relief notch.
std::vector<ContourEdge> contourEdges(const calc::Outline &piece, bool swapJoint);

// The closed contour as the blank without any allowance takes it: each edge's vertex and bulge.
std::vector<BulgeVertex> verticesOf(const std::vector<ContourEdge> &edges);

// Points of a closed contour of lines and arcs: every vertex, and along each arc points at equal steps,
// so many that the arc bulges less than `sag` beyond the chord between two.
std::vector<calc::Point> contourPoints(const std::vector<BulgeVertex> &closed, double sag);

// Whether piece `piece` (from 0) of `pieces` has its joint edges swapped, so that each joint has W1 on
// one side and W2 on the other: the pieces of the left half. Each piece's contour meets the joint at
// its end toward the seam first; two pieces of a half meet there with the one's first edge and the
// other's second, the two halves meet at 0 and at the seam with the same edge of each.
bool swapsJoint(std::size_t piece, std::size_t pieces);

// Whether any width is not 0.
bool anyAllowance(const AllowanceWidths &widths);

// The pattern with allowances: the development's pieces, each after the first moved along x so that
// its blank lies calc::pieceGap to the right of the one before's, each piece's extent that of its
// blank; their blanks; and what the blanks give: the overall size that of the blanks, the blank's area
// the sum of the blanks' extents, the development's area grown by the allowances' bands, the masses
// of both anew. Point 0 stays where it is.
struct BlankLayout
{
    std::vector<calc::Outline> pieces;
    std::vector<Blank> blanks;
    calc::OverallSize size;
    calc::Areas areas;
};

// The layout of the development's blanks with their allowances (blankWithAllowances, with its
// exceptions); the development is left as it is.
BlankLayout addAllowances(const calc::Development &development, const AllowanceWidths &widths);

} // namespace pattern
