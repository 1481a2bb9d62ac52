#include "calc/calculation.h"
#include "cli/batch.h"
#include "report/numbertext.h"
#include "report/report.h"

#include <benchmark/benchmark.h>

using namespace calc::literals;

namespace {

// The window's initial transition, constructed.
calc::Calculation construct()
{
    calc::Calculation c;
    c.dimensions = { 0.5, 200, 290, 300, 400 };
    c.construct();
    return c;
}

} // namespace

// One whole construction from the admitted dimensions: the point set, the type and the overall size.
static void BM_Construction(benchmark::State &state)
{
    for (auto _ : state) {
        calc::Calculation c = construct();
        calc::setOverallSize(c.points, c.size);
        benchmark::DoNotOptimize(c.size);
    }
}
BENCHMARK(BM_Construction);

// One whole Calculate past the checks: the construction and its report with captions, areas, masses
// and the reference text.
static void BM_ConstructionAndReport(benchmark::State &state)
{
    for (auto _ : state) {
        calc::Calculation c = construct();
        c.measure();
        const report::Report report = report::RazvObshee(c);
        benchmark::DoNotOptimize(report.reference.data());
    }
}
BENCHMARK(BM_ConstructionAndReport);

// One number text of the script file, the unit the report and the script are made of.
static void BM_NumberText(benchmark::State &state)
{
    calc::Extended value = 1234567.89126_x;
    for (auto _ : state) {
        benchmark::DoNotOptimize(value);
        const std::string text = report::numberText(value, 10, 4);
        benchmark::DoNotOptimize(text.data());
    }
}
BENCHMARK(BM_NumberText);

// A batch of 10,000 transitions as fyr-razv --batch runs them, text in and text out, no files: the
// rows vary the five dimensions over a shop's usual range. Reports rows per second.
static void BM_Batch10000(benchmark::State &state)
{
    std::string input = "S,Dv,H,L1,L2,name\n";
    for (int i = 0; i < 10000; ++i) {
        const int Dv = 100 + i % 700;
        input += std::to_string(0.5 + (i % 5) * 0.25) + "," + std::to_string(Dv) + ","
            + std::to_string(80 + i % 900) + "," + std::to_string(Dv + 50 + i % 300) + ","
            + std::to_string(Dv + 400 + i % 500) + ",П" + std::to_string(i) + "\n";
    }
    cli::Options options;
    for (auto _ : state) {
        const cli::BatchOutcome outcome = cli::runBatch(input, options);
        benchmark::DoNotOptimize(outcome.output.data());
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_Batch10000)->Unit(benchmark::kMillisecond);
