#pragma once

// The formed transition in space, turned with the mouse: an orthographic picture of the lines of
// calc::formedLines over the faces between them, shaded by a fixed light, the outer face in a cool
// colour and the inner one in a warm one, and a legend of its cut lines; the rectangular end below and
// the round end above at the initial view. Dragging
// with the left button turns it about the upright axis (across) and tilts it (up and down); a double
// click, or Home, returns to the initial view; the arrow keys turn it too. Its size on the screen does
// not change as it turns: it is fitted by the sphere that holds it.

#include "calc/formed.h"

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QWidget>

#include <optional>
#include <vector>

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
    // How far toward the viewer a point lies, or a direction points, mm.
    double toward(const calc::Point3 &p) const;
    // A direction in the view's axes: across to the right, up the screen, toward the viewer.
    calc::Point3 turned(const calc::Point3 &direction) const;
};

FormedProjection formedProjection(const calc::FormedLines &formed, double yaw, double pitch, QRectF target);

// A face of the formed piece between two neighbouring lines of the triangulation: the triangle of a fan
// (one point of the rectangle, two division points) or of a flat side (two points of the rectangle, one
// division point), its normal of unit length pointing out of the piece.
struct FormedFace
{
    std::vector<calc::Point3> corners; // three, or four where the lines share no point
    calc::Point3 outward;
};

// The faces round the piece in turn, one between each two neighbouring lines of the triangulation (the
// bend lines, the seam and the splits), found by the lines' order round the axis.
std::vector<FormedFace> formedFaces(const calc::FormedLines &formed);

// The faces' fill: the outer face cool, the inner warm, each lighter the more it faces the light.
QColor faceColour(const FormedFace &face, const FormedProjection &projection);

// Paints the faces, farthest first, then the lines over them into the rectangle, the rectangle, the circle
// and the bend lines in the painter's pen colour (the bend lines thin and lighter), the seam in a colour of
// its own and the splits dashed in it.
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
