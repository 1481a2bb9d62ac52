#include "export/templatedrawing.h"

#include "calc/floating.h"
#include "pattern/drawing.h"
#include "pattern/path.h"
#include "pattern/tiling.h"
#include "report/filetexts.h"

#include <algorithm>
#include <cmath>

namespace export_::pdftemplate {

namespace {

constexpr double cutWidth = 0.3; // mm
constexpr double bendWidth = 0.15; // mm
constexpr double tileNameDistance = 1.5; // mm from a point to its name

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

bool meets(const calc::Extent &a, const calc::Extent &b)
{
    return a.left <= b.right && a.right >= b.left && a.bottom <= b.top && a.top >= b.bottom;
}

void drawStroke(PdfPage &page, const Stroke &s, const Placement &place)
{
    const calc::Point to = place(s.to);
    if (s.curved) {
        const calc::Point c1 = place(s.c1), c2 = place(s.c2);
        page.curveTo(c1, c2, to);
    } else {
        page.lineTo(to);
    }
}

// The contour as one closed path where all of it is drawn; otherwise the strokes that meet `cull`, the
// path taken up again after each gap, and its way back to the start. Round caps make the start look
// as the round join of a closed path does.
void drawContour(PdfPage &page, const PieceStrokes &piece, const Placement &place, const calc::Extent &cull)
{
    if (piece.contour.empty())
        return;
    const calc::Point first = place(piece.start);
    page.moveTo(first);
    bool whole = true, penAtFrom = true;
    for (const Stroke &s : piece.contour) {
        if (!meets(s.box, cull)) {
            whole = penAtFrom = false;
            continue;
        }
        if (!penAtFrom) {
            const calc::Point from = place(s.from);
            page.moveTo(from);
        }
        drawStroke(page, s, place);
        penAtFrom = true;
    }
    if (whole) {
        page.close();
        return;
    }
    const Stroke back = straightStroke(piece.contour.back().to, piece.start);
    if (meets(back.box, cull)) {
        if (!penAtFrom) {
            const calc::Point from = place(back.from);
            page.moveTo(from);
        }
        drawStroke(page, back, place);
    }
}

// A dashed bend line, drawn only within `cull`: a bend line may cross a whole pattern of many metres,
// and a reader lays out every dash of what the file gives it. The dashes keep their places along
// the whole line, so that neighbouring sheets print them alike in their overlap.
void drawBend(PdfPage &page, const Stroke &bend, const Placement &place, const calc::Extent &cull)
{
    if (bend.curved) {
        // A fold along an arc of the round end's allowance: short, drawn whole where it meets the box.
        if (!meets(bend.box, cull))
            return;
        page.setDash({ 3, 1.5 });
        const calc::Point from = place(bend.from);
        page.moveTo(from);
        drawStroke(page, bend, place);
        page.stroke();
        return;
    }
    const std::optional<std::pair<double, double>> part = pattern::clippedPart(bend.from, bend.to, cull);
    if (!part)
        return;
    const auto along = [&](double t) {
        return calc::Point { bend.from.x + t * (bend.to.x - bend.from.x),
            bend.from.y + t * (bend.to.y - bend.from.y) };
    };
    const double length = calc::hypotenuse(bend.to.x - bend.from.x, bend.to.y - bend.from.y) * place.scale;
    page.setDash({ 3, 1.5 }, part->first * length);
    const calc::Point from = place(along(part->first)), to = place(along(part->second));
    page.moveTo(from);
    page.lineTo(to);
    page.stroke();
}

// The characters of a line of text that meet `visible`, from the first to the last: a line that a
// tile cuts is written as far as the tile shows it, so that the text a reader copies from a sheet is
// the text it prints. The line reaches as far above and below its baseline as the font does; each
// character as far along it as its advance.
void showVisibleText(
    PdfPage &page, calc::Point baseline, const std::string &text, double size, const Box &visible)
{
    const TrueTypeFont &font = templateFont(FontFace::Regular);
    const double ascent = size * font.ascent() / font.unitsPerEm(),
                 descent = -size * font.descent() / font.unitsPerEm();
    if (baseline.y - ascent > visible.y + visible.height || baseline.y + descent < visible.y)
        return;
    std::size_t first = std::string::npos, end = 0;
    double x = baseline.x, firstX = x;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t next = i + 1;
        while (next < text.size() && (std::uint8_t(text[next]) & 0xC0) == 0x80)
            ++next;
        const double width = textWidth(std::string_view(text).substr(i, next - i), size);
        if (x + width >= visible.x && x <= visible.x + visible.width) {
            if (first == std::string::npos) {
                first = i;
                firstX = x;
            }
            end = next;
        }
        x += width;
        i = next;
    }
    if (first != std::string::npos)
        page.text({ firstX, baseline.y }, std::string_view(text).substr(first, end - first), size);
}

// The piece's label where it meets `cull`, as far as `visible` shows it; on a drawing too small to
// read it, "часть k из n" bold at its middle at the names' size.
void drawLabel(PdfPage &page, const PieceStrokes &piece, const Placement &place, double nameSize,
    const Box &visible, const calc::Extent &cull)
{
    const pattern::PieceLabel &label = piece.label;
    if (label.lines.empty() || !meets(label.box, cull))
        return;
    constexpr double legible = 1.2; // mm, the smallest font size worth printing the label in
    const double size = label.size / pattern::labelCapHeight * place.scale;
    page.setColour({ 0, 0, 0 });
    if (size < legible) {
        const calc::Point middle
            = place({ (label.box.left + label.box.right) / 2, (label.box.bottom + label.box.top) / 2 });
        showText(page, { middle.x, middle.y + capitalHeight * nameSize / 2 }, piece.part, nameSize,
            Anchor::Middle, FontFace::Bold);
        return;
    }
    for (std::size_t i = 0; i < label.lines.size(); ++i)
        showVisibleText(page, place(label.baseline(i)), label.lines[i], size, visible);
}

} // namespace

void showText(
    PdfPage &page, calc::Point baseline, const std::string &text, double size, Anchor anchor, FontFace face)
{
    const double width = textWidth(text, size, face);
    const double shift = anchor == Anchor::Start ? 0 : anchor == Anchor::Middle ? width / 2 : width;
    page.text({ baseline.x - shift, baseline.y }, text, size, face);
}

double fittedSize(const std::string &text, double size, double width, FontFace face)
{
    const double natural = textWidth(text, size, face);
    return natural > width ? size * width / natural : size;
}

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

// A file would otherwise carry every line of the pattern on every sheet, clipped away.
calc::Extent cullBox(const pattern::Tiling &tiling, int row, int column)
{
    constexpr double room = 1; // mm, more than half of any line's width
    const double left = tiling.tileLeft(column), top = tiling.tileTop(row);
    return { left - room, top - tiling.grid.tileHeight - room, left + tiling.grid.tileWidth + room,
        top + room };
}

void drawPattern(PdfPage &page, const std::vector<PieceStrokes> &pieces, const Placement &place,
    double nameSize, const Box &visible, const calc::Extent &cull)
{
    page.save();
    page.setJoin(PdfPage::Join::Round);
    for (const PieceStrokes &piece : pieces) {
        page.setLineWidth(bendWidth);
        page.setCap(PdfPage::Cap::Butt);
        page.setColour({ 0, 0, 0.6 });
        for (const Stroke &bend : piece.bends)
            drawBend(page, bend, place, cull);

        page.setDash({});
        page.setLineWidth(cutWidth);
        page.setCap(PdfPage::Cap::Round);
        page.setColour({ 0, 0, 0 });
        drawContour(page, piece, place, cull);
        page.stroke();

        for (const PieceStrokes::Name &name : piece.names) {
            const calc::Point at = place(name.baseline);
            if (visible.contains(at))
                showText(page, at, name.text, nameSize, name.anchor);
        }
        drawLabel(page, piece, place, nameSize, visible, cull);
    }
    page.restore();
}

} // namespace export_::pdftemplate
