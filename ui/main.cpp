#include "ui/U_QORVELTANS.h"

#include <QApplication>

// The program sets no title of its own: the toolkit's default, the executable's name, captions every
// message box.
int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    TForm1 Form1;
    Form1.show();
    // Opens as the active window, also where no window manager hands it the focus.
    Form1.activateWindow();
    return application.exec();
}
