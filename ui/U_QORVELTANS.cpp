#include "ui/U_QORVELTANS.h"

#include "export/script.h"
#include "export/settings.h"
#include "platform/boxes.h"
#include "platform/handlers.h"
#include "platform/windowevents.h"
#include "report/report.h"
#include "ui/pictures/picturebox.h"
#include "ui/texts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The values the commands share, alive for the whole run.
calc::DimensionSet Razmery;
calc::PointSet Tochki;
calc::OverallSize Gabarit;
std::string OsmodeRestore;
bool settingsNoticeShown = false;

const char *const scriptButtonCaption = "Файл развертки \"по точкам\"";

// The key filter: digits, the point and backspace pass; every other character is replaced by the
// null character, which drops it.
void filterKey(QChar &Key)
{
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

namespace U_QORVELTANS {

const calc::DimensionSet &dimensionSet()
{
    return Razmery;
}
const calc::PointSet &pointSet()
{
    return Tochki;
}
const calc::OverallSize &overallSize()
{
    return Gabarit;
}
const std::string &osmodeRestore()
{
    return OsmodeRestore;
}

} // namespace U_QORVELTANS

TForm1::TForm1(QWidget *parent)
    : QWidget(parent)
{
    setWindowTitle(ui::windowCaption());
    createControls();
    connectHandlers();
    // Outer size 736 × 500 with a 4-pixel frame and a 19-pixel caption bar at 96 dpi.
    resize(728, 473);
    move(191, 109);
    platform::setMainWindow(this);
}

void TForm1::connectHandlers()
{
    using platform::connectHandler;
    using platform::EditBoxEvents;
    connectHandler(new platform::ActivationEvents(this), &platform::ActivationEvents::activated, this,
        &TForm1::FormActivate);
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
}

// The settings step: the snap mode that the script gives back. Without the settings file nothing
// can be drawn the user's way, so Calculate is disabled and the user told once in the run.
void TForm1::FormActivate()
{
    const std::optional<std::string> osmode = acad::readOsmode(acad::settingsFileName);
    if (!osmode) {
        ButtonRaschetRazv->setEnabled(false);
        if (!settingsNoticeShown) {
            settingsNoticeShown = true;
            platform::showMessage(ui::settingsNotice());
        }
        platform::stopSilently();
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
    if (calc::processDimension(Razmery, dimension, editText(edit)))
        return;
    const calc::Rejection rejection = calc::rejectionOf(dimension);
    platform::showMessage(
        QString::fromUtf8(rejection.firstLine) + u'\r' + QString::fromUtf8(rejection.secondLine));
    edit->setFocus();
    platform::stopSilently();
}

void TForm1::ButtonRaschetRazvClick()
{
    ObrabS();
    ObrabDv();
    ObrabL1();
    ObrabL2();
    ObrabH();
    if (calc::isCreditSum(Razmery)) {
        LabelZZZ->show();
        platform::stopSilently();
    }
    for (QLineEdit *edit : { EditS, EditDv, EditL1, EditL2, EditH })
        edit->setEnabled(false);
    ButtonFileSCR->setEnabled(true);
    ButtonNewRaschet->setEnabled(true);
    ButtonRaschetRazv->setEnabled(false);
    LabelB1->show();
    LabelB2->show();
    LabelSpravka->show();
    OpredTipaRazv();
}

// The script command. The caption names a file only once it is written whole; a file that cannot be
// written is told, and an earlier script of that name is left as it was.
void TForm1::ButtonFileSCRClick()
{
    const calc::DimensionTexts texts { editText(EditS), editText(EditDv), editText(EditH), editText(EditL1),
        editText(EditL2) };
    const std::string name = acad::scriptFileName(texts);
    const std::string failure = acad::writeScript(name, acad::scriptText(Tochki, OsmodeRestore));
    if (!failure.empty()) {
        platform::showMessage(QString::fromStdString(failure));
        return;
    }
    ButtonFileSCR->setText(QStringLiteral("Файл  \"") + QString::fromStdString(name) + u'"');
}

void TForm1::ButtonNewRaschetClick()
{
    LabelB1->hide();
    LabelB2->hide();
    LabelSpravka->hide();
    ImageRazv1->hide();
    ImageRazv2->hide();
    ButtonFileSCR->setEnabled(false);
    ButtonNewRaschet->setEnabled(false);
    for (QLineEdit *edit : { EditS, EditDv, EditL1, EditL2, EditH })
        edit->setEnabled(true);
    ButtonRaschetRazv->setEnabled(true);
    ButtonFileSCR->setText(QString::fromUtf8(scriptButtonCaption));
}

void TForm1::ButtonAboutProgramClick()
{
    platform::showMessage(ui::aboutText());
}

// The construction. When it fails, the labels would show the previous calculation's results for the
// new dimensions and the script would draw a mix of two developments: both are withdrawn before the
// error is shown.
void TForm1::OpredTipaRazv()
{
    try {
        calc::buildDevelopment(Razmery, Tochki);
        (calc::developmentType(Tochki) == 1 ? ImageRazv1 : ImageRazv2)->show();
        calc::setOverallSize(Tochki, Gabarit);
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
    const report::Report report = report::RazvObshee(Razmery, Tochki, Gabarit);
    LabelB1->setText(labelText(report.captionB1));
    LabelB2->setText(labelText(report.captionB2));
    LabelSpravka->setText(labelText(report.reference));
}

void TForm1::ImagePerexodDblClick()
{
    platform::showMessage(ui::helpText());
}
