#pragma once

// Events of the window and its edit boxes, as signals that the window's handlers connect to.

#include <QObject>

class QKeyEvent;
class QLineEdit;
class QWidget;

namespace ui {

// Emits activated() when `window` first gets the focus and again each time it gets it back from a box
// of the program; getting it back from another application's window is no activation of its own.
class ActivationEvents : public QObject
{
    Q_OBJECT
public:
    explicit ActivationEvents(QWidget *window);

    // Called as a box of the program opens: the window's next activation is one again.
    static void boxOpened();

signals:
    void activated();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool m_activatedOnce = false;
};

// The key-press event of an edit box: keyPress(key) is emitted for each character a key types,
// before the box sees it; a handler that sets `key` to the null character drops the key, one that
// sets it to another character has the box take that character in its place. Keys that type
// no character (Delete, the arrows, Home, End) and Tab do not reach it and keep their usual effect.
// Text that arrives otherwise, such as a paste through the context menu, is not filtered. The box
// selects its whole text when it gets the focus other than by a mouse click, unless the focus only
// comes back to it with its window.
class EditBoxEvents : public QObject
{
    Q_OBJECT
public:
    explicit EditBoxEvents(QLineEdit *edit);

signals:
    void keyPress(QChar &key);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool filterTypedText(QObject *box, const QKeyEvent &event);

    bool m_returnsWithWindow = false;
    bool m_replacing = false;
};

} // namespace ui
