// The one path that saves a pattern file: the save dialog, the sheet limit's question, the template's
// progress, the atomic write and the failure box. The printed template is drawn off the window's
// thread, with a progress box that can cancel it, and one of more pages than a ream is written only
// once the user agrees.

#include "ui/patternsaving.h"

#include "export/filereplace.h"
#include "export/pdf.h"
#include "job/transition.h"
#include "report/resulttexts.h"
#include "report/windowtexts.h"
#include "ui/boxes.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>

namespace ui {

namespace {

struct SaveEntry
{
    export_::PatternFile kind;
    report::SaveCommand command;
};

constexpr SaveEntry saveEntries[] = {
    { export_::PatternFile::Dxf, report::SaveCommand::DevelopmentDxf },
    { export_::PatternFile::Svg, report::SaveCommand::DevelopmentSvg },
    { export_::PatternFile::Pdf, report::SaveCommand::TemplatePdf },
    { export_::PatternFile::Csv, report::SaveCommand::CoordinatesCsv },
};

// The labels the user reads first, in the user's language also without the toolkit's translation.
void setLabels(QFileDialog &dialog)
{
    const report::SaveDialogLabels labels = report::saveDialogLabels();
    dialog.setLabelText(QFileDialog::LookIn, QString::fromStdString(labels.folder));
    dialog.setLabelText(QFileDialog::FileName, QString::fromStdString(labels.fileName));
    dialog.setLabelText(QFileDialog::FileType, QString::fromStdString(labels.fileType));
    dialog.setLabelText(QFileDialog::Accept, QString::fromStdString(labels.save));
    dialog.setLabelText(QFileDialog::Reject, QString::fromStdString(labels.cancel));
}

// The save dialog of one kind of file, in the working folder with `proposedName`; the dialog is Qt's
// own on every desktop, so that it looks and answers the same everywhere. It asks before it replaces
// a file and adds the kind's extension to a name typed without one. Empty when cancelled.
QString chooseFile(QWidget *parent, export_::PatternFile kind, const QString &proposedName)
{
    const QString command = saveCommandText(kind);
    const QString extension = QString::fromLatin1(export_::extensionOf(kind)).mid(1);
    // The dialog carries the command's name without the ellipsis that promised it.
    QFileDialog dialog(parent, command.chopped(1), QDir::currentPath());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QStringLiteral("%1 (*.%2)").arg(extension.toUpper(), extension));
    dialog.setDefaultSuffix(extension);
    setLabels(dialog);
    dialog.selectFile(proposedName);
    const bool accepted = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
    // The window gets the focus back also where no window manager hands it back, as after a box.
    parent->activateWindow();
    return accepted ? dialog.selectedFiles().constFirst() : QString();
}

// How a message names the file: by its name alone in the working folder, as the script's message
// names the script, by its full path elsewhere.
std::string shownName(const QString &file)
{
    const QFileInfo info(file);
    const bool inWorkingFolder = QDir(info.absolutePath()) == QDir::current();
    return (inWorkingFolder ? info.fileName() : QDir::toNativeSeparators(info.absoluteFilePath()))
        .toStdString();
}

// The paper to write a template on: the one asked for while the template keeps to the sheet limit;
// beyond it the user is told its pages and the smallest paper within the limit, and writes it anyway,
// writes it on that paper, or cancels (none); Enter and Esc cancel.
std::optional<pattern::Paper> templatePaper(
    QWidget *parent, const pattern::Pattern &pattern, pattern::Paper paper)
{
    const std::optional<job::SheetLimit> limit
        = job::sheetLimitOf(pattern, paper, export_::templatePageLimit);
    if (!limit)
        return paper;
    const std::string question
        = report::sheetLimitQuestion(limit->pages, export_::paperName(paper), limit->limit,
            limit->smaller ? export_::paperName(*limit->smaller) : std::string(), limit->smallerPages);
    QMessageBox box(QMessageBox::Question, QApplication::applicationDisplayName(),
        QString::fromStdString(question), QMessageBox::NoButton, parent);
    box.setAccessibleName(box.windowTitle());
    // Buttons of its own: the toolkit would put its own words back on standard ones once the save
    // dialog's translation goes.
    QPushButton *write
        = box.addButton(QString::fromStdString(report::writeAnywayButton()), QMessageBox::AcceptRole);
    write->setAccessibleName(write->text());
    QPushButton *onSmaller = nullptr;
    if (limit->smaller) {
        onSmaller = box.addButton(
            QString::fromStdString(report::writeOnPaperButton(export_::paperName(*limit->smaller))),
            QMessageBox::AcceptRole);
        onSmaller->setAccessibleName(onSmaller->text());
    }
    QPushButton *cancel
        = box.addButton(QString::fromStdString(report::saveDialogLabels().cancel), QMessageBox::RejectRole);
    cancel->setAccessibleName(cancel->text());
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    box.exec();
    parent->activateWindow();
    if (box.clickedButton() == write)
        return paper;
    if (onSmaller && box.clickedButton() == onSmaller)
        return limit->smaller;
    return std::nullopt;
}

// The bytes of the template, drawn on a thread of its own while the window shows its progress; none
// when the user cancels. The window stays responsive and repaints; its progress box is modal.
std::optional<std::string> drawTemplate(
    QWidget *parent, const pattern::Pattern &pattern, pattern::Paper paper)
{
    const int total = int(std::min<std::int64_t>(export_::templatePageCount(pattern, paper), INT_MAX));
    std::atomic<int> done { 0 };
    std::atomic<bool> cancelled { false };
    std::string bytes;
    std::exception_ptr failure;
    std::unique_ptr<QThread> worker(QThread::create([&] {
        try {
            bytes = export_::pdfTemplate(pattern, paper, [&](int page, int) {
                done.store(page);
                return !cancelled.load();
            });
        } catch (...) {
            failure = std::current_exception();
        }
    }));

    QProgressDialog progress(parent);
    progress.setWindowTitle(QApplication::applicationDisplayName());
    progress.setLabelText(QString::fromStdString(report::templateProgressText()));
    progress.setAccessibleName(progress.labelText());
    auto *cancel = new QPushButton(QString::fromStdString(report::saveDialogLabels().cancel), &progress);
    cancel->setAccessibleName(cancel->text());
    progress.setCancelButton(cancel);
    progress.setRange(0, total);
    progress.setWindowModality(Qt::WindowModal);
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    progress.setMinimumDuration(300); // ms: a template of a few pages is written without it
    QObject::connect(&progress, &QProgressDialog::canceled, [&] { cancelled.store(true); });

    QEventLoop loop;
    QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, &progress, [&] {
        if (!cancelled.load())
            progress.setValue(done.load());
    });
    tick.start(50);
    progress.setValue(0);
    worker->start();
    loop.exec();
    worker->wait();
    tick.stop();
    progress.hide();
    parent->activateWindow();
    if (failure)
        std::rethrow_exception(failure);
    if (cancelled.load() || bytes.empty())
        return std::nullopt;
    return bytes;
}

} // namespace

QString saveCommandText(export_::PatternFile kind)
{
    const auto *entry = std::ranges::find(saveEntries, kind, &SaveEntry::kind);
    return QString::fromStdString(report::saveCommandText(entry->command));
}

// A file that cannot be written is told with its name and the cause; an earlier file of that name
// keeps its content, as it does when the user cancels the template.
QString savePatternFile(QWidget *parent, export_::PatternFile kind, const pattern::Pattern &pattern,
    const std::string &proposedName, const export_::PatternFileOptions &options)
{
    if (!pattern::drawable(pattern)) {
        showMessage(QString::fromStdString(report::patternBeyondFiles(pattern::maxPatternReach)));
        return {};
    }
    const QString file = chooseFile(parent, kind, QString::fromStdString(proposedName));
    if (file.isEmpty())
        return {};
    std::string bytes;
    if (kind == export_::PatternFile::Pdf) {
        const std::optional<pattern::Paper> paper = templatePaper(parent, pattern, options.paper);
        if (!paper)
            return {};
        std::optional<std::string> drawn = drawTemplate(parent, pattern, *paper);
        if (!drawn)
            return {};
        bytes = std::move(*drawn);
    } else {
        bytes = export_::patternFileText(kind, pattern, options);
    }
    const int error = export_::replaceFile(QFile::encodeName(file).toStdString(), bytes);
    if (error != 0) {
        showMessage(QString::fromStdString(report::writeFailure(shownName(file), error)));
        return {};
    }
    return QDir::toNativeSeparators(QFileInfo(file).absoluteFilePath());
}

} // namespace ui
