#include "export/drawing.h"

#include <algorithm>
#include <cmath>

namespace export_ {

std::vector<Point2> runPoints(const calc::Outline &outline, const calc::ContourRun &run)
{
    std::vector<Point2> points;
    points.reserve(run.points.size());
    for (const std::size_t i : run.points)
        points.push_back({ outline.points[i].x, outline.points[i].y });
    return points;
}

Bounds drawingBounds(const Pattern &pattern, double room)
{
    bool first = true;
    Bounds b;
    const auto take = [&](double x, double y) {
        if (first) {
            b = { x, y, x, y };
            first = false;
        }
        b = { std::min(b.left, x), std::min(b.bottom, y), std::max(b.right, x), std::max(b.top, y) };
    };
    for (const calc::Outline &piece : pattern.pieces) {
        take(piece.extent.left, piece.extent.bottom);
        take(piece.extent.right, piece.extent.top);
        for (const calc::NamedPoint &p : piece.points)
            take(p.x, p.y);
        for (const calc::ContourRun &run : piece.contour) {
            if (run.kind != calc::ContourRun::Kind::Curved)
                continue;
            for (const Bezier &s : smoothCurve(runPoints(piece, run))) {
                take(s.p1.x, s.p1.y);
                take(s.p2.x, s.p2.y);
            }
        }
    }
    return { b.left - room, b.bottom - room, b.right + room, b.top + room };
}

namespace {

// Liang–Barsky: the part of the segment within the box is not empty.
bool segmentCrosses(Point2 a, Point2 b, const Bounds &box)
{
    double enter = 0, leave = 1;
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double p[] = { -dx, dx, -dy, dy };
    const double q[] = { a.x - box.left, box.right - a.x, a.y - box.bottom, box.top - a.y };
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            enter = std::max(enter, t);
        else
            leave = std::min(leave, t);
        if (enter > leave)
            return false;
    }
    return true;
}

bool polylineCrosses(const std::vector<Point2> &points, const Bounds &box)
{
    for (std::size_t i = 1; i < points.size(); ++i)
        if (segmentCrosses(points[i - 1], points[i], box))
            return true;
    return false;
}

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

Point2 unit(Point2 v, Point2 otherwise)
{
    const double length = std::hypot(v.x, v.y);
    return length > 0 ? Point2 { v.x / length, v.y / length } : otherwise;
}

// The direction away from the contour at one of its points: square to the chord between its
// neighbours, on the outer side, which the sense of the contour (the sign of its area) tells.
Point2 outwardAt(const calc::Outline &outline, const std::vector<std::size_t> &order, std::size_t at)
{
    double twiceArea = 0;
    for (std::size_t k = 0; k < order.size(); ++k) {
        const calc::NamedPoint &a = outline.points[order[k]];
        const calc::NamedPoint &b = outline.points[order[(k + 1) % order.size()]];
        twiceArea += a.x * b.y - b.x * a.y;
    }
    const calc::NamedPoint &before = outline.points[order[(at + order.size() - 1) % order.size()]];
    const calc::NamedPoint &after = outline.points[order[(at + 1) % order.size()]];
    const Point2 along { after.x - before.x, after.y - before.y };
    // Counter-clockwise, the outside lies to the right of the way round.
    const Point2 right { along.y, -along.x };
    return unit(twiceArea >= 0 ? right : Point2 { -right.x, -right.y }, { 0, 1 });
}

// For a point off the contour: away from the middle of the outline's points.
Point2 awayFromMiddle(const calc::Outline &outline, const calc::NamedPoint &p)
{
    Point2 middle;
    for (const calc::NamedPoint &q : outline.points) {
        middle.x += q.x;
        middle.y += q.y;
    }
    const double count = double(outline.points.size());
    return unit({ p.x - middle.x / count, p.y - middle.y / count }, { 0, 1 });
}

} // namespace

bool linesCross(const Pattern &pattern, const Bounds &box)
{
    for (const calc::Outline &piece : pattern.pieces) {
        for (const calc::ContourRun &run : piece.contour) {
            const std::vector<Point2> points = runPoints(piece, run);
            const bool curved = run.kind == calc::ContourRun::Kind::Curved;
            if (polylineCrosses(curved ? flatten(smoothCurve(points), 0.05) : points, box))
                return true;
        }
        for (const calc::Fan &fan : piece.fans) {
            const Point2 corner { piece.points[fan.corner].x, piece.points[fan.corner].y };
            for (const std::size_t i : fan.arcPoints)
                if (segmentCrosses(corner, { piece.points[i].x, piece.points[i].y }, box))
                    return true;
        }
    }
    return false;
}

LabelPlace labelPlace(const calc::Outline &outline, std::size_t index, double distance)
{
    const calc::NamedPoint &p = outline.points[index];
    const std::vector<std::size_t> order = contourOrder(outline);
    const auto found = std::find(order.begin(), order.end(), index);
    const Point2 away = order.size() >= 3 && found != order.end()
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

} // namespace export_
