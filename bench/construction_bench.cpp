#include "calc/construction.h"

#include <benchmark/benchmark.h>

// One whole construction of the window's initial transition, from the admitted dimensions.
static void BM_Construction(benchmark::State &state)
{
    for (auto _ : state) {
        calc::DimensionSet set { 0.5, 200, 290, 300, 400 };
        calc::PointSet points;
        calc::OverallSize size;
        calc::buildDevelopment(set, points);
        calc::setOverallSize(points, size);
        benchmark::DoNotOptimize(size);
    }
}
BENCHMARK(BM_Construction);
