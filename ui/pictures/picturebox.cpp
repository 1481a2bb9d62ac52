#include "ui/pictures/picturebox.h"

#include <QMouseEvent>

namespace pictures {

PictureBox::PictureBox(Drawing drawing, Fit fit, QWidget *parent)
    : QWidget(parent)
    , m_drawing(drawing)
    , m_fit(fit)
{
}

void PictureBox::paintEvent(QPaintEvent *)
{
    // The drawings come later.
}

void PictureBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
    emit doubleClicked();
}

} // namespace pictures
