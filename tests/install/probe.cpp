// Stands in for the installed window in the install test: the launcher starts it exactly as it starts
// the window, and it opens the real window in the folder the launcher prepared. There the settings file
// must have been found (no box at the start, Calculate enabled) and the script must land.

#include "tests/ui/openwindow.h"

#include "export/settings.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTest>

class InstalledWindowProbe : public QObject
{
    Q_OBJECT

private slots:
    void startsInUsersFolder();
    void calculatesAndWritesScript();
};

// The launcher's one promise to the window: its current folder is ~/Fyr_QORVELTANS, holding the
// settings file.
void InstalledWindowProbe::startsInUsersFolder()
{
    const QString expected = QDir(QDir::homePath()).filePath(QStringLiteral("Fyr_QORVELTANS"));
    QCOMPARE(QDir::current().canonicalPath(), QDir(expected).canonicalPath());
    QVERIFY(QFile::exists(QString::fromUtf8(export_::settingsFileName)));
}

// A window that found no settings file tells so at the start and keeps Calculate disabled; here it
// must calculate the start values and write their script beside the settings file.
void InstalledWindowProbe::calculatesAndWritesScript()
{
    TForm1 form;
    const QList<ShownBox> atStart = answerBoxes(&form, [&form] { form.show(); });
    QVERIFY2(atStart.isEmpty(), qPrintable(atStart.value(0).text));
    QVERIFY(form.ButtonRaschetRazv->isEnabled());

    QCOMPARE(calculate(form).size(), 0);
    QVERIFY(form.ButtonFileSCR->isEnabled());
    const auto boxes
        = answerBoxes(&form, [&form] { QTest::mouseClick(form.ButtonFileSCR, Qt::LeftButton); });
    QCOMPARE(boxes.size(), 0);
    QVERIFY(QFile::exists(QStringLiteral("200x290x300x400x0.5.scr")));
}

QTEST_MAIN(InstalledWindowProbe)
#include "probe.moc"
