#pragma once

// Where a picture box puts its drawing: the rectangle, in the box's pixels, into which the drawing's
// frame is scaled.

#include <QRect>
#include <QSize>

namespace pictures {

enum class Fit {
    Proportional, // stretched keeping the proportions, centred
    Fill, // stretched to fill the box, each axis by itself
};

// Proportional: the longer side of the frame takes the box's length on that side and the other side
// follows from the frame's aspect, truncated to whole pixels; when that does not fit, the other side
// takes the box's length instead. The result is centred, the half spare width and height truncated.
// Fill: the whole box.
QRect fittedRect(QSize frame, QSize box, Fit fit);

} // namespace pictures
