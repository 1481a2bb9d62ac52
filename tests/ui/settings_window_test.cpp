// The activation handler's settings step seen from the window. Its own process: the notice about a
// missing settings file comes once in a run.

#include "tests/ui/openwindow.h"

#include "report/windowtexts.h"
#include "ui/pictures/picturebox.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

class SettingsWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void activationReadsSettings();
    void valueNotANumber();
    void valueAfterByteOrderMark();
    void returnFromAnotherApplication();
    void missingSettings();
};

// Every activation reads the file anew, the one after a box included.
void SettingsWindowTest::activationReadsSettings()
{
    OpenWindow window;
    QCOMPARE(window.form->OsmodeRestore, std::string("15359"));
    QFile settings(window.path(QStringLiteral("Fyr_ini.txt")));
    QVERIFY(settings.open(QIODevice::WriteOnly | QIODevice::Truncate));
    settings.write("4133\r\n");
    settings.close();
    const QList<ShownBox> boxes = answerBoxes(
        window.form, [&] { QTest::mouseClick(window.form->ButtonAboutProgram, Qt::LeftButton); });
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(window.form->OsmodeRestore, std::string("4133"));
}

// A value that is not a snap-mode number is one that cannot be read: the script's last line stays
// empty, as for an unreadable file, and no box is shown. " _quit" used to reach the script, where the
// blank is Enter and AutoCAD would quit.
void SettingsWindowTest::valueNotANumber()
{
    OpenWindow window;
    QFile settings(window.path(QStringLiteral("Fyr_ini.txt")));
    QVERIFY(settings.open(QIODevice::WriteOnly | QIODevice::Truncate));
    settings.write(" _quit\r\n");
    settings.close();
    const QList<ShownBox> boxes = answerBoxes(
        window.form, [&] { QTest::mouseClick(window.form->ButtonAboutProgram, Qt::LeftButton); });
    QCOMPARE(boxes.size(), 1); // About alone
    QCOMPARE(window.form->OsmodeRestore, std::string());
    QVERIFY(window.form->ButtonRaschetRazv->isEnabled());
}

// Windows Notepad saves the settings file with a UTF-8 byte-order mark before the value: the window
// read the mark as part of it and lost the value without a word, while fyr-razv said so.
void SettingsWindowTest::valueAfterByteOrderMark()
{
    OpenWindow window;
    QFile settings(window.path(QStringLiteral("Fyr_ini.txt")));
    QVERIFY(settings.open(QIODevice::WriteOnly | QIODevice::Truncate));
    settings.write("\xEF\xBB\xBF"
                   "4133\r\n");
    settings.close();
    const QList<ShownBox> boxes = answerBoxes(
        window.form, [&] { QTest::mouseClick(window.form->ButtonAboutProgram, Qt::LeftButton); });
    QCOMPARE(boxes.size(), 1); // About alone
    QCOMPARE(window.form->OsmodeRestore, std::string("4133"));
}

// Only the first activation and the one after a box of the program run the settings step: coming back
// from another application's window neither reads the file nor tells that it is gone.
void SettingsWindowTest::returnFromAnotherApplication()
{
    OpenWindow window;
    QVERIFY(QFile::remove(window.path(QStringLiteral("Fyr_ini.txt"))));
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    const QList<ShownBox> boxes = answerBoxes(window.form, [&] { window.form->activateWindow(); });
    QCOMPARE(boxes.size(), 0);
    QVERIFY(window.form->ButtonRaschetRazv->isEnabled());
}

// Without the settings file Calculate is disabled for the whole run and the user is told once;
// typing, help and About keep working.
void SettingsWindowTest::missingSettings()
{
    OpenWindow window(false);
    TForm1 &form = *window.form;
    QCOMPARE(window.boxesAtStart.size(), 1);
    QCOMPARE(
        window.boxesAtStart[0].text, QString::fromStdString(report::settingsNotice()).replace('\r', '\n'));
    QVERIFY(!form.ButtonRaschetRazv->isEnabled());
    QVERIFY(!form.ButtonNewRaschet->isEnabled());

    QTest::keyClick(form.EditDv, Qt::Key_5);
    QCOMPARE(form.EditDv->text(), QStringLiteral("5"));
    const QList<ShownBox> about
        = answerBoxes(&form, [&] { QTest::mouseClick(form.ButtonAboutProgram, Qt::LeftButton); });
    QCOMPARE(about.size(), 1);
    QCOMPARE(about[0].text, QString::fromStdString(report::aboutText()).replace('\r', '\n'));

    // A file put in place later is read, but Calculate stays disabled.
    QFile settings(window.path(QStringLiteral("Fyr_ini.txt")));
    QVERIFY(settings.open(QIODevice::WriteOnly));
    settings.write("15359");
    settings.close();
    const QList<ShownBox> help = answerBoxes(
        &form, [&] { QTest::mouseDClick(form.ImagePerexod, Qt::LeftButton, {}, QPoint(300, 150)); });
    QCOMPARE(help.size(), 1);
    QVERIFY(!form.ButtonRaschetRazv->isEnabled());
}

#include "settings_window_test.moc"
QTEST_MAIN(SettingsWindowTest)
