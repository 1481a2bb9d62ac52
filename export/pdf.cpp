#include "export/pdf.h"

#include "calc/floating.h"
#include "export/bendtable.h"
#include "pattern/bendrows.h"
#include "pattern/drawing.h"
#include "pattern/path.h"
#include "pattern/piecelabel.h"
#include "pattern/tiling.h"
#include "report/filetexts.h"
#include "report/resulttexts.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

namespace export_ {

namespace {

constexpr double pointsPerMm = 72 / 25.4;
constexpr double cutWidth = 0.3; // mm
constexpr double bendWidth = 0.15; // mm
constexpr double markWidth = 0.2; // mm: crosses, tile frame, overlap lines
constexpr double crossArm = 4; // mm from the centre of a cross to each end, within half the overlap
constexpr double checkBarLength = 100; // mm
constexpr double checkBarThickness = 2; // mm
constexpr double capitalHeight = 0.73; // of the font size, for Liberation Sans
constexpr double headerHeight = 36; // mm at the top of the first sheet's margin box: the title
const char *const fontFamily = "Liberation Sans";
// The footer, mm from its top: the label's baseline leaves its 4.5 mm bold capitals clear of the tile
// above; the check bar's top leaves room for the bar's 1.5 mm ticks below the label.
constexpr double footerLabelBaseline = 6.5;
constexpr double footerBarTop = 11;
// The header's baselines, one font size and this much of it apart: its lines read as separate facts.
constexpr double headerLineStep = 1.45;
// The header's sizes, mm, line by line, the last for every line after: the title's two lines first
// and largest, then the areas, then the tiling and the blank sheets, which only the printer needs.
constexpr double headerSizes[] = { 5, 5, 4, 3.5, 3.5 };

using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;
using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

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

// The runs of tiles printed on pages one after another, for the first sheet's list of pages. The tiles
// printed are numbered from page 2, after the first sheet.
std::vector<std::string> pageList(const pattern::Tiling &tiling)
{
    const std::vector<std::int64_t> &printed = tiling.printed;
    std::vector<std::string> runs;
    for (std::size_t first = 0; first < printed.size();) {
        std::size_t last = first;
        while (last + 1 < printed.size() && printed[last + 1] == printed[last] + 1)
            ++last;
        runs.push_back(report::pageRun(printed[first] + 1, printed[last] + 1, int(first) + 2));
        first = last + 1;
    }
    return runs;
}

Box tileBox(const pattern::SheetGrid &grid)
{
    return { pattern::sheetMargin, pattern::sheetMargin, grid.tileWidth, grid.tileHeight };
}

cairo_status_t append(void *closure, const unsigned char *data, unsigned int length)
{
    static_cast<std::string *>(closure)->append(reinterpret_cast<const char *>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

enum class Anchor { Start, Middle, End };

// The width of a text at a size, mm.
double textWidth(cairo_t *cr, const std::string &text, double size, bool bold = false)
{
    return cairoTextWidth(cr, text, size, fontFamily, bold);
}

void showText(cairo_t *cr, calc::Point baseline, const std::string &text, double size,
    Anchor anchor = Anchor::Start, bool bold = false)
{
    const double width = textWidth(cr, text, size, bold);
    const double shift = anchor == Anchor::Start ? 0 : anchor == Anchor::Middle ? width / 2 : width;
    cairo_move_to(cr, baseline.x - shift, baseline.y);
    cairo_show_text(cr, text.c_str());
}

// The largest size up to `size` at which the text fits `width`.
double fittedSize(cairo_t *cr, const std::string &text, double size, double width, bool bold = false)
{
    const double natural = textWidth(cr, text, size, bold);
    return natural > width ? size * width / natural : size;
}

// One line of the pattern as a sheet draws it, straight or a cubic segment, with the box that holds it
// (a cubic segment stays within its control points), in the pattern's coordinates.
struct Stroke
{
    calc::Point from, c1, c2, to;
    bool curved = false;
    calc::Extent box;
};

Stroke straightStroke(calc::Point from, calc::Point to)
{
    return { from, from, to, to, false,
        { std::min(from.x, to.x), std::min(from.y, to.y), std::max(from.x, to.x), std::max(from.y, to.y) } };
}

Stroke curvedStroke(const pattern::Bezier &s)
{
    const auto [left, right] = std::minmax({ s.p0.x, s.p1.x, s.p2.x, s.p3.x });
    const auto [bottom, top] = std::minmax({ s.p0.y, s.p1.y, s.p2.y, s.p3.y });
    return { s.p0, s.p1, s.p2, s.p3, true, { left, bottom, right, top } };
}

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

// The strokes of the primitives, in the order they come.
class StrokeRecorder final : public pattern::PathSink
{
public:
    explicit StrokeRecorder(std::vector<Stroke> &strokes)
        : m_strokes(strokes)
    { }
    calc::Point start() const { return m_start; }
    void moveTo(calc::Point p) override { m_start = m_at = p; }
    void lineTo(calc::Point p) override
    {
        m_strokes.push_back(straightStroke(m_at, p));
        m_at = p;
    }
    void curveTo(const pattern::Bezier &s) override
    {
        m_strokes.push_back(curvedStroke(s));
        m_at = s.p3;
    }
    // The way back is drawn apart: a sheet that shows part of the contour draws it as its own stroke.
    void close() override { }

private:
    std::vector<Stroke> &m_strokes;
    calc::Point m_start, m_at;
};

constexpr double tileNameSize = 3.5; // mm, the point names on a tile sheet
constexpr double tileNameDistance = 1.5; // mm from a point to its name
constexpr double overviewNameSize = 2.5; // mm, on the first sheet

std::vector<PieceStrokes> strokesOf(const pattern::Pattern &pattern, double scale, double nameSize)
{
    std::vector<PieceStrokes> pieces;
    for (std::size_t p = 0; p < pattern.pieces.size(); ++p) {
        const calc::Outline &piece = pattern.pieces[p];
        PieceStrokes strokes;
        StrokeRecorder bends(strokes.bends);
        pattern::walkFans(piece, bends);
        if (p < pattern.blanks.size())
            pattern::walkFolds(pattern.blanks[p], bends);
        StrokeRecorder contour(strokes.contour);
        pattern::walkCut(pattern, p, contour);
        strokes.start = contour.start();
        for (std::size_t i = 0; i < piece.points.size(); ++i) {
            const pattern::LabelPlace label = pattern::labelPlace(piece, i, tileNameDistance / scale);
            const Anchor anchor = label.anchor == pattern::LabelPlace::Anchor::Start ? Anchor::Start
                : label.anchor == pattern::LabelPlace::Anchor::End                   ? Anchor::End
                                                                                     : Anchor::Middle;
            strokes.names.push_back(
                { label.baseline(capitalHeight * nameSize / scale), anchor, piece.points[i].name });
        }
        strokes.label = pattern::pieceLabel(pattern, p, capitalHeight * tileNameSize, tileNameDistance);
        strokes.part = report::pieceOfText(p + 1, pattern.pieces.size());
        pieces.push_back(std::move(strokes));
    }
    return pieces;
}

bool meets(const calc::Extent &a, const calc::Extent &b)
{
    return a.left <= b.right && a.right >= b.left && a.bottom <= b.top && a.top >= b.bottom;
}

// Everything: the first sheet draws the whole pattern.
const calc::Extent everywhere { -HUGE_VAL, -HUGE_VAL, HUGE_VAL, HUGE_VAL };

// The part of the pattern that a tile sheet may show, with room for the width of the lines: what lies
// outside it is not drawn at all. The drawing library would take every line of the pattern on every
// sheet, and the file would carry them, clipped away.
calc::Extent cullBox(const pattern::Tiling &tiling, int row, int column)
{
    constexpr double room = 1; // mm, more than half of any line's width
    const double left = tiling.tileLeft(column), top = tiling.tileTop(row);
    return { left - room, top - tiling.grid.tileHeight - room, left + tiling.grid.tileWidth + room,
        top + room };
}

void drawStroke(cairo_t *cr, const Stroke &s, const Placement &place)
{
    const calc::Point to = place(s.to);
    if (s.curved) {
        const calc::Point c1 = place(s.c1), c2 = place(s.c2);
        cairo_curve_to(cr, c1.x, c1.y, c2.x, c2.y, to.x, to.y);
    } else {
        cairo_line_to(cr, to.x, to.y);
    }
}

// The contour as one closed path where all of it is drawn; otherwise the strokes that meet `cull`, the
// path taken up again after each gap, and its way back to the start. Round caps make the start look
// as the round join of a closed path does.
void drawContour(cairo_t *cr, const PieceStrokes &piece, const Placement &place, const calc::Extent &cull)
{
    if (piece.contour.empty())
        return;
    const calc::Point first = place(piece.start);
    cairo_move_to(cr, first.x, first.y);
    bool whole = true, penAtFrom = true;
    for (const Stroke &s : piece.contour) {
        if (!meets(s.box, cull)) {
            whole = penAtFrom = false;
            continue;
        }
        if (!penAtFrom) {
            const calc::Point from = place(s.from);
            cairo_move_to(cr, from.x, from.y);
        }
        drawStroke(cr, s, place);
        penAtFrom = true;
    }
    if (whole) {
        cairo_close_path(cr);
        return;
    }
    const Stroke back = straightStroke(piece.contour.back().to, piece.start);
    if (meets(back.box, cull)) {
        if (!penAtFrom) {
            const calc::Point from = place(back.from);
            cairo_move_to(cr, from.x, from.y);
        }
        drawStroke(cr, back, place);
    }
}

// A dashed bend line, drawn only within `cull`: a bend line may cross a whole pattern of many metres,
// and the drawing library lays out every dash of what it is given. The dashes keep their places along
// the whole line, so that neighbouring sheets print them alike in their overlap.
void drawBend(cairo_t *cr, const Stroke &bend, const Placement &place, const calc::Extent &cull)
{
    if (bend.curved) {
        // A fold along an arc of the round end's allowance: short, drawn whole where it meets the box.
        if (!meets(bend.box, cull))
            return;
        const double dashes[] = { 3, 1.5 };
        cairo_set_dash(cr, dashes, 2, 0);
        const calc::Point from = place(bend.from);
        cairo_move_to(cr, from.x, from.y);
        drawStroke(cr, bend, place);
        cairo_stroke(cr);
        return;
    }
    const std::optional<std::pair<double, double>> part = pattern::clippedPart(bend.from, bend.to, cull);
    if (!part)
        return;
    const auto along = [&](double t) {
        return calc::Point { bend.from.x + t * (bend.to.x - bend.from.x),
            bend.from.y + t * (bend.to.y - bend.from.y) };
    };
    const double length = std::hypot(bend.to.x - bend.from.x, bend.to.y - bend.from.y) * place.scale;
    const double dashes[] = { 3, 1.5 };
    cairo_set_dash(cr, dashes, 2, part->first * length);
    const calc::Point from = place(along(part->first)), to = place(along(part->second));
    cairo_move_to(cr, from.x, from.y);
    cairo_line_to(cr, to.x, to.y);
    cairo_stroke(cr);
}

// The piece's label where it meets `cull`; on a drawing too small to read it, "часть k из n" bold at
// its middle at the names' size.
void drawLabel(cairo_t *cr, const PieceStrokes &piece, const Placement &place, double nameSize,
    const calc::Extent &cull)
{
    const pattern::PieceLabel &label = piece.label;
    if (label.lines.empty() || !meets(label.box, cull))
        return;
    constexpr double legible = 1.2; // mm, the smallest font size worth printing the label in
    const double size = label.size / pattern::labelCapHeight * place.scale;
    cairo_set_source_rgb(cr, 0, 0, 0);
    if (size < legible) {
        const calc::Point middle
            = place({ (label.box.left + label.box.right) / 2, (label.box.bottom + label.box.top) / 2 });
        showText(cr, { middle.x, middle.y + capitalHeight * nameSize / 2 }, piece.part, nameSize,
            Anchor::Middle, true);
        return;
    }
    for (std::size_t i = 0; i < label.lines.size(); ++i)
        showText(cr, place(label.baseline(i)), label.lines[i], size);
}

// The cut contour and the bend lines that meet `cull`, and the names of the points that fall within
// `visible`.
void drawPattern(cairo_t *cr, const std::vector<PieceStrokes> &pieces, const Placement &place,
    double nameSize, const Box &visible, const calc::Extent &cull)
{
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (const PieceStrokes &piece : pieces) {
        cairo_set_line_width(cr, bendWidth);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
        cairo_set_source_rgb(cr, 0, 0, 0.6);
        for (const Stroke &bend : piece.bends)
            drawBend(cr, bend, place, cull);

        cairo_set_dash(cr, nullptr, 0, 0);
        cairo_set_line_width(cr, cutWidth);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_source_rgb(cr, 0, 0, 0);
        drawContour(cr, piece, place, cull);
        cairo_stroke(cr);

        for (const PieceStrokes::Name &name : piece.names) {
            const calc::Point at = place(name.baseline);
            if (visible.contains(at))
                showText(cr, at, name.text, nameSize, name.anchor);
        }
        drawLabel(cr, piece, place, nameSize, cull);
    }
    cairo_restore(cr);
}

// The 100 mm bar with its words, and the sheet's label above them, in the footer of every sheet.
void drawFooter(cairo_t *cr, const pattern::Pattern &pattern, const pattern::SheetGrid &grid,
    const std::string &label, const std::string &detail)
{
    const double top = grid.sheetHeight - pattern::sheetMargin - pattern::footerHeight;
    const double left = pattern::sheetMargin, right = grid.sheetWidth - pattern::sheetMargin;
    cairo_save(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);

    const double labelBaseline = top + footerLabelBaseline;
    showText(cr, { left, labelBaseline }, label, 4.5, Anchor::Start, true);
    double end = left + textWidth(cr, label, 4.5, true);
    if (!detail.empty()) {
        showText(cr, { end + 4, labelBaseline }, detail, 3.5);
        end += 4 + textWidth(cr, detail, 3.5);
    }

    // Filled, not stroked, so that the bar is exactly as long as it says.
    const double barTop = top + footerBarTop;
    cairo_rectangle(cr, left, barTop, checkBarLength, checkBarThickness);
    for (int mm = 0; mm <= 100; mm += 10) {
        const double tick = 0.25;
        const double x = std::min(left + mm, left + checkBarLength - tick);
        cairo_rectangle(cr, x, barTop - 1.5, tick, 1.5);
    }
    cairo_fill(cr);
    const std::string check = report::scaleCheckText();
    showText(cr, { left + checkBarLength + 4, barTop + checkBarThickness }, check, 3.5);
    const double checkEnd = left + checkBarLength + 4 + textWidth(cr, check, 3.5);

    // The title beside them wherever the sheet leaves room for it.
    const std::vector<std::string> title = pattern::titleLines(pattern);
    const double baselines[] = { labelBaseline, barTop + checkBarThickness };
    const double ends[] = { end, checkEnd };
    for (std::size_t i = 0; i < std::min<std::size_t>(title.size(), 2); ++i)
        if (ends[i] + 6 + textWidth(cr, title[i], 3) <= right)
            showText(cr, { right, baselines[i] }, title[i], 3, Anchor::End);
    cairo_restore(cr);
}

void drawCross(cairo_t *cr, calc::Point at)
{
    cairo_move_to(cr, at.x - crossArm, at.y);
    cairo_line_to(cr, at.x + crossArm, at.y);
    cairo_move_to(cr, at.x, at.y - crossArm);
    cairo_line_to(cr, at.x, at.y + crossArm);
}

// The tile's frame, where the margin is cut off; the lines inside it up to which a neighbour's sheet
// overlaps; the crosses in the middle of each overlap, which the neighbour prints at the same place.
void drawTileMarks(cairo_t *cr, const pattern::SheetGrid &grid, int row, int column)
{
    const Box tile = tileBox(grid);
    const bool left = column > 0, right = column + 1 < grid.columns;
    const bool above = row > 0, below = row + 1 < grid.rows;
    cairo_save(cr);
    cairo_set_line_width(cr, markWidth);
    cairo_set_source_rgb(cr, 0.45, 0.45, 0.45);
    cairo_rectangle(cr, tile.x, tile.y, tile.width, tile.height);
    cairo_stroke(cr);

    const double dashes[] = { 1, 1 };
    cairo_set_dash(cr, dashes, 2, 0);
    const double x0 = tile.x, x1 = tile.x + tile.width, y0 = tile.y, y1 = tile.y + tile.height;
    const double o = pattern::sheetOverlap;
    if (left) {
        cairo_move_to(cr, x0 + o, y0);
        cairo_line_to(cr, x0 + o, y1);
    }
    if (right) {
        cairo_move_to(cr, x1 - o, y0);
        cairo_line_to(cr, x1 - o, y1);
    }
    if (above) {
        cairo_move_to(cr, x0, y0 + o);
        cairo_line_to(cr, x1, y0 + o);
    }
    if (below) {
        cairo_move_to(cr, x0, y1 - o);
        cairo_line_to(cr, x1, y1 - o);
    }
    cairo_stroke(cr);

    cairo_set_dash(cr, nullptr, 0, 0);
    cairo_set_source_rgb(cr, 0, 0, 0);
    const double h = o / 2;
    if (left || above)
        drawCross(cr, { x0 + h, y0 + h });
    if (right || above)
        drawCross(cr, { x1 - h, y0 + h });
    if (left || below)
        drawCross(cr, { x0 + h, y1 - h });
    if (right || below)
        drawCross(cr, { x1 - h, y1 - h });
    cairo_stroke(cr);
    cairo_restore(cr);
}

void drawTileSheet(cairo_t *cr, const pattern::Pattern &pattern, const std::vector<PieceStrokes> &strokes,
    const pattern::Tiling &tiling, int row, int column, int page)
{
    const pattern::SheetGrid &grid = tiling.grid;
    const Box tile = tileBox(grid);
    const Placement place { 1, tiling.tileLeft(column) - tile.x, tiling.tileTop(row) + tile.y };
    cairo_save(cr);
    cairo_rectangle(cr, tile.x, tile.y, tile.width, tile.height);
    cairo_clip(cr);
    drawPattern(cr, strokes, place, tileNameSize, tile, cullBox(tiling, row, column));
    cairo_restore(cr);
    drawTileMarks(cr, grid, row, column);
    const std::int64_t sheet = grid.sheetIndex(row, column) + 1;
    drawFooter(cr, pattern, grid,
        report::sheetLabel(row + 1, sheet, grid.sheets()) + ", " + report::pageNote(page),
        report::columnLabel(column + 1, grid.columns));
}

// The grid over the scaled pattern: each cell bounded by the middles of its overlaps, with its number
// where the number fits the cell, grey for a sheet left out. A cell too small for its number is
// filled grey instead, so that the sheets left out show at any scale.
void drawGrid(cairo_t *cr, const pattern::Tiling &tiling, const Placement &place)
{
    const pattern::SheetGrid &grid = tiling.grid;
    const double step = grid.tileWidth - pattern::sheetOverlap,
                 rise = grid.tileHeight - pattern::sheetOverlap;
    const auto edgeX = [&](int c) {
        return c == 0           ? tiling.left
            : c == grid.columns ? tiling.left + grid.coveredWidth()
                                : tiling.left + c * step + pattern::sheetOverlap / 2;
    };
    const auto edgeY = [&](int r) {
        return r == 0        ? tiling.top
            : r == grid.rows ? tiling.top - grid.coveredHeight()
                             : tiling.top - r * rise - pattern::sheetOverlap / 2;
    };
    cairo_save(cr);
    const double size = std::clamp(0.3 * std::min(step, rise) * place.scale, 1.5, 12.0);
    const bool numbered = textWidth(cr, std::to_string(grid.sheets()), size, true) <= step * place.scale;
    if (!numbered) {
        // Each run of blank cells along a row as one rectangle: a grid of many sheets has few runs.
        cairo_set_source_rgb(cr, 0.85, 0.85, 0.85);
        const auto fill = [&](int row, int first, int end) {
            if (first >= end)
                return;
            const calc::Point a = place({ edgeX(first), edgeY(row) }),
                              b = place({ edgeX(end), edgeY(row + 1) });
            cairo_rectangle(cr, a.x, a.y, b.x - a.x, b.y - a.y);
        };
        auto next = tiling.printed.begin();
        for (int r = 0; r < grid.rows; ++r) {
            int column = 0;
            for (; next != tiling.printed.end() && *next < grid.sheetIndex(r + 1, 0); ++next) {
                const int printed = int(*next - grid.sheetIndex(r, 0));
                fill(r, column, printed);
                column = printed + 1;
            }
            fill(r, column, grid.columns);
        }
        cairo_fill(cr);
    }
    cairo_set_source_rgba(cr, 0.8, 0, 0, 0.75);
    // Thinner where the cells are small, so that they stay apart; cells under a millimetre show by
    // their grey alone, within the grid's frame.
    const double cell = std::min(step, rise) * place.scale;
    const bool lined = cell >= 1;
    cairo_set_line_width(cr, std::min(markWidth, 0.2 * cell));
    for (int c = 0; c <= grid.columns; c += lined ? 1 : grid.columns) {
        const calc::Point a = place({ edgeX(c), edgeY(0) }), b = place({ edgeX(c), edgeY(grid.rows) });
        cairo_move_to(cr, a.x, a.y);
        cairo_line_to(cr, b.x, b.y);
    }
    for (int r = 0; r <= grid.rows; r += lined ? 1 : grid.rows) {
        const calc::Point a = place({ edgeX(0), edgeY(r) }), b = place({ edgeX(grid.columns), edgeY(r) });
        cairo_move_to(cr, a.x, a.y);
        cairo_line_to(cr, b.x, b.y);
    }
    cairo_stroke(cr);
    for (int r = 0; r < grid.rows && numbered; ++r)
        for (int c = 0; c < grid.columns; ++c) {
            if (tiling.isBlank(r, c))
                cairo_set_source_rgb(cr, 0.7, 0.7, 0.7);
            else
                cairo_set_source_rgba(cr, 0.8, 0, 0, 0.75);
            const calc::Point centre
                = place({ (edgeX(c) + edgeX(c + 1)) / 2, (edgeY(r) + edgeY(r + 1)) / 2 });
            showText(cr, { centre.x, centre.y + size / 2.8 }, std::to_string(grid.sheetIndex(r, c) + 1),
                size, Anchor::Middle, true);
        }
    cairo_restore(cr);
}

// The pages by row, for a first sheet without room for every run: the tiles a row prints are pages one
// after another.
std::vector<std::string> rowPageList(const pattern::Tiling &tiling)
{
    const std::vector<std::int64_t> &printed = tiling.printed;
    std::vector<std::string> rows;
    for (std::size_t first = 0; first < printed.size();) {
        const std::int64_t row = printed[first] / tiling.grid.columns;
        std::size_t last = first;
        while (last + 1 < printed.size() && printed[last + 1] / tiling.grid.columns == row)
            ++last;
        rows.push_back(report::rowPages(int(row) + 1, int(first) + 2, int(last) + 2));
        first = last + 1;
    }
    return rows;
}

// A list under its heading in lines that fit `width` at `size`, each broken after an item's "; ". The
// items are measured once, at unit size: the width of a text grows with its size.
struct ListLayout
{
    std::vector<std::string> lines;
    double size = 0;
};
ListLayout listLines(cairo_t *cr, const std::string &heading, const std::vector<std::string> &items,
    double width, double room)
{
    std::vector<std::string> texts { heading };
    for (std::size_t i = 0; i < items.size(); ++i)
        texts.push_back(items[i] + (i + 1 < items.size() ? ";" : ""));
    std::vector<double> widths;
    for (const std::string &text : texts)
        widths.push_back(textWidth(cr, text, 1));
    const double space = textWidth(cr, "a a", 1) - textWidth(cr, "aa", 1);
    constexpr double largest = 3, smallest = 1.2; // mm
    ListLayout layout;
    for (double size = largest;; size = std::max(smallest, size * 0.9)) {
        layout = { { texts.front() }, size };
        double used = widths.front() * size;
        for (std::size_t i = 1; i < texts.size(); ++i) {
            const double joined = used + (space + widths[i]) * size;
            if (joined <= width * 0.98) {
                layout.lines.back() += " " + texts[i];
                used = joined;
            } else {
                layout.lines.push_back(texts[i]);
                used = widths[i] * size;
            }
        }
        if (double(layout.lines.size()) * size * 1.3 <= room || size == smallest)
            return layout;
    }
}

// The list of the pages under the header, as small as it must be to leave the drawing of the grid at
// least half of the margin box: the runs of sheets, else the rows, else as many lines of the rows as
// there is room for. Returns the baseline of its last line.
double drawPageList(cairo_t *cr, const pattern::Tiling &tiling, double baseline)
{
    const pattern::SheetGrid &grid = tiling.grid;
    const double room = grid.tileHeight / 2 - (baseline - pattern::sheetMargin);
    const auto fits
        = [&](const ListLayout &layout) { return double(layout.lines.size()) * layout.size * 1.3 <= room; };
    ListLayout layout = listLines(cr, report::pageListHeading(), pageList(tiling), grid.tileWidth, room);
    if (!fits(layout))
        layout = listLines(cr, report::rowPagesHeading(), rowPageList(tiling), grid.tileWidth, room);
    const std::size_t most = std::max<std::size_t>(1, std::size_t(room / (layout.size * 1.3)));
    if (layout.lines.size() > most) {
        layout.lines.resize(most);
        layout.lines.back() += " …";
    }
    const std::vector<std::string> &lines = layout.lines;
    const double size = layout.size;
    cairo_save(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    for (const std::string &line : lines) {
        baseline += size * 1.3;
        showText(cr, { pattern::sheetMargin, baseline }, line, size);
    }
    cairo_restore(cr);
    return baseline;
}

// The scale of the first sheet's drawing, 1:n: the whole n that fits `fit`, the largest scale at which
// the grid fits its place, so that the scale the sheet states is the one it draws at. Never enlarged.
int overviewDenominator(double fit)
{
    constexpr double slack = 1e-9;
    return std::max(1, int(std::ceil(1 / fit - slack)));
}

void drawOverview(cairo_t *cr, const pattern::Pattern &pattern, const pattern::Tiling &tiling)
{
    const pattern::SheetGrid &grid = tiling.grid;
    std::vector<std::string> header = pattern::titleLines(pattern);
    header.push_back(report::areasLine(pattern.blankArea, pattern.developmentArea));
    header.push_back(report::marksLine(pattern.pieces.size()));
    if (pattern.neutralDiameter > 0) {
        const pattern::StretchOut check = pattern::stretchOutOf(pattern.pieces, pattern.neutralDiameter);
        header.push_back(report::stretchOutLine(check.curvedEdge, check.circle));
    }
    header.push_back(report::tilingLine(grid.rows, grid.columns, int(pattern::sheetOverlap)));
    if (tiling.blankCount() > 0)
        header.push_back(report::blankSheetsLine(tiling.blankCount()));
    double baseline = pattern::sheetMargin;
    cairo_save(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    for (std::size_t i = 0; i < header.size(); ++i) {
        const double size = fittedSize(
            cr, header[i], headerSizes[std::min(i, std::size(headerSizes) - 1)], grid.tileWidth, i < 2);
        baseline += size * headerLineStep;
        showText(cr, { pattern::sheetMargin, baseline }, header[i], size, Anchor::Start, i < 2);
    }
    cairo_restore(cr);
    baseline = drawPageList(cr, tiling, baseline);

    // The covered area scaled to fit the rest of the margin box, never enlarged, centred in it.
    const double areaTop = std::max(pattern::sheetMargin + headerHeight, baseline + 3);
    Box area { pattern::sheetMargin, areaTop, grid.tileWidth,
        grid.tileHeight + pattern::sheetMargin - areaTop - 2 };
    // The bend table at the right, in at most its share of the width; the drawing beside it.
    const std::vector<report::BendRow> rows = pattern::bendRows(pattern);
    if (!rows.empty()) {
        constexpr double tableShare = 0.45, gap = 4; // mm between the table and the drawing
        const BendTableLayout table
            = bendTableLayout(cr, rows, tableShare * area.width, area.height, fontFamily);
        drawBendTable(cr, rows, table, area.x + area.width - table.width, area.y, fontFamily);
        // A table wider than its share at its smallest text still leaves the drawing a third.
        area.width = std::max(area.width - table.width - gap, area.width / 3);
    }
    const int denominator = overviewDenominator(
        std::min({ 1.0, area.width / grid.coveredWidth(), area.height / grid.coveredHeight() }));
    const double scale = 1.0 / denominator;
    const double offsetX = area.x + (area.width - scale * grid.coveredWidth()) / 2;
    const double offsetY = area.y + (area.height - scale * grid.coveredHeight()) / 2;
    const Placement place { scale, tiling.left - offsetX / scale, tiling.top + offsetY / scale };
    // The grid first, so that the pattern's lines and names stay on top of it.
    drawGrid(cr, tiling, place);
    drawPattern(cr, strokesOf(pattern, scale, overviewNameSize), place, overviewNameSize,
        { 0, 0, grid.sheetWidth, grid.sheetHeight }, everywhere);
    drawFooter(cr, pattern, grid, report::overviewLabel(), report::overviewScale(denominator));
}

} // namespace

pattern::SheetGrid templateGrid(const pattern::Pattern &pattern, pattern::Paper paper)
{
    return pattern::tilingOf(pattern, paper).grid;
}

std::vector<int> templatePages(const pattern::Pattern &pattern, pattern::Paper paper)
{
    const pattern::Tiling tiling = pattern::tilingOf(pattern, paper);
    std::vector<int> pages(std::size_t(tiling.grid.sheets()), 0);
    for (std::size_t i = 0; i < tiling.printed.size(); ++i)
        pages[std::size_t(tiling.printed[i])] = int(i) + 2;
    return pages;
}

std::int64_t templatePageCount(const pattern::Pattern &pattern, pattern::Paper paper)
{
    return 1 + std::int64_t(pattern::tilingOf(pattern, paper).printed.size());
}

std::optional<pattern::Paper> smallestPaperWithin(const pattern::Pattern &pattern, std::int64_t limit)
{
    std::vector<pattern::Paper> papers { pattern::Paper::A4, pattern::Paper::A3, pattern::Paper::A2,
        pattern::Paper::A1, pattern::Paper::A0, pattern::Paper::Letter };
    const auto area = [](pattern::Paper paper) {
        return pattern::paperSize(paper).width * pattern::paperSize(paper).height;
    };
    std::sort(
        papers.begin(), papers.end(), [&](pattern::Paper a, pattern::Paper b) { return area(a) < area(b); });
    // A paper whose fewest pages are already beyond the limit is not tiled.
    for (const pattern::Paper paper : papers)
        if (1 + pattern::leastTilesPrinted(pattern, paper) <= limit
            && templatePageCount(pattern, paper) <= limit)
            return paper;
    return std::nullopt;
}

std::string paperName(pattern::Paper paper)
{
    for (const auto &[key, value] : pattern::paperKeys) {
        if (value == paper)
            return std::string(key);
    }
    return {};
}

std::string pdfTemplate(
    const pattern::Pattern &pattern, pattern::Paper paper, const TemplateProgress &progress)
{
    const pattern::Tiling tiling = pattern::tilingOf(pattern, paper);
    const pattern::SheetGrid &grid = tiling.grid;
    const int pageCount = 1 + int(tiling.printed.size());
    std::string bytes;
    Surface surface(cairo_pdf_surface_create_for_stream(
                        append, &bytes, grid.sheetWidth * pointsPerMm, grid.sheetHeight * pointsPerMm),
        cairo_surface_destroy);
    const std::vector<std::string> title = pattern::titleLines(pattern);
    if (!title.empty())
        cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_TITLE, title.front().c_str());
    Context cr(cairo_create(surface.get()), cairo_destroy);
    cairo_scale(cr.get(), pointsPerMm, pointsPerMm);

    bool stopped = false;
    const auto pageDone = [&](int page) {
        stopped = progress && !progress(page, pageCount);
        return !stopped;
    };
    drawOverview(cr.get(), pattern, tiling);
    cairo_show_page(cr.get());
    const std::vector<PieceStrokes> strokes = strokesOf(pattern, 1, tileNameSize);
    if (pageDone(1))
        for (std::size_t i = 0; i < tiling.printed.size() && !stopped; ++i) {
            const int page = int(i) + 2;
            const int row = int(tiling.printed[i] / grid.columns),
                      column = int(tiling.printed[i] % grid.columns);
            drawTileSheet(cr.get(), pattern, strokes, tiling, row, column, page);
            cairo_show_page(cr.get());
            pageDone(page);
        }

    const cairo_status_t status = cairo_status(cr.get());
    cr.reset();
    cairo_surface_finish(surface.get());
    const cairo_status_t finished = cairo_surface_status(surface.get());
    if (status != CAIRO_STATUS_SUCCESS || finished != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(cairo_status_to_string(status != CAIRO_STATUS_SUCCESS ? status : finished));
    return stopped ? std::string() : bytes;
}

} // namespace export_
