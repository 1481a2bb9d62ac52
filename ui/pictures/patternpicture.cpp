#include "ui/pictures/patternpicture.h"

#include "pattern/drawing.h"
#include "pattern/path.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace pictures {

namespace {

constexpr qreal margin = 24; // px around the pattern, for the names
constexpr qreal nameDistance = 4; // px from a point to its name
constexpr qreal namePixels = 11;

// The primitives of the walk as a painter path, in the pattern's own millimetres.
class PainterPathSink final : public pattern::PathSink
{
public:
    void moveTo(pattern::Point p) override { path.moveTo(p.x, p.y); }
    void lineTo(pattern::Point p) override { path.lineTo(p.x, p.y); }
    void curveTo(const pattern::Bezier &s) override
    {
        path.cubicTo(s.p1.x, s.p1.y, s.p2.x, s.p2.y, s.p3.x, s.p3.y);
    }
    void close() override { path.closeSubpath(); }

    QPainterPath path;
};

// The name's rectangle about its place, as the files anchor it.
QRectF nameRect(
    const pattern::LabelPlace &place, QPointF at, const QFontMetricsF &metrics, const QString &name)
{
    const qreal width = metrics.horizontalAdvance(name);
    const qreal capital = metrics.capHeight();
    qreal left = at.x();
    if (place.anchor == pattern::LabelPlace::Anchor::Middle)
        left -= width / 2;
    else if (place.anchor == pattern::LabelPlace::Anchor::End)
        left -= width;
    // y down on the screen: a name above its place has its baseline there.
    qreal baseline = at.y();
    if (place.side == pattern::LabelPlace::Side::Level)
        baseline += capital / 2;
    else if (place.side == pattern::LabelPlace::Side::Below)
        baseline += capital;
    return QRectF(left, baseline - metrics.ascent(), width, metrics.height());
}

// The pattern fitted into the area: the transform from its millimetres, y up, to the area's pixels, y
// down, and the pixels of a millimetre; none for an empty pattern or an area too small.
struct Fit
{
    QTransform toArea;
    qreal scale = 0;
};

std::optional<Fit> fitOf(const pattern::Pattern &pattern, const QRectF &area)
{
    if (pattern.pieces.empty())
        return std::nullopt;
    const calc::Extent bounds = pattern::drawingBounds(pattern, 0);
    const QRectF inner = area.adjusted(margin, margin, -margin, -margin);
    if (inner.width() <= 0 || inner.height() <= 0 || bounds.width() <= 0 || bounds.height() <= 0)
        return std::nullopt;
    Fit fit;
    fit.scale = std::min(inner.width() / bounds.width(), inner.height() / bounds.height());
    // The pattern's middle on the area's.
    fit.toArea.translate(inner.center().x(), inner.center().y());
    fit.toArea.scale(fit.scale, -fit.scale);
    fit.toArea.translate(-(bounds.left + bounds.right) / 2, -(bounds.bottom + bounds.top) / 2);
    return fit;
}

QFont nameFont(QFont font)
{
    font.setPixelSize(int(namePixels));
    return font;
}

// Whether the point is a division point between the ends of the round edge, whose name may give way.
bool givesWay(const calc::Outline &piece, std::size_t i)
{
    return std::ranges::any_of(piece.contour, [i](const calc::ContourRun &run) {
        return run.kind == calc::ContourRun::Kind::Curved && run.points.size() > 2
            && std::find(run.points.begin() + 1, run.points.end() - 1, i) != run.points.end() - 1;
    });
}

std::vector<ShownName> shownNames(const pattern::Pattern &pattern, const Fit &fit, const QFont &font)
{
    const QFontMetricsF metrics(font);
    // The places the files give the names, a fixed few pixels off the point on the screen.
    const double distance = nameDistance / fit.scale;
    std::vector<ShownName> shown;
    for (const bool yielding : { false, true }) {
        for (const calc::Outline &piece : pattern.pieces) {
            for (std::size_t i = 0; i < piece.points.size(); ++i) {
                if (givesWay(piece, i) != yielding)
                    continue;
                const pattern::LabelPlace place = pattern::labelPlace(piece, i, distance);
                const QString name = QString::fromStdString(piece.points[i].name);
                const QRectF rect
                    = nameRect(place, fit.toArea.map(QPointF(place.at.x, place.at.y)), metrics, name);
                if (yielding && std::ranges::any_of(shown, [&](const ShownName &n) {
                        return n.rect.intersects(rect);
                    }))
                    continue;
                shown.push_back({ name, rect });
            }
        }
    }
    return shown;
}

} // namespace

std::vector<ShownName> shownNames(const pattern::Pattern &pattern, const QRectF &area, const QFont &font)
{
    const std::optional<Fit> fit = fitOf(pattern, area);
    return fit ? shownNames(pattern, *fit, nameFont(font)) : std::vector<ShownName> {};
}

void paintPattern(QPainter &painter, const pattern::Pattern &pattern, const QRectF &area)
{
    const std::optional<Fit> fit = fitOf(pattern, area);
    if (!fit)
        return;
    const QTransform &toArea = fit->toArea;

    PainterPathSink cut, bends, folds;
    for (std::size_t i = 0; i < pattern.pieces.size(); ++i) {
        pattern::walkCut(pattern, i, cut);
        pattern::walkFans(pattern.pieces[i], bends);
    }
    for (const pattern::Blank &blank : pattern.blanks)
        pattern::walkFolds(blank, folds);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    QPen bendPen(QColor(0, 0, 192), 0, Qt::DashLine);
    painter.setPen(bendPen);
    painter.drawPath(toArea.map(bends.path));
    painter.setPen(QPen(QColor(160, 64, 0), 0, Qt::DashDotLine));
    painter.drawPath(toArea.map(folds.path));
    painter.setPen(QPen(Qt::black, 1.5));
    painter.drawPath(toArea.map(cut.path));

    const QFont font = nameFont(painter.font());
    painter.setFont(font);
    painter.setPen(Qt::black);
    for (const ShownName &name : shownNames(pattern, *fit, font))
        painter.drawText(name.rect, Qt::AlignLeft | Qt::AlignTop, name.name);
    painter.restore();
}

PatternPicture::PatternPicture(QWidget *parent)
    : QWidget(parent)
{
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    setPalette(colours);
}

void PatternPicture::setPattern(std::optional<pattern::Pattern> pattern)
{
    m_pattern = std::move(pattern);
    update();
}

void PatternPicture::paintEvent(QPaintEvent *)
{
    if (!m_pattern)
        return;
    QPainter painter(this);
    paintPattern(painter, *m_pattern, rect());
}

} // namespace pictures
