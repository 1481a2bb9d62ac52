#include "calc/construction.h"
#include "report/numbertext.h"
#include "report/report.h"

#include <benchmark/benchmark.h>

// One whole Calculate past the checks: the construction of the window's initial transition and its
// report with captions, areas, masses and the reference text.
static void BM_ConstructionAndReport(benchmark::State &state)
{
    for (auto _ : state) {
        calc::DimensionSet set { 0.5, 200, 290, 300, 400 };
        calc::PointSet points;
        calc::OverallSize size;
        calc::buildDevelopment(set, points);
        calc::setOverallSize(points, size);
        const report::Report report = report::RazvObshee(set, points, size);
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
