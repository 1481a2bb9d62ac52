#include "ui/U_QORVELTANS.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// The program's icon from the pictures built into it, so the window shows it wherever it is started and
// without an SVG reader: one picture for each size the desktop asks for.
QIcon programIcon()
{
    QIcon icon;
    for (const int size : { 16, 24, 32, 48, 64, 128, 256 })
        icon.addFile(QStringLiteral(":/icons/%1x%1/apps/" FYR_APP_ID ".png").arg(size));
    return icon;
}

} // namespace

// The program sets no title of its own: the toolkit's default, the executable's name, captions every
// message box. It names its menu entry and icon, so a taskbar shows and groups it as that entry.
int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    // The toolkit's own words (the boxes' context menus, the save dialog's question before it replaces
    // a file, its columns) in the user's language, where the system has the toolkit's translation.
    QTranslator toolkitWords;
    if (toolkitWords.load(QLocale(QLocale::Russian), QStringLiteral("qtbase"), QStringLiteral("_"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&toolkitWords);
    QGuiApplication::setDesktopFileName(QStringLiteral(FYR_APP_ID));
    QApplication::setWindowIcon(programIcon());
    TForm1 Form1;
    Form1.show();
    // Opens as the active window, also where no window manager hands it the focus.
    Form1.activateWindow();
    return application.exec();
}
