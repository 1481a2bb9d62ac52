#pragma once

// How a 1:1 template is tiled over sheets of office paper: every sheet keeps a margin on each side
// and a footer for its label and the check bar; the rest of it prints one tile of the pattern, and
// neighbouring tiles share a strip of overlap that the user glues one sheet over the other.

#include <cstdint>
#include <string_view>
#include <utility>

namespace pattern {

enum class Paper { A4, A3, A2, A1, A0, Letter };

// The key of each paper where the user types one (fyr-razv's --paper), in the order of the enumeration.
inline constexpr std::pair<std::string_view, Paper> paperKeys[] = { { "A4", Paper::A4 }, { "A3", Paper::A3 },
    { "A2", Paper::A2 }, { "A1", Paper::A1 }, { "A0", Paper::A0 }, { "Letter", Paper::Letter } };

// A sheet standing upright, mm.
struct PaperSize
{
    double width = 0;
    double height = 0;
};
PaperSize paperSize(Paper paper);

inline constexpr double sheetMargin = 10; // mm on every side of every sheet
inline constexpr double sheetOverlap = 10; // mm of the pattern that two neighbouring tiles both print
inline constexpr double footerHeight = 16; // mm at the foot of the margin box: label and check bar

struct SheetGrid
{
    bool landscape = false;
    int rows = 1;
    int columns = 1;
    double sheetWidth = 0; // the sheet as it lies, mm
    double sheetHeight = 0;
    double tileWidth = 0; // the part of the pattern one sheet prints, mm
    double tileHeight = 0;

    // Counted in 64 bits: a grid of the most tiles along both sides holds far more sheets than an int.
    std::int64_t sheets() const { return std::int64_t { rows } * columns; }
    std::int64_t sheetIndex(int row, int column) const { return std::int64_t { row } * columns + column; }
    // The width and height of the pattern the tiles cover together.
    double coveredWidth() const { return columns * (tileWidth - sheetOverlap) + sheetOverlap; }
    double coveredHeight() const { return rows * (tileHeight - sheetOverlap) + sheetOverlap; }
};

// The tiles of one sheet lying one way: the margin box less the footer.
SheetGrid sheetLayout(Paper paper, bool landscape);

// The most tiles along one side of a grid. A pattern within the reach of the files takes well under a
// million; a length beyond any (not finite, say) takes this many, so that a count stays a whole number
// and the sheets of a grid stay exact in 64 bits.
inline constexpr int maxTilesAlong = 1 << 30;

// The number of tiles that cover `length` mm with tiles of `tile` mm overlapping by sheetOverlap: at
// least one and at most maxTilesAlong; a length that fills its tiles exactly, to 1e-6 mm, takes no
// further tile.
int tilesAlong(double length, double tile);

// The grid that covers a pattern `width` × `height` mm with the fewest sheets, portrait or landscape;
// portrait where both take as many.
SheetGrid sheetGrid(double width, double height, Paper paper);

} // namespace pattern
