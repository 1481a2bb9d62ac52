// One change of a value in the parameters dialog for the largest pattern it offers: the values read into
// a request as fyr-razv reads its options, the general construction in four pieces with its allowances and
// sheet fit, the formed piece's lines, and the picture (with the pieces on the sheet beside it) and the
// view of the formed piece painted into offscreen images of their sizes in the dialog; and a repaint of
// the same picture. A frame of the screen is 16 ms. Against it, one key typed into the dialog
// itself, which calculates only once the keys pause.

#include "calc/formed.h"
#include "job/transition.h"
#include "ui/parameters.h"
#include "ui/parametersdialog.h"
#include "ui/pictures/formedview.h"
#include "ui/pictures/patternpicture.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QSpinBox>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <variant>

namespace {

const calc::DimensionTexts texts { "0.5", "200", "290", "300", "400" };

ui::ParameterValues largest()
{
    ui::ParameterValues values;
    values.divisions = 96;
    values.offsetX = "40";
    values.offsetY = "-25,5";
    values.pieces = 4;
    values.seamAllowance = "10";
    values.seamSecondAllowance = "5";
    values.roundAllowance = "8";
    values.rectAllowance = "12";
    values.sheet = "1250x2500";
    return values;
}

// The pattern the dialog shows, the sheet its pieces are laid on, and the formed piece's lines.
struct Computed
{
    pattern::Pattern pattern;
    pictures::SheetPlan sheet;
    calc::FormedLines formed;
};

Computed computed(const ui::ParameterValues &values)
{
    const job::Request options = std::get<job::Request>(ui::requestOf(texts, values));
    const job::Transition transition = std::get<job::Transition>(job::calculate(texts, options));
    calc::GeneralInput input = options.general;
    input.dimensions = transition.window.dimensions;
    return { job::patternOf(transition, options),
        { options.sheet->first, options.sheet->second, transition.sheetFits }, calc::formedLines(input) };
}

} // namespace

static void BM_ComputeAndPaint(benchmark::State &state)
{
    const ui::ParameterValues values = largest();
    QImage image(760, 480, QImage::Format_ARGB32_Premultiplied);
    QImage view(380, 280, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        const auto [pattern, sheet, formed] = computed(values);
        image.fill(Qt::white);
        QPainter painter(&image);
        pictures::paintPattern(painter, pattern, image.rect(), &sheet);
        painter.end();
        view.fill(Qt::white);
        QPainter viewPainter(&view);
        pictures::paintFormed(viewPainter, formed, -30, 25, view.rect());
        viewPainter.end();
        benchmark::DoNotOptimize(image.constBits());
        benchmark::DoNotOptimize(view.constBits());
    }
}
BENCHMARK(BM_ComputeAndPaint)->Unit(benchmark::kMillisecond);

static void BM_PaintOnly(benchmark::State &state)
{
    const Computed shown = computed(largest());
    QImage image(760, 480, QImage::Format_ARGB32_Premultiplied);
    // The picture keeps the pieces' marks while its pattern and size stay.
    const std::vector<pictures::ShownName> marks
        = pictures::shownMarks(shown.pattern, image.rect(), QGuiApplication::font(), &shown.sheet);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        pictures::paintPattern(painter, shown.pattern, image.rect(), &shown.sheet, &marks);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_PaintOnly)->Unit(benchmark::kMillisecond);

// One key typed into an offset of the dialog at 96 divisions, two pieces and allowances, a digit and then
// its erasure in turn: what the user waits for between two keys.
static void BM_Keystroke(benchmark::State &state)
{
    ui::ParametersDialog dialog(texts);
    const auto field = [&dialog](const QString &name) {
        for (QWidget *each : dialog.findChildren<QWidget *>()) {
            if (each->accessibleName() == name)
                return each;
        }
        return static_cast<QWidget *>(nullptr);
    };
    static_cast<QSpinBox *>(field(QStringLiteral("Число делений")))->setValue(96);
    auto *pieces = static_cast<QComboBox *>(field(QStringLiteral("Число частей")));
    pieces->setCurrentIndex(pieces->findText(QStringLiteral("2")));
    static_cast<QLineEdit *>(field(QStringLiteral("Припуск на шов, мм")))->setText(QStringLiteral("10"));
    static_cast<QLineEdit *>(field(QStringLiteral("Припуск круглого конца, мм")))
        ->setText(QStringLiteral("8"));
    auto *offset = static_cast<QLineEdit *>(field(QStringLiteral("Смещение по L2, мм")));
    offset->setText(QStringLiteral("4"));
    bool typed = false;
    for (auto _ : state) {
        QKeyEvent press(QEvent::KeyPress, typed ? Qt::Key_Backspace : Qt::Key_0, Qt::NoModifier,
            typed ? QString() : QStringLiteral("0"));
        QApplication::sendEvent(offset, &press);
        QApplication::processEvents();
        typed = !typed;
    }
}
BENCHMARK(BM_Keystroke)->Unit(benchmark::kMillisecond);

// The fonts of the names need the toolkit's application, on the offscreen platform where no display is.
// The dialog keeps its values in the settings of a folder of its own.
int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path()));
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
