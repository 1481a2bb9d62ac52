#pragma once

// The pieces the printed template's sheets are drawn with (export/pdf.h): where the pattern lies on a
// sheet, text set by its anchor, and the pattern itself, its cut contour solid and 0.3 mm wide, its
// bend lines thin and dashed, its point names beside their points and each piece's label, drawn only
// where it meets the part of the pattern that a sheet shows.

#include "calc/geometry.h"
#include "export/pdfwriter.h"
#include "pattern/pattern.h"
#include "pattern/piecelabel.h"

#include <cmath>
#include <string>
#include <vector>

namespace pattern {
struct Tiling;
}

namespace export_::pdftemplate {

constexpr double capitalHeight = 0.73; // of the font size, for Liberation Sans
constexpr double tileNameSize = 3.5; // mm, the point names on a tile sheet
constexpr double overviewNameSize = 2.5; // mm, on the first sheet

// The pattern's own coordinates (mm, y up) on a sheet (mm from its top left corner, y down).
struct Placement
{
    double scale = 1;
    double left = 0; // the pattern's x at the sheet's left edge
    double top = 0; // the pattern's y at the sheet's top edge

    calc::Point operator()(calc::Point p) const { return { scale * (p.x - left), scale * (top - p.y) }; }
};

// A rectangle on a sheet, mm, y down.
struct Box
{
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    bool contains(calc::Point p) const
    {
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
};

enum class Anchor { Start, Middle, End };

// A line of text whose baseline starts, is centred or ends at `baseline`.
void showText(PdfPage &page, calc::Point baseline, const std::string &text, double size,
    Anchor anchor = Anchor::Start, FontFace face = FontFace::Regular);

// The largest size up to `size` at which the text fits `width`.
double fittedSize(const std::string &text, double size, double width, FontFace face = FontFace::Regular);

// One line of the pattern as a sheet draws it, straight or a cubic segment, with the box that holds it
// (a cubic segment stays within its control points), in the pattern's coordinates.
struct Stroke
{
    calc::Point from, c1, c2, to;
    bool curved = false;
    calc::Extent box;
};

// What a sheet draws of one piece, worked out once for all the sheets drawn at one scale: the bend
// lines, the cut contour from its start round to it, and where the point names stand.
struct PieceStrokes
{
    std::vector<Stroke> bends;
    calc::Point start;
    std::vector<Stroke> contour;
    struct Name
    {
        calc::Point baseline; // the pattern's coordinates
        Anchor anchor = Anchor::Start;
        std::string text;
    };
    std::vector<Name> names;
    pattern::PieceLabel label; // at 1:1 on every sheet
    std::string part; // "часть k из n", what the first sheet shows where the label is too small to read
};

// What a sheet at `scale` draws of each piece, with the point names `nameSize` mm high on it.
std::vector<PieceStrokes> strokesOf(const pattern::Pattern &pattern, double scale, double nameSize);

// Everything: the first sheet draws the whole pattern.
inline const calc::Extent everywhere { -HUGE_VAL, -HUGE_VAL, HUGE_VAL, HUGE_VAL };

// The part of the pattern that a tile sheet may show, with room for the width of the lines: what lies
// outside it is not drawn at all.
calc::Extent cullBox(const pattern::Tiling &tiling, int row, int column);

// The cut contour and the bend lines that meet `cull`, and the names of the points that fall within
// `visible`.
void drawPattern(PdfPage &page, const std::vector<PieceStrokes> &pieces, const Placement &place,
    double nameSize, const Box &visible, const calc::Extent &cull);

} // namespace export_::pdftemplate
