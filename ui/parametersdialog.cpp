#include "ui/parametersdialog.h"

#include "export/script.h"
#include "job/keys.h"
#include "report/general.h"
#include "report/resulttexts.h"
#include "report/windowtexts.h"
#include "ui/accessibility.h"
#include "ui/handlers.h"
#include "ui/patternsaving.h"
#include "ui/pictures/formedview.h"
#include "ui/pictures/patternpicture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGraphicsOpacityEffect>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace ui {

namespace {

using Field = job::Field;

// The user's settings of the program, the dialog's values in a group of their own.
const char *const settingsOrganization = "Fyr_QORVELTANS";
const char *const settingsApplication = "Fyr_QORVELTANS";
const char *const settingsGroup = "parameters";

const report::ParametersLabels labels = report::parametersLabels();

// The decimal fields, in the dialog's order: the label that names the field for a screen reader too,
// the value's key in the settings, and what the field stands for while empty.
struct FieldRow
{
    Field field;
    std::string report::ParametersLabels::*name;
    const char *key;
    report::EmptyField empty;
};
const FieldRow fieldRows[] = {
    { Field::OffsetX, &report::ParametersLabels::offsetAlongL2, "offsetX", report::EmptyField::Offset },
    { Field::OffsetY, &report::ParametersLabels::offsetAlongL1, "offsetY", report::EmptyField::Offset },
    { Field::SeamAllowance, &report::ParametersLabels::seamAllowance, "seamAllowance",
        report::EmptyField::Allowance },
    { Field::SeamSecondAllowance, &report::ParametersLabels::seamSecondAllowance, "seamSecondAllowance",
        report::EmptyField::SecondEdge },
    { Field::RoundAllowance, &report::ParametersLabels::roundAllowance, "roundAllowance",
        report::EmptyField::Allowance },
    { Field::RectAllowance, &report::ParametersLabels::rectAllowance, "rectAllowance",
        report::EmptyField::Allowance },
    { Field::Sheet, &report::ParametersLabels::sheet, "sheet", report::EmptyField::Sheet },
};

const std::string &nameOf(Field field)
{
    return labels.*std::ranges::find(fieldRows, field, &FieldRow::field)->name;
}

const calc::Seam seams[] = { calc::Seam::L2Middle, calc::Seam::L1Middle, calc::Seam::Corner };
const int pieceCounts[] = { 1, 2, 4 };

struct SaveButton
{
    export_::PatternFile kind;
    report::SaveCommand command;
};
const SaveButton saveButtons[] = {
    { export_::PatternFile::Dxf, report::SaveCommand::DevelopmentDxf },
    { export_::PatternFile::Svg, report::SaveCommand::DevelopmentSvg },
    { export_::PatternFile::Pdf, report::SaveCommand::TemplatePdf },
    { export_::PatternFile::Csv, report::SaveCommand::CoordinatesCsv },
};

// A bound of a range; none for a range open on that side.
std::optional<double> bound(double value)
{
    return std::abs(value) < std::numeric_limits<double>::max() ? std::optional<double>(value)
                                                                : std::nullopt;
}

// The refusal of a value, named by its field's label, with the range the field takes.
QString faultText(const job::Fault &fault)
{
    const std::string &name = nameOf(fault.field);
    const job::Range &r = fault.range;
    if (fault.field == Field::Sheet)
        return QString::fromStdString(report::fieldNotSheetSize(name));
    if (fault.kind == job::Fault::Kind::NotNumber)
        return QString::fromStdString(report::fieldNotNumber(name));
    return QString::fromStdString(
        report::fieldOutOfRange(name, bound(r.low), r.lowIncluded, bound(r.high), r.highIncluded));
}

QSettings userSettings()
{
    return QSettings(QString::fromUtf8(settingsOrganization), QString::fromUtf8(settingsApplication));
}

template<class Control> Control *named(Control *control, const std::string &name)
{
    control->setAccessibleName(QString::fromStdString(name));
    return control;
}

// A label that a screen reader reads by its name, what it says given as its description; an alert's
// is read out as it appears.
QLabel *namedLabel(const std::string &name, QWidget *parent, bool alert = false)
{
    auto *label = new QLabel(parent);
    if (alert)
        markAsAlert(label);
    named(label, name);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

void setLabelText(QLabel *label, const QString &text)
{
    label->setText(text);
    label->setAccessibleDescription(text);
}

// A refusal: red, and read out as it appears.
QLabel *refusalLabel(const std::string &name, QWidget *parent)
{
    QLabel *label = namedLabel(name, parent, true);
    QPalette red = label->palette();
    red.setColor(QPalette::WindowText, QColor(192, 0, 0));
    label->setPalette(red);
    return label;
}

// A message shown while there is one: told, or hidden and empty.
void showMessage(QLabel *label, const QString &text)
{
    const bool news = !text.isEmpty() && text != label->text();
    setLabelText(label, text);
    label->setVisible(!text.isEmpty());
    if (news)
        announce(label);
}

// The settings' keys of the values that belong to one transition, its geometry, which a new one starts
// without; the shop's own (allowances, sheet, paper, the exact development) are kept for every job.
const char *const geometryKeys[] = { "divisions", "seam", "pieces", "offsetX", "offsetY" };
const char *const transitionKey = "transition";
const char *const geometryKey = "geometry";

// How long typing may go on before the transition is made again: keys typed faster than this make it
// once, after the last.
constexpr int recomputeDelayMs = 120;

// The opacity of results that no longer belong to the values shown, until the values read again.
constexpr double staleOpacity = 0.35;

} // namespace

QString parametersCommandText()
{
    return QString::fromStdString(report::parametersCommandText());
}

ParametersDialog::ParametersDialog(const calc::DimensionTexts &texts, QWidget *parent)
    : QDialog(parent)
    , m_texts(texts)
{
    setWindowTitle(QString::fromStdString(report::parametersTitle(texts)));
    setModal(false);
    m_recomputeTimer = new QTimer(this);
    m_recomputeTimer->setSingleShot(true);
    m_recomputeTimer->setInterval(recomputeDelayMs);
    QObject::connect(
        m_recomputeTimer, &QTimer::timeout, this, [this] { runHandler([this] { recompute(); }); });
    createControls();
    restoreValues();
    recompute();
    fitToScreen();
}

ParametersDialog::~ParametersDialog()
{
    storeValues();
}

bool ParametersDialog::recomputePending() const
{
    return m_recomputeTimer->isActive();
}

bool ParametersDialog::resultsCurrent() const
{
    return m_transition.has_value();
}

// The values and the dialog's place are written when it goes, not at every key.
void ParametersDialog::hideEvent(QHideEvent *event)
{
    storeValues();
    QDialog::hideEvent(event);
}

// The size and place it had, or the size it wants, within the screen's free area whatever its size and
// scale: the controls scroll where the screen is too small for them.
void ParametersDialog::fitToScreen()
{
    QSettings settings = userSettings();
    settings.beginGroup(QString::fromUtf8(settingsGroup));
    const QScreen *shown = parentWidget() ? parentWidget()->screen() : screen();
    const QRect available = shown->availableGeometry();
    // The frame the window manager adds is not known before the dialog shows: room is kept for it.
    const QRect room = available.adjusted(8, 40, -8, -8);
    QRect placed;
    if (restoreGeometry(settings.value(QString::fromUtf8(geometryKey)).toByteArray())) {
        placed = geometry();
    } else {
        // Over the window, as a dialog opens.
        placed = QRect(QPoint(), QSize(1150, 760));
        if (parentWidget())
            placed.moveCenter(parentWidget()->window()->geometry().center());
    }
    placed.setSize(
        placed.size().boundedTo(room.size()).expandedTo(minimumSizeHint().boundedTo(room.size())));
    placed.moveLeft(
        std::clamp(placed.left(), room.left(), std::max(room.left(), room.right() - placed.width() + 1)));
    placed.moveTop(
        std::clamp(placed.top(), room.top(), std::max(room.top(), room.bottom() - placed.height() + 1)));
    setGeometry(placed);
}

QLineEdit *&ParametersDialog::fieldOf(Field field)
{
    switch (field) {
    case Field::OffsetX:
        return m_offsetX;
    case Field::OffsetY:
        return m_offsetY;
    case Field::SeamAllowance:
        return m_seamAllowance;
    case Field::SeamSecondAllowance:
        return m_seamSecondAllowance;
    case Field::RoundAllowance:
        return m_roundAllowance;
    case Field::RectAllowance:
        return m_rectAllowance;
    case Field::Sheet:
    // Divisions and pieces are chosen in a spin box and a list, the template's pages not at all.
    case Field::Divisions:
    case Field::Pieces:
    case Field::MaxSheets:
        break;
    }
    return m_sheet;
}

QLineEdit *ParametersDialog::fieldOf(Field field) const
{
    return const_cast<ParametersDialog *>(this)->fieldOf(field);
}

void ParametersDialog::createControls()
{
    auto *form = new QFormLayout;
    const auto add = [&](auto *control, const std::string &name) {
        auto *label = new QLabel(QString::fromStdString(name), this);
        label->setBuddy(control);
        form->addRow(label, named(control, name));
        return control;
    };

    // A refused value is told under its field, in red.
    const auto addField = [&](Field field) {
        const std::string &name = nameOf(field);
        fieldOf(field) = add(new QLineEdit(this), name);
        QLabel *fault = refusalLabel(report::fieldFaultName(name), this);
        fault->hide();
        form->addRow(fault);
        m_fieldFaults.push_back(fault);
    };

    m_divisions = add(new QSpinBox(this), labels.divisions);
    m_divisions->setRange(calc::fewestDivisions, calc::mostDivisions);
    m_divisions->setSingleStep(4);
    m_divisions->setValue(16);
    for (const Field field : { Field::OffsetX, Field::OffsetY })
        addField(field);
    m_seam = add(new QComboBox(this), labels.seam);
    for (const calc::Seam seam : seams)
        m_seam->addItem(QString::fromStdString(report::seamChoiceText(seam)),
            QString::fromStdString(job::keyOf(calc::seamKeys, seam)));
    m_pieces = add(new QComboBox(this), labels.pieces);
    for (const int pieces : pieceCounts)
        m_pieces->addItem(QString::number(pieces), QString::number(pieces));
    m_exact = add(new QCheckBox(this), labels.exact);
    for (const Field field : { Field::SeamAllowance, Field::SeamSecondAllowance, Field::RoundAllowance,
             Field::RectAllowance, Field::Sheet })
        addField(field);
    m_paper = add(new QComboBox(this), labels.paper);
    for (const auto &[key, paper] : pattern::paperKeys)
        m_paper->addItem(QString::fromUtf8(key), QString::fromUtf8(key));
    for (const FieldRow &row : fieldRows) {
        // The placeholder shows what an empty field stands for; a screen reader reads, in its place, what
        // the field takes.
        QLineEdit *edit = fieldOf(row.field);
        edit->setPlaceholderText(QString::fromStdString(report::emptyFieldText(row.empty)));
        const job::Range r = job::rangeOf(row.field);
        edit->setAccessibleDescription(QString::fromStdString(report::fieldDescription(
            row.empty, bound(r.low), r.lowIncluded, bound(r.high), r.highIncluded)));
    }

    m_rejection = refusalLabel(labels.rejection, this);

    auto *buttons = new QGridLayout;
    for (std::size_t i = 0; i < std::size(saveButtons); ++i) {
        const SaveButton &entry = saveButtons[i];
        const std::string text = report::saveButtonText(entry.command);
        auto *button = named(new QPushButton(QString::fromStdString(text), this), text);
        button->setAutoDefault(false);
        buttons->addWidget(button, int(i / 2), int(i % 2));
        m_saveButtons[i] = button;
        const export_::PatternFile kind = entry.kind;
        QObject::connect(
            button, &QPushButton::clicked, this, [this, kind] { runHandler([&] { save(kind); }); });
    }

    m_defaults = new QPushButton(QString::fromStdString(labels.defaults), this);
    named(m_defaults, labels.defaults)->setAutoDefault(false);
    QObject::connect(
        m_defaults, &QPushButton::clicked, this, [this] { runHandler([this] { setDefaults(); }); });
    buttons->addWidget(m_defaults, 2, 0, 1, 2);
    m_lastSave = namedLabel(labels.lastSave, this, true);
    m_lastSave->hide();

    // The controls scroll where the screen is too small for them.
    auto *controls = new QWidget;
    auto *left = new QVBoxLayout(controls);
    left->setContentsMargins(0, 0, 0, 0);
    left->addLayout(form);
    left->addWidget(m_rejection);
    left->addLayout(buttons);
    left->addWidget(m_lastSave);
    left->addStretch(1);
    auto *scroll = new QScrollArea(this);
    scroll->setWidget(controls);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus); // Tab goes to the controls inside, not to the frame around them
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setMinimumWidth(controls->sizeHint().width() + scroll->verticalScrollBar()->sizeHint().width());

    auto *layout = new QHBoxLayout(this);
    layout->addWidget(scroll);
    m_results = createResults();
    layout->addWidget(m_results, 1);

    // Typing never waits for the calculation: it is made once the keys pause.
    const auto recomputed = [this] {
        if (!m_restoring)
            m_recomputeTimer->start();
    };
    QObject::connect(m_divisions, &QSpinBox::valueChanged, this, recomputed);
    QObject::connect(m_seam, &QComboBox::currentIndexChanged, this, recomputed);
    QObject::connect(m_pieces, &QComboBox::currentIndexChanged, this, recomputed);
    QObject::connect(m_exact, &QCheckBox::toggled, this, recomputed);
    QObject::connect(m_paper, &QComboBox::currentIndexChanged, this, recomputed);
    for (const FieldRow &row : fieldRows)
        QObject::connect(fieldOf(row.field), &QLineEdit::textChanged, this, recomputed);
}

// The pattern above; beneath it the table of bend lines beside the 3-D view, then the checks.
QWidget *ParametersDialog::createResults()
{
    auto *results = new QWidget(this);
    m_picture = named(new pictures::PatternPicture(results), labels.pattern);
    m_picture->setMinimumSize(240, 160);

    m_bendLines = named(new QTableWidget(0, 3, results), labels.bendLines);
    QStringList headings;
    for (const std::string &heading : report::bendTableColumns())
        headings.append(QString::fromStdString(heading));
    m_bendLines->setHorizontalHeaderLabels(headings);
    m_bendLines->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_bendLines->verticalHeader()->setVisible(false);
    m_bendLines->verticalHeader()->setDefaultSectionSize(m_bendLines->fontMetrics().height() + 6);
    // The columns as wide as their headings and cells, the last taking the rest.
    m_bendLines->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_bendLines->horizontalHeader()->setStretchLastSection(true);
    // Tab goes on to the next control, the arrows move within the table.
    m_bendLines->setTabKeyNavigation(false);

    m_formedView = new pictures::FormedView(results);

    m_stretchOut = namedLabel(labels.stretchOut, results);
    m_sheetFit = namedLabel(labels.sheetFit, results);

    auto *lower = new QHBoxLayout;
    lower->addWidget(m_bendLines, 1);
    lower->addWidget(m_formedView, 1);
    auto *layout = new QVBoxLayout(results);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_picture, 3);
    layout->addLayout(lower, 2);
    layout->addWidget(m_stretchOut);
    layout->addWidget(m_sheetFit);
    return results;
}

// The lists of choices by their keys in the settings.
std::array<std::pair<QComboBox *, QString>, 3> ParametersDialog::choices() const
{
    return { { { m_seam, QStringLiteral("seam") }, { m_pieces, QStringLiteral("pieces") },
        { m_paper, QStringLiteral("paper") } } };
}

// A value the settings lack, or one no control offers, keeps the control's initial value; a text that
// no longer reads (a number beyond its range, kept by an earlier version) is dropped, and its field
// starts empty.
void ParametersDialog::restoreValues()
{
    m_restoring = true;
    QSettings settings = userSettings();
    settings.beginGroup(QString::fromUtf8(settingsGroup));
    const QString transition = QString::fromStdString(export_::dimensionsStem(m_texts));
    if (settings.value(QString::fromUtf8(transitionKey)).toString() != transition) {
        for (const char *key : geometryKeys)
            settings.remove(QString::fromUtf8(key));
        settings.setValue(QString::fromUtf8(transitionKey), transition);
    }
    m_divisions->setValue(settings.value(QStringLiteral("divisions"), m_divisions->value()).toInt());
    // Every choice's data is its key as text, as the settings file gives it back.
    for (const auto &[choice, key] : choices()) {
        const int index = choice->findData(settings.value(key, choice->currentData()).toString());
        if (index >= 0)
            choice->setCurrentIndex(index);
    }
    m_exact->setChecked(settings.value(QStringLiteral("exact"), false).toBool());
    for (const FieldRow &row : fieldRows) {
        const QString key = QString::fromUtf8(row.key);
        const QString text = settings.value(key).toString();
        if (typedFault(row.field, text.toStdString()))
            settings.remove(key);
        else
            fieldOf(row.field)->setText(text);
    }
    m_restoring = false;
}

void ParametersDialog::storeValues() const
{
    QSettings settings = userSettings();
    settings.beginGroup(QString::fromUtf8(settingsGroup));
    settings.setValue(QStringLiteral("divisions"), m_divisions->value());
    for (const auto &[choice, key] : choices())
        settings.setValue(key, choice->currentData());
    settings.setValue(QStringLiteral("exact"), m_exact->isChecked());
    for (const FieldRow &row : fieldRows)
        settings.setValue(QString::fromUtf8(row.key), fieldOf(row.field)->text());
    settings.setValue(QString::fromUtf8(geometryKey), saveGeometry());
}

// Every value as a new user finds it.
void ParametersDialog::setDefaults()
{
    m_restoring = true;
    m_divisions->setValue(calc::GeneralInput().divisions);
    for (const auto &[choice, key] : choices())
        choice->setCurrentIndex(0);
    m_exact->setChecked(false);
    for (const FieldRow &row : fieldRows)
        fieldOf(row.field)->clear();
    m_restoring = false;
    m_recomputeTimer->stop();
    recompute();
}

ParameterValues ParametersDialog::values() const
{
    ParameterValues v;
    v.divisions = m_divisions->value();
    v.seam = job::valueOf(calc::seamKeys, m_seam->currentData().toString().toStdString()).value();
    v.pieces = m_pieces->currentData().toString().toInt();
    v.exact = m_exact->isChecked();
    v.paper = job::valueOf(pattern::paperKeys, m_paper->currentData().toString().toStdString()).value();
    const auto text = [this](Field field) { return fieldOf(field)->text().toStdString(); };
    v.offsetX = text(Field::OffsetX);
    v.offsetY = text(Field::OffsetY);
    v.seamAllowance = text(Field::SeamAllowance);
    v.seamSecondAllowance = text(Field::SeamSecondAllowance);
    v.roundAllowance = text(Field::RoundAllowance);
    v.rectAllowance = text(Field::RectAllowance);
    v.sheet = text(Field::Sheet);
    return v;
}

// The transition made again from the present values, as fyr-razv makes the general construction.
void ParametersDialog::recompute()
{
    m_recomputeTimer->stop();
    m_transition.reset();
    m_pattern.reset();
    // Each field's own refusal beside it; the calculation's under all the fields.
    bool refused = false;
    for (std::size_t i = 0; i < std::size(fieldRows); ++i) {
        const Field field = fieldRows[i].field;
        const std::optional<job::Fault> fault = typedFault(field, fieldOf(field)->text().toStdString());
        showMessage(m_fieldFaults[i], fault ? faultText(*fault) : QString());
        refused = refused || fault;
    }
    std::variant<job::Request, job::Fault> request = requestOf(m_texts, values());
    // A fault the request finds in the fields together is told beside the field it names.
    if (const job::Fault *fault = std::get_if<job::Fault>(&request); fault && !refused) {
        const auto row = std::ranges::find(fieldRows, fault->field, &FieldRow::field);
        if (row != std::end(fieldRows))
            showMessage(m_fieldFaults[std::size_t(row - std::begin(fieldRows))], faultText(*fault));
        refused = true;
    }
    if (refused) {
        showRejection(QString());
        return;
    }
    m_request = std::get<job::Request>(std::move(request));
    std::variant<job::Transition, job::Failure> result = job::calculate(m_texts, m_request);
    if (const job::Failure *failure = std::get_if<job::Failure>(&result)) {
        showRejection(QString::fromStdString(failure->message).replace(QLatin1Char('\n'), QLatin1Char(' ')));
        return;
    }
    m_transition = std::get<job::Transition>(std::move(result));
    m_pattern = job::patternOf(*m_transition, m_request);
    showTransition();
}

// The last good results stay, dimmed, while the values do not read: a half-typed "-" blanks nothing.
void ParametersDialog::showRejection(const QString &text)
{
    showMessage(m_rejection, text);
    for (QPushButton *button : m_saveButtons)
        button->setEnabled(false);
    auto *dimmed = new QGraphicsOpacityEffect(m_results);
    dimmed->setOpacity(staleOpacity);
    m_results->setGraphicsEffect(dimmed);
    emit transitionChanged();
}

void ParametersDialog::showTransition()
{
    showMessage(m_rejection, QString());
    m_results->setGraphicsEffect(nullptr);
    for (QPushButton *button : m_saveButtons)
        button->setEnabled(true);
    m_picture->setPattern(m_pattern,
        m_request.sheet ? std::optional(
            pictures::SheetPlan { m_request.sheet->first, m_request.sheet->second, m_transition->sheetFits })
                        : std::nullopt);
    calc::GeneralInput input = m_request.general;
    input.dimensions = m_transition->window.dimensions;
    m_formedView->setLines(calc::formedLines(input));

    const calc::Development &development = *m_transition->general;
    m_bendLines->setRowCount(0);
    const bool severalPieces = development.pieces.size() > 1;
    const auto addRow = [this](const QStringList &cells) {
        const int row = m_bendLines->rowCount();
        m_bendLines->insertRow(row);
        for (int column = 0; column < cells.size(); ++column)
            m_bendLines->setItem(row, column, new QTableWidgetItem(cells[column]));
        return row;
    };
    for (std::size_t i = 0; i < development.pieces.size(); ++i) {
        if (severalPieces)
            m_bendLines->setSpan(addRow({ QString::fromStdString(report::pieceHeading(i + 1)) }), 0, 1, 3);
        for (const report::BendRow &row : report::bendRows(development.pieces[i]))
            addRow({ QString::fromStdString(row.line), QString::fromStdString(row.length),
                QString::fromStdString(row.angle) });
    }

    const pattern::StretchOut check = pattern::stretchOutOf(development);
    setLabelText(
        m_stretchOut, QString::fromStdString(report::stretchOutLine(check.curvedEdge, check.circle)));
    QStringList fits;
    const std::vector<calc::SheetFit> &sheetFits = m_transition->sheetFits;
    for (std::size_t i = 0; i < sheetFits.size(); ++i)
        fits.append(QString::fromStdString(report::sheetFitLine(
            i + 1, sheetFits.size(), m_request.sheet->first, m_request.sheet->second, sheetFits[i])));
    setLabelText(m_sheetFit, fits.join(QLatin1Char('\n')));
    emit transitionChanged();
}

// The file is proposed under a name of its own choices, and once written its path is told.
void ParametersDialog::save(export_::PatternFile kind)
{
    if (!m_pattern)
        return;
    const QString written = savePatternFile(this, kind, *m_pattern,
        export_::generalPatternFileName(m_texts, m_request.general, kind), m_request.fileOptions);
    if (!written.isEmpty())
        showMessage(m_lastSave, QString::fromStdString(report::savedFileText(written.toStdString())));
}

} // namespace ui
