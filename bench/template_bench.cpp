// The printed template of a large pattern against a large batch, measured in the same run, so that
// their ratio holds whatever the machine: the 9.6 m transition (S 6, Dv 1097, H 6292, L1 4237.37,
// L2 9605.5) tiled over A4, and 100,000 transitions as fyr-razv --batch runs them. The template is to
// take at most six times as long as the batch.

#include "cli/batch.h"
#include "cli/transition.h"
#include "export/pdf.h"

#include <benchmark/benchmark.h>

#include <stdexcept>

namespace {

// The rows vary the five dimensions over a shop's usual range.
std::string batchInput(int rows)
{
    std::string input = "S,Dv,H,L1,L2,name\n";
    for (int i = 0; i < rows; ++i) {
        const int Dv = 100 + i % 700;
        input += std::to_string(0.5 + (i % 5) * 0.25) + "," + std::to_string(Dv) + ","
            + std::to_string(80 + i % 900) + "," + std::to_string(Dv + 50 + i % 300) + ","
            + std::to_string(Dv + 400 + i % 500) + ",П" + std::to_string(i) + "\n";
    }
    return input;
}

pattern::Pattern largePattern()
{
    const cli::Options options;
    const auto result = cli::calculate({ "6", "1097", "6292", "4237.37", "9605.5" }, options);
    const auto *transition = std::get_if<cli::Transition>(&result);
    if (!transition)
        throw std::runtime_error("the large transition does not calculate");
    return cli::patternOf(*transition, options);
}

} // namespace

static void BM_Batch100000(benchmark::State &state)
{
    const std::string input = batchInput(100000);
    const cli::Options options;
    for (auto _ : state) {
        const cli::BatchOutcome outcome = cli::runBatch(input, options);
        benchmark::DoNotOptimize(outcome.output.data());
    }
    state.SetItemsProcessed(state.iterations() * 100000);
}
BENCHMARK(BM_Batch100000)->Unit(benchmark::kMillisecond);

// The whole PDF file in memory, as fyr-razv --pdf makes it before it writes it.
static void BM_LargeTemplateA4(benchmark::State &state)
{
    const pattern::Pattern pattern = largePattern();
    for (auto _ : state) {
        const std::string pdf = export_::pdfTemplate(pattern, pattern::Paper::A4);
        benchmark::DoNotOptimize(pdf.data());
    }
    state.counters["sheets"] = export_::templateGrid(pattern, pattern::Paper::A4).sheets();
    state.counters["pages"] = export_::templatePageCount(pattern, pattern::Paper::A4);
}
BENCHMARK(BM_LargeTemplateA4)->Unit(benchmark::kMillisecond);
