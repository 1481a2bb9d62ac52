#pragma once

// The real window, opened in a folder of its own, and the modal boxes it shows.

#include "ui/U_QORVELTANS.h"
#include "ui/boxes.h"

#include <QTemporaryDir>

#include <functional>

// One modal box as the user saw it.
struct ShownBox
{
    QString title;
    QString text;
    ui::MessageBox::Kind kind = ui::MessageBox::Kind::Message;
};

// Runs `action` and answers every modal box that opens meanwhile by pressing `key` on it; then waits
// until `window` is the active window again, answering what its activation shows too. Returns the
// boxes in the order they opened.
QList<ShownBox> answerBoxes(
    QWidget *window, const std::function<void()> &action, Qt::Key key = Qt::Key_Return);

// The window, shown and active, with a temporary working folder that holds the settings file when
// `withSettings` is set.
class OpenWindow
{
public:
    explicit OpenWindow(bool withSettings = true);
    ~OpenWindow();

    QString folder() const { return m_folder.path(); }
    QString path(const QString &fileName) const { return m_folder.filePath(fileName); }

    TForm1 *form = nullptr;
    QList<ShownBox> boxesAtStart;

private:
    QTemporaryDir m_folder;
    QString m_previousFolder;
};

// Sets the five edit texts.
void setDimensions(TForm1 &form, const QString &S, const QString &Dv, const QString &H, const QString &L1,
    const QString &L2);

// Clicks Calculate and returns the boxes it showed.
QList<ShownBox> calculate(TForm1 &form);
