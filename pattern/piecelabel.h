#pragma once

// The label each piece of a pattern carries inside its own outline, so that pieces cut from one
// pattern are told apart and formed the right face out: a block of left-aligned lines, placed where
// the piece leaves it most room, clear of the cut contour and, where the piece allows, of the points'
// names. Every pattern file draws the same block at the same place.

#include "calc/development.h"
#include "calc/geometry.h"
#include "pattern/pattern.h"

#include <cstddef>
#include <string>
#include <vector>

namespace pattern {

using calc::Point;

// The advance width of a line of UTF-8 text in the labels' font, in ems: Liberation Sans, whose
// widths are Arial's, the font the DXF's text style names. A character beyond its Latin and Cyrillic
// letters counts as a whole em, wider than any of them, so that no line is measured short.
double textAdvance(const std::string &text);

// The labels' font: its capitals' height and the depth of its descenders, in ems.
inline constexpr double labelCapHeight = 1409.0 / 2048;
inline constexpr double labelDescent = 434.0 / 2048;
// From one line's baseline to the next, and the clear room round the text, in capital heights.
inline constexpr double labelLineStep = 1.6;
inline constexpr double labelPadding = 0.4;

// A block of lines placed on a piece, in the pattern's coordinates (mm, y up).
struct PieceLabel
{
    std::vector<std::string> lines;
    double size = 0; // the capitals' height, mm; the font's size is size / labelCapHeight
    calc::Extent box; // the block with its padding; within the piece's outline

    // Where line `line` starts on its baseline.
    Point baseline(std::size_t line) const;
};

// The box a block of `lines` takes at capitals `size` high, its padding included, centred on `at`.
calc::Extent labelBox(const std::vector<std::string> &lines, double size, Point at);

// What the label may cover besides the contour, and how large it may be.
struct LabelLimits
{
    double largest = 8; // mm, the capitals' height at most
    std::vector<calc::Extent> avoid; // the boxes of the points' names, kept clear where the piece allows
    double tolerance = 0.05; // mm the outline searched may stray from the curved edges: a file's 1:1 play
};

// The label of a piece: of the arrangements of its lines in `layouts` (each a list of lines, the one
// to prefer first), the first that reaches the largest size, else the one that reaches the largest
// size, at the place inside the outline where it leaves the most room round it. Tight pieces take
// smaller text; the names are given up only where keeping clear of them would take the label below
// half the size it reaches without them. Empty (no lines) for a piece without a contour.
PieceLabel placeLabel(const calc::Outline &piece, const std::vector<std::vector<std::string>> &layouts,
    const LabelLimits &limits);

// The boxes that the names of a piece's points take at capitals `size` high, `distance` from their
// points (labelPlace), for LabelLimits::avoid.
std::vector<calc::Extent> nameBoxes(const calc::Outline &piece, double size, double distance);

// The cut contour of the piece as a closed polygon, its curved edges followed within `tolerance`.
std::vector<Point> outlinePolygon(const calc::Outline &piece, double tolerance);

// The label inside piece `piece`: the dimensions as the title gives them, the thickness,
// "часть k из n" and "вид снаружи", clear of the names of its points, which a file draws `nameSize` mm
// high at `nameDistance` mm from their points.
PieceLabel pieceLabel(const Pattern &pattern, std::size_t piece, double nameSize, double nameDistance);

} // namespace pattern
