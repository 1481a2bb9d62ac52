#pragma once

// The program's modal boxes: the application's title as caption, one OK button that Enter and Esc
// also press, centred on the screen. When a box closes the main window is activated again, so that
// its activation handler runs after every box.

#include <QString>

class QWidget;

namespace platform {

// The window that every box gives the activation back to; the first window of the program.
void setMainWindow(QWidget *window);

// The simple message box; the lines of `text` are separated by carriage returns.
void showMessage(const QString &text);

// The standard error box: an error icon and the error's text with a final "." added.
void showError(const QString &errorText);

} // namespace platform
