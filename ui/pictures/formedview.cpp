/*
 * Turns the lines of a formed piece into a shaded picture and lets the mouse and keys turn it.
 * formedProjection fits the piece to the target for a yaw and pitch, formedFaces spans faces
 * between neighbouring lines, and paintFormed draws the faces by depth with the lines on top. The
 * widget keeps only the lines, the two angles and the last drag position; the projection and faces
 * are computed anew at each paint. Input handlers change the angles through turnTo, which asks for
 * the repaint.
 */
#include "ui/pictures/formedview.h"

#include "report/windowtexts.h"
#include "ui/pictures/legend.h"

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
// Rules where the shorter side is under 100 pixels, since 4 % of it is then less than 4.
constexpr double fewestMarginPixels = 4;
// Degrees turned by a pixel dragged, and by a press of an arrow key.
constexpr double degreesPerPixel = 0.5;
constexpr double degreesPerKey = 5;

const QColor seamColour(200, 30, 30);
// The faces' colours at full light, and the light's direction in the view: from above left, in front.
const QColor outerColour(168, 196, 232);
const QColor innerColour(240, 206, 150);
// Given in the axes of FormedProjection::turned, so the light stays with the viewer while the
// piece turns under it. Its length is not exactly 1; faceColour normalizes it.
const calc::Point3 light { -0.45, 0.6, 0.66 };
// The share of a face's colour that it keeps turned away from the light.
constexpr double ambient = 0.55;
constexpr int legendPixels = 11;
// Points closer than this are one, mm.
constexpr double samePoint = 1e-6;

double radians(double degrees)
{
    return degrees * std::numbers::pi / 180;
}

QPen seamPen()
{
    return QPen(seamColour, 2.4, Qt::SolidLine, Qt::RoundCap);
}

QPen splitPen()
{
    // Flat caps keep the gaps open: round ones would lengthen each dash by half the pen's width at
    // both ends.
    return QPen(seamColour, 2.4, Qt::DashLine, Qt::FlatCap);
}

calc::Point3 minus(const calc::Point3 &a, const calc::Point3 &b)
{
    return { a.x - b.x, a.y - b.y, a.z - b.z };
}

double dot(const calc::Point3 &a, const calc::Point3 &b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

calc::Point3 cross(const calc::Point3 &a, const calc::Point3 &b)
{
    return { a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x };
}

calc::Point3 unit(const calc::Point3 &a)
{
    const double length = std::hypot(a.x, a.y, a.z);
    // A vector of no length is returned as it is, which avoids a division by zero for a face
    // without area.
    return length > 0 ? calc::Point3 { a.x / length, a.y / length, a.z / length } : a;
}

bool same(const calc::Point3 &a, const calc::Point3 &b)
{
    return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z) < samePoint;
}

// The middle of the ends of the lines of one kind.
calc::Point3 middleOf(const calc::FormedLines &formed, calc::FormedLine::Kind kind)
{
    // Both ends of a line count. In a closed ring each corner ends two lines, so the corners weigh
    // the same and the result is their mean.
    calc::Point3 sum;
    double count = 0;
    for (const calc::FormedLine &line : formed.lines)
        if (line.kind == kind)
            for (const calc::Point3 &p : { line.from, line.to }) {
                sum = { sum.x + p.x, sum.y + p.y, sum.z + p.z };
                ++count;
            }
    return count > 0 ? calc::Point3 { sum.x / count, sum.y / count, sum.z / count } : sum;
}

} // namespace

// The same rotation as turned(), without the part toward the viewer; the two must be changed
// together. The height is subtracted because the widget's y grows downward.
QPointF FormedProjection::map(const calc::Point3 &p) const
{
    const double dx = p.x - centre.x, dy = p.y - centre.y, dz = p.z - centre.z;
    const double across = dx * cosYaw - dy * sinYaw;
    const double depth = dx * sinYaw + dy * cosYaw;
    const double up = dz * cosPitch + depth * sinPitch;
    return { middle.x() + scale * across, middle.y() - scale * up };
}

double FormedProjection::toward(const calc::Point3 &p) const
{
    // Measured from the centre, so points behind it give negative values. At yaw 0 and pitch 0 the
    // result is centre.y − p.y: a greater y is farther away.
    return turned(minus(p, centre)).z;
}

// A pure rotation, yaw before pitch, so lengths and the angles between directions are kept and a
// unit normal stays one. The centre is not subtracted here; toward() does that for points.
calc::Point3 FormedProjection::turned(const calc::Point3 &d) const
{
    const double across = d.x * cosYaw - d.y * sinYaw;
    const double depth = d.x * sinYaw + d.y * cosYaw;
    // The viewer looks along +y at no turn and down along −z at a tilt of 90.
    return { across, d.z * cosPitch + depth * sinPitch, d.z * sinPitch - depth * cosPitch };
}

std::vector<FormedFace> formedFaces(const calc::FormedLines &formed)
{
    using Kind = calc::FormedLine::Kind;
    const calc::Point3 rectangle = middleOf(formed, Kind::Rectangle);
    const calc::Point3 circle = middleOf(formed, Kind::Circle);
    const auto angle = [](const calc::Point3 &p, const calc::Point3 &about) {
        return std::atan2(p.y - about.y, p.x - about.x);
    };
    // Each line of the triangulation by the turn of its division point round the round end's middle;
    // the lines to one division point by the turn of their points of the rectangle past it.
    struct Around
    {
        // Both in radians. A line runs from the rectangle to the round end, so `turn` is taken at
        // its `to` and `past` at its `from`.
        double turn, past;
        const calc::FormedLine *line;
    };
    std::vector<Around> lines;
    for (const calc::FormedLine &line : formed.lines)
        if (line.kind == Kind::Bend || line.kind == Kind::Seam || line.kind == Kind::Split) {
            const double turn = angle(line.to, circle);
            // The remainder keeps the difference within ±π where atan2 jumps: a rectangle point at
            // 3.1 and a division point at −3.1 differ by 6.2, which becomes about −0.083 and not
            // nearly a full turn. The pointer refers into formed.lines, which must stay unchanged
            // while the list is used.
            lines.push_back(
                { turn, std::remainder(angle(line.from, rectangle) - turn, 2 * std::numbers::pi), &line });
        }
    // Turns within 1e-9 count as one division point, so rounding does not decide the order of its
    // lines; `past` does.
    std::ranges::sort(lines, [](const Around &a, const Around &b) {
        constexpr double sameTurn = 1e-9;
        return std::abs(a.turn - b.turn) > sameTurn ? a.turn < b.turn : a.past < b.past;
    });

    std::vector<FormedFace> faces;
    // One line alone has no neighbour to span a face with.
    if (lines.size() < 2)
        return faces;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The index wraps round, so the last line is paired with the first and the ring of faces
        // closes.
        const calc::FormedLine &a = *lines[i].line, &b = *lines[(i + 1) % lines.size()].line;
        FormedFace face;
        if (same(a.from, b.from))
            face.corners = { a.from, a.to, b.to };
        else if (same(a.to, b.to))
            face.corners = { a.from, a.to, b.from };
        else
            face.corners = { a.from, a.to, b.to, b.from };
        // The corners follow the face's edge, so the first corner's two neighbours give two of its
        // sides. The sign of the product depends on the corner order and is settled below.
        calc::Point3 normal = unit(
            cross(minus(face.corners[1], face.corners[0]), minus(face.corners.back(), face.corners[0])));
        // Out of the piece: away from its axis at the height of the face's middle.
        calc::Point3 middle;
        for (const calc::Point3 &p : face.corners)
            middle = { middle.x + p.x, middle.y + p.y, middle.z + p.z };
        const double n = double(face.corners.size());
        middle = { middle.x / n, middle.y / n, middle.z / n };
        // The share of the way from the rectangle to the circle. With the rectangle at z 0 and the
        // circle at 300, a triangle with two corners on the rectangle has its middle at 100 and a
        // share of 1/3. Ends at one height would divide by zero and take 0.
        const double share
            = circle.z != rectangle.z ? (middle.z - rectangle.z) / (circle.z - rectangle.z) : 0;
        const calc::Point3 axis { rectangle.x + share * (circle.x - rectangle.x),
            rectangle.y + share * (circle.y - rectangle.y), middle.z };
        // A normal pointing toward the axis is reversed; faceColour relies on this to tell the
        // outer side from the inner.
        if (dot(normal, minus(middle, axis)) < 0)
            normal = { -normal.x, -normal.y, -normal.z };
        face.outward = normal;
        faces.push_back(std::move(face));
    }
    return faces;
}

QColor faceColour(const FormedFace &face, const FormedProjection &projection)
{
    calc::Point3 facing = projection.turned(face.outward);
    // A normal turned away from the viewer means that the inner side is seen. It is then reversed,
    // so that the light falls on the side in view.
    const bool outer = facing.z >= 0;
    if (!outer)
        facing = { -facing.x, -facing.y, -facing.z };
    // Runs from 0.55 to 1: a product of 0.5 gives 0.55 + 0.45 × 0.5 = 0.775. The maximum with 0
    // keeps faces turned from the light at the ambient share.
    const double lit = ambient + (1 - ambient) * std::max(0.0, dot(facing, unit(light)));
    const QColor &colour = outer ? outerColour : innerColour;
    return QColor::fromRgbF(
        float(colour.redF() * lit), float(colour.greenF() * lit), float(colour.blueF() * lit));
}

FormedProjection formedProjection(const calc::FormedLines &formed, double yaw, double pitch, QRectF target)
{
    FormedProjection projection;
    projection.cosYaw = std::cos(radians(yaw));
    projection.sinYaw = std::sin(radians(yaw));
    projection.cosPitch = std::cos(radians(pitch));
    projection.sinPitch = std::sin(radians(pitch));
    projection.middle = target.center();
    // Without lines the scale stays 0, and front() below would have nothing to return.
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
    // The middle of the bounding box serves as the sphere's centre. The radius reaches the
    // farthest line end, so no turn can carry a point outside the sphere.
    const calc::Point3 centre { (low.x + high.x) / 2, (low.y + high.y) / 2, (low.z + high.z) / 2 };
    double radius = 0;
    for (const calc::FormedLine &line : formed.lines)
        for (const calc::Point3 &p : { line.from, line.to })
            radius = std::max(radius, std::hypot(p.x - centre.x, p.y - centre.y, p.z - centre.z));
    const double shorter = std::min(target.width(), target.height());
    // A target of 320 × 240 leaves 120 − 9.6 = 110.4 pixels; a radius of 552 mm then gives a scale
    // of 0.2.
    const double room = shorter / 2 - std::max(fewestMarginPixels, marginShare * shorter);
    projection.centre = centre;
    // A piece without extent, or a target smaller than its margins, gets scale 0, and all points
    // land in the middle.
    projection.scale = radius > 0 && room > 0 ? room / radius : 0;
    return projection;
}

void paintFormed(QPainter &painter, const calc::FormedLines &formed, double yaw, double pitch, QRectF target)
{
    const FormedProjection projection = formedProjection(formed, yaw, pitch, target);
    // Read before the pens below are set on the painter, as the ends and the bend lines derive
    // their colour from it.
    const QColor ink = painter.pen().color();
    QColor faint = ink;
    faint.setAlphaF(0.45f);
    const QPen endPen(ink, 1.6);
    const QPen bendPen(faint, 0.8);
    const QPen seam = seamPen();
    const QPen split = splitPen();

    // Each kind in one call, the bend lines first so that the ends and the cuts are drawn over them.
    using Kind = calc::FormedLine::Kind;
    const std::pair<Kind, const QPen *> order[] = { { Kind::Bend, &bendPen }, { Kind::Rectangle, &endPen },
        { Kind::Circle, &endPen }, { Kind::Split, &split }, { Kind::Seam, &seam } };
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);

    // The faces farthest from the viewer first, each nearer one over them.
    std::vector<FormedFace> faces = formedFaces(formed);
    // Holds pointers into `faces`, which must not grow or be reordered from here on.
    std::vector<std::pair<double, const FormedFace *>> byDepth;
    for (const FormedFace &face : faces) {
        double toward = 0;
        for (const calc::Point3 &p : face.corners)
            toward += projection.toward(p);
        // The mean over the corners makes triangles and four-cornered faces comparable.
        byDepth.emplace_back(toward / double(face.corners.size()), &face);
    }
    // Ascending, as a larger value is nearer the viewer. Only the depth is compared, never the
    // pointers.
    std::ranges::sort(byDepth, {}, &std::pair<double, const FormedFace *>::first);
    QPolygonF polygon;
    for (const auto &[toward, face] : byDepth) {
        polygon.clear();
        for (const calc::Point3 &p : face->corners)
            polygon.append(projection.map(p));
        const QColor fill = faceColour(*face, projection);
        // Edged in its own colour, so that no seam of background shows between two faces.
        painter.setPen(QPen(fill, 0.8));
        painter.setBrush(fill);
        painter.drawPolygon(polygon);
    }

    painter.setBrush(Qt::NoBrush);
    QList<QLineF> lines;
    // The lines come after all the faces, so those on the far side of the piece show through the
    // near faces too.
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
    // Focus by click and by Tab; the arrow keys and Home reach the view only while it has the
    // focus.
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::OpenHandCursor);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
}

void FormedView::setLines(calc::FormedLines lines)
{
    m_lines = std::move(lines);
    const auto splits
        = std::ranges::count(m_lines.lines, calc::FormedLine::Kind::Split, &calc::FormedLine::kind);
    const QString hint = QString::fromStdString(report::formedViewHint());
    // Every split joins two pieces, and the seam the last to the first.
    setAccessibleDescription(m_lines.lines.empty()
            ? hint
            : QString::fromStdString(report::formedViewDescription(std::size_t(splits) + 1))
                + QLatin1Char(' ') + hint);
    update();
}

void FormedView::turnTo(double yaw, double pitch)
{
    // Brings the yaw within ±180, so it does not grow with repeated turning: 190 becomes −170. The
    // pitch stops at its limits instead.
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
    // Leaves the painter's pen and font as they were, so the legend below starts from the widget's
    // own font.
    paintFormed(painter, m_lines, m_yaw, m_pitch, rect());
    if (m_lines.lines.empty())
        return;
    // The legend of the cut lines drawn, in the lower left corner.
    const report::PictureLegend texts = report::pictureLegend();
    std::vector<LegendEntry> entries;
    const auto drawn = [this](calc::FormedLine::Kind kind) {
        return std::ranges::find(m_lines.lines, kind, &calc::FormedLine::kind) != m_lines.lines.end();
    };
    // The entries take their pens from the functions paintFormed uses, so a sample looks like its
    // line.
    if (drawn(calc::FormedLine::Kind::Seam))
        entries.push_back({ seamPen(), QString::fromStdString(texts.seam) });
    if (drawn(calc::FormedLine::Kind::Split))
        entries.push_back({ splitPen(), QString::fromStdString(texts.split) });
    QFont font = painter.font();
    font.setPixelSize(legendPixels);
    const QSizeF size = legendSize(entries, font, LegendFlow::Column);
    // The size is measured first because the legend is placed by its upper left corner; it ends 4
    // pixels above the widget's lower edge.
    paintLegend(painter, entries, font, LegendFlow::Column, QPointF(4, height() - size.height() - 4));
}

void FormedView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    // A set value marks a drag in progress; the move and release handlers test it.
    m_dragFrom = event->position();
    setCursor(Qt::ClosedHandCursor);
    event->accept();
}

void FormedView::mouseMoveEvent(QMouseEvent *event)
{
    // Asks buttons(), the buttons held, because button() names none in a move event.
    if (!m_dragFrom || !(event->buttons() & Qt::LeftButton)) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    const QPointF moved = event->position() - *m_dragFrom;
    // Each move counts from the one before. A drag past the pitch limit therefore turns back as
    // soon as the mouse reverses, with no overshoot to undo. Ten pixels to the right add 5 degrees
    // of yaw.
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
    // Qt sends the second press of a double click here and not to mousePressEvent, so no drag
    // starts, and moving on with the button held leaves the initial view alone.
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
        // Up lowers the pitch, as dragging upward does.
        turnTo(m_yaw, m_pitch - degreesPerKey);
        break;
    case Qt::Key_Down:
        turnTo(m_yaw, m_pitch + degreesPerKey);
        break;
    case Qt::Key_Home:
        turnTo(initialYaw, initialPitch);
        break;
    default:
        // Other keys go to the base class, which leaves them unaccepted so that the parent can
        // handle them.
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

} // namespace pictures
