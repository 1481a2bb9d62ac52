#pragma once

// The program's modal boxes: the application's title as caption, the text with its lines as given,
// one OK button that Enter and Esc also press, centred on the screen. A text taller than the screen
// scrolls. When a box closes the main window is activated again, so that its activation handler
// runs after every box.

#include <QDialog>

namespace ui {

class MessageBox : public QDialog
{
    Q_OBJECT
public:
    enum class Kind { Message, Error };

    MessageBox(Kind kind, const QString &text);

    Kind kind() const { return m_kind; }
    QString text() const { return m_text; }

private:
    Kind m_kind;
    QString m_text;
};

// The window that every box gives the activation back to: the program's main window.
void setMainWindow(QWidget *window);

// The simple message box; the lines of `text` are separated by carriage returns.
void showMessage(const QString &text);

// The standard error box: an error icon and the error's text with a final "." added.
void showError(const QString &errorText);

} // namespace ui
