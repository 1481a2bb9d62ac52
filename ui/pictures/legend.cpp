#include "ui/pictures/legend.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace pictures {

namespace {

constexpr qreal sampleLength = 28; // px of line shown for each entry
constexpr qreal sampleGap = 5; // px between the sample and its name
constexpr qreal entryGap = 14; // px between two entries of a row
constexpr qreal padding = 3; // px of background round the entries

qreal entryWidth(const LegendEntry &entry, const QFontMetricsF &metrics)
{
    return sampleLength + sampleGap + metrics.horizontalAdvance(entry.text);
}

} // namespace

QSizeF legendSize(const std::vector<LegendEntry> &entries, const QFont &font, LegendFlow flow)
{
    if (entries.empty())
        return {};
    const QFontMetricsF metrics(font);
    qreal width = 0;
    for (const LegendEntry &entry : entries)
        width = flow == LegendFlow::Row ? width + entryWidth(entry, metrics)
                                        : std::max(width, entryWidth(entry, metrics));
    qreal height = metrics.height();
    if (flow == LegendFlow::Row)
        width += entryGap * qreal(entries.size() - 1);
    else
        height *= qreal(entries.size());
    return { width + 2 * padding, height + 2 * padding };
}

void paintLegend(QPainter &painter, const std::vector<LegendEntry> &entries, const QFont &font,
    LegendFlow flow, QPointF at)
{
    if (entries.empty())
        return;
    const QFontMetricsF metrics(font);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(font);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 215));
    painter.drawRect(QRectF(at, legendSize(entries, font, flow)));
    painter.setBrush(Qt::NoBrush);
    QPointF place = at + QPointF(padding, padding);
    for (const LegendEntry &entry : entries) {
        const qreal middle = place.y() + metrics.height() / 2;
        painter.setPen(entry.pen);
        painter.drawLine(QPointF(place.x(), middle), QPointF(place.x() + sampleLength, middle));
        painter.setPen(QPen(Qt::black));
        painter.drawText(
            QPointF(place.x() + sampleLength + sampleGap, place.y() + metrics.ascent()), entry.text);
        if (flow == LegendFlow::Row)
            place.rx() += entryWidth(entry, metrics) + entryGap;
        else
            place.ry() += metrics.height();
    }
    painter.restore();
}

} // namespace pictures
