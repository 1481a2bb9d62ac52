#include "ui/boxes.h"

#include "ui/windowevents.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

namespace ui {

namespace {

QPointer<QWidget> mainWindow;

// Shows the box modally, and once it is closed makes the main window the active window again.
void showModal(MessageBox::Kind kind, const QString &text)
{
    MessageBox box(kind, text);
    ActivationEvents::boxOpened();
    box.exec();
    if (mainWindow)
        mainWindow->activateWindow();
}

// The text unbroken, in a view that scrolls only where the text is larger than most of the screen.
QScrollArea *textView(const QString &text, const QScreen *screen)
{
    auto *label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    auto *view = new QScrollArea;
    view->setFrameShape(QFrame::NoFrame);
    view->setWidget(label);
    const QSize wanted = label->sizeHint();
    const QRect available = screen->availableGeometry();
    const int height = qMin(wanted.height(), available.height() * 5 / 6);
    const int scrollBar = height < wanted.height() ? view->verticalScrollBar()->sizeHint().width() : 0;
    view->setMinimumSize(qMin(wanted.width() + scrollBar, available.width() * 9 / 10), height);
    return view;
}

} // namespace

MessageBox::MessageBox(Kind kind, const QString &text)
    : m_kind(kind)
    , m_text(text)
{
    setWindowTitle(QApplication::applicationDisplayName());
    auto *content = new QHBoxLayout;
    if (kind == Kind::Error) {
        auto *icon = new QLabel;
        const int extent = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
        icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical, nullptr, this).pixmap(extent));
        content->addWidget(icon, 0, Qt::AlignTop);
    }
    content->addWidget(textView(text, screen()), 1);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    buttons->setCenterButtons(true);
    // The box's one button reads "OK" in every language the toolkit is translated to.
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(content);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void setMainWindow(QWidget *window)
{
    mainWindow = window;
}

void showMessage(const QString &text)
{
    QString lines = text;
    showModal(MessageBox::Kind::Message, lines.replace(QLatin1Char('\r'), QLatin1Char('\n')));
}

void showError(const QString &errorText)
{
    showModal(MessageBox::Kind::Error, errorText + QLatin1Char('.'));
}

} // namespace ui
