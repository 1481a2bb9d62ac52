// fyr-razv --batch as a shop runs it, a process reading a CSV file of 3 million rows and writing its
// results to /dev/null: rows per second (of the wall clock and of the child's processor time) and the
// child's peak memory, whatever the row count. Set FYR_RAZV to measure another build of the program.

#include "batchrows.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const char *program()
{
    const char *const chosen = std::getenv("FYR_RAZV");
    return chosen && *chosen ? chosen : FYR_RAZV;
}

// Runs the batch once; the child's resource use, or nothing when it did not end well.
bool runChild(const std::filesystem::path &input, rusage &usage)
{
    const pid_t child = ::fork();
    if (child == 0) {
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, STDOUT_FILENO);
        ::execl(program(), program(), "--batch", input.c_str(), static_cast<char *>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    return child > 0 && ::wait4(child, &status, 0, &usage) == child && WIFEXITED(status)
        && WEXITSTATUS(status) == 0;
}

double seconds(const timeval &time)
{
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
}

} // namespace

static void BM_BatchProcess(benchmark::State &state)
{
    const long rows = state.range(0);
    const std::filesystem::path input
        = benchrows::batchFile(std::filesystem::temp_directory_path(), "fyr-batch-bench-", rows);
    double cpu = 0, wall = 0, peakKiB = 0;
    for (auto _ : state) {
        rusage usage {};
        const auto start = std::chrono::steady_clock::now();
        if (!runChild(input, usage)) {
            state.SkipWithError("fyr-razv --batch failed");
            return;
        }
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        cpu += seconds(usage.ru_utime) + seconds(usage.ru_stime);
        peakKiB = std::max(peakKiB, static_cast<double>(usage.ru_maxrss));
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["rows_per_s"] = static_cast<double>(rows) * runs / wall;
    state.counters["rows_per_cpu_s"] = static_cast<double>(rows) * runs / cpu;
    state.counters["peak_MiB"] = peakKiB / 1024;
}
BENCHMARK(BM_BatchProcess)->Arg(3'000'000)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
