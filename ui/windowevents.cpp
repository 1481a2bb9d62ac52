#include "ui/windowevents.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScopedValueRollback>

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
        return filterTypedText(watched, *key);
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

// The key passes when the handler left its characters as they were and is dropped when it replaced
// one by the null character. When it replaced one by another, the box is sent a key that types the
// characters as the handler left them, with the same modifiers, and the original key is dropped; that
// key passes here unfiltered.
bool EditBoxEvents::filterTypedText(QObject *box, const QKeyEvent &event)
{
    if (m_replacing)
        return false;
    QString text = event.text();
    for (QChar &character : text) {
        emit keyPress(character);
        if (character.isNull())
            return true;
    }
    if (text == event.text())
        return false;
    const int key = text.size() == 1 ? text.front().toUpper().unicode() : event.key();
    QKeyEvent replaced(
        QEvent::KeyPress, key, event.modifiers(), text, event.isAutoRepeat(), ushort(event.count()));
    const QScopedValueRollback replacing(m_replacing, true);
    QCoreApplication::sendEvent(box, &replaced);
    return true;
}

} // namespace ui
