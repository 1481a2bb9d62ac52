#pragma once

// The outline of a pattern, free of any file format: its named points, the closed cut contour as runs
// of straight edges and of the smooth curved edge, and the generator lines (the bend lines) from each
// corner to the arc points of its fan. Nothing here assumes the pattern to be symmetric, so every
// construction describes its pattern this way and every file writer draws from it.

#include "calc/construction.h"

#include <cstddef>
#include <string>
#include <vector>

namespace calc {

// A point of the pattern, by the name the drawings and the script give it, in millimetres.
struct NamedPoint
{
    std::string name;
    double x = 0;
    double y = 0;
};

// One run of the cut contour, by indices into the outline's points.
struct ContourRun
{
    enum class Kind {
        Straight, // a polyline through the points
        Curved, // the smooth curved edge of the round end, through every point
    };
    Kind kind = Kind::Straight;
    std::vector<std::size_t> points;
};

// The generator lines of one corner: from the corner to each arc point of its fan, in drawing order,
// with the true length of each, which the flat pattern keeps.
struct Fan
{
    std::size_t corner = 0;
    std::vector<std::size_t> arcPoints;
    std::vector<double> trueLengths;
};

// The rectangle the pattern is drawn in, as its construction gives it.
struct Extent
{
    double left = 0;
    double bottom = 0;
    double right = 0;
    double top = 0;
};

// One piece of a pattern.
struct Outline
{
    std::vector<NamedPoint> points; // each point once, in drawing order
    std::vector<ContourRun> contour; // each run starts where the one before ends; the last ends at the
                                     // first point of the first, which closes the contour
    std::vector<Fan> fans; // in drawing order
    Extent extent;
};

// The development of the window's construction, both halves, point 0 at the origin: the curved edge
// from arc point 1 to 9, the straight edges from 9 by C, B, A, 0, A1, B1 and C1 to 19, the curved
// edge back from 19 by 18 … 12 to 1; the fans of B (9 … 5), A (5 … 1), A1 (1, 12 … 15) and B1
// (15 … 19). The extent is that of the overall size: ±B1/2 wide, from the bottom edge up B2.
Outline developmentOutline(const PointSet &points);

} // namespace calc
