/*
 * Builds the line drawing of a development from tables that give the points of its right half
 * alone. The left half comes from mirroring each point about the axis. Outline, generators and
 * axes go into the drawing first, then the details of the tables.
 */
#include "ui/pictures/development.h"

#include <algorithm>

namespace pictures {

namespace {

class Development
{
public:
    explicit Development(const DevelopmentTables &tables)
        : m_tables(tables)
    { }

    QPointF right(FramePoint point) const { return QPointF(point.x, point.y); }
    // Type 1 has its axis at 17862, so A at x 22693 gives A1 at 35724 − 22693 = 13031.
    QPointF left(FramePoint point) const { return QPointF(2 * m_tables.axis - point.x, point.y); }
    QPointF arcRight(int number) const { return right(m_tables.arc[number - 1]); }
    QPointF arcLeft(int number) const { return left(m_tables.arc[number - 1]); }

    // Arc points 9 to 2, 1, then 12 to 19.
    QPolygonF arc() const
    {
        QPolygonF points;
        for (int number = 9; number >= 2; --number)
            points << arcRight(number);
        // Point 1 lies on the axis and is its own mirror image, so it is added once; 17 points
        // result.
        points << arcRight(1);
        for (int number = 2; number <= 9; ++number)
            points << arcLeft(number);
        return points;
    }

    QPolygonF outline() const
    {
        const DevelopmentTables &t = m_tables;
        QPolygonF points { right(t.c), right(t.b), right(t.a), left(t.a), left(t.b), left(t.c), arcLeft(9) };
        QPolygonF curve = smoothCurve(arc());
        // The outline reaches the arc at 19 on the left, while arc() starts at 9 on the right, so
        // the curve is turned round before it is joined.
        std::reverse(curve.begin(), curve.end());
        points += curve;
        points << right(t.c);
        return points;
    }

    void addGenerators(LineDrawing &drawing) const
    {
        for (int number = 1; number <= 5; ++number) {
            addPolyline(drawing, QPolygonF({ right(m_tables.a), arcRight(number) }));
            addPolyline(drawing, QPolygonF({ left(m_tables.a), arcLeft(number) }));
        }
        // Point 5 ends both fans: it gets a line from A and one from B on each side.
        for (int number = 5; number <= 9; ++number) {
            addPolyline(drawing, QPolygonF({ right(m_tables.b), arcRight(number) }));
            addPolyline(drawing, QPolygonF({ left(m_tables.b), arcLeft(number) }));
        }
    }

    void addAxes(LineDrawing &drawing) const
    {
        const DevelopmentTables &t = m_tables;
        addPolyline(drawing, QPolygonF({ right(t.origin), arcRight(1) }));
        addArrowhead(drawing, right(t.xArrowTip), right(t.origin), t.details.arrowhead);
        addArrowhead(drawing, right(t.yArrowTip), right(t.origin), t.details.arrowhead);
    }

private:
    // Held by reference, so the tables must outlive this object.
    const DevelopmentTables &m_tables;
};

} // namespace

LineDrawing developmentDrawing(const DevelopmentTables &tables)
{
    const Development development(tables);
    LineDrawing drawing { tables.details.frame, {}, {} };
    addPolyline(drawing, development.outline());
    development.addGenerators(drawing);
    development.addAxes(drawing);
    addTables(drawing, tables.details);
    return drawing;
}

} // namespace pictures
