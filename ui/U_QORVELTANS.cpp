#include "ui/U_QORVELTANS.h"

TForm1::TForm1(QWidget *parent)
    : QWidget(parent)
{
}
