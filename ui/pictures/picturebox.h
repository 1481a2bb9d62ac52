#pragma once

// A picture box: shows one of the program's fixed line drawings fitted into its rectangle and raises
// a double click. It paints only the drawing's lines, one device pixel wide at any scale, and leaves
// the rest of its rectangle to the window's colour.

#include "ui/pictures/drawings.h"
#include "ui/pictures/fit.h"

#include <QWidget>

namespace pictures {

class PictureBox : public QWidget
{
    Q_OBJECT
public:
    PictureBox(Drawing drawing, Fit fit, QWidget *parent = nullptr);

signals:
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    Drawing m_drawing;
    Fit m_fit;
};

} // namespace pictures
