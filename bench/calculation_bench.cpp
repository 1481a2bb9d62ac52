#include "calc/construction.h"
#include "report/numbertext.h"
#include "report/report.h"

#include <benchmark/benchmark.h>

namespace {

struct Development
{
    calc::DimensionSet set { 0.5, 200, 290, 300, 400 }; // the window's initial transition
    calc::PointSet points;
    calc::OverallSize size;
};

Development construct()
{
    Development d;
    calc::buildDevelopment(d.set, d.points);
    calc::setOverallSize(d.points, d.size);
    return d;
}

} // namespace

// One whole construction from the admitted dimensions.
static void BM_Construction(benchmark::State &state)
{
    for (auto _ : state) {
        const Development d = construct();
        benchmark::DoNotOptimize(d.size);
    }
}
BENCHMARK(BM_Construction);

// One whole Calculate past the checks: the construction and its report with captions, areas, masses
// and the reference text.
static void BM_ConstructionAndReport(benchmark::State &state)
{
    for (auto _ : state) {
        const Development d = construct();
        const report::Report report = report::RazvObshee(d.set, d.points, d.size);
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
