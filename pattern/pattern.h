#pragma once

// What every pattern file draws: the pieces of the pattern, each an outline, and the facts printed
// beside them.

#include "calc/calculation.h"
#include "calc/development.h"
#include "calc/dimensions.h"
#include "calc/generalinput.h"
#include "pattern/allowance.h"

#include <string>
#include <vector>

namespace pattern {

struct Pattern
{
    std::vector<calc::Outline> pieces; // point 0 of the first at the origin, x right, y up, mm
    calc::DimensionTexts texts; // the five dimensions as the user typed them
    double B1 = 0; // overall width and height of the development, mm
    double B2 = 0;
    double blankArea = 0; // mm²
    double developmentArea = 0; // mm²
    std::string construction; // the general construction's choices, one line; empty for the window's
    // Each piece's blank with its allowances, in the order of the pieces; none without allowances, when
    // each piece's own contour is cut. With them the blank is cut and the edges carrying an allowance
    // are fold lines.
    std::vector<Blank> blanks;
    std::string allowances; // the allowances, one title line; empty without them
    double neutralDiameter = 0; // Dn, mm: the circle the round edge is checked against
};

// How far from the first point a pattern's files reach, mm: 10 km, beyond any sheet, machine or plot.
// Within it, every number of a file is written in a few digits, and the curve's flattening reaches any
// tolerance of 0.001 mm and more in fewer halvings than its bound (curve.h).
inline constexpr double maxPatternReach = 1e7;

// Whether every file can draw the pattern: each of its coordinates, the control points of its smooth
// curves among them, a finite number within maxPatternReach of the origin, and every length and size it
// prints finite. A pattern that is not drawable is written to no file.
bool drawable(const Pattern &pattern);

// Draws the cut contour of the piece: its blank's where the pattern has blanks, else its own.
class PathSink;
void walkCut(const Pattern &pattern, std::size_t piece, PathSink &sink);

// The window's development of a constructed and measured calculation.
Pattern patternOf(const calc::Calculation &calculation, const calc::DimensionTexts &texts);

// The development the general construction made of `input`, its title naming the construction.
Pattern patternOf(const calc::Development &development, const calc::GeneralInput &input,
    const calc::DimensionTexts &texts);

// The title of a pattern file, its texts from report/filetexts: two lines, the five dimensions and the
// thickness, then B1 × B2; a third, the construction, for a pattern of the general construction; the
// allowances last, where there are any.
std::vector<std::string> titleLines(const Pattern &pattern);

// The circle the stretch-out check holds the round edge against (curvedEdgeLength): π·Dn.
double circleOf(double neutralDiameter);

// The stretch-out check: the round edge as the files draw it (curvedEdgeLength), all pieces together,
// and the circle π·Dn.
struct StretchOut
{
    double curvedEdge = 0;
    double circle = 0;
};
StretchOut stretchOutOf(const std::vector<calc::Outline> &pieces, double neutralDiameter);
StretchOut stretchOutOf(const calc::Development &development);

} // namespace pattern
