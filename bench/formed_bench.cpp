// The view of the formed piece as a value of the transition changes: its lines worked out again and
// painted into an image of a dialog's size, for the most divisions, the round end off centre, in two
// pieces. The whole must stay well inside one frame of 16 ms.

#include "calc/formed.h"
#include "ui/pictures/formedview.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

calc::GeneralInput offCentre()
{
    calc::GeneralInput in;
    in.dimensions = { 0.5, 200, 290, 300, 400 };
    in.divisions = 96;
    in.offsetX = 80;
    in.offsetY = -40;
    in.pieces = 2;
    return in;
}

} // namespace

static void BM_FormedLines(benchmark::State &state)
{
    const calc::GeneralInput input = offCentre();
    for (auto _ : state) {
        const calc::FormedLines lines = calc::formedLines(input);
        benchmark::DoNotOptimize(lines.lines.data());
    }
}
BENCHMARK(BM_FormedLines)->Unit(benchmark::kMicrosecond);

// A change of a value: the lines worked out and painted, as the view repaints.
static void BM_FormedLinesAndPainting(benchmark::State &state)
{
    const calc::GeneralInput input = offCentre();
    QImage image(600, 400, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        const calc::FormedLines lines = calc::formedLines(input);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setPen(Qt::black);
        pictures::paintFormed(painter, lines, pictures::FormedView::initialYaw,
            pictures::FormedView::initialPitch, QRectF(image.rect()));
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_FormedLinesAndPainting)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    // Painting needs the application's raster engine, not a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
