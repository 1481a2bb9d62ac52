#include "ui/pictures/linedrawing.h"

#include <QLineF>

#include <cmath>
#include <numbers>

namespace pictures {

namespace {

QPointF toPoint(FramePoint point)
{
    return QPointF(point.x, point.y);
}

QPolygonF circlePolygon(const Circle &circle)
{
    QPolygonF polygon;
    for (int i = 0; i <= circle.sides; ++i) {
        const double angle = 2 * std::numbers::pi * i / circle.sides;
        polygon << QPointF(circle.centre.x + circle.radius * std::cos(angle),
            circle.centre.y - circle.radius * std::sin(angle));
    }
    return polygon;
}

// The point at parameter t in [0, 1] of the Catmull-Rom span from p1 to p2.
QPointF catmullRom(QPointF p0, QPointF p1, QPointF p2, QPointF p3, double t)
{
    const double t2 = t * t;
    const double t3 = t2 * t;
    return 0.5
        * (2 * p1 + (p2 - p0) * t + (2 * p0 - 5 * p1 + 4 * p2 - p3) * t2 + (3 * p1 - p0 - 3 * p2 + p3) * t3);
}

} // namespace

QPolygonF toPolygon(Polyline points)
{
    QPolygonF polygon;
    for (const FramePoint point : points)
        polygon << toPoint(point);
    return polygon;
}

void addPolyline(LineDrawing &drawing, const QPolygonF &points)
{
    drawing.lines.push_back(points);
}

void addArrowhead(LineDrawing &drawing, QPointF tip, QPointF towardsBase, ArrowheadSize size)
{
    QLineF axis(tip, towardsBase);
    axis.setLength(size.length);
    const QPointF base = axis.p2();
    QLineF half = axis.normalVector();
    half.setLength(size.base / 2.0);
    const QPointF side = half.p2() - tip;
    drawing.arrowheads.push_back(QPolygonF({ tip, base + side, base - side }));
}

void addDimension(LineDrawing &drawing, const Dimension &dimension, ArrowheadSize size)
{
    const QPointF from = toPoint(dimension.from);
    const QPointF to = toPoint(dimension.to);
    addPolyline(drawing, QPolygonF({ from, to }));
    addArrowhead(drawing, from, to, size);
    addArrowhead(drawing, to, from, size);
}

QPolygonF smoothCurve(const QPolygonF &through)
{
    constexpr int stepsPerSpan = 16;
    if (through.size() < 3)
        return through;
    QPolygonF curve;
    const qsizetype last = through.size() - 1;
    for (qsizetype i = 0; i < last; ++i) {
        // Beyond the ends the curve continues straight, as if a point were mirrored there.
        const QPointF p0 = i > 0 ? through[i - 1] : 2 * through[0] - through[1];
        const QPointF p3 = i + 2 <= last ? through[i + 2] : 2 * through[last] - through[last - 1];
        for (int step = 0; step < stepsPerSpan; ++step)
            curve << catmullRom(p0, through[i], through[i + 1], p3, double(step) / stepsPerSpan);
    }
    curve << through[last];
    return curve;
}

void addTables(LineDrawing &drawing, const DrawingTables &tables)
{
    for (const Polyline line : tables.lines)
        addPolyline(drawing, toPolygon(line));
    for (const Polyline curve : tables.smoothCurves)
        addPolyline(drawing, smoothCurve(toPolygon(curve)));
    for (const Circle &circle : tables.circles)
        addPolyline(drawing, circlePolygon(circle));
    for (const Dimension &dimension : tables.dimensions)
        addDimension(drawing, dimension, tables.arrowhead);
    for (const Arrow &arrow : tables.arrows)
        addArrowhead(drawing, toPoint(arrow.tip), toPoint(arrow.towardsBase), tables.arrowhead);
    for (const Lettering &text : tables.lettering)
        addLettering(drawing, text);
}

} // namespace pictures
