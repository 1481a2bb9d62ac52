// fyr-razv: the development of a transition from the command line, for the shop and for checking the
// core from outside. It reads the five dimensions as a user types them, runs the same checks and the
// same construction as the window, or the general construction, and prints the result as text or as
// one JSON object; it writes the AutoCAD script and the pattern files; and it runs a whole duct system
// from a CSV file at once.

#include "cli/batch.h"
#include "cli/options.h"
#include "cli/transition.h"
#include "export/script.h"
#include "report/texts.h"

#include <chrono>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

namespace {

using namespace cli;

// Says once which dimensions took the window's initial texts.
void noteLeftOut(const Options &options)
{
    if (options.leftOut.empty() || options.json)
        return;
    std::string names, values;
    for (const auto &[option, value] : options.leftOut) {
        names += (names.empty() ? "" : ", ") + option;
        values += (values.empty() ? "" : ", ") + option.substr(2) + " " + value;
    }
    std::cerr << report::leftOutNote(names, values) << '\n';
}

int runSingle(const Options &options)
{
    noteLeftOut(options);
    std::variant<Transition, Failure> result = calculate(options.texts, options);
    if (const Failure *failure = std::get_if<Failure>(&result)) {
        std::cerr << failure->message << '\n';
        return failure->status;
    }
    const Transition &t = std::get<Transition>(result);
    std::cout << (options.json ? transitionJson(t, options) + "\n" : transitionText(t, options));

    FileNames names;
    names.script = export_::scriptFileName(t.texts);
    for (const auto &[kind, file] : options.files)
        names.patternFiles[kind] = file;
    if (scriptLacksOsmode(options))
        std::cerr << report::noOsmodeNote() << '\n';
    std::string failures;
    const int status = writeFiles(t, options, names, failures);
    std::cerr << failures;
    if (status == Success && options.script && !options.json)
        std::cout << report::writtenFileCaption(names.script.string()) << "\n";
    return status;
}

int runBatchOf(const Options &options)
{
    std::string input;
    if (*options.batch == "-") {
        input.assign(std::istreambuf_iterator<char>(std::cin), {});
    } else {
        std::ifstream file(*options.batch, std::ios::binary);
        if (!file) {
            std::cerr << "fyr-razv: the batch file cannot be read: " << *options.batch << '\n';
            return UsageError;
        }
        input.assign(std::istreambuf_iterator<char>(file), {});
    }
    // A progress line on stderr, once a second, for batches that take longer than that.
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    Clock::time_point next = start + std::chrono::seconds(1);
    bool told = false;
    const auto progress = [&](int done, int all) {
        if ((done & 255) != 0 || Clock::now() < next)
            return;
        next += std::chrono::seconds(1);
        told = true;
        std::cerr << report::batchProgress(done, all) << '\n';
    };
    const BatchOutcome outcome = runBatch(input, options, progress);
    if (told)
        std::cerr << report::batchProgress(outcome.rows, outcome.rows) << '\n';
    std::cout << outcome.output;
    std::cerr << outcome.notes;
    return outcome.failed == 0 ? Success : Rejected;
}

} // namespace

int main(int argc, char **argv)
{
    std::variant<Options, int> parsed = parseOptions(argc, argv, std::cout, std::cerr);
    if (const int *status = std::get_if<int>(&parsed))
        return *status;
    const Options &options = std::get<Options>(parsed);
    return options.batch ? runBatchOf(options) : runSingle(options);
}
