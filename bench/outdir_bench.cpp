// fyr-razv --batch writing a file of every row into a folder that already holds many files, as a
// shop's folder of patterns comes to: the time of 1,000 rows is to stay the same whatever the folder
// holds, and 10,000 rows are to take ten times as long as 1,000. The files are CSV, the cheapest kind,
// so that what the writer does beside the file shows; the wall clock of a batch is mostly the disk's
// syncs of each file, the child's processor time mostly what the writer does. Set FYR_RAZV to measure
// another build.

#include "batchrows.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

const fs::path benchFolder = fs::temp_directory_path() / "fyr-outdir-bench";

// A folder holding `files` other files, made once and kept for later runs; the rows' files of an
// earlier run are removed, so that every run writes new files.
fs::path filledFolder(long files)
{
    const fs::path folder = benchFolder / ("holding-" + std::to_string(files));
    const fs::path made = benchFolder / ("holding-" + std::to_string(files) + ".made");
    if (!fs::exists(made)) {
        fs::remove_all(folder);
        fs::create_directories(folder);
        for (long i = 0; i < files; ++i) {
            const fs::path file = folder / ("other-" + std::to_string(i) + ".dxf");
            const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
            if (fd >= 0)
                ::close(fd);
        }
        std::ofstream { made };
    }
    for (const fs::directory_entry &entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().starts_with("P"))
            fs::remove(entry.path());
    return folder;
}

const char *program()
{
    const char *const chosen = std::getenv("FYR_RAZV");
    return chosen && *chosen ? chosen : FYR_RAZV;
}

// Runs the batch once; the child's processor time in seconds, or a negative number when it failed.
double runBatch(const fs::path &input, const fs::path &folder)
{
    const pid_t child = ::fork();
    if (child == 0) {
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, STDOUT_FILENO);
        ::dup2(null, STDERR_FILENO); // the rows counted as they go
        ::execl(program(), program(), "--batch", input.c_str(), "--out-dir", folder.c_str(), "--csv=each",
            static_cast<char *>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    rusage usage {};
    if (child <= 0 || ::wait4(child, &status, 0, &usage) != child || !WIFEXITED(status)
        || WEXITSTATUS(status) != 0)
        return -1;
    const auto seconds = [](const timeval &time) {
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

} // namespace

// Arguments: the rows, the files the folder holds before.
static void BM_BatchIntoFullFolder(benchmark::State &state)
{
    const long rows = state.range(0);
    fs::create_directories(benchFolder);
    const fs::path input = benchrows::batchFile(benchFolder, "rows-", rows);
    double wall = 0, cpu = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const fs::path folder = filledFolder(state.range(1));
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        const double childCpu = runBatch(input, folder);
        if (childCpu < 0) {
            state.SkipWithError("fyr-razv --batch failed");
            return;
        }
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        cpu += childCpu;
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["rows_per_s"] = static_cast<double>(rows) * runs / wall;
    state.counters["child_cpu_s"] = cpu / runs;
}
BENCHMARK(BM_BatchIntoFullFolder)
    ->ArgNames({ "rows", "files" })
    ->Args({ 1'000, 0 })
    ->Args({ 1'000, 10'000 })
    ->Args({ 1'000, 100'000 })
    ->Args({ 10'000, 0 })
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();
