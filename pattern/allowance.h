#pragma once

// The blank of one piece: the pattern's contour widened by the allowances a shop cuts with it, a lap or
// lock on each edge of a joint, a band for a flange, slip joint or bead on either end. Every allowance is
// exactly its width from the pattern's own edge: a straight edge's is the parallel line, an arc's the
// concentric arc. The pattern's edges that carry an allowance become fold lines; an edge without one
// stays the cut edge.

#include "calc/geometry.h"
#include "pattern/biarc.h"

#include <vector>

namespace pattern {

enum class EdgeRole {
    SeamFirst, // the first edge of a joint (a seam or a split between pieces): a lock seam's wide edge
    SeamSecond, // the edge it joins
    RoundEnd,
    RectangularEnd,
};

// The width of each role's allowance, mm; 0 for none.
struct AllowanceWidths
{
    double seamFirst = 0;
    double seamSecond = 0;
    double roundEnd = 0;
    double rectangularEnd = 0;
};

// The width of the allowance an edge of the role carries.
double widthOf(EdgeRole role, const AllowanceWidths &widths);

// One edge of a piece's closed contour: it leaves start.at along the arc of start.bulge (0 for a
// straight edge) for the next edge's start, the last edge for the first's.
struct ContourEdge
{
    BulgeVertex start;
    EdgeRole role = EdgeRole::RectangularEnd;
    // start.at is a corner of the rectangular end where two flanges fold apart: it gets a relief notch.
    bool reliefNotch = false;
};

// A fold line: an edge of the pattern that carries an allowance.
struct FoldLine
{
    calc::Point from;
    calc::Point to;
    double bulge = 0;
};

struct Blank
{
    // The cut contour, closed: each vertex's bulge leads to the next, the last vertex's back to the
    // first; in the pattern's own sense of turning.
    std::vector<BulgeVertex> cut;
    std::vector<FoldLine> folds; // in the contour's order
};

// The cut contour of a piece with its allowances, and its fold lines. Each allowance runs at exactly its
// width outside its edge. Where two allowances meet, their outer edges are joined where they cross (see
// the source for when that is not sensible and what is cut instead). At a corner marked for relief, with
// an allowance on both sides, the wedge between the two edges' normals at the corner is cut away down to
// the corner, so that each flange folds on its own line and none folds into another's material.
// Raises std::invalid_argument for a contour of fewer than two edges, of no area, or a width that is
// negative or not a number; std::domain_error when an allowance does not fit: wider than the radius of a
// hollow arc, so wide that it swallows a short edge beside a hollow corner or the cut crosses itself, or
// a notch where the bands overlap by a quarter turn or more.
Blank blankWithAllowances(const std::vector<ContourEdge> &contour, const AllowanceWidths &widths);

// The area a closed contour of lines and arcs encloses, mm²: the shoelace of its vertices and each arc's
// segment between its chord and itself.
double enclosedArea(const std::vector<BulgeVertex> &closed);

// The smallest rectangle holding a closed contour of lines and arcs: its vertices and every arc's
// extreme points along x and y.
calc::Extent extentOf(const std::vector<BulgeVertex> &closed);

} // namespace pattern
