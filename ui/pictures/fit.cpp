/*
 * Scales a frame into a box and centres it, trying the frame's longer side first and falling back
 * to the other.
 */
#include "ui/pictures/fit.h"

namespace pictures {

namespace {

// Truncates toward zero, as the whole-pixel sizes of a fitted picture are.
int truncated(long double value)
{
    return static_cast<int>(value);
}

} // namespace

QRect fittedRect(QSize frame, QSize box, Fit fit)
{
    // An empty frame has no aspect to divide by.
    if (fit == Fit::Fill || frame.isEmpty())
        return QRect(QPoint(0, 0), box);

    const long double w = frame.width();
    const long double h = frame.height();
    int width = box.width();
    int height = box.height();
    // A frame of 32674 × 18693 in a box of 400 × 300 gets 400 × 228 at (0, 36); in 400 × 200 a
    // height of 228 is too much, so it becomes 349 × 200 at (25, 0).
    if (w > h) {
        const long double aspect = w / h;
        height = truncated(box.width() / aspect);
        if (height > box.height()) {
            height = box.height();
            width = truncated(box.height() * aspect);
        }
    } else {
        const long double aspect = h / w;
        width = truncated(box.height() / aspect);
        if (width > box.width()) {
            width = box.width();
            height = truncated(box.width() * aspect);
        }
    }
    const int left = truncated((box.width() - width) / 2.0L);
    const int top = truncated((box.height() - height) / 2.0L);
    return QRect(left, top, width, height);
}

} // namespace pictures
