#include "export/pdf.h"

#include "calc/floating.h"
#include "export/drawing.h"
#include "export/path.h"
#include "export/tiling.h"
#include "report/texts.h"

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
// The footer, mm from its top: the label's baseline leaves its 4.5 mm bold capitals clear of the tile
// above; the check bar's top leaves room for the bar's 1.5 mm ticks below the label.
constexpr double footerLabelBaseline = 6.5;
constexpr double footerBarTop = 11;
// The header's baselines, one font size and this much of it apart: its lines read as separate facts.
constexpr double headerLineStep = 1.45;
// The header's sizes, mm, line by line, the last for every line after: the title's two lines first
// and largest, then the areas, then the tiling and the blank sheets, which only the printer needs.
constexpr double headerSizes[] = { 5, 5, 4, 3.5, 3.5 };
const char *const fontFamily = "Liberation Sans";

using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;
using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// The pattern's own coordinates (mm, y up) on a sheet (mm from its top left corner, y down).
struct Placement
{
    double scale = 1;
    double left = 0; // the pattern's x at the sheet's left edge
    double top = 0; // the pattern's y at the sheet's top edge

    Point operator()(Point p) const { return { scale * (p.x - left), scale * (top - p.y) }; }
};

// A rectangle on a sheet, mm, y down.
struct Box
{
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    bool contains(Point p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
};

Box tileBox(const SheetGrid &grid)
{
    return { sheetMargin, sheetMargin, grid.tileWidth, grid.tileHeight };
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
    cairo_select_font_face(
        cr, fontFamily, CAIRO_FONT_SLANT_NORMAL, bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    return extents.x_advance;
}

void showText(cairo_t *cr, Point baseline, const std::string &text, double size,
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

// The primitives on a sheet, through the pattern's placement on it.
class CairoPath final : public PathSink
{
public:
    CairoPath(cairo_t *cr, const Placement &place)
        : m_cr(cr)
        , m_place(place)
    { }
    void moveTo(Point p) override
    {
        const Point at = m_place(p);
        cairo_move_to(m_cr, at.x, at.y);
    }
    void lineTo(Point p) override
    {
        const Point at = m_place(p);
        cairo_line_to(m_cr, at.x, at.y);
    }
    void curveTo(const Bezier &s) override
    {
        const Point p1 = m_place(s.p1), p2 = m_place(s.p2), p3 = m_place(s.p3);
        cairo_curve_to(m_cr, p1.x, p1.y, p2.x, p2.y, p3.x, p3.y);
    }
    // The arc about its centre, in the sense it turns in on the sheet, which the placement may mirror.
    void arcTo(Point from, Point to, double bulge) override
    {
        const long double sweep = 4 * std::atan((long double)bulge);
        const long double chordX = (long double)to.x - from.x, chordY = (long double)to.y - from.y;
        // The centre lies off the chord's middle, to its left for a counter-clockwise arc.
        const long double off = 1 / (2 * std::tan(sweep / 2));
        const Point centre { calc::store(from.x + chordX / 2 - off * chordY),
            calc::store(from.y + chordY / 2 + off * chordX) };
        const Point c = m_place(centre), a = m_place(from), b = m_place(to);
        const Point middle = m_place(pointOnArc(from, to, bulge, 0.5));
        const long double radius = std::hypot((long double)a.x - c.x, (long double)a.y - c.y);
        const double start = calc::store(std::atan2((long double)a.y - c.y, (long double)a.x - c.x));
        const double end = calc::store(std::atan2((long double)b.y - c.y, (long double)b.x - c.x));
        const long double turn = ((long double)middle.x - a.x) * ((long double)b.y - middle.y)
            - ((long double)middle.y - a.y) * ((long double)b.x - middle.x);
        if (turn > 0)
            cairo_arc(m_cr, c.x, c.y, calc::store(radius), start, end);
        else
            cairo_arc_negative(m_cr, c.x, c.y, calc::store(radius), start, end);
    }
    void close() override { cairo_close_path(m_cr); }

private:
    cairo_t *m_cr;
    const Placement &m_place;
};

// The cut contour, the bend lines and the names of the points that fall within `visible`.
void drawPattern(
    cairo_t *cr, const Pattern &pattern, const Placement &place, double nameSize, const Box &visible)
{
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (std::size_t p = 0; p < pattern.pieces.size(); ++p) {
        const calc::Outline &piece = pattern.pieces[p];
        const double dashes[] = { 3, 1.5 };
        cairo_set_dash(cr, dashes, 2, 0);
        cairo_set_line_width(cr, bendWidth);
        cairo_set_source_rgb(cr, 0, 0, 0.6);
        CairoPath path(cr, place);
        walkFans(piece, path);
        if (p < pattern.blanks.size())
            walkFolds(pattern.blanks[p], path);
        cairo_stroke(cr);

        cairo_set_dash(cr, nullptr, 0, 0);
        cairo_set_line_width(cr, cutWidth);
        cairo_set_source_rgb(cr, 0, 0, 0);
        walkCut(pattern, p, path);
        cairo_stroke(cr);

        for (std::size_t i = 0; i < piece.points.size(); ++i) {
            const LabelPlace label = labelPlace(piece, i, 1.5 / place.scale);
            const Point at = place(label.baseline(capitalHeight * nameSize / place.scale));
            if (!visible.contains(at))
                continue;
            const Anchor anchor = label.anchor == LabelPlace::Anchor::Start ? Anchor::Start
                : label.anchor == LabelPlace::Anchor::End                   ? Anchor::End
                                                                            : Anchor::Middle;
            showText(cr, at, piece.points[i].name, nameSize, anchor);
        }
    }
    cairo_restore(cr);
}

// The 100 mm bar with its words, and the sheet's label above them, in the footer of every sheet.
void drawFooter(cairo_t *cr, const Pattern &pattern, const SheetGrid &grid, const std::string &label,
    const std::string &detail)
{
    const double top = grid.sheetHeight - sheetMargin - footerHeight;
    const double left = sheetMargin, right = grid.sheetWidth - sheetMargin;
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
    const std::vector<std::string> title = titleLines(pattern);
    const double baselines[] = { labelBaseline, barTop + checkBarThickness };
    const double ends[] = { end, checkEnd };
    for (std::size_t i = 0; i < std::min<std::size_t>(title.size(), 2); ++i)
        if (ends[i] + 6 + textWidth(cr, title[i], 3) <= right)
            showText(cr, { right, baselines[i] }, title[i], 3, Anchor::End);
    cairo_restore(cr);
}

void drawCross(cairo_t *cr, Point at)
{
    cairo_move_to(cr, at.x - crossArm, at.y);
    cairo_line_to(cr, at.x + crossArm, at.y);
    cairo_move_to(cr, at.x, at.y - crossArm);
    cairo_line_to(cr, at.x, at.y + crossArm);
}

// The tile's frame, where the margin is cut off; the lines inside it up to which a neighbour's sheet
// overlaps; the crosses in the middle of each overlap, which the neighbour prints at the same place.
void drawTileMarks(cairo_t *cr, const SheetGrid &grid, int row, int column)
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
    const double o = sheetOverlap;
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

void drawTileSheet(cairo_t *cr, const Pattern &pattern, const Tiling &tiling, int row, int column)
{
    const SheetGrid &grid = tiling.grid;
    const Box tile = tileBox(grid);
    const Placement place { 1, tiling.tileLeft(column) - tile.x, tiling.tileTop(row) + tile.y };
    cairo_save(cr);
    cairo_rectangle(cr, tile.x, tile.y, tile.width, tile.height);
    cairo_clip(cr);
    drawPattern(cr, pattern, place, 3.5, tile);
    cairo_restore(cr);
    drawTileMarks(cr, grid, row, column);
    const int sheet = row * grid.columns + column + 1;
    std::string detail = report::columnLabel(column + 1, grid.columns);
    if (tiling.isBlank(row, column))
        detail += ", " + report::blankSheetNote();
    drawFooter(cr, pattern, grid, report::sheetLabel(row + 1, sheet, grid.sheets()), detail);
}

// The grid over the scaled pattern: each cell bounded by the middles of its overlaps, with its number.
void drawGrid(cairo_t *cr, const Tiling &tiling, const Placement &place)
{
    const SheetGrid &grid = tiling.grid;
    const double step = grid.tileWidth - sheetOverlap, rise = grid.tileHeight - sheetOverlap;
    const auto edgeX = [&](int c) {
        return c == 0           ? tiling.left
            : c == grid.columns ? tiling.left + grid.coveredWidth()
                                : tiling.left + c * step + sheetOverlap / 2;
    };
    const auto edgeY = [&](int r) {
        return r == 0        ? tiling.top
            : r == grid.rows ? tiling.top - grid.coveredHeight()
                             : tiling.top - r * rise - sheetOverlap / 2;
    };
    cairo_save(cr);
    cairo_set_source_rgba(cr, 0.8, 0, 0, 0.75);
    cairo_set_line_width(cr, markWidth);
    for (int c = 0; c <= grid.columns; ++c) {
        const Point a = place({ edgeX(c), edgeY(0) }), b = place({ edgeX(c), edgeY(grid.rows) });
        cairo_move_to(cr, a.x, a.y);
        cairo_line_to(cr, b.x, b.y);
    }
    for (int r = 0; r <= grid.rows; ++r) {
        const Point a = place({ edgeX(0), edgeY(r) }), b = place({ edgeX(grid.columns), edgeY(r) });
        cairo_move_to(cr, a.x, a.y);
        cairo_line_to(cr, b.x, b.y);
    }
    cairo_stroke(cr);
    const double size = std::clamp(0.3 * std::min(step, rise) * place.scale, 1.5, 12.0);
    for (int r = 0; r < grid.rows; ++r)
        for (int c = 0; c < grid.columns; ++c) {
            if (tiling.isBlank(r, c))
                cairo_set_source_rgb(cr, 0.7, 0.7, 0.7);
            else
                cairo_set_source_rgba(cr, 0.8, 0, 0, 0.75);
            const Point centre = place({ (edgeX(c) + edgeX(c + 1)) / 2, (edgeY(r) + edgeY(r + 1)) / 2 });
            showText(cr, { centre.x, centre.y + size / 2.8 }, std::to_string(r * grid.columns + c + 1), size,
                Anchor::Middle, true);
        }
    cairo_restore(cr);
}

void drawOverview(cairo_t *cr, const Pattern &pattern, const Tiling &tiling)
{
    const SheetGrid &grid = tiling.grid;
    std::vector<std::string> header = titleLines(pattern);
    header.push_back(report::areasLine(pattern.blankArea, pattern.developmentArea));
    header.push_back(report::tilingLine(grid.rows, grid.columns, int(sheetOverlap)));
    if (tiling.blankCount() > 0)
        header.push_back(report::blankSheetsLine(tiling.blankCount()));
    double baseline = sheetMargin;
    cairo_save(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    for (std::size_t i = 0; i < header.size(); ++i) {
        const double size = fittedSize(
            cr, header[i], headerSizes[std::min(i, std::size(headerSizes) - 1)], grid.tileWidth, i < 2);
        baseline += size * headerLineStep;
        showText(cr, { sheetMargin, baseline }, header[i], size, Anchor::Start, i < 2);
    }
    cairo_restore(cr);

    // The covered area scaled to fit the rest of the margin box, never enlarged, centred in it.
    const Box area { sheetMargin, sheetMargin + headerHeight, grid.tileWidth,
        grid.tileHeight - headerHeight - 2 };
    const double scale
        = std::min({ 1.0, area.width / grid.coveredWidth(), area.height / grid.coveredHeight() });
    const double offsetX = area.x + (area.width - scale * grid.coveredWidth()) / 2;
    const double offsetY = area.y + (area.height - scale * grid.coveredHeight()) / 2;
    const Placement place { scale, tiling.left - offsetX / scale, tiling.top + offsetY / scale };
    // The grid first, so that the pattern's lines and names stay on top of it.
    drawGrid(cr, tiling, place);
    drawPattern(cr, pattern, place, 2.5, { 0, 0, grid.sheetWidth, grid.sheetHeight });
    drawFooter(cr, pattern, grid, report::overviewLabel(), std::string());
}

} // namespace

std::string pdfTemplate(const Pattern &pattern, Paper paper)
{
    const Tiling tiling = tilingOf(pattern, paper);
    const SheetGrid &grid = tiling.grid;
    std::string bytes;
    Surface surface(cairo_pdf_surface_create_for_stream(
                        append, &bytes, grid.sheetWidth * pointsPerMm, grid.sheetHeight * pointsPerMm),
        cairo_surface_destroy);
    const std::vector<std::string> title = titleLines(pattern);
    if (!title.empty())
        cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_TITLE, title.front().c_str());
    Context cr(cairo_create(surface.get()), cairo_destroy);
    cairo_scale(cr.get(), pointsPerMm, pointsPerMm);

    drawOverview(cr.get(), pattern, tiling);
    cairo_show_page(cr.get());
    for (int row = 0; row < grid.rows; ++row)
        for (int column = 0; column < grid.columns; ++column) {
            drawTileSheet(cr.get(), pattern, tiling, row, column);
            cairo_show_page(cr.get());
        }

    const cairo_status_t status = cairo_status(cr.get());
    cr.reset();
    cairo_surface_finish(surface.get());
    const cairo_status_t finished = cairo_surface_status(surface.get());
    if (status != CAIRO_STATUS_SUCCESS || finished != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(cairo_status_to_string(status != CAIRO_STATUS_SUCCESS ? status : finished));
    return bytes;
}

} // namespace export_
