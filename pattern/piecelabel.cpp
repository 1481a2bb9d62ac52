#include "pattern/piecelabel.h"

#include "pattern/curve.h"
#include "pattern/drawing.h"
#include "pattern/path.h"
#include "report/filetexts.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace pattern {

namespace {

// Liberation Sans's advance widths in 1/2048 em: the printable ASCII characters from the space, then
// the Cyrillic capitals and small letters А to я.
constexpr std::array<short, 95> asciiWidths { 569, 569, 727, 1139, 1139, 1821, 1366, 391, 682, 682, 797,
    1196, 569, 682, 569, 569, 1139, 1139, 1139, 1139, 1139, 1139, 1139, 1139, 1139, 1139, 569, 569, 1196,
    1196, 1196, 1139, 2079, 1366, 1366, 1479, 1479, 1366, 1251, 1593, 1479, 569, 1024, 1366, 1139, 1706,
    1479, 1593, 1366, 1593, 1479, 1366, 1251, 1479, 1366, 1933, 1366, 1366, 1251, 569, 569, 569, 961, 1139,
    682, 1139, 1139, 1024, 1139, 1139, 569, 1139, 1139, 455, 455, 1024, 455, 1706, 1139, 1139, 1139, 1139,
    682, 1024, 569, 1139, 1024, 1479, 1024, 1024, 1024, 684, 532, 684, 1196 };
constexpr std::array<short, 64> cyrillicWidths { 1366, 1344, 1366, 1109, 1387, 1366, 1891, 1237, 1472, 1472,
    1193, 1344, 1706, 1479, 1593, 1472, 1366, 1479, 1251, 1301, 1557, 1366, 1515, 1365, 1877, 1920, 1621,
    1813, 1344, 1472, 2069, 1479, 1139, 1173, 1088, 747, 1195, 1139, 1370, 939, 1144, 1144, 896, 1195, 1408,
    1131, 1139, 1109, 1139, 1024, 938, 1024, 1685, 1024, 1173, 1067, 1643, 1685, 1280, 1472, 1067, 1045,
    1536, 1109 };
// Wider than every Latin and Cyrillic letter: Ю, the widest, is 2069.
constexpr int unknownWidth = 2240;

int advanceOf(char32_t c)
{
    if (c >= 32 && c < 127)
        return asciiWidths[c - 32];
    if (c >= 0x410 && c < 0x450)
        return cyrillicWidths[c - 0x410];
    switch (c) {
    case 0x401: // Ё
        return 1367;
    case 0x451: // ё
        return 1139;
    case 0xD7: // ×
        return 1196;
    default:
        return unknownWidth;
    }
}

// The extent of a block at capitals 1 high, its padding included, in capital heights.
Point unitBlock(const std::vector<std::string> &lines)
{
    double widest = 0;
    for (const std::string &line : lines)
        widest = std::max(widest, textAdvance(line));
    const double lineCount = double(std::max<std::size_t>(lines.size(), 1));
    return { widest / labelCapHeight + 2 * labelPadding,
        (lineCount - 1) * labelLineStep + 1 + labelDescent / labelCapHeight + 2 * labelPadding };
}

// The smallest s for which the rectangle of half-sides s·half.x, s·half.y round `c` meets the segment
// a–b: the distance from c to the segment measured in the rectangle's own L∞ norm. The norm along the
// segment is convex and piecewise linear, so its least value lies at an end or where a piece changes.
double boxDistance(Point c, Point half, Point a, Point b)
{
    const double x0 = (a.x - c.x) / half.x, y0 = (a.y - c.y) / half.y;
    const double dx = (b.x - a.x) / half.x, dy = (b.y - a.y) / half.y;
    const auto norm = [&](double u) { return std::max(std::fabs(x0 + u * dx), std::fabs(y0 + u * dy)); };
    double least = std::min(norm(0), norm(1));
    const auto tryAt = [&](double numerator, double denominator) {
        if (denominator != 0) {
            const double u = numerator / denominator;
            if (u > 0 && u < 1)
                least = std::min(least, norm(u));
        }
    };
    tryAt(-x0, dx);
    tryAt(-y0, dy);
    tryAt(y0 - x0, dx - dy); // x = y
    tryAt(-y0 - x0, dx + dy); // x = −y
    return least;
}

bool insidePolygon(const std::vector<Point> &polygon, Point p)
{
    bool in = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Point a = polygon[i], b = polygon[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y))
            in = !in;
    }
    return in;
}

bool within(const calc::Extent &box, Point p)
{
    return p.x >= box.left && p.x <= box.right && p.y >= box.bottom && p.y <= box.top;
}

// The largest scale of the unit block `half` centred on `c` that stays inside the polygon and clear
// of the boxes; 0 for a centre outside the polygon or inside a box.
double roomAt(const std::vector<Point> &polygon, const std::vector<calc::Extent> &avoid, Point half, Point c)
{
    if (!insidePolygon(polygon, c))
        return 0;
    double room = HUGE_VAL;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++)
        room = std::min(room, boxDistance(c, half, polygon[j], polygon[i]));
    for (const calc::Extent &box : avoid) {
        if (within(box, c))
            return 0;
        const Point corners[] = { { box.left, box.bottom }, { box.right, box.bottom },
            { box.right, box.top }, { box.left, box.top } };
        for (int k = 0; k < 4; ++k)
            room = std::min(room, boxDistance(c, half, corners[k], corners[(k + 1) % 4]));
    }
    return room;
}

struct Spot
{
    Point centre;
    double room = 0; // the block's scale there: its capitals' height, mm
};

// The centre of most room: the best of a grid over the polygon's extent, then climbed to by steps
// halved down to a ten-thousandth of the extent from the best few of the grid.
Spot bestSpot(const std::vector<Point> &polygon, const std::vector<calc::Extent> &avoid, Point half)
{
    calc::Extent extent { polygon.front().x, polygon.front().y, polygon.front().x, polygon.front().y };
    for (const Point p : polygon)
        extent.include(p.x, p.y);
    constexpr int cells = 24;
    const double stepX = extent.width() / cells, stepY = extent.height() / cells;
    std::vector<Spot> grid;
    for (int i = 0; i < cells; ++i)
        for (int j = 0; j < cells; ++j) {
            const Point c { extent.left + (i + 0.5) * stepX, extent.bottom + (j + 0.5) * stepY };
            grid.push_back({ c, roomAt(polygon, avoid, half, c) });
        }
    // Stable, so that spots of equal room (a symmetric piece has many) keep the grid's order and every
    // C++ library picks the same climbers.
    constexpr std::size_t climbers = 4;
    std::stable_sort(grid.begin(), grid.end(), [](const Spot &a, const Spot &b) { return a.room > b.room; });
    Spot best = grid.front();
    for (std::size_t k = 0; k < climbers; ++k) {
        Spot at = grid[k];
        if (at.room <= 0)
            continue;
        for (double sx = stepX / 2, sy = stepY / 2; sx > extent.width() * 1e-4; sx /= 2, sy /= 2) {
            for (bool moved = true; moved;) {
                moved = false;
                for (const auto &[mx, my] : { std::pair { 1, 0 }, { -1, 0 }, { 0, 1 }, { 0, -1 }, { 1, 1 },
                         { 1, -1 }, { -1, 1 }, { -1, -1 } }) {
                    const Point c { at.centre.x + mx * sx, at.centre.y + my * sy };
                    const double room = roomAt(polygon, avoid, half, c);
                    if (room > at.room * (1 + 1e-9)) {
                        at = { c, room };
                        moved = true;
                    }
                }
            }
        }
        if (at.room > best.room)
            best = at;
    }
    return best;
}

struct Choice
{
    std::size_t layout = 0;
    Spot spot;
};

// Of the layouts, the first whose room reaches `largest`, else the one of most room.
Choice bestLayout(const std::vector<Point> &polygon, const std::vector<std::vector<std::string>> &layouts,
    const std::vector<calc::Extent> &avoid, double largest)
{
    Choice best;
    best.spot.room = -1;
    for (std::size_t i = 0; i < layouts.size(); ++i) {
        const Point unit = unitBlock(layouts[i]);
        const Spot spot = bestSpot(polygon, avoid, { unit.x / 2, unit.y / 2 });
        if (spot.room > best.spot.room)
            best = { i, spot };
        if (spot.room >= largest)
            return { i, spot };
    }
    return best;
}

// The points of the contour as a polygon, the curves followed within a tolerance.
class PolygonSink final : public PathSink
{
public:
    explicit PolygonSink(double tolerance)
        : m_tolerance(tolerance)
    { }
    void moveTo(Point p) override { m_points.push_back(p); }
    void lineTo(Point p) override { m_points.push_back(p); }
    void curveTo(const Bezier &s) override
    {
        const std::vector<Point> along = flatten({ s }, m_tolerance);
        m_points.insert(m_points.end(), along.begin() + 1, along.end());
    }
    void close() override
    {
        if (m_points.size() > 1 && m_points.back().x == m_points.front().x
            && m_points.back().y == m_points.front().y)
            m_points.pop_back();
    }
    std::vector<Point> take() { return std::move(m_points); }

private:
    double m_tolerance;
    std::vector<Point> m_points;
};

} // namespace

double textAdvance(const std::string &text)
{
    long units = 0;
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length && i + std::size_t(k) < text.size(); ++k)
            c = (c << 6) | (static_cast<unsigned char>(text[i + std::size_t(k)]) & 0x3F);
        units += advanceOf(c);
        i += std::size_t(length);
    }
    return double(units) / 2048;
}

Point PieceLabel::baseline(std::size_t line) const
{
    const double firstBaseline = box.top - (labelPadding + 1) * size;
    return { box.left + labelPadding * size, firstBaseline - double(line) * labelLineStep * size };
}

calc::Extent labelBox(const std::vector<std::string> &lines, double size, Point at)
{
    const Point unit = unitBlock(lines);
    const double halfWidth = unit.x * size / 2, halfHeight = unit.y * size / 2;
    return { at.x - halfWidth, at.y - halfHeight, at.x + halfWidth, at.y + halfHeight };
}

std::vector<Point> outlinePolygon(const calc::Outline &piece, double tolerance)
{
    PolygonSink sink(tolerance);
    walkContour(piece, sink);
    return sink.take();
}

std::vector<calc::Extent> nameBoxes(const calc::Outline &piece, double size, double distance)
{
    std::vector<calc::Extent> boxes;
    for (std::size_t i = 0; i < piece.points.size(); ++i) {
        const LabelPlace place = labelPlace(piece, i, distance);
        const Point base = place.baseline(size);
        const double width = textAdvance(piece.points[i].name) * size / labelCapHeight;
        const double left = place.anchor == LabelPlace::Anchor::Start ? base.x
            : place.anchor == LabelPlace::Anchor::Middle              ? base.x - width / 2
                                                                      : base.x - width;
        boxes.push_back(
            { left, base.y - labelDescent / labelCapHeight * size, left + width, base.y + size });
    }
    return boxes;
}

PieceLabel placeLabel(const calc::Outline &piece, const std::vector<std::vector<std::string>> &layouts,
    const LabelLimits &limits)
{
    const std::vector<Point> polygon = outlinePolygon(piece, limits.tolerance);
    if (polygon.size() < 3 || layouts.empty())
        return {};
    const Choice free = bestLayout(polygon, layouts, {}, limits.largest);
    Choice choice = free;
    if (!limits.avoid.empty()) {
        const Choice clear = bestLayout(polygon, layouts, limits.avoid, limits.largest);
        if (clear.spot.room >= std::min(limits.largest, free.spot.room) / 2)
            choice = clear;
    }
    PieceLabel label;
    label.lines = layouts[choice.layout];
    // A hair inside the room found, so that rounding leaves the block within the outline.
    label.size = std::min(limits.largest, choice.spot.room * (1 - 1e-6));
    label.box = labelBox(label.lines, label.size, choice.spot.centre);
    return label;
}

PieceLabel pieceLabel(const Pattern &pattern, std::size_t piece, double nameSize, double nameDistance)
{
    const calc::Outline &outline = pattern.pieces[piece];
    LabelLimits limits;
    limits.avoid = nameBoxes(outline, nameSize, nameDistance);
    return placeLabel(
        outline, report::pieceLabelLayouts(pattern.texts, piece + 1, pattern.pieces.size()), limits);
}

} // namespace pattern
