#include "ui/pictures/formedview.h"

#include "report/windowtexts.h"

#include <QKeyEvent>
#include <QList>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace pictures {

namespace {

// The free space around the piece: a share of the picture's shorter side, and at least a few pixels.
constexpr double marginShare = 0.04;
constexpr double fewestMarginPixels = 4;
// Degrees turned by a pixel dragged, and by a press of an arrow key.
constexpr double degreesPerPixel = 0.5;
constexpr double degreesPerKey = 5;

const QColor seamColour(200, 30, 30);

double radians(double degrees)
{
    return degrees * std::numbers::pi / 180;
}

} // namespace

QPointF FormedProjection::map(const calc::Point3 &p) const
{
    const double dx = p.x - centre.x, dy = p.y - centre.y, dz = p.z - centre.z;
    const double across = dx * cosYaw - dy * sinYaw;
    const double depth = dx * sinYaw + dy * cosYaw;
    const double up = dz * cosPitch + depth * sinPitch;
    return { middle.x() + scale * across, middle.y() - scale * up };
}

FormedProjection formedProjection(const calc::FormedLines &formed, double yaw, double pitch, QRectF target)
{
    FormedProjection projection;
    projection.cosYaw = std::cos(radians(yaw));
    projection.sinYaw = std::sin(radians(yaw));
    projection.cosPitch = std::cos(radians(pitch));
    projection.sinPitch = std::sin(radians(pitch));
    projection.middle = target.center();
    if (formed.lines.empty())
        return projection;

    calc::Point3 low = formed.lines.front().from, high = low;
    const auto include = [&low, &high](const calc::Point3 &p) {
        low = { std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z) };
        high = { std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z) };
    };
    for (const calc::FormedLine &line : formed.lines) {
        include(line.from);
        include(line.to);
    }
    const calc::Point3 centre { (low.x + high.x) / 2, (low.y + high.y) / 2, (low.z + high.z) / 2 };
    double radius = 0;
    for (const calc::FormedLine &line : formed.lines)
        for (const calc::Point3 &p : { line.from, line.to })
            radius = std::max(radius, std::hypot(p.x - centre.x, p.y - centre.y, p.z - centre.z));
    const double shorter = std::min(target.width(), target.height());
    const double room = shorter / 2 - std::max(fewestMarginPixels, marginShare * shorter);
    projection.centre = centre;
    projection.scale = radius > 0 && room > 0 ? room / radius : 0;
    return projection;
}

void paintFormed(QPainter &painter, const calc::FormedLines &formed, double yaw, double pitch, QRectF target)
{
    const FormedProjection projection = formedProjection(formed, yaw, pitch, target);
    const QColor ink = painter.pen().color();
    QColor faint = ink;
    faint.setAlphaF(0.45f);
    const QPen endPen(ink, 1.6);
    const QPen bendPen(faint, 0.8);
    const QPen seamPen(seamColour, 2.4, Qt::SolidLine, Qt::RoundCap);
    const QPen splitPen(seamColour, 2.4, Qt::DashLine, Qt::FlatCap);

    // Each kind in one call, the bend lines first so that the ends and the cuts are drawn over them.
    using Kind = calc::FormedLine::Kind;
    const std::pair<Kind, const QPen *> order[] = { { Kind::Bend, &bendPen }, { Kind::Rectangle, &endPen },
        { Kind::Circle, &endPen }, { Kind::Split, &splitPen }, { Kind::Seam, &seamPen } };
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    QList<QLineF> lines;
    for (const auto &[kind, pen] : order) {
        lines.clear();
        for (const calc::FormedLine &line : formed.lines)
            if (line.kind == kind)
                lines.append({ projection.map(line.from), projection.map(line.to) });
        painter.setPen(*pen);
        painter.drawLines(lines);
    }
    painter.restore();
}

FormedView::FormedView(QWidget *parent)
    : QWidget(parent)
{
    setAccessibleName(QString::fromStdString(report::parametersLabels().formedView));
    setToolTip(QString::fromStdString(report::formedViewHint()));
    setAccessibleDescription(toolTip());
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::OpenHandCursor);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
}

void FormedView::setLines(calc::FormedLines lines)
{
    m_lines = std::move(lines);
    update();
}

void FormedView::turnTo(double yaw, double pitch)
{
    m_yaw = std::remainder(yaw, 360.0);
    m_pitch = std::clamp(pitch, -90.0, 90.0);
    update();
}

QSize FormedView::sizeHint() const
{
    return { 320, 240 };
}

QSize FormedView::minimumSizeHint() const
{
    return { 120, 90 };
}

void FormedView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    paintFormed(painter, m_lines, m_yaw, m_pitch, rect());
}

void FormedView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    m_dragFrom = event->position();
    setCursor(Qt::ClosedHandCursor);
    event->accept();
}

void FormedView::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_dragFrom || !(event->buttons() & Qt::LeftButton)) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    const QPointF moved = event->position() - *m_dragFrom;
    m_dragFrom = event->position();
    turnTo(m_yaw + moved.x() * degreesPerPixel, m_pitch + moved.y() * degreesPerPixel);
    event->accept();
}

void FormedView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_dragFrom) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    m_dragFrom.reset();
    setCursor(Qt::OpenHandCursor);
    event->accept();
}

void FormedView::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseDoubleClickEvent(event);
        return;
    }
    turnTo(initialYaw, initialPitch);
    event->accept();
}

void FormedView::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Left:
        turnTo(m_yaw - degreesPerKey, m_pitch);
        break;
    case Qt::Key_Right:
        turnTo(m_yaw + degreesPerKey, m_pitch);
        break;
    case Qt::Key_Up:
        turnTo(m_yaw, m_pitch - degreesPerKey);
        break;
    case Qt::Key_Down:
        turnTo(m_yaw, m_pitch + degreesPerKey);
        break;
    case Qt::Key_Home:
        turnTo(initialYaw, initialPitch);
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

} // namespace pictures
