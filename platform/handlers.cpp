#include "platform/handlers.h"

#include "platform/boxes.h"
#include "platform/floating.h"

#include <exception>

namespace platform {

void stopSilently()
{
    throw SilentStop();
}

void runHandler(const std::function<void()> &handler)
{
    try {
        handler();
    } catch (const SilentStop &) {
    } catch (const Error &error) {
        showError(QString::fromUtf8(error.what()));
    } catch (const std::exception &error) {
        showError(QString::fromUtf8(error.what()));
    } catch (...) {
        showError(QStringLiteral("Unknown error"));
    }
}

} // namespace platform
