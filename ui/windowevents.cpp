#include "ui/windowevents.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace ui {

namespace {

bool boxOpenedSinceActivation = false;

// The focus leaves or comes back with the whole window, and stays in the same box within it.
bool isWindowChange(Qt::FocusReason reason)
{
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
}

} // namespace

ActivationEvents::ActivationEvents(QWidget *window)
    : QObject(window)
{
    window->installEventFilter(this);
}

void ActivationEvents::boxOpened()
{
    boxOpenedSinceActivation = true;
}

bool ActivationEvents::eventFilter(QObject *, QEvent *event)
{
    if (event->type() == QEvent::WindowActivate && (!m_activatedOnce || boxOpenedSinceActivation)) {
        m_activatedOnce = true;
        boxOpenedSinceActivation = false;
        emit activated();
    }
    return false;
}

EditBoxEvents::EditBoxEvents(QLineEdit *edit)
    : QObject(edit)
{
    // Every character then comes as a key press, none composed by an input method past the filter.
    edit->setAttribute(Qt::WA_InputMethodEnabled, false);
    edit->installEventFilter(this);
}

bool EditBoxEvents::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Tab moves the focus, and Delete types no character although some platforms give it one.
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab || key->key() == Qt::Key_Delete)
            return false;
        return dropsTypedText(key->text());
    }
    if (event->type() == QEvent::FocusOut)
        m_returnsWithWindow = isWindowChange(static_cast<QFocusEvent *>(event)->reason());
    if (event->type() == QEvent::FocusIn) {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        const bool returns = m_returnsWithWindow && isWindowChange(reason);
        m_returnsWithWindow = false;
        if (reason != Qt::MouseFocusReason && !returns)
            static_cast<QLineEdit *>(watched)->selectAll();
    }
    return false;
}

bool EditBoxEvents::dropsTypedText(const QString &text)
{
    for (QChar character : text) {
        emit keyPress(character);
        if (character.isNull())
            return true;
    }
    return false;
}

} // namespace ui
