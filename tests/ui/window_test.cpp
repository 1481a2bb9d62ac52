// The window as it opens: its controls, the key filter of the edit boxes, the tab order, and the
// activation that follows every box.

#include "tests/ui/openwindow.h"

#include "report/windowtexts.h"
#include "ui/pictures/picturebox.h"
#include "ui/windowevents.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// One key as the platform delivers it: the key, its modifiers and the character it types, if any.
struct KeyStroke
{
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    QString text;
};
Q_DECLARE_METATYPE(QList<KeyStroke>)

class WindowTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_window = std::make_unique<OpenWindow>(); }
    void cleanup() { m_window.reset(); }

    void controlsAtStart_data();
    void controlsAtStart();
    void creationOrder();
    void accessibleNames();
    void openingFocus();
    void resizingMovesNothing();
    void keyFilter_data();
    void keyFilter();
    void commaTypedIsDecimalPoint();
    void pasteBypassesFilter();
    void tabOrder_data();
    void tabOrder();
    void enterPressesFocusedButton_data();
    void enterPressesFocusedButton();
    void activationAfterEachBox_data();
    void activationAfterEachBox();
    void helpAndAbout_data();
    void helpAndAbout();
    void doubleClickOnCoveringControl_data();
    void doubleClickOnCoveringControl();

private:
    TForm1 &form() { return *m_window->form; }
    std::unique_ptr<OpenWindow> m_window;
};

void WindowTest::controlsAtStart_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("enabled");

    const auto row = [](const char *name, const char *text, bool shown, bool enabled) {
        QTest::newRow(name) << name << QString::fromUtf8(text) << shown << enabled;
    };
    row("ImageRazv1", "", false, true);
    row("ImageRazv2", "", false, true);
    row("LabelSpravka", "", true, true);
    row("LabelB1", "", false, true);
    row("LabelB2", "", false, true);
    row("LabelZZZ", "Программа создана разработчиками Fyr_QORVELTANS", false, true);
    row("EditDv", "200", true, true);
    row("EditH", "290", true, true);
    row("EditL1", "300", true, true);
    row("EditL2", "400", true, true);
    row("EditS", "0.5", true, true);
    row("ButtonRaschetRazv", "Рассчитать развертку", true, true);
    row("ButtonFileSCR", "Файл развертки \"по точкам\"", true, false);
    row("ButtonNewRaschet", "Новый расчет развертки", true, false);
    row("ButtonAboutProgram", "О программе", true, true);
}

// The input state at start: the texts a user reads and which control is shown and enabled. Where each
// control stands is proven by the pictures' tests: every edit box and label on its dimension line.
void WindowTest::controlsAtStart()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(bool, shown);
    QFETCH(bool, enabled);

    const auto *control = form().findChild<QWidget *>(name);
    QVERIFY(control);
    QCOMPARE(control->font().family(), QStringLiteral("Liberation Sans"));
    QString shownText;
    if (const auto *label = qobject_cast<const QLabel *>(control))
        shownText = label->text();
    else if (const auto *edit = qobject_cast<const QLineEdit *>(control))
        shownText = edit->text();
    else if (const auto *button = qobject_cast<const QPushButton *>(control))
        shownText = button->text();
    QCOMPARE(shownText, text);
    QCOMPARE(control->isVisibleTo(&form()), shown);
    QCOMPARE(control->isEnabled(), enabled);
}

// A later control is painted over an earlier one, and the edit boxes and buttons lie above every
// picture and label; the credit line is hidden at start.
void WindowTest::creationOrder()
{
    QStringList order;
    for (const QObject *child : form().children()) {
        if (child->isWidgetType())
            order << child->objectName();
    }
    const QStringList table { "ImagePerexod", "LabelVvod", "ImageRazv1", "LabelSpravka", "LabelZZZ",
        "ImageRazv2", "LabelB2", "LabelB1", "EditDv", "EditL2", "EditH", "EditS", "ButtonRaschetRazv",
        "ButtonFileSCR", "ButtonNewRaschet", "ButtonAboutProgram", "EditL1" };
    QCOMPARE(order, table);
    QVERIFY(!form().LabelZZZ->isVisible());
    QCOMPARE(form().windowTitle(), QString::fromStdString(report::windowCaption()));
}

// A screen reader, walking the window's accessible tree, finds five editable texts named after the
// dimensions they hold, each name on its own box; nothing else in the window is an editable text.
void WindowTest::accessibleNames()
{
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(&form());
    QVERIFY(window);
    QMap<QString, QObject *> boxes;
    for (int i = 0; i < window->childCount(); ++i) {
        const QAccessibleInterface *child = window->child(i);
        if (child->role() == QAccessible::EditableText)
            boxes.insert(child->text(QAccessible::Name), child->object());
    }
    const QMap<QString, QObject *> expected { { "S", form().EditS }, { "Dv", form().EditDv },
        { "H", form().EditH }, { "L1", form().EditL1 }, { "L2", form().EditL2 } };
    QCOMPARE(boxes, expected);
}

// The first box of the tab order takes the focus with its text selected, so that typing replaces it.
void WindowTest::openingFocus()
{
    QCOMPARE(QApplication::focusWidget(), form().EditDv);
    QCOMPARE(form().EditDv->selectedText(), QStringLiteral("200"));
    QTest::keyClick(form().EditDv, Qt::Key_7);
    QCOMPARE(form().EditDv->text(), QStringLiteral("7"));
}

// The controls are fixed to the top left corner: a smaller or larger window moves and stretches none.
void WindowTest::resizingMovesNothing()
{
    QList<QRect> before;
    const QList<QWidget *> controls = form().findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (const QWidget *control : controls)
        before << control->geometry();
    for (const QSize size : { QSize(300, 200), QSize(1000, 700) }) {
        form().resize(size);
        QCoreApplication::processEvents();
        for (qsizetype i = 0; i < controls.size(); ++i)
            QCOMPARE(controls[i]->geometry(), before[i]);
    }
}

void WindowTest::keyFilter_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QList<KeyStroke>>("keys");
    QTest::addColumn<QString>("expected");

    const Qt::KeyboardModifiers none = Qt::NoModifier;
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    const struct
    {
        const char *name;
        QList<KeyStroke> keys;
        const char *expected;
    } cases[] = {
        { "digit", { { Qt::Key_5, none, "5" } }, "2005" },
        { "point", { { Qt::Key_Period, none, "." } }, "200." },
        { "second point", { { Qt::Key_Period, none, "." }, { Qt::Key_Period, none, "." } }, "200.." },
        { "backspace", { { Qt::Key_Backspace, none, "\b" } }, "20" },
        { "Latin letter", { { Qt::Key_A, none, "a" } }, "200" },
        { "exponent letter", { { Qt::Key_E, none, "e" } }, "200" },
        { "Cyrillic letter", { { Qt::Key(0x0416), none, "ж" } }, "200" },
        { "comma taken as the point", { { Qt::Key_Comma, none, "," } }, "200." },
        { "keypad's comma of a Russian layout", { { Qt::Key_Comma, Qt::KeypadModifier, "," } }, "200." },
        { "comma after a point", { { Qt::Key_Period, none, "." }, { Qt::Key_Comma, none, "," } }, "200.." },
        { "Ctrl+comma types nothing", { { Qt::Key_Comma, ctrl, "," } }, "200" },
        { "semicolon", { { Qt::Key_Semicolon, none, ";" } }, "200" },
        { "Cyrillic letter on the comma's key", { { Qt::Key(0x0411), none, "б" } }, "200" },
        { "minus", { { Qt::Key_Minus, none, "-" } }, "200" },
        { "plus", { { Qt::Key_Plus, Qt::ShiftModifier, "+" } }, "200" },
        { "blank", { { Qt::Key_Space, none, " " } }, "200" },
        { "Enter", { { Qt::Key_Return, none, "\r" } }, "200" },
        { "Ctrl+V does not paste", { { Qt::Key_V, ctrl, "\x16" } }, "200" },
        { "Ctrl+A does not select", { { Qt::Key_A, ctrl, "\x01" }, { Qt::Key_5, none, "5" } }, "2005" },
        { "Ctrl+X does not cut", { { Qt::Key_Home, Qt::ShiftModifier, "" }, { Qt::Key_X, ctrl, "\x18" } },
            "200" },
        { "Ctrl+C does not copy", { { Qt::Key_Home, Qt::ShiftModifier, "" }, { Qt::Key_C, ctrl, "\x03" } },
            "200" },
        { "Delete after Home", { { Qt::Key_Home, none, "" }, { Qt::Key_Delete, none, "\x7f" } }, "00" },
        { "left arrow then digit", { { Qt::Key_Left, none, "" }, { Qt::Key_1, none, "1" } }, "2010" },
        { "Home, End then digit",
            { { Qt::Key_Home, none, "" }, { Qt::Key_End, none, "" }, { Qt::Key_1, none, "1" } }, "2001" },
    };
    // The filter is tried in full on one box; keyFilterOnEveryBox shows that every box has it.
    for (const auto &keyCase : cases) {
        QTest::newRow(keyCase.name) << QStringLiteral("EditDv") << keyCase.keys
                                    << QString::fromUtf8(keyCase.expected);
    }
    const QList<KeyStroke> letterCommaDigit { { Qt::Key_A, none, "a" }, { Qt::Key_Comma, none, "," },
        { Qt::Key_5, none, "5" } };
    for (const char *box : { "EditDv", "EditH", "EditL1", "EditL2", "EditS" })
        QTest::addRow("filter of %s", box)
            << QString::fromLatin1(box) << letterCommaDigit << QStringLiteral("200.5");
}

// Digits, the point and backspace pass and a comma types the point; any other typed character is
// dropped, the control characters of Ctrl combinations included; keys that type nothing keep their
// effect.
void WindowTest::keyFilter()
{
    QFETCH(QString, box);
    QFETCH(QList<KeyStroke>, keys);
    QFETCH(QString, expected);

    auto *edit = form().findChild<QLineEdit *>(box);
    QVERIFY(edit);
    edit->setText(QStringLiteral("200"));
    edit->setFocus();
    edit->deselect();
    edit->end(false);
    QGuiApplication::clipboard()->setText(QStringLiteral("55"));
    for (const KeyStroke &stroke : keys)
        QTest::sendKeyEvent(QTest::Click, edit, stroke.key, stroke.text, stroke.modifiers);
    QCOMPARE(edit->text(), expected);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("55"));
}

// "0,5" typed as a Russian user types it is half a millimetre: the box shows "0.5" and Calculate
// takes 0.5 mm, where a dropped comma would have left "05" and a sheet ten times as thick.
void WindowTest::commaTypedIsDecimalPoint()
{
    form().EditS->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(form().EditS, QStringLiteral("0,5"));
    QCOMPARE(form().EditS->text(), QStringLiteral("0.5"));
    QVERIFY(calculate(form()).isEmpty());
    QCOMPARE(form().Raschet.dimensions.S, 0.5);
}

// Text that is not typed does not pass the filter: what the context menu pastes stands in the box.
void WindowTest::pasteBypassesFilter()
{
    QGuiApplication::clipboard()->setText(QStringLiteral("1,5e-x"));
    form().EditH->selectAll();
    form().EditH->paste();
    QCOMPARE(form().EditH->text(), QStringLiteral("1,5e-x"));
}

void WindowTest::tabOrder_data()
{
    QTest::addColumn<bool>("calculated");
    QTest::addColumn<QStringList>("visits");

    QTest::newRow("input state") << false
                                 << QStringList { "EditDv", "EditH", "EditL1", "EditL2", "EditS",
                                        "ButtonRaschetRazv", "ButtonAboutProgram", "EditDv" };
    QTest::newRow("calculated state")
        << true
        << QStringList { "ButtonFileSCR", "ButtonNewRaschet", "ButtonAboutProgram", "ButtonFileSCR" };
}

// Tab visits the enabled controls in the tab order, and an edit box reached by Tab has its whole text
// selected.
void WindowTest::tabOrder()
{
    QFETCH(bool, calculated);
    QFETCH(QStringList, visits);

    if (calculated)
        QVERIFY(calculate(form()).isEmpty());
    auto *first = form().findChild<QWidget *>(visits.first());
    first->setFocus(Qt::TabFocusReason);
    QStringList visited { QApplication::focusWidget()->objectName() };
    while (visited.size() < visits.size()) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *focus = QApplication::focusWidget();
        visited << focus->objectName();
        if (const auto *edit = qobject_cast<QLineEdit *>(focus))
            QCOMPARE(edit->selectedText(), edit->text());
    }
    QCOMPARE(visited, visits);
}

void WindowTest::enterPressesFocusedButton_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    QTest::newRow("space") << int(Qt::Key_Space);
}

// A button reached by Tab is pressed from the keyboard, as on any desktop.
void WindowTest::enterPressesFocusedButton()
{
    QFETCH(int, key);
    form().ButtonRaschetRazv->setFocus(Qt::TabFocusReason);
    QTest::keyClick(form().ButtonRaschetRazv, Qt::Key(key));
    QVERIFY(form().ButtonNewRaschet->isEnabled());
    QVERIFY(!form().EditS->isEnabled());
}

void WindowTest::activationAfterEachBox_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("About") << "About";
    QTest::newRow("help") << "help";
    QTest::newRow("rejected thickness") << "rejection";
    QTest::newRow("unreadable number") << "error";
}

// Closing any box of the program activates the window again, which runs the activation handler.
void WindowTest::activationAfterEachBox()
{
    QFETCH(QString, command);

    auto *activation = form().findChild<ui::ActivationEvents *>();
    QVERIFY(activation);
    QSignalSpy activations(activation, &ui::ActivationEvents::activated);
    const QList<ShownBox> boxes = answerBoxes(&form(), [&] {
        if (command == "About") {
            QTest::mouseClick(form().ButtonAboutProgram, Qt::LeftButton);
        } else if (command == "help") {
            QTest::mouseDClick(form().ImagePerexod, Qt::LeftButton, {}, QPoint(300, 150));
        } else {
            form().EditS->setText(command == "rejection" ? "0.01" : "1.2.3");
            QTest::mouseClick(form().ButtonRaschetRazv, Qt::LeftButton);
        }
    });
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(activations.count(), 1);
    QVERIFY(form().isActiveWindow());
}

void WindowTest::helpAndAbout_data()
{
    QTest::addColumn<bool>("calculated");
    QTest::addColumn<bool>("help");
    QTest::addColumn<Qt::Key>("closingKey");
    QTest::addColumn<bool>("byF1"); // the help asked for by F1 where the focus is, not by a double click

    QTest::newRow("About in the input state, closed by Enter") << false << false << Qt::Key_Return << false;
    QTest::newRow("About in the calculated state, closed by Esc")
        << true << false << Qt::Key_Escape << false;
    QTest::newRow("help in the input state, closed by Esc") << false << true << Qt::Key_Escape << false;
    QTest::newRow("help in the calculated state, closed by Enter")
        << true << true << Qt::Key_Return << false;
    QTest::newRow("help by F1 in an edit box") << false << true << Qt::Key_Return << true;
    QTest::newRow("help by F1 in the calculated state") << true << true << Qt::Key_Escape << true;
}

// Help and About each show their fixed text in the simple message box, in either state, and change
// nothing in the window; F1 opens the help wherever the focus is.
void WindowTest::helpAndAbout()
{
    QFETCH(bool, calculated);
    QFETCH(bool, help);
    QFETCH(Qt::Key, closingKey);
    QFETCH(bool, byF1);

    if (calculated)
        QVERIFY(calculate(form()).isEmpty());
    const auto stateOf = [this] {
        QStringList state;
        for (const QWidget *control : form().findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            state << QStringLiteral("%1 %2 %3")
                         .arg(control->objectName())
                         .arg(control->isVisible())
                         .arg(control->isEnabled());
        return state;
    };
    const QStringList before = stateOf();
    const QList<ShownBox> boxes = answerBoxes(
        &form(),
        [&] {
            if (byF1)
                QTest::keyClick(
                    QApplication::focusWidget() ? QApplication::focusWidget() : &form(), Qt::Key_F1);
            else if (help)
                QTest::mouseDClick(form().ImagePerexod, Qt::LeftButton, {}, QPoint(300, 150));
            else
                QTest::mouseClick(form().ButtonAboutProgram, Qt::LeftButton);
        },
        closingKey);
    QCOMPARE(boxes.size(), 1);
    const QString text
        = help ? QString::fromStdString(report::helpText()) : QString::fromStdString(report::aboutText());
    QCOMPARE(boxes[0].text, QString(text).replace('\r', '\n'));
    QCOMPARE(boxes[0].title, QCoreApplication::applicationName());
    QCOMPARE(boxes[0].kind, ui::MessageBox::Kind::Message);
    QCOMPARE(stateOf(), before);
}

void WindowTest::doubleClickOnCoveringControl_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::newRow("edit box on the picture") << "EditDv" << Qt::LeftButton;
    QTest::newRow("input label on the picture") << "LabelVvod" << Qt::LeftButton;
    QTest::newRow("right button on the picture") << "ImagePerexod" << Qt::RightButton;
    QTest::newRow("middle button on the picture") << "ImagePerexod" << Qt::MiddleButton;
}

// Only a double click of the left button on the visible part of the transition picture opens the help.
void WindowTest::doubleClickOnCoveringControl()
{
    QFETCH(QString, control);
    QFETCH(Qt::MouseButton, button);
    auto *covering = form().findChild<QWidget *>(control);
    QVERIFY(covering->geometry().intersects(form().ImagePerexod->geometry()));
    const QPoint uncovered(300, 150);
    const QList<ShownBox> boxes = answerBoxes(&form(), [&] {
        QTest::mouseDClick(covering, button, {}, covering == form().ImagePerexod ? uncovered : QPoint());
    });
    QCOMPARE(boxes.size(), 0);
}

#include "window_test.moc"
QTEST_MAIN(WindowTest)
