#pragma once

// The development of a transition, free of any file format and the same for every construction: its
// pieces, each with its named points, the closed cut contour as runs of straight edges and of the smooth
// curved edge, every edge with its true length, the generator lines (the bend lines) from each corner to
// the arc points of its fan, and its extent; then the overall size, areas and masses. Nothing here
// assumes the pattern to be symmetric, so every construction describes its pattern this way and every
// file writer draws from it.

#include "calc/areas.h"
#include "calc/dimensions.h"
#include "calc/extended.h"
#include "calc/geometry.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace calc {

// A point of the pattern, by the name the drawings and the script give it, in millimetres.
struct NamedPoint
{
    std::string name;
    double x = 0;
    double y = 0;

    Point point() const { return { x, y }; }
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
    // For a Curved run: the points of the curve strictly between each two neighbouring points of the
    // run, in the run's order, that the smooth curve is drawn through as well; empty where the curve
    // passes through the run's points alone. They carry no name: the points marked are the run's.
    std::vector<std::vector<Point>> between;
};

// One edge of a piece, between two of its points, with the true 3-D length the flat pattern keeps.
struct Edge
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
    // For a generator line the piece is bent along: the angle, in degrees, between the normals of the
    // two faces meeting along it (0 inside a flat face). None for a line that is a cut edge of the piece.
    std::optional<double> bendAngle;
};

// The generator lines of one corner that the piece is bent along: from the corner to each arc point of
// its fan, in drawing order, with the true length of each, which the flat pattern keeps, and, where the
// construction gives them, their bend angles in degrees (as Edge::bendAngle). A line that is a cut edge
// of the piece (a seam or a split at the corner) is no bend line and is not among them.
struct Fan
{
    std::size_t corner = 0;
    std::vector<std::size_t> arcPoints;
    std::vector<double> trueLengths;
    std::vector<double> bendAngles; // one for each arc point, or none
};

// One piece of a pattern.
struct Outline
{
    std::vector<NamedPoint> points; // each point once, in drawing order
    std::vector<ContourRun> contour; // each run starts where the one before ends; the last ends at the
                                     // first point of the first, which closes the contour
    std::vector<Edge> edges; // every edge of the piece, each once
    std::vector<Fan> fans; // in drawing order
    Extent extent; // the rectangle the piece is drawn in, as its construction gives it
};

// The points of one run of the contour, in its order, the unnamed ones between included.
std::vector<Point> runPoints(const Outline &outline, const ContourRun &run);

// Moves a piece along x by `by` mm: its points, the unnamed points of its curved edge and its extent.
void moveAlongX(Outline &outline, Extended by);

// Between each two pieces of a pattern laid side by side, and between their blanks, so that they can
// be cut apart, mm.
inline constexpr double pieceGap = 20;

// The rectangle of the extents of all pieces; empty (all 0) for none.
Extent overallExtent(const std::vector<Outline> &pieces);

// A development as a construction gives it.
struct Development
{
    DimensionSet corrected; // L1 and L2 corner-corrected
    double neutralDiameter = 0;
    std::vector<Outline> pieces; // point 0 of the first at the origin
    OverallSize size; // width and height of all the pieces as laid out
    Areas areas;
};

} // namespace calc
