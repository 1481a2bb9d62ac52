#include "platform/boxes.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

namespace platform {

namespace {

QPointer<QWidget> mainWindow;

// Shows the box modally, and once it is closed makes the main window the active window again.
void showModal(QMessageBox::Icon icon, const QString &text)
{
    QMessageBox box(icon, QApplication::applicationDisplayName(), text, QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    box.exec();
    if (mainWindow)
        mainWindow->activateWindow();
}

} // namespace

void setMainWindow(QWidget *window)
{
    mainWindow = window;
}

void showMessage(const QString &text)
{
    QString lines = text;
    showModal(QMessageBox::NoIcon, lines.replace(QLatin1Char('\r'), QLatin1Char('\n')));
}

void showError(const QString &errorText)
{
    showModal(QMessageBox::Critical, errorText + QLatin1Char('.'));
}

} // namespace platform
