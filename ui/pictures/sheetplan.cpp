/*
 * Turns the cut contour of a pattern's piece into a painter path and draws the sheets with the
 * pieces laid on them. The contour stays in millimetres, y up, through cutPath and placedPiece;
 * paintSheetPlan alone brings it to the painter's pixels, y down. It takes each piece's angle and
 * verdict from the plan's fits and computes no fit itself.
 */
#include "ui/pictures/sheetplan.h"

#include "pattern/path.h"
#include "report/windowtexts.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace pictures {

namespace {

constexpr qreal captionPixels = 10;
constexpr qreal cellGap = 6; // px between two sheets and round them
const QColor sheetFill(236, 240, 246);
const QColor refusal(200, 0, 0);

// The primitives of the walk as a painter path, in the pattern's own millimetres.
class PainterPathSink final : public pattern::PathSink
{
public:
    explicit PainterPathSink(QPainterPath &path)
        : m_path(path)
    { }
    void moveTo(pattern::Point p) override { m_path.moveTo(p.x, p.y); }
    void lineTo(pattern::Point p) override { m_path.lineTo(p.x, p.y); }
    void curveTo(const pattern::Bezier &s) override
    {
        // cubicTo starts at the path's current point, so the walk must already have reached the
        // curve's start.
        m_path.cubicTo(s.p1.x, s.p1.y, s.p2.x, s.p2.y, s.p3.x, s.p3.y);
    }
    void close() override { m_path.closeSubpath(); }

private:
    // Not owned: the path must outlive the sink.
    QPainterPath &m_path;
};

} // namespace

QPainterPath cutPath(const pattern::Pattern &pattern, std::size_t piece)
{
    QPainterPath path;
    PainterPathSink sink(path);
    pattern::walkCut(pattern, piece, sink);
    return path;
}

QPainterPath placedPiece(const pattern::Pattern &pattern, std::size_t piece, const calc::SheetFit &fit)
{
    // In millimetres y up, Qt's turn by a positive angle is counter-clockwise.
    const QPainterPath turned = QTransform().rotate(fit.angle).map(cutPath(pattern, piece));
    // boundingRect() takes the curves' true extent; controlPointRect() could reach past them and
    // leave the piece off the corner. With y up, top(), the smallest y, is the piece's lower edge.
    const QRectF bounds = turned.boundingRect();
    return QTransform::fromTranslate(-bounds.left(), -bounds.top()).map(turned);
}

void paintSheetPlan(
    QPainter &painter, const pattern::Pattern &pattern, const SheetPlan &plan, const QRectF &area)
{
    // The smaller count keeps the index valid in both the fits and the pieces.
    const std::size_t pieces = std::min(plan.fits.size(), pattern.pieces.size());
    if (pieces == 0 || plan.width <= 0 || plan.height <= 0)
        return;
    QFont font = painter.font();
    font.setPixelSize(int(captionPixels));
    const QFontMetricsF metrics(font);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const QString title = QString::fromStdString(report::sheetPlanTitle(plan.width, plan.height));
    painter.drawText(QRectF(area.left(), area.top(), area.width(), metrics.height()), Qt::AlignHCenter,
        metrics.elidedText(title, Qt::ElideRight, area.width()));

    // Two sheets side by side at most, the rows beneath; each sheet drawn at one scale over its caption.
    const int columns = pieces > 1 ? 2 : 1;
    const int rows = int((pieces + 1) / std::size_t(columns));
    const QRectF grid = area.adjusted(0, metrics.height(), 0, 0);
    const qreal cellWidth = grid.width() / columns, cellHeight = grid.height() / rows;
    // The caption starts 2 px under the sheet, within the lower gap, so even a sheet of full room
    // height leaves 4 px below its caption.
    const qreal roomWidth = cellWidth - 2 * cellGap,
                roomHeight = cellHeight - 2 * cellGap - metrics.height();
    if (roomWidth <= 0 || roomHeight <= 0) {
        painter.restore();
        return;
    }
    // One factor for both directions keeps the proportions: a 2000 x 1000 sheet in a room of 200 x
    // 150 px gets min(0.1, 0.15) = 0.1 and is drawn 200 x 100.
    const qreal scale = std::min(roomWidth / plan.width, roomHeight / plan.height);
    for (std::size_t i = 0; i < pieces; ++i) {
        const calc::SheetFit &fit = plan.fits[i];
        const QPointF cell(grid.left() + qreal(i % std::size_t(columns)) * cellWidth,
            grid.top() + qreal(i / std::size_t(columns)) * cellHeight);
        const QRectF sheet(cell.x() + (cellWidth - plan.width * scale) / 2, cell.y() + cellGap,
            plan.width * scale, plan.height * scale);
        painter.setPen(QPen(Qt::darkGray, 1));
        painter.setBrush(sheetFill);
        painter.drawRect(sheet);
        painter.setBrush(Qt::NoBrush);
        const QString caption
            = QString::fromStdString(report::sheetPlanCaption(i + 1, pattern.pieces.size(), fit.fits));
        if (fit.fits) {
            // The sheet's lower left corner is the origin of the placed piece, y up.
            QTransform toSheet;
            // QTransform applies the later call first: a point is scaled and flipped, then moved,
            // so (x, y) lands at (left + x * scale, bottom - y * scale).
            toSheet.translate(sheet.left(), sheet.bottom());
            toSheet.scale(scale, -scale);
            painter.setPen(QPen(Qt::black, 1));
            // Mapping the path instead of transforming the painter keeps the pen 1 px wide at any
            // scale.
            painter.drawPath(toSheet.map(placedPiece(pattern, i, fit)));
            painter.setPen(Qt::black);
        } else {
            // This pen stays set after the cross, so the caption of a refused piece is red too.
            painter.setPen(QPen(refusal, 2));
            painter.drawLine(sheet.topLeft(), sheet.bottomRight());
            painter.drawLine(sheet.topRight(), sheet.bottomLeft());
        }
        const QRectF captionRect(cell.x(), sheet.bottom() + 2, cellWidth, metrics.height());
        painter.drawText(
            captionRect, Qt::AlignHCenter, metrics.elidedText(caption, Qt::ElideRight, captionRect.width()));
    }
    painter.restore();
}

} // namespace pictures
