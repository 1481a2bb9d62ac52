#pragma once

// How the window's event handlers run: a handler may end itself by the silent stop, and whatever
// else it raises is caught by the default handler and shown in the standard error box.

#include <QObject>

#include <functional>
#include <utility>

namespace ui {

// Raised by stopSilently(). Not an error: the default handler ends the running handler without a word.
struct SilentStop
{
};

// Ends the running handler without a message.
[[noreturn]] void stopSilently();

// The default handler: runs one event handler to its end or to its stop. An error it raises is
// shown in the error box with the error's text and a final "."; the effects before it stay.
void runHandler(const std::function<void()> &handler);

// Connects `signal` of `sender` to `method` of `receiver`, each call run by the default handler.
template<typename Sender, typename Signal, typename Receiver, typename... Args>
QMetaObject::Connection connectHandler(
    const Sender *sender, Signal signal, Receiver *receiver, void (Receiver::*method)(Args...))
{
    return QObject::connect(sender, signal, receiver, [receiver, method](Args... args) {
        runHandler([&] { (receiver->*method)(std::forward<Args>(args)...); });
    });
}

} // namespace ui
