#include "ui/U_QORVELTANS.h"

#include "export/filereplace.h"
#include "export/script.h"
#include "export/settings.h"
#include "pattern/pattern.h"
#include "report/report.h"
#include "report/resulttexts.h"
#include "report/windowtexts.h"
#include "ui/accessibility.h"
#include "ui/boxes.h"
#include "ui/handlers.h"
#include "ui/parametersdialog.h"
#include "ui/pictures/picturebox.h"
#include "ui/windowevents.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

const char *const scriptButtonCaption = "Файл развертки \"по точкам\"";

// The two states of the window, one table for both: which edit box or button is enabled and which
// picture or label is shown. Calculate's switch and New calculation each set the controls of their
// column in their own order; the development pictures are left to the construction, which shows the
// one of its type.
enum class State { Input, Calculated };
enum class Property { Enabled, Shown };

struct StateRow
{
    QWidget *(*control)(const TForm1 &);
    Property property;
    bool input;
    std::optional<bool> calculated;
    int newCalculationStep;
    int switchStep; // 0: not switched
};

template<auto member> QWidget *control(const TForm1 &form)
{
    return form.*member;
}

constexpr bool enabled = true, disabled = false, shown = true, hidden = false;

const StateRow stateTable[] = {
    { control<&TForm1::LabelB1>, Property::Shown, hidden, shown, 1, 9 },
    { control<&TForm1::LabelB2>, Property::Shown, hidden, shown, 2, 10 },
    { control<&TForm1::LabelSpravka>, Property::Shown, hidden, shown, 3, 11 },
    { control<&TForm1::ImageRazv1>, Property::Shown, hidden, std::nullopt, 4, 0 },
    { control<&TForm1::ImageRazv2>, Property::Shown, hidden, std::nullopt, 5, 0 },
    { control<&TForm1::ButtonFileSCR>, Property::Enabled, disabled, enabled, 6, 6 },
    { control<&TForm1::ButtonNewRaschet>, Property::Enabled, disabled, enabled, 7, 7 },
    { control<&TForm1::EditS>, Property::Enabled, enabled, disabled, 8, 1 },
    { control<&TForm1::EditDv>, Property::Enabled, enabled, disabled, 9, 2 },
    { control<&TForm1::EditL1>, Property::Enabled, enabled, disabled, 10, 3 },
    { control<&TForm1::EditL2>, Property::Enabled, enabled, disabled, 11, 4 },
    { control<&TForm1::EditH>, Property::Enabled, enabled, disabled, 12, 5 },
    { control<&TForm1::ButtonRaschetRazv>, Property::Enabled, enabled, disabled, 13, 8 },
};

void applyState(const TForm1 &form, State state)
{
    std::vector<const StateRow *> rows;
    for (const StateRow &row : stateTable) {
        if (state == State::Input || row.calculated)
            rows.push_back(&row);
    }
    std::ranges::sort(rows, {}, [state](const StateRow *row) {
        return state == State::Input ? row->newCalculationStep : row->switchStep;
    });
    for (const StateRow *row : rows) {
        const bool value = state == State::Input ? row->input : *row->calculated;
        QWidget *widget = row->control(form);
        if (row->property == Property::Enabled)
            widget->setEnabled(value);
        else
            widget->setVisible(value);
    }
}

void showText(const std::string &text)
{
    ui::showMessage(QString::fromStdString(text));
}

// The key filter: digits, the point and backspace pass; the comma, the decimal separator a Russian
// user types by habit and the one a Russian keyboard's keypad types, is replaced by the point, since
// the box dropping it would turn "0,5" silently into 5; every other character is replaced by the
// null character, which drops it.
void filterKey(QChar &Key)
{
    if (Key == u',') {
        Key = u'.';
        return;
    }
    const bool passes = Key == u'\b' || Key == u'.' || (Key >= u'0' && Key <= u'9');
    if (!passes)
        Key = QChar(0);
}

// A text of the report, its lines separated by carriage returns, as the label shows it.
QString labelText(const std::string &text)
{
    return QString::fromUtf8(text).replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

std::string editText(const QLineEdit *edit)
{
    return edit->text().toStdString();
}

} // namespace

TForm1::TForm1(QWidget *parent)
    : QWidget(parent)
{
    setWindowTitle(QString::fromStdString(report::windowCaption()));
    ui::describePictures();
    createControls();
    connectHandlers();
    // Outer size 736 × 500 with a 4-pixel frame and a 19-pixel caption bar at 96 dpi.
    resize(728, 473);
    move(191, 109);
    ui::setMainWindow(this);
}

void TForm1::connectHandlers()
{
    using ui::connectHandler;
    using ui::EditBoxEvents;
    connectHandler(
        new ui::ActivationEvents(this), &ui::ActivationEvents::activated, this, &TForm1::FormActivate);
    connectHandler(new EditBoxEvents(EditS), &EditBoxEvents::keyPress, this, &TForm1::EditSKeyPress);
    connectHandler(new EditBoxEvents(EditDv), &EditBoxEvents::keyPress, this, &TForm1::EditDvKeyPress);
    connectHandler(new EditBoxEvents(EditL1), &EditBoxEvents::keyPress, this, &TForm1::EditL1KeyPress);
    connectHandler(new EditBoxEvents(EditL2), &EditBoxEvents::keyPress, this, &TForm1::EditL2KeyPress);
    connectHandler(new EditBoxEvents(EditH), &EditBoxEvents::keyPress, this, &TForm1::EditHKeyPress);
    connectHandler(ButtonRaschetRazv, &QPushButton::clicked, this, &TForm1::ButtonRaschetRazvClick);
    connectHandler(ButtonFileSCR, &QPushButton::clicked, this, &TForm1::ButtonFileSCRClick);
    connectHandler(ButtonNewRaschet, &QPushButton::clicked, this, &TForm1::ButtonNewRaschetClick);
    connectHandler(ButtonAboutProgram, &QPushButton::clicked, this, &TForm1::ButtonAboutProgramClick);
    connectHandler(ImagePerexod, &pictures::PictureBox::doubleClicked, this, &TForm1::ImagePerexodDblClick);
    ImageRazv1->setContextMenuPolicy(Qt::CustomContextMenu);
    ImageRazv2->setContextMenuPolicy(Qt::CustomContextMenu);
    connectHandler(ImageRazv1, &QWidget::customContextMenuRequested, this, &TForm1::ImageRazv1ContextPopup);
    connectHandler(ImageRazv2, &QWidget::customContextMenuRequested, this, &TForm1::ImageRazv2ContextPopup);
}

// The settings step: the snap mode that the script gives back. Without the settings file nothing
// can be drawn the user's way, so Calculate is disabled and the user told once in the run.
void TForm1::FormActivate()
{
    const std::optional<std::string> osmode = export_::readOsmode(export_::settingsFileName);
    if (!osmode) {
        ButtonRaschetRazv->setEnabled(false);
        if (!m_settingsNoticeShown) {
            m_settingsNoticeShown = true;
            showText(report::settingsNotice());
        }
        ui::stopSilently();
    }
    OsmodeRestore = *osmode;
}

void TForm1::EditSKeyPress(QChar &Key)
{
    filterKey(Key);
}
void TForm1::EditDvKeyPress(QChar &Key)
{
    filterKey(Key);
}
void TForm1::EditL1KeyPress(QChar &Key)
{
    filterKey(Key);
}
void TForm1::EditL2KeyPress(QChar &Key)
{
    filterKey(Key);
}
void TForm1::EditHKeyPress(QChar &Key)
{
    filterKey(Key);
}

void TForm1::ObrabS()
{
    obrab(calc::Dimension::S, EditS);
}
void TForm1::ObrabDv()
{
    obrab(calc::Dimension::Dv, EditDv);
}
void TForm1::ObrabL1()
{
    obrab(calc::Dimension::L1, EditL1);
}
void TForm1::ObrabL2()
{
    obrab(calc::Dimension::L2, EditL2);
}
void TForm1::ObrabH()
{
    obrab(calc::Dimension::H, EditH);
}

// Converts, stores and checks one dimension; a rejected one is told, gets the focus and stops the
// command.
void TForm1::obrab(calc::Dimension dimension, QLineEdit *edit)
{
    if (Raschet.process(dimension, editText(edit)))
        return;
    const report::Rejection rejection = report::rejectionOf(dimension);
    showText(std::string(rejection.firstLine) + '\r' + std::string(rejection.secondLine));
    edit->setFocus();
    ui::stopSilently();
}

// The five texts as typed, which name the files of the calculation.
calc::DimensionTexts TForm1::dimensionTexts() const
{
    return { editText(EditS), editText(EditDv), editText(EditH), editText(EditL1), editText(EditL2) };
}

void TForm1::ButtonRaschetRazvClick()
{
    ObrabS();
    ObrabDv();
    ObrabL1();
    ObrabL2();
    ObrabH();
    if (Raschet.isCreditSum()) {
        LabelZZZ->show();
        ui::stopSilently();
    }
    applyState(*this, State::Calculated);
    OpredTipaRazv();
}

// The script command. The caption names a file only once it is written whole; a file that cannot be
// written is told, and an earlier script of that name is left as it was. A development no file can
// carry is written to none, the script included, as the pattern files and fyr-razv refuse it.
void TForm1::ButtonFileSCRClick()
{
    if (!pattern::drawable(pattern::patternOf(Raschet, dimensionTexts()))) {
        showText(report::patternBeyondFiles(pattern::maxPatternReach));
        return;
    }
    const std::string name = export_::scriptFileName(dimensionTexts());
    const int error = export_::replaceFile(name, export_::scriptText(Raschet.outline(), OsmodeRestore));
    if (error != 0) {
        showText(report::writeFailure(name, error));
        return;
    }
    ButtonFileSCR->setText(QString::fromStdString(report::writtenFileCaption(name)));
}

void TForm1::ButtonNewRaschetClick()
{
    // The parameters dialog belongs to the transition calculated; a new one starts without it.
    if (m_parameters)
        m_parameters->close();
    applyState(*this, State::Input);
    ButtonFileSCR->setText(QString::fromUtf8(scriptButtonCaption));
}

void TForm1::ButtonAboutProgramClick()
{
    showText(report::aboutText());
}

// The construction. When it fails, the labels would show the previous calculation's results for the
// new dimensions and the script would draw a mix of two developments: both are withdrawn before the
// error is shown.
void TForm1::OpredTipaRazv()
{
    try {
        Raschet.construct();
        (Raschet.type == calc::DevelopmentType::Outward ? ImageRazv1 : ImageRazv2)->show();
        Raschet.measure();
        RazvObshee();
    } catch (...) {
        LabelB1->clear();
        LabelB2->clear();
        LabelSpravka->clear();
        ButtonFileSCR->setEnabled(false);
        throw;
    }
}

void TForm1::RazvObshee()
{
    const report::Report report = report::RazvObshee(Raschet);
    LabelB1->setText(labelText(report.captionB1));
    LabelB2->setText(labelText(report.captionB2));
    LabelSpravka->setText(labelText(report.reference));
}

void TForm1::ImagePerexodDblClick()
{
    showText(report::helpText());
}
