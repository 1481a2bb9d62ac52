#pragma once

// A small legend of a picture: a short sample of each kind of line, drawn with the pen the picture
// draws it with, and its name beside it.

#include <QFont>
#include <QPen>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <vector>

class QPainter;

namespace pictures {

struct LegendEntry
{
    QPen pen;
    QString text;
};

// How the entries stand: side by side in one row, or one under another.
enum class LegendFlow { Row, Column };

// The size the legend takes in `font`, its background's padding included.
QSizeF legendSize(const std::vector<LegendEntry> &entries, const QFont &font, LegendFlow flow);

// Paints the legend with its top left corner at `at` on a pale background that keeps it readable over
// the picture's lines.
void paintLegend(QPainter &painter, const std::vector<LegendEntry> &entries, const QFont &font,
    LegendFlow flow, QPointF at);

} // namespace pictures
