#include "ui/handlers.h"

#include "calc/floating.h"
#include "ui/boxes.h"

#include <exception>

namespace ui {

void stopSilently()
{
    throw SilentStop();
}

void runHandler(const std::function<void()> &handler)
{
    try {
        handler();
    } catch (const SilentStop &) {
    } catch (const calc::Error &error) {
        showError(QString::fromUtf8(error.what()));
    } catch (const std::exception &error) {
        showError(QString::fromUtf8(error.what()));
    } catch (...) {
        showError(QStringLiteral("Unknown error"));
    }
}

} // namespace ui
