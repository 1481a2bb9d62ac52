// The parameters dialog of a calculated transition: the menu entry that opens it, its controls, its
// table and checks against what fyr-razv prints for the same options, its files against fyr-razv's
// bytes, a rejection told inline with saving held back, and its values kept between starts.

#include "tests/files.h"
#include "tests/ui/openwindow.h"

#include "calc/general.h"
#include "export/patternfiles.h"
#include "report/resulttexts.h"
#include "ui/parametersdialog.h"
#include "ui/pictures/patternpicture.h"
#include "ui/pictures/picturebox.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using export_::PatternFile;
using testfiles::contentOf;

namespace {

const QString parametersEntry = QStringLiteral("Развертка с параметрами…");
const QStringList saveButtonNames { "Сохранить DXF…", "Сохранить SVG…", "Сохранить PDF…", "Сохранить CSV…" };

// A change of the dialog's values as the user makes it: a value by the accessible name of its control,
// typed into a text field (clearing it first), set in a spin box, chosen by its text in a list, or
// ticked ("1") and cleared ("0") in a check box.
using Change = QList<QPair<QString, QString>>;

// Chooses an entry of the context menu from inside the menu's own loop, and answers the save dialog
// with a name; the next check is queued before an answer, which may open more.
class MenuAndDialogAnswerer : public QObject
{
public:
    MenuAndDialogAnswerer(int entry, QString fileName)
        : m_entry(entry)
        , m_fileName(std::move(fileName))
    {
        QTimer::singleShot(0, this, &MenuAndDialogAnswerer::check);
    }

    QStringList menu;
    QString proposedName;

private:
    void check()
    {
        QTimer::singleShot(0, this, &MenuAndDialogAnswerer::check);
        if (auto *popup = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            popup && popup != m_menu) {
            m_menu = popup;
            for (const QAction *action : popup->actions())
                menu.append(QString(action->text()).remove(QLatin1Char('&')));
            popup->setActiveAction(popup->actions().value(m_entry));
            QTest::keyClick(popup, Qt::Key_Return);
        }
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (dialog && dialog->isVisible() && dialog != m_dialog) {
            m_dialog = dialog;
            proposedName = QFileInfo(dialog->selectedFiles().value(0)).fileName();
            dialog->selectFile(m_fileName);
            dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Save)->click();
        }
    }

    int m_entry;
    QString m_fileName;
    QMenu *m_menu = nullptr;
    QFileDialog *m_dialog = nullptr;
};

template<class Control> Control *control(const QWidget *dialog, const QString &name)
{
    for (Control *each : dialog->findChildren<Control *>()) {
        if (each->accessibleName() == name)
            return each;
    }
    return nullptr;
}

void applyChange(ui::ParametersDialog *dialog, const Change &change)
{
    for (const auto &[name, value] : change) {
        if (auto *edit = control<QLineEdit>(dialog, name)) {
            edit->clear();
            // Typed key by key, a letter beyond ASCII as the keyboard sends it: by its text.
            for (const QChar c : value) {
                if (c.unicode() < 128)
                    QTest::keyClick(edit, c.toLatin1());
                else
                    QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
            }
        } else if (auto *spin = control<QSpinBox>(dialog, name)) {
            spin->setValue(value.toInt());
        } else if (auto *list = control<QComboBox>(dialog, name)) {
            const int index = list->findText(value);
            QVERIFY2(index >= 0, qPrintable(name + ": " + value));
            list->setCurrentIndex(index);
        } else if (auto *box = control<QCheckBox>(dialog, name)) {
            box->setChecked(value == QStringLiteral("1"));
        } else {
            QFAIL(qPrintable("no control " + name));
        }
    }
    // The dialog calculates once the keys pause.
    QTRY_VERIFY(!dialog->recomputePending());
}

// The table's rows, each as its cells joined by " | "; a piece's heading is its one cell.
QStringList rowsOf(const QTableWidget *table)
{
    QStringList rows;
    for (int row = 0; row < table->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < table->columnCount(); ++column) {
            if (const QTableWidgetItem *item = table->item(row, column))
                cells.append(item->text());
        }
        rows.append(cells.join(QStringLiteral(" | ")));
    }
    return rows;
}

// The bend-line rows of fyr-razv's text in the table's form: the piece headings and each row of the
// tables of bend lines, "  A-1      341.43    12.35".
QStringList bendRowsOf(const QString &text)
{
    static const QRegularExpression row(QStringLiteral("^  (\\S+) +(\\S+) +(\\S+)$"));
    static const QRegularExpression heading(QStringLiteral("^Часть \\d+:$"));
    QStringList rows;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        if (heading.match(line).hasMatch())
            rows.append(line);
        else if (const QRegularExpressionMatch m = row.match(line); m.hasMatch())
            rows.append(m.captured(1) + " | " + m.captured(2) + " | " + m.captured(3));
    }
    return rows;
}

struct Run
{
    int status = -1;
    QString out;
    QString err;
};

// fyr-razv run in `folder` with the window's initial dimensions and `args`.
Run runRazv(const QString &folder, const QStringList &args)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(QStringLiteral(FYR_RAZV),
        QStringList { "--S", "0.5", "--Dv", "200", "--H", "290", "--L1", "300", "--L2", "400" } + args);
    process.waitForFinished(60000);
    return { process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
        QString::fromUtf8(process.readAllStandardError()) };
}

// A change of one value.
Change one(const char *name, const char *value)
{
    return { qMakePair(QString::fromUtf8(name), QString::fromUtf8(value)) };
}

} // namespace

Q_DECLARE_METATYPE(Change)

class ParametersWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup() { m_window.reset(); }

    void opensFromMenu();
    void controlsNamed();
    void tableAsRazv_data();
    void tableAsRazv();
    void savesRazvBytes_data();
    void savesRazvBytes();
    void savesWindowCase_data();
    void savesWindowCase();
    void rejection_data();
    void rejection();
    void verdictAsRazv_data();
    void verdictAsRazv();
    void unreadableValueDropped();
    void newCalculationCloses();
    void valuesKept();
    void newJobStartsFresh();
    void defaultsRestored();
    void typingCoalesced();
    void keyboardOnly();
    void fitsTheScreen();
    void lastSaveTold();
    void menuByKeyboard_data();
    void menuByKeyboard();

private:
    TForm1 &form() { return *m_window->form; }
    QStringList rightClick(int entry, const QString &fileName = {}, QString *proposedName = nullptr);
    ui::ParametersDialog *openDialog();

    QTemporaryDir m_config;
    std::unique_ptr<OpenWindow> m_window;
};

// The dialog's values and the save dialog's history are kept in the user's settings: here in a
// folder of the test's own.
void ParametersWindowTest::initTestCase()
{
    QVERIFY(m_config.isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config.path()));
    // The toolkit's test mode keeps the settings under the home folder: the test's own, so that runs side
    // by side do not share them.
    qputenv("HOME", QFile::encodeName(m_config.path()));
    QStandardPaths::setTestModeEnabled(true);
}

void ParametersWindowTest::init()
{
    QSettings(QStringLiteral("Fyr_QORVELTANS"), QStringLiteral("Fyr_QORVELTANS")).clear();
    m_window = std::make_unique<OpenWindow>();
    QCOMPARE(calculate(form()).size(), 0);
}

// Right-clicks the development picture where the user sees it and chooses the menu's entry.
QStringList ParametersWindowTest::rightClick(int entry, const QString &fileName, QString *proposedName)
{
    MenuAndDialogAnswerer answerer(entry, fileName);
    pictures::PictureBox *picture = form().ImageRazv1->isVisible() ? form().ImageRazv1 : form().ImageRazv2;
    QTest::mouseClick(form().windowHandle(), Qt::RightButton, {}, picture->geometry().center());
    QTest::qWait(20);
    if (proposedName)
        *proposedName = answerer.proposedName;
    return answerer.menu;
}

ui::ParametersDialog *ParametersWindowTest::openDialog()
{
    rightClick(0);
    auto *dialog = form().findChild<ui::ParametersDialog *>();
    if (dialog && !QTest::qWaitForWindowExposed(dialog))
        qWarning("the parameters dialog was not shown");
    return dialog;
}

// The entry comes first, above a separator; it opens one dialog, not modal, with the pattern of the
// transition calculated, and a second choice brings the same dialog back to the front.
void ParametersWindowTest::opensFromMenu()
{
    const QStringList menu = rightClick(0);
    QCOMPARE(menu.mid(0, 2), QStringList({ parametersEntry, QString() }));
    const QList<ui::ParametersDialog *> opened = form().findChildren<ui::ParametersDialog *>();
    QCOMPARE(opened.size(), 1);
    ui::ParametersDialog *dialog = opened.first();
    QVERIFY(dialog->isVisible());
    QVERIFY(!dialog->isModal());
    QCOMPARE(dialog->windowTitle(),
        QStringLiteral("Развертка с параметрами — Dv 200, H 290, L1 300, L2 400 мм; толщина S 0.5 мм"));
    QVERIFY(dialog->transition() && dialog->transition()->general);
    QVERIFY(control<pictures::PatternPicture>(dialog, QStringLiteral("Развертка"))->pattern().has_value());
    QVERIFY(control<QTableWidget>(dialog, QStringLiteral("Линии гиба"))->rowCount() > 0);

    form().activateWindow();
    QTRY_VERIFY(form().isActiveWindow());
    rightClick(0);
    QCOMPARE(form().findChildren<ui::ParametersDialog *>(), opened);
    QTRY_VERIFY(dialog->isActiveWindow());
}

// Every control is found by its name; the choices are those fyr-razv takes, four pieces among them.
void ParametersWindowTest::controlsNamed()
{
    ui::ParametersDialog *dialog = openDialog();
    QVERIFY(dialog);
    for (const char *name :
        { "Смещение по L2, мм", "Смещение по L1, мм", "Припуск на шов, мм", "Припуск второй кромки шва, мм",
            "Припуск круглого конца, мм", "Припуск прямоугольного конца, мм", "Лист, мм" })
        QVERIFY2(control<QLineEdit>(dialog, QString::fromUtf8(name)), name);
    QVERIFY(control<QCheckBox>(dialog, QStringLiteral("Точная развертка")));
    QVERIFY(control<QTableWidget>(dialog, QStringLiteral("Линии гиба")));
    QVERIFY(control<QLabel>(dialog, QStringLiteral("Причина отказа")));
    for (const QString &name : saveButtonNames)
        QVERIFY2(control<QPushButton>(dialog, name), qPrintable(name));

    const QSpinBox *divisions = control<QSpinBox>(dialog, QStringLiteral("Число делений"));
    QVERIFY(divisions);
    QCOMPARE(QList<int>({ divisions->minimum(), divisions->maximum(), divisions->singleStep() }),
        QList<int>({ 8, 96, 4 }));
    const auto items = [dialog](const char *name) {
        QStringList texts;
        if (const QComboBox *list = control<QComboBox>(dialog, QString::fromUtf8(name)))
            for (int i = 0; i < list->count(); ++i)
                texts.append(list->itemText(i));
        return texts;
    };
    QCOMPARE(items("Шов"), QStringList({ "середина L2", "середина L1", "угол" }));
    QCOMPARE(items("Число частей"), QStringList({ "1", "2", "4" }));
    QCOMPARE(items("Формат бумаги"), QStringList({ "A4", "A3", "A2", "A1", "A0", "Letter" }));
}

void ParametersWindowTest::tableAsRazv_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<QStringList>("args");

    QTest::newRow("24 divisions") << one("Число делений", "24") << QStringList { "--divisions", "24" };
    QTest::newRow("off-centre, a decimal comma") << Change { { "Смещение по L2, мм", "40" },
        { "Смещение по L1, мм", "-25,5" } } << QStringList { "--offset-x", "40", "--offset-y", "-25.5" };
    QTest::newRow("two pieces, seam at a corner, exact")
        << Change { { "Число частей", "2" }, { "Шов", "угол" }, { "Точная развертка", "1" } }
        << QStringList { "--pieces", "2", "--seam", "corner", "--exact" };
    QTest::newRow("seam in the middle of L1, 32 divisions") << Change { { "Шов", "середина L1" },
        { "Число делений", "32" } } << QStringList { "--seam", "L1", "--divisions", "32" };
    // A sheet typed with the Cyrillic letter a Russian keyboard gives.
    QTest::newRow("allowances, a lock seam, a sheet")
        << Change { { "Припуск на шов, мм", "10" }, { "Припуск второй кромки шва, мм", "4,5" },
               { "Припуск круглого конца, мм", "8" }, { "Припуск прямоугольного конца, мм", "12" },
               { "Число частей", "2" }, { "Лист, мм", "1250х700" } }
        << QStringList { "--seam-allowance", "10:4.5", "--round-allowance", "8", "--rect-allowance", "12",
               "--pieces", "2", "--sheet", "1250x700" };
    QTest::newRow("four pieces") << one("Число частей", "4") << QStringList { "--pieces", "4" };
    QTest::newRow("four pieces, off-centre, corner seam, allowances, a sheet")
        << Change { { "Число частей", "4" }, { "Шов", "угол" }, { "Смещение по L2, мм", "30" },
               { "Смещение по L1, мм", "20" }, { "Припуск на шов, мм", "8" },
               { "Припуск прямоугольного конца, мм", "10" }, { "Лист, мм", "1000x2000" } }
        << QStringList { "--pieces", "4", "--seam", "corner", "--offset-x", "30", "--offset-y", "20",
               "--seam-allowance", "8", "--rect-allowance", "10", "--sheet", "1000x2000" };
}

// Each change makes the table, the picture, the stretch-out check and the sheet fit again, and they
// read as fyr-razv prints them for the same options: the picture in as many pieces as fyr-razv lists,
// of its overall size.
void ParametersWindowTest::tableAsRazv()
{
    QFETCH(Change, change);
    QFETCH(QStringList, args);

    ui::ParametersDialog *dialog = openDialog();
    QVERIFY(dialog);
    const auto *table = control<QTableWidget>(dialog, QStringLiteral("Линии гиба"));
    const QStringList before = rowsOf(table);
    applyChange(dialog, change);

    const Run razv = runRazv(m_window->folder(), args);
    QCOMPARE(razv.status, 0);
    const QStringList expected = bendRowsOf(razv.out);
    QVERIFY(!expected.isEmpty());
    QCOMPARE(rowsOf(table), expected);
    QVERIFY(rowsOf(table) != before);
    const QStringList lines = razv.out.split(QLatin1Char('\n'));

    const auto &pattern = control<pictures::PatternPicture>(dialog, QStringLiteral("Развертка"))->pattern();
    QVERIFY(pattern);
    const qsizetype headings = expected.filter(QRegularExpression(QStringLiteral("^Часть "))).size();
    QCOMPARE(qsizetype(pattern->pieces.size()), std::max<qsizetype>(headings, 1));
    static const QRegularExpression size(QStringLiteral("^габариты B1 x B2 = (\\S+) x (\\S+) мм$"));
    const QRegularExpressionMatch sizeLine = size.match(lines.filter(size).value(0));
    QVERIFY(sizeLine.hasMatch());
    QCOMPARE(QString::number(pattern->B1, 'f', 2), sizeLine.captured(1));
    QCOMPARE(QString::number(pattern->B2, 'f', 2), sizeLine.captured(2));

    const QString stretchOut = control<QLabel>(dialog, QStringLiteral("Проверка развертки"))->text();
    QVERIFY2(stretchOut.startsWith(QStringLiteral("Проверка развертки")) && lines.contains(stretchOut),
        qPrintable(stretchOut));
    const QString sheetFit = control<QLabel>(dialog, QStringLiteral("Раскрой листа"))->text();
    QStringList fitLines;
    for (const QString &line : lines)
        if (line.startsWith(QStringLiteral("лист ")))
            fitLines.append(line);
    QCOMPARE(sheetFit, fitLines.join(QLatin1Char('\n')));
}

void ParametersWindowTest::savesRazvBytes_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<PatternFile>("kind");
    QTest::addColumn<QString>("option");
    QTest::addColumn<int>("pieces");
    QTest::newRow("DXF") << 0 << PatternFile::Dxf << "--dxf" << 2;
    QTest::newRow("SVG") << 1 << PatternFile::Svg << "--svg" << 2;
    QTest::newRow("PDF on A3") << 2 << PatternFile::Pdf << "--pdf" << 2;
    QTest::newRow("CSV") << 3 << PatternFile::Csv << "--csv" << 2;
    QTest::newRow("DXF, four pieces") << 0 << PatternFile::Dxf << "--dxf" << 4;
    QTest::newRow("PDF on A3, four pieces") << 2 << PatternFile::Pdf << "--pdf" << 4;
}

// An off-centre pattern in two halves or four quarters with allowances and a sheet: each button saves,
// through the save dialog in the working folder with the script's name, the very bytes fyr-razv writes.
void ParametersWindowTest::savesRazvBytes()
{
    QFETCH(int, button);
    QFETCH(PatternFile, kind);
    QFETCH(QString, option);
    QFETCH(int, pieces);

    ui::ParametersDialog *dialog = openDialog();
    QVERIFY(dialog);
    applyChange(dialog,
        { { "Число делений", "24" }, { "Смещение по L2, мм", "40" }, { "Смещение по L1, мм", "-25,5" },
            { "Число частей", QString::number(pieces) }, { "Припуск на шов, мм", "10" },
            { "Припуск второй кромки шва, мм", "5" }, { "Припуск круглого конца, мм", "8" },
            { "Припуск прямоугольного конца, мм", "12" }, { "Лист, мм", "1250x2500" },
            { "Формат бумаги", "A3" } });
    const QString extension = QString::fromLatin1(export_::extensionOf(kind));
    const QString fromDialog = QStringLiteral("dialog") + extension;
    MenuAndDialogAnswerer answerer(-1, fromDialog);
    QTest::mouseClick(control<QPushButton>(dialog, saveButtonNames[button]), Qt::LeftButton);
    calc::GeneralInput choices;
    choices.divisions = 24;
    choices.offsetX = 40;
    choices.offsetY = -25.5;
    choices.pieces = pieces;
    QCOMPARE(answerer.proposedName,
        QString::fromStdString(
            export_::generalPatternFileName({ "0.5", "200", "290", "300", "400" }, choices, kind)));

    const QString fromRazv = QStringLiteral("razv") + extension;
    const Run razv = runRazv(m_window->folder(),
        { "--divisions", "24", "--offset-x", "40", "--offset-y", "-25.5", "--pieces",
            QString::number(pieces), "--seam-allowance", "10:5", "--round-allowance", "8",
            "--rect-allowance", "12", "--sheet", "1250x2500", "--paper", "A3", option, fromRazv });
    QCOMPARE(razv.status, 0);
    const QByteArray written = contentOf(m_window->path(fromDialog));
    const QByteArray expected = contentOf(m_window->path(fromRazv));
    QVERIFY(!expected.isEmpty());
    if (kind == PatternFile::Pdf)
        QCOMPARE(written, expected);
    else
        QCOMPARE(written, expected);
}

void ParametersWindowTest::savesWindowCase_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<PatternFile>("kind");
    QTest::addColumn<QString>("option");
    QTest::newRow("DXF") << 0 << PatternFile::Dxf << "--dxf";
    QTest::newRow("SVG") << 1 << PatternFile::Svg << "--svg";
    QTest::newRow("PDF") << 2 << PatternFile::Pdf << "--pdf";
    QTest::newRow("CSV") << 3 << PatternFile::Csv << "--csv";
}

// At the window's own values (16 divisions, centred, the seam in the middle of L2, one piece, nothing
// more) the dialog shows the general construction with its bend angles, and saves what it shows:
// fyr-razv's files of the general construction, which fyr-razv makes at these values once a sheet is
// given (the sheet's fit is told in its text and draws in no file). The CSV carries the angles and the
// PDF the bend table, which the window's construction lacks.
void ParametersWindowTest::savesWindowCase()
{
    QFETCH(int, button);
    QFETCH(PatternFile, kind);
    QFETCH(QString, option);

    ui::ParametersDialog *dialog = openDialog();
    QVERIFY(dialog);
    QVERIFY(dialog->transition() && dialog->transition()->general);
    const QString extension = QString::fromLatin1(export_::extensionOf(kind));
    const QString fromDialog = QStringLiteral("dialog") + extension;
    MenuAndDialogAnswerer answerer(-1, fromDialog);
    QTest::mouseClick(control<QPushButton>(dialog, saveButtonNames[button]), Qt::LeftButton);
    const QByteArray written = contentOf(m_window->path(fromDialog));

    const QString general = QStringLiteral("general") + extension;
    const Run razv = runRazv(m_window->folder(), { "--sheet", "1250x2500", option, general });
    QCOMPARE(razv.status, 0);
    const QByteArray expected = contentOf(m_window->path(general));
    QVERIFY(!expected.isEmpty());
    if (kind == PatternFile::Pdf)
        QCOMPARE(written, expected);
    else
        QCOMPARE(written, expected);

    const QString window = QStringLiteral("window") + extension;
    QCOMPARE(runRazv(m_window->folder(), { option, window }).status, 0);
    if (kind == PatternFile::Csv) {
        QVERIFY(written.contains("line,length,angle\n"));
        QVERIFY(!contentOf(m_window->path(window)).contains("angle"));
    }
    if (kind == PatternFile::Pdf)
        QVERIFY(written != contentOf(m_window->path(window)));
}

void ParametersWindowTest::rejection_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<Change>("mend");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("where"); // the label that tells it

    const QString calculation = QStringLiteral("Причина отказа");
    const auto beside = [](const char *field) { return QString::fromUtf8(field) + " — ошибка"; };
    const auto general
        = [](calc::GeneralRejection r) { return QString::fromStdString(report::generalRejectionText(r)); };
    // L2 400 and L1 300 leave the round end of about 200 mm some 100 mm and 50 mm of play.
    QTest::newRow("offset along L2 beyond the side")
        << one("Смещение по L2, мм", "150") << one("Смещение по L2, мм", "50")
        << general(calc::GeneralRejection::OffsetAlongL2) << calculation;
    QTest::newRow("offset along L1 beyond the side")
        << one("Смещение по L1, мм", "-60") << one("Смещение по L1, мм", "")
        << general(calc::GeneralRejection::OffsetAlongL1) << calculation;
    QTest::newRow("corner seam, 12 divisions")
        << Change { { "Шов", "угол" }, { "Число делений", "12" } } << one("Число делений", "16")
        << general(calc::GeneralRejection::CornerSeamDivisions) << calculation;
    QTest::newRow("10 divisions typed")
        << one("Число делений", "10") << one("Число делений", "8")
        << general(calc::GeneralRejection::DivisionsNotMultipleOfFour) << calculation;
    QTest::newRow("round allowance wider than the edges allow")
        << one("Припуск круглого конца, мм", "600") << one("Припуск круглого конца, мм", "6")
        << QString::fromStdString(report::allowanceRejection()) << calculation;
    QTest::newRow("an offset that is no number")
        << one("Смещение по L2, мм", "4o") << one("Смещение по L2, мм", "40")
        << "Смещение по L2, мм: введите число; десятичный разделитель — точка или запятая."
        << beside("Смещение по L2, мм");
    QTest::newRow("a negative allowance")
        << one("Припуск второй кромки шва, мм", "-3") << one("Припуск второй кромки шва, мм", "3")
        << "Припуск второй кромки шва, мм: число от 0 и меньше 1000000."
        << beside("Припуск второй кромки шва, мм");
    QTest::newRow("a sheet without its height")
        << one("Лист, мм", "1250") << one("Лист, мм", "")
        << "Лист, мм: ширина и высота листа — числа больше 0 мм через «x», например 1250x2500."
        << beside("Лист, мм");
    QTest::newRow("an offset beyond every number")
        << one("Смещение по L1, мм", "1e400") << one("Смещение по L1, мм", "")
        << "Смещение по L1, мм: число слишком велико." << beside("Смещение по L1, мм");
    QTest::newRow("a round allowance beyond every number")
        << one("Припуск круглого конца, мм", "-1e309") << one("Припуск круглого конца, мм", "")
        << "Припуск круглого конца, мм: число от 0 и меньше 1000000."
        << beside("Припуск круглого конца, мм");
}

// A rejected value is told beside its field, a rejected calculation under the fields; the pattern and
// its table go and no file can be saved. Once the value is mended, all come back, and no message is
// left shown.
void ParametersWindowTest::rejection()
{
    QFETCH(Change, change);
    QFETCH(Change, mend);
    QFETCH(QString, message);
    QFETCH(QString, where);

    ui::ParametersDialog *dialog = openDialog();
    QVERIFY(dialog);
    const auto *label = control<QLabel>(dialog, where);
    // The refusals shown, by their labels' names.
    const auto shownMessages = [dialog] {
        QStringList shown;
        for (const QLabel *message : dialog->findChildren<QLabel *>()) {
            const QString name = message->accessibleName();
            const bool refusal = name == QStringLiteral("Причина отказа") || name.endsWith(" — ошибка");
            if (refusal && message->isVisible() && !message->text().isEmpty())
                shown.append(name);
        }
        return shown;
    };
    const auto *table = control<QTableWidget>(dialog, QStringLiteral("Линии гиба"));
    const auto *picture = control<pictures::PatternPicture>(dialog, QStringLiteral("Развертка"));
    const auto savingEnabled = [dialog] {
        QList<bool> enabled;
        for (const QString &name : saveButtonNames)
            enabled.append(control<QPushButton>(dialog, name)->isEnabled());
        return enabled;
    };
    QVERIFY(!label->isVisible());

    applyChange(dialog, change);
    QCOMPARE(shownMessages(), QStringList { where });
    QCOMPARE(label->text(), message);
    QCOMPARE(label->accessibleDescription(), message);
    QCOMPARE(savingEnabled(), QList<bool>(4, false));
    // The last good results stay, dimmed.
    QVERIFY(!dialog->transition());
    QVERIFY(!dialog->resultsCurrent());
    QVERIFY(table->rowCount() > 0);
    QVERIFY(picture->pattern());

    applyChange(dialog, mend);
    QCOMPARE(shownMessages(), QStringList());
    QVERIFY(dialog->resultsCurrent());
    QCOMPARE(savingEnabled(), QList<bool>(4, true));
    QVERIFY(table->rowCount() > 0);
    QVERIFY(picture->pattern());
}

// The dialog's text fields: each label, its key in the settings, and the fyr-razv option it stands for
// (the second edge's width as the second of --seam-allowance, the sheet's width with a height of 2500).
struct TextField
{
    const char *name;
    const char *key;
    const char *option;
    const char *before;
    const char *after;
};
const TextField textFields[] = {
    { "Смещение по L2, мм", "offsetX", "--offset-x=", "", "" },
    { "Смещение по L1, мм", "offsetY", "--offset-y=", "", "" },
    { "Припуск на шов, мм", "seamAllowance", "--seam-allowance=", "", "" },
    { "Припуск второй кромки шва, мм", "seamSecondAllowance", "--seam-allowance=", "0:", "" },
    { "Припуск круглого конца, мм", "roundAllowance", "--round-allowance=", "", "" },
    { "Припуск прямоугольного конца, мм", "rectAllowance", "--rect-allowance=", "", "" },
    { "Лист, мм", "sheet", "--sheet=", "", "x2500" },
};

void ParametersWindowTest::verdictAsRazv_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("reads"); // whether the value, kept in the settings, comes back

    const QStringList values { "", "0", "-0", "1e400", "1e-400", "abc", "1,5", " 12 ", "1e6", "999999.99" };
    // No number, or none a double holds, reads in no field; an allowance is below a kilometre, a
    // sheet's side above 0 (1e-400 is 0).
    const QStringList unreadable { "1e400", "abc" };
    const QStringList allowanceUnreadable { "1e6" };
    const QStringList sheetUnreadable { "0", "-0", "1e-400" };
    for (int field = 0; field < int(std::size(textFields)); ++field) {
        const QString name = QString::fromUtf8(textFields[field].name);
        for (const QString &value : values) {
            bool reads = !unreadable.contains(value);
            if (name.startsWith(QStringLiteral("Припуск")))
                reads = reads && !allowanceUnreadable.contains(value);
            if (field == int(std::size(textFields)) - 1)
                reads = reads && !sheetUnreadable.contains(value);
            QTest::addRow("%s: \"%s\"", textFields[field].name, qPrintable(value))
                << field << value << reads;
        }
    }
}

// Every value fyr-razv refuses, the dialog refuses beside its fields with a message, and every value
// fyr-razv takes the dialog takes: fyr-razv is given the value as the dialog reads it, a decimal comma
// as the point, which fyr-razv alone does not read. A value kept in the settings never keeps the
// dialog from opening: one that no longer reads is dropped and its field starts empty.
void ParametersWindowTest::verdictAsRazv()
{
    QFETCH(int, field);
    QFETCH(QString, value);
    QFETCH(bool, reads);
    const TextField &row = textFields[field];
    const QString name = QString::fromUtf8(row.name);
    const QString key = QStringLiteral("parameters/") + QString::fromUtf8(row.key);
    // The text of the field: the value, and for the sheet its height after it.
    const QString text = value.isEmpty() ? value : value + QString::fromUtf8(row.after);
    QSettings settings(QStringLiteral("Fyr_QORVELTANS"), QStringLiteral("Fyr_QORVELTANS"));
    settings.setValue(key, text);
    // Kept for the transition the window shows.
    settings.setValue(QStringLiteral("parameters/transition"), QStringLiteral("200x290x300x400x0.5"));
    settings.sync();

    ui::ParametersDialog *dialog = openDialog();
    QVERIFY(dialog);
    QCOMPARE(control<QLineEdit>(dialog, name)->text(), reads ? text : QString());
    settings.sync();
    QCOMPARE(settings.value(key).toString(), reads ? text : QString());

    applyChange(dialog, { qMakePair(name, text) });
    const QString typed = value.isEmpty() ? value : QString::fromUtf8(row.before) + text;
    QStringList args;
    if (!value.isEmpty())
        args.append(
            QString::fromUtf8(row.option) + QString(typed).replace(QLatin1Char(','), QLatin1Char('.')));
    const Run razv = runRazv(m_window->folder(), args);
    const bool accepted = razv.status == 0;
    QCOMPARE(dialog->transition() != nullptr, accepted);
    // A value that does not read is refused beside its field; one that reads but leaves no transition
    // (an offset beyond the section, an allowance wider than the edges) under the fields.
    const auto told = [dialog](const QString &label) {
        const auto *message = control<QLabel>(dialog, label);
        return message->isVisible() && !message->text().isEmpty();
    };
    const bool beside = told(name + " — ошибка");
    const bool underFields = told(QStringLiteral("Причина отказа"));
    QCOMPARE(beside || underFields, !accepted);
    QVERIFY(!(beside && underFields));
    if (!reads)
        QVERIFY(beside);
    if (!accepted)
        QVERIFY2(!razv.err.isEmpty(), qPrintable(razv.out));
}

// A value an earlier version kept that reads as no number a double holds, 1e400, once made the
// dialog refuse to open; it is dropped, its field reset, and the dialog shows the transition.
void ParametersWindowTest::unreadableValueDropped()
{
    QSettings settings(QStringLiteral("Fyr_QORVELTANS"), QStringLiteral("Fyr_QORVELTANS"));
    settings.setValue(QStringLiteral("parameters/offsetX"), QStringLiteral("1e400"));
    settings.setValue(QStringLiteral("parameters/transition"), QStringLiteral("200x290x300x400x0.5"));
    settings.setValue(QStringLiteral("parameters/roundAllowance"), QStringLiteral("8"));
    settings.sync();
    ui::ParametersDialog *dialog = openDialog();
    QVERIFY(dialog);
    QVERIFY(dialog->transition() && dialog->transition()->general);
    QCOMPARE(control<QLineEdit>(dialog, QStringLiteral("Смещение по L2, мм"))->text(), QString());
    QCOMPARE(control<QLineEdit>(dialog, QStringLiteral("Припуск круглого конца, мм"))->text(),
        QStringLiteral("8"));
    settings.sync();
    QCOMPARE(settings.value(QStringLiteral("parameters/offsetX")).toString(), QString());
}

// The dialog belongs to the transition calculated: New calculation closes it, and the next transition
// gets a dialog of its own.
void ParametersWindowTest::newCalculationCloses()
{
    QPointer<ui::ParametersDialog> dialog = openDialog();
    QVERIFY(dialog);
    QTest::mouseClick(form().ButtonNewRaschet, Qt::LeftButton);
    QTRY_VERIFY(dialog.isNull());

    setDimensions(form(), "1", "300", "500", "400", "600");
    QCOMPARE(calculate(form()).size(), 0);
    QPointer<ui::ParametersDialog> next = openDialog();
    QVERIFY(next);
    QCOMPARE(next->transition()->texts.Dv, std::string("300"));
}

// What the user set comes back in the next start, and so does the pattern it makes; four pieces among
// it, a choice whose place in the list is not its count.
void ParametersWindowTest::valuesKept()
{
    const Change values { { "Число делений", "28" }, { "Смещение по L2, мм", "12,5" },
        { "Шов", "середина L1" }, { "Число частей", "4" }, { "Точная развертка", "1" },
        { "Припуск на шов, мм", "7" }, { "Припуск круглого конца, мм", "5" }, { "Лист, мм", "1000x2000" },
        { "Формат бумаги", "Letter" } };
    ui::ParametersDialog *dialog = openDialog();
    QVERIFY(dialog);
    applyChange(dialog, values);
    const QStringList rows = rowsOf(control<QTableWidget>(dialog, QStringLiteral("Линии гиба")));
    dialog->close();
    m_window.reset();

    m_window = std::make_unique<OpenWindow>();
    QCOMPARE(calculate(form()).size(), 0);
    dialog = openDialog();
    QVERIFY(dialog);
    for (const auto &[name, value] : values) {
        QString shown;
        if (const auto *edit = control<QLineEdit>(dialog, name))
            shown = edit->text();
        else if (const auto *spin = control<QSpinBox>(dialog, name))
            shown = QString::number(spin->value());
        else if (const auto *list = control<QComboBox>(dialog, name))
            shown = list->currentText();
        else if (const auto *box = control<QCheckBox>(dialog, name))
            shown = box->isChecked() ? "1" : "0";
        QCOMPARE(shown, value);
    }
    QCOMPARE(rowsOf(control<QTableWidget>(dialog, QStringLiteral("Линии гиба"))), rows);
}

// The values that shape one transition (divisions, offsets, seam, pieces) start afresh with the next
// transition calculated; the shop's own (allowances, sheet, paper, the exact development) stay. The
// title names the transition shown.
void ParametersWindowTest::newJobStartsFresh()
{
    ui::ParametersDialog *dialog = openDialog();
    QVERIFY(dialog);
    applyChange(dialog,
        { { "Число делений", "24" }, { "Смещение по L2, мм", "40" }, { "Смещение по L1, мм", "-20" },
            { "Шов", "середина L1" }, { "Число частей", "2" }, { "Точная развертка", "1" },
            { "Припуск на шов, мм", "10" }, { "Припуск круглого конца, мм", "6" },
            { "Лист, мм", "1250x2500" }, { "Формат бумаги", "A3" } });
    QTest::mouseClick(form().ButtonNewRaschet, Qt::LeftButton);
    setDimensions(form(), "1", "300", "500", "400", "600");
    QCOMPARE(calculate(form()).size(), 0);
    dialog = openDialog();
    QVERIFY(dialog);
    QVERIFY(
        dialog->windowTitle().endsWith(QStringLiteral("Dv 300, H 500, L1 400, L2 600 мм; толщина S 1 мм")));
    QCOMPARE(control<QSpinBox>(dialog, QStringLiteral("Число делений"))->value(), 16);
    QCOMPARE(control<QLineEdit>(dialog, QStringLiteral("Смещение по L2, мм"))->text(), QString());
    QCOMPARE(control<QLineEdit>(dialog, QStringLiteral("Смещение по L1, мм"))->text(), QString());
    QCOMPARE(
        control<QComboBox>(dialog, QStringLiteral("Шов"))->currentText(), QStringLiteral("середина L2"));
    QCOMPARE(control<QComboBox>(dialog, QStringLiteral("Число частей"))->currentText(), QStringLiteral("1"));
    QVERIFY(control<QCheckBox>(dialog, QStringLiteral("Точная развертка"))->isChecked());
    QCOMPARE(control<QLineEdit>(dialog, QStringLiteral("Припуск на шов, мм"))->text(), QStringLiteral("10"));
    QCOMPARE(control<QLineEdit>(dialog, QStringLiteral("Припуск круглого конца, мм"))->text(),
        QStringLiteral("6"));
    QCOMPARE(control<QLineEdit>(dialog, QStringLiteral("Лист, мм"))->text(), QStringLiteral("1250x2500"));
    QCOMPARE(
        control<QComboBox>(dialog, QStringLiteral("Формат бумаги"))->currentText(), QStringLiteral("A3"));
    QVERIFY(dialog->transition());
}

// «По умолчанию» brings every value back to what a new user finds.
void ParametersWindowTest::defaultsRestored()
{
    ui::ParametersDialog *dialog = openDialog();
    QVERIFY(dialog);
    const QStringList rows = rowsOf(control<QTableWidget>(dialog, QStringLiteral("Линии гиба")));
    applyChange(dialog,
        { { "Число делений", "24" }, { "Смещение по L2, мм", "40" }, { "Число частей", "4" },
            { "Точная развертка", "1" }, { "Припуск на шов, мм", "10" }, { "Лист, мм", "1250x2500" },
            { "Формат бумаги", "A3" } });
    QTest::mouseClick(control<QPushButton>(dialog, QStringLiteral("По умолчанию")), Qt::LeftButton);
    QTRY_VERIFY(!dialog->recomputePending());
    for (const QLineEdit *edit : dialog->findChildren<QLineEdit *>()) {
        if (!edit->accessibleName().isEmpty())
            QVERIFY2(edit->text().isEmpty(), qPrintable(edit->accessibleName()));
    }
    QCOMPARE(control<QSpinBox>(dialog, QStringLiteral("Число делений"))->value(), 16);
    QCOMPARE(control<QComboBox>(dialog, QStringLiteral("Число частей"))->currentText(), QStringLiteral("1"));
    QCOMPARE(
        control<QComboBox>(dialog, QStringLiteral("Формат бумаги"))->currentText(), QStringLiteral("A4"));
    QVERIFY(!control<QCheckBox>(dialog, QStringLiteral("Точная развертка"))->isChecked());
    QCOMPARE(rowsOf(control<QTableWidget>(dialog, QStringLiteral("Линии гиба"))), rows);
}

// Keys typed one after another make one calculation once they pause, not one each; the settings file is
// written when the dialog goes, not at every key.
void ParametersWindowTest::typingCoalesced()
{
    ui::ParametersDialog *dialog = openDialog();
    QVERIFY(dialog);
    const QStringList centred = rowsOf(control<QTableWidget>(dialog, QStringLiteral("Линии гиба")));
    QSignalSpy changes(dialog, &ui::ParametersDialog::transitionChanged);
    auto *offset = control<QLineEdit>(dialog, QStringLiteral("Смещение по L2, мм"));
    QTest::keyClicks(offset, QStringLiteral("-12.5"));
    QVERIFY(dialog->recomputePending());
    QCOMPARE(changes.size(), 0);
    QTRY_COMPARE(changes.size(), 1);
    QVERIFY(dialog->resultsCurrent());
    QVERIFY(rowsOf(control<QTableWidget>(dialog, QStringLiteral("Линии гиба"))) != centred);
    const QSettings settings(QStringLiteral("Fyr_QORVELTANS"), QStringLiteral("Fyr_QORVELTANS"));
    QCOMPARE(settings.value(QStringLiteral("parameters/offsetX")).toString(), QString());
    dialog->close();
    QCOMPARE(QSettings(QStringLiteral("Fyr_QORVELTANS"), QStringLiteral("Fyr_QORVELTANS"))
                 .value(QStringLiteral("parameters/offsetX"))
                 .toString(),
        QStringLiteral("-12.5"));
}

// Tab goes through every control and leaves the table of bend lines; Esc closes the dialog.
void ParametersWindowTest::keyboardOnly()
{
    ui::ParametersDialog *dialog = openDialog();
    QVERIFY(dialog);
    dialog->activateWindow();
    QTRY_VERIFY(dialog->isActiveWindow());
    auto *table = control<QTableWidget>(dialog, QStringLiteral("Линии гиба"));
    table->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(table->hasFocus());
    QTest::keyClick(table, Qt::Key_Tab);
    QVERIFY(!table->hasFocus());

    QSet<QString> visited;
    for (int i = 0; i < 60; ++i) {
        QWidget *focused = QApplication::focusWidget();
        QVERIFY(focused);
        visited.insert(focused->accessibleName());
        QTest::keyClick(focused, Qt::Key_Tab);
    }
    for (const char *name : { "Число делений", "Смещение по L2, мм", "Шов", "Число частей",
             "Точная развертка", "Лист, мм", "Формат бумаги", "Сохранить DXF…", "Сохранить CSV…",
             "По умолчанию", "Линии гиба", "Вид изделия" })
        QVERIFY2(visited.contains(QString::fromUtf8(name)), name);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!dialog->isVisible());
}

// The dialog keeps within the screen's free area, however small.
void ParametersWindowTest::fitsTheScreen()
{
    ui::ParametersDialog *dialog = openDialog();
    QVERIFY(dialog);
    const QRect available = dialog->screen()->availableGeometry();
    QVERIFY2(available.contains(dialog->frameGeometry()),
        qPrintable(QStringLiteral("%1x%2 on %3x%4")
                       .arg(dialog->frameGeometry().width())
                       .arg(dialog->frameGeometry().height())
                       .arg(available.width())
                       .arg(available.height())));
}

// A file saved from the dialog is told with its full path.
void ParametersWindowTest::lastSaveTold()
{
    ui::ParametersDialog *dialog = openDialog();
    QVERIFY(dialog);
    const auto *told = control<QLabel>(dialog, QStringLiteral("Последнее сохранение"));
    QVERIFY(told && !told->isVisible());
    MenuAndDialogAnswerer answerer(-1, QStringLiteral("saved.csv"));
    QTest::mouseClick(control<QPushButton>(dialog, QStringLiteral("Сохранить CSV…")), Qt::LeftButton);
    const QString path = QDir::toNativeSeparators(
        QFileInfo(m_window->path(QStringLiteral("saved.csv"))).absoluteFilePath());
    QVERIFY(QFileInfo::exists(path));
    QVERIFY(told->isVisible());
    QCOMPARE(told->text(), QStringLiteral("Сохранено: ") + path);
}

void ParametersWindowTest::menuByKeyboard_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("Menu") << int(Qt::Key_Menu) << Qt::KeyboardModifiers();
    QTest::newRow("Shift+F10") << int(Qt::Key_F10) << Qt::KeyboardModifiers(Qt::ShiftModifier);
}

// In the calculated state the Menu key and Shift+F10 open the development picture's menu wherever the
// focus is; in the input state they open none.
void ParametersWindowTest::menuByKeyboard()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    form().activateWindow();
    QTRY_VERIFY(form().isActiveWindow());
    {
        MenuAndDialogAnswerer answerer(0, {});
        QTest::keyClick(form().ButtonNewRaschet, Qt::Key(key), modifiers);
        QTRY_COMPARE(answerer.menu.value(0), parametersEntry);
    }
    QTRY_VERIFY(form().findChild<ui::ParametersDialog *>());

    QTest::mouseClick(form().ButtonNewRaschet, Qt::LeftButton);
    form().activateWindow();
    QTRY_VERIFY(form().isActiveWindow());
    MenuAndDialogAnswerer answerer(0, {});
    QTest::keyClick(form().EditDv, Qt::Key(key), modifiers);
    QTest::qWait(50);
    QCOMPARE(answerer.menu, QStringList());
}

QTEST_MAIN(ParametersWindowTest)
#include "parameters_window_test.moc"
