// The pattern files saved through the context menu of the development picture: where the menu opens
// and where it does not, the save dialog it leads to, the bytes of each file, the files that cannot
// be written, and a large template: the question over the sheet limit, its progress and its cancel.

#include "tests/files.h"
#include "tests/filesizelimit.h"
#include "tests/ui/openwindow.h"
#include "tests/workedexamples.h"

#include "export/patternfiles.h"
#include "report/resulttexts.h"
#include "ui/pictures/picturebox.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include <functional>
#include <memory>

using export_::PatternFile;
Q_DECLARE_METATYPE(PatternFile)
Q_DECLARE_METATYPE(const worked::Example *)
Q_DECLARE_METATYPE(calc::DimensionTexts)

using testfiles::contentOf;
using testfiles::entriesOf;
using testfiles::putFile;

namespace {

const QString settingsFile = QStringLiteral("Fyr_ini.txt");
const QStringList saveTexts { "Сохранить развертку в DXF…", "Сохранить развертку в SVG…",
    "Сохранить шаблон 1:1 в PDF…", "Сохранить координаты в CSV…" };
// The parameters dialog first, a separator, then the files; each with its accelerator, the letter after
// "&", which the keyboard chooses it by.
const QStringList menuTexts { "Развертка с &параметрами…", "", "Сохранить развертку в &DXF…",
    "Сохранить развертку в &SVG…", "Сохранить шаблон 1:1 в &PDF…", "Сохранить координаты в &CSV…" };
constexpr int firstSaveEntry = 2;
constexpr PatternFile kinds[] = { PatternFile::Dxf, PatternFile::Svg, PatternFile::Pdf, PatternFile::Csv };

// How the test answers what opens: the menu entry to choose (-1 closes the menu with Esc), the name to
// type into the save dialog (empty keeps the proposed one), whether to cancel the dialog, and what to
// do once the dialog is accepted, before the window writes; whether to cancel a question that can be
// cancelled (else it is answered Yes), and the progress of the template once it has drawn two pages.
struct Answer
{
    int entry = -1;
    QString typedName;
    bool cancel = false;
    std::function<void()> accepted;
    bool cancelQuestion = false;
    bool cancelProgress = false;
    QString questionButton = {}; // the button of a question to press by its text, in place of Yes
};

// What the user saw.
struct Seen
{
    QStringList menu; // the entries of the menu; empty when none opened
    QString dialogTitle, dialogFolder, proposedName, saveButton;
    QStringList questions; // the save dialog's questions, answered Yes
    QStringList messages; // the program's boxes, answered with Enter
    QStringList questionButtons; // the buttons of the last question, with their accessible names
    QString progressLabel, progressCancel; // the progress box of a template, if it showed
    int progressMaximum = 0;
    int progressValue = 0; // the most it showed
};

// Answers the menu, the save dialog, its question and the program's boxes from inside their own event
// loops. The next check is queued before an answer, since answering the dialog may open its question
// and wait for it.
class SaveAnswerer : public QObject
{
public:
    explicit SaveAnswerer(Answer answer)
        : m_answer(std::move(answer))
    {
        QTimer::singleShot(0, this, &SaveAnswerer::check);
    }

    Seen seen;

private:
    void check()
    {
        QTimer::singleShot(0, this, &SaveAnswerer::check);
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget()); menu && menu != m_menu)
            answerMenu(m_menu = menu);
        QWidget *modal = QApplication::activeModalWidget();
        if (auto *progress = qobject_cast<QProgressDialog *>(modal); progress && progress->isVisible())
            watchProgress(progress);
        if (!modal || !modal->isVisible() || modal == m_modal)
            return;
        m_modal = modal;
        if (auto *dialog = qobject_cast<QFileDialog *>(modal))
            answerDialog(dialog);
        else if (auto *question = qobject_cast<QMessageBox *>(modal)) {
            // The events still to come, such as the change of language when the save dialog's
            // translation goes, reach the question before the user reads it.
            QCoreApplication::sendPostedEvents();
            seen.questions.append(question->text());
            seen.questionButtons.clear();
            QAbstractButton *yes = question->button(QMessageBox::Yes), *cancel = nullptr;
            for (QAbstractButton *button : question->buttons()) {
                seen.questionButtons.append(button->text() + " / " + button->accessibleName());
                if (button->text() == m_answer.questionButton)
                    yes = button;
                const QMessageBox::ButtonRole role = question->buttonRole(button);
                if (role == QMessageBox::RejectRole)
                    cancel = button;
                else if (!yes && role == QMessageBox::AcceptRole)
                    yes = button;
            }
            (m_answer.cancelQuestion && cancel ? cancel : yes)->click();
        } else if (auto *box = qobject_cast<ui::MessageBox *>(modal)) {
            seen.messages.append(box->text());
            QTest::keyClick(box, Qt::Key_Return);
        }
    }

    void answerMenu(QMenu *menu)
    {
        for (const QAction *action : menu->actions())
            seen.menu.append(action->text());
        if (m_answer.entry >= 0)
            menu->setActiveAction(menu->actions().value(m_answer.entry));
        QTest::keyClick(menu, m_answer.entry >= 0 ? Qt::Key_Return : Qt::Key_Escape);
    }

    void answerDialog(QFileDialog *dialog)
    {
        seen.dialogTitle = dialog->windowTitle();
        seen.dialogFolder = dialog->directory().absolutePath();
        seen.proposedName = QFileInfo(dialog->selectedFiles().value(0)).fileName();
        QPushButton *save = dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Save);
        seen.saveButton = save->text();
        if (m_answer.cancel) {
            dialog->reject();
            return;
        }
        if (!m_answer.typedName.isEmpty())
            dialog->selectFile(m_answer.typedName);
        save->click();
        if (m_answer.accepted)
            m_answer.accepted();
    }

    void watchProgress(QProgressDialog *progress)
    {
        seen.progressLabel = progress->labelText();
        seen.progressMaximum = progress->maximum();
        seen.progressValue = std::max(seen.progressValue, progress->value());
        QPushButton *cancel = progress->findChild<QPushButton *>();
        seen.progressCancel = cancel ? cancel->text() + " / " + cancel->accessibleName() : QString();
        if (m_answer.cancelProgress && !m_progressCancelled && cancel && progress->value() >= 2) {
            m_progressCancelled = true;
            cancel->click();
        }
    }

    Answer m_answer;
    bool m_progressCancelled = false;
    QMenu *m_menu = nullptr;
    QWidget *m_modal = nullptr;
};

void setTexts(TForm1 &form, const calc::DimensionTexts &t)
{
    setDimensions(form, QString::fromStdString(t.S), QString::fromStdString(t.Dv),
        QString::fromStdString(t.H), QString::fromStdString(t.L1), QString::fromStdString(t.L2));
}

} // namespace

class PatternFilesWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init() { m_window = std::make_unique<OpenWindow>(); }
    void cleanup() { m_window.reset(); }

    void toolTip_data();
    void toolTip();
    void savesFile_data();
    void savesFile();
    void savesNothing_data();
    void savesNothing();
    void failure_data();
    void failure();
    void largeTemplate_data();
    void largeTemplate();
    void beyondFiles();

private:
    TForm1 &form() { return *m_window->form; }
    QString folder() const { return m_window->folder(); }
    Seen rightClickPicture(pictures::PictureBox *picture, const Answer &answer);
    Seen askHiddenPicture(pictures::PictureBox *picture);

    QTemporaryDir m_config;
    std::unique_ptr<OpenWindow> m_window;
};

// The save dialog keeps its history in the toolkit's settings: kept here away from the user's.
void PatternFilesWindowTest::initTestCase()
{
    QVERIFY(m_config.isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config.path()));
    // The toolkit's test mode keeps the settings under the home folder: the test's own, so that runs side
    // by side do not share them.
    qputenv("HOME", QFile::encodeName(m_config.path()));
    QStandardPaths::setTestModeEnabled(true);
}

// A right click where the user sees `picture`, delivered as the desktop delivers it: to the window at
// that point, whichever control lies there. The menu, the dialog and the boxes all open and close
// before the click returns.
Seen PatternFilesWindowTest::rightClickPicture(pictures::PictureBox *picture, const Answer &answer)
{
    SaveAnswerer answerer(answer);
    QTest::mouseClick(form().windowHandle(), Qt::RightButton, {}, picture->geometry().center());
    return answerer.seen;
}

// The picture itself asked for its menu, shown or not.
Seen PatternFilesWindowTest::askHiddenPicture(pictures::PictureBox *picture)
{
    SaveAnswerer answerer({});
    const QPoint centre = picture->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, centre, picture->mapToGlobal(centre));
    QApplication::sendEvent(picture, &event);
    QTest::qWait(50);
    return answerer.seen;
}

void PatternFilesWindowTest::toolTip_data()
{
    QTest::addColumn<const worked::Example *>("example");
    for (const worked::Example *example : worked::examples)
        QTest::newRow(example->name) << example;
}

// The menu is found without stumbling on it: resting the mouse on either picture of the development
// says that its right button saves the pattern and opens the parameters, and names each kind of file
// the menu saves.
void PatternFilesWindowTest::toolTip()
{
    QFETCH(const worked::Example *, example);

    setTexts(form(), example->texts);
    QCOMPARE(calculate(form()).size(), 0);
    pictures::PictureBox *picture
        = example->type == calc::DevelopmentType::Outward ? form().ImageRazv1 : form().ImageRazv2;
    const QPoint centre = picture->rect().center();
    QHelpEvent hover(QEvent::ToolTip, centre, picture->mapToGlobal(centre));
    QApplication::sendEvent(picture, &hover);
    QTRY_VERIFY(QToolTip::isVisible());
    const QString text = QToolTip::text();
    QToolTip::hideText();

    QVERIFY2(text.contains(QStringLiteral("правой кнопки")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("сохранить развертку")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("развертка с параметрами")), qPrintable(text));
    for (const PatternFile kind : kinds) {
        const QString extension = QString::fromLatin1(export_::extensionOf(kind)).mid(1).toUpper();
        QVERIFY2(text.contains(extension), qPrintable(extension));
    }
}

void PatternFilesWindowTest::savesFile_data()
{
    QTest::addColumn<const worked::Example *>("example");
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("name");

    const char *const kindNames[] = { "DXF", "SVG", "PDF", "CSV" };
    for (const worked::Example *example : worked::examples)
        for (int entry = 0; entry < 4; ++entry)
            QTest::addRow("%s, %s", example->name, kindNames[entry])
                << example << entry
                << QString::fromStdString(export_::patternFileName(example->texts, kinds[entry]));
}

// On either picture the menu holds the parameters dialog and the four files; each entry opens the save
// dialog in the working folder with the script's name and the kind's extension, and saves exactly the file
// of the present development there, nothing else.
void PatternFilesWindowTest::savesFile()
{
    QFETCH(const worked::Example *, example);
    QFETCH(int, entry);
    QFETCH(QString, name);

    setTexts(form(), example->texts);
    QCOMPARE(calculate(form()).size(), 0);
    pictures::PictureBox *picture
        = example->type == calc::DevelopmentType::Outward ? form().ImageRazv1 : form().ImageRazv2;
    const Seen seen = rightClickPicture(picture, { firstSaveEntry + entry, {}, false, {} });

    QCOMPARE(seen.menu, menuTexts);
    QCOMPARE(seen.dialogTitle, saveTexts[entry].chopped(1));
    QCOMPARE(seen.saveButton, QStringLiteral("Сохранить"));
    QCOMPARE(seen.dialogFolder, QDir(folder()).absolutePath());
    QCOMPARE(seen.proposedName, name);
    QCOMPARE(seen.questions, QStringList());
    QCOMPARE(seen.messages, QStringList());
    QCOMPARE(entriesOf(folder()), QStringList({ name, settingsFile }));
    // The focus comes back from the dialog also where no window manager hands it back.
    QTRY_VERIFY(form().isActiveWindow());

    const QByteArray written = contentOf(m_window->path(name));
    const QByteArray expected = QByteArray::fromStdString(
        export_::patternFileText(kinds[entry], pattern::patternOf(form().Raschet, example->texts)));
    if (kinds[entry] == PatternFile::Pdf)
        QVERIFY(written.startsWith("%PDF-"));
    QCOMPARE(written, expected);
    // The file is told with its full path: over the picture, in a hint that needs no click, and to a
    // screen reader as the picture's description.
    const QString told = QStringLiteral("Сохранено: ")
        + QDir::toNativeSeparators(QFileInfo(m_window->path(name)).absoluteFilePath());
    QCOMPARE(picture->accessibleDescription(), told);
}

enum class Stage { Start, Calculated, NewCalculation };
Q_DECLARE_METATYPE(Stage)
Q_DECLARE_METATYPE(Answer)
enum class Ask { RightClick, HiddenPicture };
Q_DECLARE_METATYPE(Ask)

void PatternFilesWindowTest::savesNothing_data()
{
    QTest::addColumn<Stage>("stage");
    QTest::addColumn<Ask>("ask");
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<bool>("menuOpens");

    const Answer cancelDialog { firstSaveEntry, {}, true, {} };
    QTest::newRow("menu closed by Esc") << Stage::Calculated << Ask::RightClick << Answer {} << true;
    QTest::newRow("save dialog cancelled") << Stage::Calculated << Ask::RightClick << cancelDialog << true;
    // In the input state the pictures are hidden: the click lands on the window, which has no menu,
    // and a picture asked directly opens none either.
    QTest::newRow("input state at start, right click")
        << Stage::Start << Ask::RightClick << cancelDialog << false;
    QTest::newRow("input state at start, hidden picture asked")
        << Stage::Start << Ask::HiddenPicture << cancelDialog << false;
    QTest::newRow("input state after New calculation, right click")
        << Stage::NewCalculation << Ask::RightClick << cancelDialog << false;
    QTest::newRow("input state after New calculation, hidden picture asked")
        << Stage::NewCalculation << Ask::HiddenPicture << cancelDialog << false;
}

// Nothing is written and nothing told unless the user chooses a file; outside the calculated state no
// menu opens at all.
void PatternFilesWindowTest::savesNothing()
{
    QFETCH(Stage, stage);
    QFETCH(Ask, ask);
    QFETCH(Answer, answer);
    QFETCH(bool, menuOpens);

    if (stage != Stage::Start)
        QCOMPARE(calculate(form()).size(), 0);
    if (stage == Stage::NewCalculation)
        QTest::mouseClick(form().ButtonNewRaschet, Qt::LeftButton);
    QCOMPARE(form().ImageRazv1->isVisible(), stage == Stage::Calculated);
    const Seen seen = ask == Ask::RightClick ? rightClickPicture(form().ImageRazv1, answer)
                                             : askHiddenPicture(form().ImageRazv1);

    QCOMPARE(seen.menu, menuOpens ? menuTexts : QStringList());
    QCOMPARE(seen.proposedName.isEmpty(), !menuOpens || answer.entry < 0);
    QCOMPARE(seen.messages, QStringList());
    QCOMPARE(entriesOf(folder()), QStringList({ settingsFile }));
}

enum class Failure { FolderMissing, NameTakenByFolder, DiskFullPartWay };
Q_DECLARE_METATYPE(Failure)

void PatternFilesWindowTest::failure_data()
{
    QTest::addColumn<Failure>("failure");
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("reason");

    QTest::newRow("typed into a folder that does not exist")
        << Failure::FolderMissing << 3 << "папка не найдена";
    QTest::newRow("name taken by a folder meanwhile")
        << Failure::NameTakenByFolder << 1 << "это имя занято папкой";
    QTest::newRow("disk full part-way over an earlier file")
        << Failure::DiskFullPartWay << 2 << "превышен допустимый размер файла";
}

// A file that cannot be written is told in a message box naming it and the cause: by its name in the
// working folder, by its full path elsewhere. An earlier file of the name keeps its content and no
// temporary file is left.
void PatternFilesWindowTest::failure()
{
    QFETCH(Failure, failure);
    QFETCH(int, entry);
    QFETCH(QString, reason);

    const QString name = QString::fromStdString(export_::patternFileName(worked::type1.texts, kinds[entry]));
    const QByteArray earlier = "an earlier file\n";
    QCOMPARE(calculate(form()).size(), 0);
    Answer answer { firstSaveEntry + entry, {}, false, {} };
    QString shownName = name, earlierFile = m_window->path(name);
    QStringList entriesAfter { name, settingsFile };
    QStringList questions; // whether to replace the earlier file, in the toolkit's words
    std::unique_ptr<FileSizeLimit> limit;
    switch (failure) {
    case Failure::FolderMissing:
        answer.typedName = QStringLiteral("missing/") + name;
        shownName = m_window->path(answer.typedName);
        earlierFile.clear();
        entriesAfter = QStringList { settingsFile };
        break;
    case Failure::NameTakenByFolder:
        earlierFile = m_window->path(name + QStringLiteral("/inside.txt"));
        answer.accepted = [&] {
            QVERIFY(QDir(folder()).mkdir(name));
            putFile(earlierFile, earlier);
        };
        break;
    case Failure::DiskFullPartWay:
        putFile(earlierFile, earlier);
        questions.append(name);
        limit = std::make_unique<FileSizeLimit>(100); // a small part of any of the files
        QVERIFY(limit->isSet());
        break;
    }
    const Seen seen = rightClickPicture(form().ImageRazv1, answer);
    limit.reset();

    QCOMPARE(seen.questions.size(), questions.size());
    for (qsizetype i = 0; i < questions.size(); ++i)
        QVERIFY2(seen.questions[i].contains(questions[i]), qPrintable(seen.questions[i]));
    QCOMPARE(seen.messages,
        QStringList({ QStringLiteral("Не удалось записать файл \"%1\": %2.").arg(shownName, reason) }));
    if (!earlierFile.isEmpty())
        QCOMPARE(contentOf(earlierFile), earlier);
    QCOMPARE(entriesOf(folder()), entriesAfter);
}

enum class LargeAnswer { CancelQuestion, CancelProgress, WriteAll, WriteOnSmaller };
Q_DECLARE_METATYPE(LargeAnswer)

void PatternFilesWindowTest::largeTemplate_data()
{
    QTest::addColumn<calc::DimensionTexts>("texts");
    QTest::addColumn<LargeAnswer>("answer");
    QTest::addColumn<QString>("question");

    // 5507 pages on A4 and more than 500 even on A0; the 9.6 m transition 731 on A4, 417 on A3.
    const calc::DimensionTexts huge { "6", "20000", "30000", "30000", "30000" };
    const calc::DimensionTexts large { "6", "1097", "6292", "4237.37", "9605.5" };
    const QString hugeQuestion = QStringLiteral("Шаблон займет 5507 стр. на бумаге A4, больше предела 500 и "
                                                "будет записываться долго. Записать его?");
    QTest::newRow("question cancelled") << huge << LargeAnswer::CancelQuestion << hugeQuestion;
    // Drawn for seconds, long enough for its progress to show whatever the machine.
    const calc::DimensionTexts giant { "6", "200000", "300000", "300000", "300000" };
    QTest::newRow("written anyway, cancelled while drawn")
        << giant << LargeAnswer::CancelProgress
        << QStringLiteral("Шаблон займет 56499 стр. на бумаге A4, больше предела 500 и "
                          "будет записываться долго. Записать его?");
    const QString largeQuestion
        = QStringLiteral("Шаблон займет 731 стр. на бумаге A4, больше предела 500 (на бумаге A3 — 417 стр.) "
                         "и будет записываться долго. Записать его?");
    QTest::newRow("written anyway to the end") << large << LargeAnswer::WriteAll << largeQuestion;
    QTest::newRow("written on the paper proposed") << large << LargeAnswer::WriteOnSmaller << largeQuestion;
}

// A template over the sheet limit is written only once the user agrees; it is drawn while a progress
// box shows its pages, and cancelling either leaves the earlier file as it was.
void PatternFilesWindowTest::largeTemplate()
{
    QFETCH(calc::DimensionTexts, texts);
    QFETCH(LargeAnswer, answer);
    QFETCH(QString, question);

    setTexts(form(), texts);
    QCOMPARE(calculate(form()).size(), 0);
    const QString name = QString::fromStdString(export_::patternFileName(texts, PatternFile::Pdf));
    const QByteArray earlier = "an earlier file\n";
    putFile(m_window->path(name), earlier);
    Answer asked { firstSaveEntry + 2, {}, false, {}, answer == LargeAnswer::CancelQuestion,
        answer == LargeAnswer::CancelProgress,
        answer == LargeAnswer::WriteOnSmaller ? QStringLiteral("Записать на A3") : QString() };
    pictures::PictureBox *picture = form().ImageRazv1->isVisible() ? form().ImageRazv1 : form().ImageRazv2;
    const Seen seen = rightClickPicture(picture, asked);

    // Whether to replace the earlier file, then whether to write so many pages.
    QCOMPARE(seen.questions.size(), 2);
    QCOMPARE(seen.questions.last(), question);
    // In the order the desktop's style puts them; the smaller paper offered where there is one.
    QStringList buttons = seen.questionButtons;
    buttons.sort();
    QStringList offered { QStringLiteral("Записать / Записать"), QStringLiteral("Отмена / Отмена") };
    if (question.contains(QStringLiteral("на бумаге A3")))
        offered.insert(1, QStringLiteral("Записать на A3 / Записать на A3"));
    QCOMPARE(buttons, offered);
    QCOMPARE(seen.messages, QStringList());
    QCOMPARE(entriesOf(folder()), QStringList({ name, settingsFile }));
    QTRY_VERIFY(form().isActiveWindow());
    switch (answer) {
    case LargeAnswer::CancelQuestion:
        QCOMPARE(seen.progressLabel, QString());
        QCOMPARE(contentOf(m_window->path(name)), earlier);
        break;
    case LargeAnswer::CancelProgress:
        QCOMPARE(seen.progressLabel, QStringLiteral("Запись шаблона 1:1 в PDF…"));
        QCOMPARE(seen.progressCancel, QStringLiteral("Отмена / Отмена"));
        QCOMPARE(seen.progressMaximum, 56499);
        QVERIFY(seen.progressValue >= 2 && seen.progressValue < 56499);
        QCOMPARE(contentOf(m_window->path(name)), earlier);
        break;
    case LargeAnswer::WriteAll: {
        const QByteArray expected = QByteArray::fromStdString(
            export_::patternFileText(PatternFile::Pdf, pattern::patternOf(form().Raschet, texts)));
        QCOMPARE(contentOf(m_window->path(name)), expected);
        QVERIFY(seen.progressValue <= 731);
        break;
    }
    case LargeAnswer::WriteOnSmaller: {
        export_::PatternFileOptions onA3;
        onA3.paper = pattern::Paper::A3;
        const QByteArray expected = QByteArray::fromStdString(
            export_::patternFileText(PatternFile::Pdf, pattern::patternOf(form().Raschet, texts), onA3));
        QCOMPARE(contentOf(m_window->path(name)), expected);
        QVERIFY(seen.progressValue <= 417);
        break;
    }
    }
}

#include "pattern_files_window_test.moc"
// A pattern whose coordinates are not finite is refused in a message box before any save dialog,
// with the reason fyr-razv gives; nothing is written.
void PatternFilesWindowTest::beyondFiles()
{
    setTexts(form(), { "1", "2e3", "1e12", "3e3", "3e3" });
    QCOMPARE(calculate(form()).size(), 0);
    pictures::PictureBox *picture = form().ImageRazv1->isVisible() ? form().ImageRazv1 : form().ImageRazv2;
    const Seen seen = rightClickPicture(picture, { firstSaveEntry, {}, false, {} });
    QCOMPARE(seen.menu, menuTexts);
    QCOMPARE(seen.proposedName, QString());
    QCOMPARE(seen.messages,
        QStringList { QString::fromStdString(report::patternBeyondFiles(pattern::maxPatternReach)) });
    QCOMPARE(entriesOf(folder()), QStringList({ settingsFile }));
}

QTEST_MAIN(PatternFilesWindowTest)
