#include "ui/pictures/picturebox.h"

#include <QMouseEvent>
#include <QPainter>

namespace pictures {

PictureBox::PictureBox(Drawing drawing, Fit fit, QWidget *parent)
    : QWidget(parent)
    , m_drawing(drawing)
    , m_fit(fit)
{ }

void PictureBox::paintEvent(QPaintEvent *)
{
    const LineDrawing &drawing = lineDrawing(m_drawing);
    const QRect target = fittedRect(drawing.frame, size(), m_fit);

    QPainter painter(this);
    painter.translate(target.topLeft());
    painter.scale(
        double(target.width()) / drawing.frame.width(), double(target.height()) / drawing.frame.height());

    // Width 0 is the cosmetic pen: one device pixel whatever the scale.
    painter.setPen(QPen(Qt::black, 0));
    painter.setBrush(Qt::NoBrush);
    for (const QPolygonF &line : drawing.lines)
        painter.drawPolyline(line);

    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    for (const QPolygonF &arrowhead : drawing.arrowheads)
        painter.drawPolygon(arrowhead);
}

// The double click is the left button's; other buttons pass the event on like a single click.
void PictureBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseDoubleClickEvent(event);
        return;
    }
    event->accept();
    emit doubleClicked();
}

} // namespace pictures
