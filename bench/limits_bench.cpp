// What a refusal of a transition far beyond a shop's costs: the page count of a template whose A4 grid
// holds 4.5 billion sheets, the smallest paper within the limit sought for it, and allowances asked for
// developments 1e8 and 1e12 mm across. Each is to take a fraction of a second and memory by the tiles
// its lines cross, not by the sheets of its grid.

#include "cli/transition.h"
#include "export/pdf.h"
#include "pattern/tiling.h"

#include <benchmark/benchmark.h>

#include <stdexcept>

namespace {

cli::Transition calculated(const calc::DimensionTexts &texts, const cli::Options &options)
{
    auto result = cli::calculate(texts, options);
    auto *transition = std::get_if<cli::Transition>(&result);
    if (!transition)
        throw std::runtime_error("the transition does not calculate");
    return std::move(*transition);
}

pattern::Pattern hugePattern()
{
    const cli::Options options;
    return cli::patternOf(calculated({ "1", "3e6", "7e6", "4.5e6", "1.35e7" }, options), options);
}

cli::Options withAllowance(double width)
{
    cli::Options options;
    options.allowances.rectangularEnd = width;
    options.isGeneral = true;
    return options;
}

} // namespace

static void BM_HugeTemplatePageCount(benchmark::State &state)
{
    const pattern::Pattern pattern = hugePattern();
    std::int64_t pages = 0;
    for (auto _ : state) {
        pages = export_::templatePageCount(pattern, pattern::Paper::A4);
        benchmark::DoNotOptimize(pages);
    }
    state.counters["grid"] = double(pattern::tilingOf(pattern, pattern::Paper::A4).grid.sheets());
    state.counters["pages"] = double(pages);
}
BENCHMARK(BM_HugeTemplatePageCount)->Unit(benchmark::kMillisecond);

// The whole refusal as fyr-razv words it: the pages on A4 and the smallest paper within 500 pages.
static void BM_HugeTemplateRefusal(benchmark::State &state)
{
    const pattern::Pattern pattern = hugePattern();
    for (auto _ : state) {
        benchmark::DoNotOptimize(export_::templatePageCount(pattern, pattern::Paper::A4));
        benchmark::DoNotOptimize(export_::smallestPaperWithin(pattern, export_::templatePageLimit));
    }
}
BENCHMARK(BM_HugeTemplateRefusal)->Unit(benchmark::kMillisecond);

static void BM_AllowancesBeyondReach(benchmark::State &state)
{
    const calc::DimensionTexts texts = state.range(0) == 0
        ? calc::DimensionTexts { "3", "1e8", "1.4e8", "1.7e8", "1.7e8" }
        : calc::DimensionTexts { "1", "200", "1e12", "300", "400" };
    const cli::Options options = withAllowance(41);
    for (auto _ : state) {
        auto result = cli::calculate(texts, options);
        if (!std::holds_alternative<cli::Failure>(result))
            state.SkipWithError("the allowances were not refused");
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_AllowancesBeyondReach)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
