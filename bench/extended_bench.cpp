// The extended type's cost: the window's construction and the 96-division general construction (plain
// and exact) as this build computes them, labelled "x87" or "software" by the type it was built with
// (cmake -DFYR_SOFT_EXTENDED=ON builds the second); and, in one binary, the software float's operations
// and our elementary functions (rounded once, and the quick ones of the geometry) against the
// processor's.

#include "calc/calculation.h"
#include "calc/extended.h"
#include "calc/general.h"
#include "calc/softextended.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

const char *const typeName = FYR_HARDWARE_EXTENDED ? "x87" : "software";

calc::GeneralInput general96(bool exact)
{
    calc::GeneralInput input;
    input.dimensions = { 2, 350, 420, 500, 650 };
    input.divisions = 96;
    input.offsetX = -60;
    input.offsetY = 30;
    input.exact = exact;
    return input;
}

// A chain of dependent operations on values near 1, so that none is folded or overflows.
template<class T> T chain(T x, int operation)
{
    const T a = T(1.0000001), b = T(0.9999999);
    switch (operation) {
    case 0:
        return x * a + b - x;
    case 1:
        return x / a;
    default:
        return sqrt(x + b) / 2 + b / 2;
    }
}

} // namespace

// The window's construction from its initial dimensions: point set, type and overall size.
static void BM_WindowConstruction(benchmark::State &state)
{
    for (auto _ : state) {
        calc::Calculation c;
        c.dimensions = { 0.5, 200, 290, 300, 400 };
        c.construct();
        calc::setOverallSize(c.points, c.size);
        benchmark::DoNotOptimize(c.size);
    }
    state.SetLabel(typeName);
}
BENCHMARK(BM_WindowConstruction);

// The general construction with 96 divisions, off centre: chords (0) or each fan exactly (1).
static void BM_General96(benchmark::State &state)
{
    const calc::GeneralInput input = general96(state.range(0) != 0);
    for (auto _ : state) {
        const calc::Development d = calc::buildGeneral(input);
        benchmark::DoNotOptimize(d.size);
    }
    state.SetLabel(typeName);
}
BENCHMARK(BM_General96)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// + − × (0), ÷ (1), √ (2) in x87's long double and in the software float, one binary.
template<class T> static void BM_Operations(benchmark::State &state)
{
    using std::sqrt;
    T x = T(1.5);
    const int operation = int(state.range(0));
    for (auto _ : state) {
        x = chain(x, operation);
        benchmark::DoNotOptimize(x);
    }
}
BENCHMARK(BM_Operations<long double>)->DenseRange(0, 2);
BENCHMARK(BM_Operations<calc::SoftExtended>)->DenseRange(0, 2);

// sin and atan2 of our own (the same bits everywhere, in this build's extended type) against x87's.
static void BM_OwnSine(benchmark::State &state)
{
    calc::Extended x = 0.7;
    for (auto _ : state) {
        benchmark::DoNotOptimize(x);
        const calc::Extended s = calc::ext::sin(x);
        benchmark::DoNotOptimize(s);
    }
    state.SetLabel(typeName);
}
BENCHMARK(BM_OwnSine);

static void BM_X87Sine(benchmark::State &state)
{
    long double x = 0.7L;
    for (auto _ : state) {
        benchmark::DoNotOptimize(x);
        const long double s = std::sin(x);
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(BM_X87Sine);

static void BM_OwnAtan2(benchmark::State &state)
{
    calc::Extended x = 0.7, y = 1.3;
    for (auto _ : state) {
        benchmark::DoNotOptimize(x);
        const calc::Extended a = calc::portable::atan2(y, x);
        benchmark::DoNotOptimize(a);
    }
    state.SetLabel(typeName);
}
BENCHMARK(BM_OwnAtan2);

static void BM_QuickSinCos(benchmark::State &state)
{
    calc::Extended x = 0.7;
    for (auto _ : state) {
        benchmark::DoNotOptimize(x);
        calc::Extended s, c;
        calc::ext::sinCosQuick(x, s, c);
        benchmark::DoNotOptimize(s);
        benchmark::DoNotOptimize(c);
    }
    state.SetLabel(typeName);
}
BENCHMARK(BM_QuickSinCos);

static void BM_QuickAtan2(benchmark::State &state)
{
    calc::Extended x = 0.7, y = 1.3;
    for (auto _ : state) {
        benchmark::DoNotOptimize(x);
        const calc::Extended a = calc::ext::atan2(y, x);
        benchmark::DoNotOptimize(a);
    }
    state.SetLabel(typeName);
}
BENCHMARK(BM_QuickAtan2);

static void BM_X87Atan2(benchmark::State &state)
{
    long double x = 0.7L, y = 1.3L;
    for (auto _ : state) {
        benchmark::DoNotOptimize(x);
        const long double a = std::atan2(y, x);
        benchmark::DoNotOptimize(a);
    }
}
BENCHMARK(BM_X87Atan2);
