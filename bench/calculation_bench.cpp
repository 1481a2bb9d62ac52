#include "calc/calculation.h"
#include "report/numbertext.h"
#include "report/report.h"

#include <benchmark/benchmark.h>

namespace {

// The window's initial transition, constructed and measured.
calc::Calculation construct()
{
    calc::Calculation c;
    c.dimensions = { 0.5, 200, 290, 300, 400 };
    c.construct();
    c.measure();
    return c;
}

} // namespace

// One whole construction from the admitted dimensions.
static void BM_Construction(benchmark::State &state)
{
    for (auto _ : state) {
        const calc::Calculation c = construct();
        benchmark::DoNotOptimize(c.size);
    }
}
BENCHMARK(BM_Construction);

// One whole Calculate past the checks: the construction and its report with captions, areas, masses
// and the reference text.
static void BM_ConstructionAndReport(benchmark::State &state)
{
    for (auto _ : state) {
        const calc::Calculation c = construct();
        const report::Report report = report::RazvObshee(c);
        benchmark::DoNotOptimize(report.reference.data());
    }
}
BENCHMARK(BM_ConstructionAndReport);

// One number text of the script file, the unit the report and the script are made of.
static void BM_NumberText(benchmark::State &state)
{
    long double value = 1234567.89126L;
    for (auto _ : state) {
        benchmark::DoNotOptimize(value);
        const std::string text = report::numberText(value, 10, 4);
        benchmark::DoNotOptimize(text.data());
    }
}
BENCHMARK(BM_NumberText);
