#include "pattern/drawing.h"

#include "calc/floating.h"
#include "pattern/path.h"

#include <algorithm>
#include <cmath>

namespace pattern {

std::optional<std::pair<double, double>> clippedPart(Point from, Point to, const calc::Extent &box)
{
    double enter = 0, leave = 1;
    const double dx = to.x - from.x, dy = to.y - from.y;
    const double p[] = { -dx, dx, -dy, dy };
    const double q[] = { from.x - box.left, box.right - from.x, from.y - box.bottom, box.top - from.y };
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return std::nullopt;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            enter = std::max(enter, t);
        else
            leave = std::min(leave, t);
        if (enter > leave)
            return std::nullopt;
    }
    return std::pair { enter, leave };
}

namespace {

// Takes in every point a file draws of the contour, the curves' control points among them: a Bézier
// segment stays within its control points.
class BoundsSink final : public PathSink
{
public:
    explicit BoundsSink(calc::Extent &bounds)
        : m_bounds(bounds)
    { }
    void moveTo(Point p) override { m_bounds.include(p.x, p.y); }
    void lineTo(Point p) override { m_bounds.include(p.x, p.y); }
    void curveTo(const Bezier &s) override
    {
        m_bounds.include(s.p1.x, s.p1.y);
        m_bounds.include(s.p2.x, s.p2.y);
        m_bounds.include(s.p3.x, s.p3.y);
    }
    void close() override { }

private:
    calc::Extent &m_bounds;
};

} // namespace

calc::Extent drawingBounds(const Pattern &pattern, double room)
{
    if (pattern.pieces.empty())
        return { -room, -room, room, room };
    const calc::Extent &first = pattern.pieces.front().extent;
    calc::Extent b { first.left, first.bottom, first.left, first.bottom };
    for (const calc::Outline &piece : pattern.pieces) {
        b.include(piece.extent.left, piece.extent.bottom);
        b.include(piece.extent.right, piece.extent.top);
        for (const calc::NamedPoint &p : piece.points)
            b.include(p.x, p.y);
    }
    BoundsSink sink(b);
    for (std::size_t i = 0; i < pattern.pieces.size(); ++i)
        walkCut(pattern, i, sink);
    return { b.left - room, b.bottom - room, b.right + room, b.top + room };
}

namespace {

// Whether any line drawn crosses the box; the curves followed within 0.05 mm.
class CrossingSink final : public PathSink
{
public:
    explicit CrossingSink(const calc::Extent &box)
        : m_box(box)
    { }
    void moveTo(Point p) override { m_start = m_pen = p; }
    void lineTo(Point p) override
    {
        m_crosses = m_crosses || clippedPart(m_pen, p, m_box).has_value();
        m_pen = p;
    }
    void curveTo(const Bezier &s) override
    {
        const std::vector<Point> points = flatten({ s }, 0.05);
        for (std::size_t i = 1; i < points.size(); ++i)
            lineTo(points[i]);
    }
    void close() override
    {
        if (m_pen.x != m_start.x || m_pen.y != m_start.y)
            lineTo(m_start);
    }
    bool crosses() const { return m_crosses; }

private:
    const calc::Extent &m_box;
    Point m_start, m_pen;
    bool m_crosses = false;
};

// The points of the closed cut contour in their order, each once.
std::vector<std::size_t> contourOrder(const calc::Outline &outline)
{
    std::vector<std::size_t> order;
    for (const calc::ContourRun &run : outline.contour)
        for (const std::size_t i : run.points)
            if (order.empty() || order.back() != i)
                order.push_back(i);
    if (order.size() > 1 && order.back() == order.front())
        order.pop_back();
    return order;
}

Point unit(Point v, Point otherwise)
{
    const double length = calc::hypotenuse(v.x, v.y);
    return length > 0 ? Point { v.x / length, v.y / length } : otherwise;
}

// The direction away from the contour at one of its points: square to the chord between its
// neighbours, on the outer side, which the sense of the contour (the sign of its area) tells.
Point outwardAt(const calc::Outline &outline, const std::vector<std::size_t> &order, std::size_t at)
{
    double twiceArea = 0;
    for (std::size_t k = 0; k < order.size(); ++k) {
        const calc::NamedPoint &a = outline.points[order[k]];
        const calc::NamedPoint &b = outline.points[order[(k + 1) % order.size()]];
        twiceArea += a.x * b.y - b.x * a.y;
    }
    const calc::NamedPoint &before = outline.points[order[(at + order.size() - 1) % order.size()]];
    const calc::NamedPoint &after = outline.points[order[(at + 1) % order.size()]];
    const Point along { after.x - before.x, after.y - before.y };
    // Counter-clockwise, the outside lies to the right of the way round.
    const Point right { along.y, -along.x };
    return unit(twiceArea >= 0 ? right : Point { -right.x, -right.y }, { 0, 1 });
}

// For a point off the contour: away from the middle of the outline's points.
Point awayFromMiddle(const calc::Outline &outline, const calc::NamedPoint &p)
{
    Point middle;
    for (const calc::NamedPoint &q : outline.points) {
        middle.x += q.x;
        middle.y += q.y;
    }
    const double count = double(outline.points.size());
    return unit({ p.x - middle.x / count, p.y - middle.y / count }, { 0, 1 });
}

} // namespace

bool linesCross(const Pattern &pattern, const calc::Extent &box)
{
    CrossingSink sink(box);
    for (std::size_t i = 0; i < pattern.pieces.size(); ++i) {
        walkCut(pattern, i, sink);
        walkFans(pattern.pieces[i], sink);
        if (sink.crosses())
            return true;
    }
    return false;
}

LabelPlace labelPlace(const calc::Outline &outline, std::size_t index, double distance)
{
    const calc::NamedPoint &p = outline.points[index];
    const std::vector<std::size_t> order = contourOrder(outline);
    const auto found = std::find(order.begin(), order.end(), index);
    const Point away = order.size() >= 3 && found != order.end()
        ? outwardAt(outline, order, std::size_t(found - order.begin()))
        : awayFromMiddle(outline, p);

    // A direction mostly sideways puts the name beside the point, level with it; one mostly up or down
    // above or below it, centred.
    constexpr double sideways = 0.35;
    LabelPlace place;
    place.at = { p.x + distance * away.x, p.y + distance * away.y };
    place.anchor = away.x > sideways ? LabelPlace::Anchor::Start
        : away.x < -sideways         ? LabelPlace::Anchor::End
                                     : LabelPlace::Anchor::Middle;
    place.side = away.y > sideways ? LabelPlace::Side::Above
        : away.y < -sideways       ? LabelPlace::Side::Below
                                   : LabelPlace::Side::Level;
    return place;
}

} // namespace pattern
