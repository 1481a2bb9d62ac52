/*
 * Drives the real window without a user. Clicks go through answerBoxes, which keeps a polling
 * object alive while the action runs, so a box that blocks the action is still recorded and gets
 * its key. OpenWindow shows its form the same way, after switching the current folder, which the
 * whole process shares until the destructor restores it.
 */
#include "tests/ui/openwindow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// Watches for modal boxes from inside their own event loops: each check is queued anew, so it runs
// on the next turn of whichever loop is running.
class BoxAnswerer : public QObject
{
public:
    explicit BoxAnswerer(Qt::Key key)
        : m_key(key)
    {
        // Queued before the action starts, since the action may not return until its box closes.
        QTimer::singleShot(0, this, &BoxAnswerer::check);
    }

    QList<ShownBox> boxes;

private:
    void check()
    {
        auto *box = qobject_cast<ui::MessageBox *>(QApplication::activeModalWidget());
        // A box may still be active on later turns; m_answered keeps it from being recorded twice.
        if (box && box->isVisible() && box != m_answered) {
            m_answered = box;
            boxes.append({ box->windowTitle(), box->text(), box->kind() });
            QTest::keyClick(box, m_key);
        }
        QTimer::singleShot(0, this, &BoxAnswerer::check);
    }

    Qt::Key m_key;
    ui::MessageBox *m_answered = nullptr;
};

} // namespace

QList<ShownBox> answerBoxes(QWidget *window, const std::function<void()> &action, Qt::Key key)
{
    BoxAnswerer answerer(key);
    action();
    // Waiting runs the event loop, so the checks go on.
    if (!QTest::qWaitFor([window] { return window->isActiveWindow(); }))
        qWarning("the window did not become active again");
    return answerer.boxes;
}

OpenWindow::OpenWindow(bool withSettings)
    : m_previousFolder(QDir::currentPath())
{
    if (withSettings) {
        QFile settings(m_folder.filePath(QStringLiteral("Fyr_ini.txt")));
        if (settings.open(QIODevice::WriteOnly))
            settings.write("15359\r\n");
    }
    QDir::setCurrent(m_folder.path());
    form = new TForm1;
    boxesAtStart = answerBoxes(form, [this] { form->show(); });
}

OpenWindow::~OpenWindow()
{
    delete form;
    // m_folder is destroyed after this body, once the process has left that directory.
    QDir::setCurrent(m_previousFolder);
}

void setDimensions(TForm1 &form, const QString &S, const QString &Dv, const QString &H, const QString &L1,
    const QString &L2)
{
    form.EditS->setText(S);
    form.EditDv->setText(Dv);
    form.EditH->setText(H);
    form.EditL1->setText(L1);
    form.EditL2->setText(L2);
}

QList<ShownBox> calculate(TForm1 &form)
{
    return answerBoxes(&form, [&form] { QTest::mouseClick(form.ButtonRaschetRazv, Qt::LeftButton); });
}
