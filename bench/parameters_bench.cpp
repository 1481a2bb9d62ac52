// One change of a value in the parameters dialog for the largest pattern it offers: the options read
// as fyr-razv reads them, the general construction with its allowances and sheet fit, and the picture
// painted into an offscreen image of the dialog's size. A frame of the screen is 16 ms.

#include "cli/transition.h"
#include "ui/parameters.h"
#include "ui/pictures/patternpicture.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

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

export_::Pattern patternOf(const ui::ParameterValues &values)
{
    const cli::Options options = std::get<cli::Options>(ui::optionsOf(texts, values));
    return cli::patternOf(std::get<cli::Transition>(cli::calculate(texts, options)), options);
}

} // namespace

static void BM_ComputeAndPaint(benchmark::State &state)
{
    const ui::ParameterValues values = largest();
    QImage image(760, 480, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        const export_::Pattern pattern = patternOf(values);
        image.fill(Qt::white);
        QPainter painter(&image);
        pictures::paintPattern(painter, pattern, image.rect());
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_ComputeAndPaint)->Unit(benchmark::kMillisecond);

static void BM_PaintOnly(benchmark::State &state)
{
    const export_::Pattern pattern = patternOf(largest());
    QImage image(760, 480, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        pictures::paintPattern(painter, pattern, image.rect());
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_PaintOnly)->Unit(benchmark::kMillisecond);

// The fonts of the names need the toolkit's application, on the offscreen platform where no display is.
int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
