#pragma once

// A picture box: shows one of the program's fixed line drawings fitted into its rectangle and raises
// a double click.

#include <QWidget>

namespace pictures {

enum class Drawing { Transition, DevelopmentType1, DevelopmentType2 };

enum class Fit {
    Proportional, // stretched keeping the proportions, centred
    Fill,         // stretched to fill the box, each axis by itself
};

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
