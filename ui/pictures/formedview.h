#pragma once

// The formed transition in space, turned with the mouse: an orthographic picture of the lines of
// calc::formedLines, the rectangular end below and the round end above at the initial view. Dragging
// with the left button turns it about the upright axis (across) and tilts it (up and down); a double
// click, or Home, returns to the initial view; the arrow keys turn it too. Its size on the screen does
// not change as it turns: it is fitted by the sphere that holds it.

#include "calc/formed.h"

#include <QPointF>
#include <QRectF>
#include <QWidget>

#include <optional>

class QPainter;

namespace pictures {

// Where a point of the formed piece lands in a picture turned by yaw about the upright axis and tilted
// by pitch toward the viewer (degrees; pitch 90 looks straight down), the sphere holding every line
// fitted into the rectangle with a margin.
struct FormedProjection
{
    calc::Point3 centre;
    double scale = 0; // pixels per millimetre
    QPointF middle; // where the centre lands
    double cosYaw = 1, sinYaw = 0, cosPitch = 1, sinPitch = 0;

    QPointF map(const calc::Point3 &p) const;
};

FormedProjection formedProjection(const calc::FormedLines &formed, double yaw, double pitch, QRectF target);

// Paints the lines into the rectangle, the rectangle, the circle and the bend lines in the painter's pen
// colour (the bend lines thin and lighter), the seam in a colour of its own and the splits dashed in it.
void paintFormed(
    QPainter &painter, const calc::FormedLines &formed, double yaw, double pitch, QRectF target);

class FormedView : public QWidget
{
    Q_OBJECT
public:
    static constexpr double initialYaw = -30;
    static constexpr double initialPitch = 25;

    explicit FormedView(QWidget *parent = nullptr);

    // The piece to show; the view keeps its turn.
    void setLines(calc::FormedLines lines);
    const calc::FormedLines &lines() const { return m_lines; }

    double yaw() const { return m_yaw; }
    double pitch() const { return m_pitch; }
    // Turns the view to the angles, the tilt kept between straight below and straight above.
    void turnTo(double yaw, double pitch);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    calc::FormedLines m_lines;
    double m_yaw = initialYaw;
    double m_pitch = initialPitch;
    std::optional<QPointF> m_dragFrom;
};

} // namespace pictures
