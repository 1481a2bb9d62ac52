// fyr-razv: the development of a transition from the command line, for the shop and for checking the
// core from outside. It reads the five dimensions as a user types them, runs the same checks and the
// same construction as the window, or the general construction, and prints the result as text or as
// one JSON object; it writes the AutoCAD script and the pattern files; and it runs a whole duct system
// from a CSV file at once.

#include "cli/batch.h"
#include "cli/console.h"
#include "cli/files.h"
#include "cli/options.h"
#include "cli/transition.h"
#include "export/script.h"
#include "export/systemfiles.h"
#include "report/commandtexts.h"
#include "report/resulttexts.h"

#include "cli/text.h"

#include <cerrno>
#include <chrono>
#include <iostream>
#include <optional>
#include <sstream>

#include <sys/stat.h>
#include <unistd.h>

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

// Standard output written with checked writes, that a full disk or a closed pipe never cuts short
// unseen. The results of a batch go out as they come: at once after a row that wrote files, so that
// the results never lag behind the files on the disk, otherwise in pieces of some kilobytes. A write
// that fails stops the run with status 3, the batch too.
class Output
{
public:
    void add(std::string_view text, bool now)
    {
        m_buffer += text;
        if (now || m_buffer.size() >= pieceSize)
            flush();
    }

    void flush()
    {
        std::string_view rest = m_buffer;
        while (m_error == 0 && !rest.empty()) {
            const ssize_t written = ::write(STDOUT_FILENO, rest.data(), rest.size());
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0)
                m_error = written < 0 ? errno : ENOSPC;
            else
                rest.remove_prefix(static_cast<std::size_t>(written));
        }
        m_buffer.clear();
    }

    int error() const { return m_error; }

private:
    static constexpr std::size_t pieceSize = 1 << 16;
    std::string m_buffer;
    int m_error = 0;
};

// The text written at once; false, and the failure told, when it could not be.
bool written(Output &out, std::string_view text)
{
    out.add(text, true);
    if (out.error() == 0)
        return true;
    std::cerr << report::outputFailure(out.error()) << '\n';
    return false;
}

int runSingle(const Options &options)
{
    noteLeftOut(options);
    std::optional<std::variant<Transition, Failure>> result;
    try {
        result.emplace(calculate(options.texts, options));
    } catch (...) {
        std::cerr << interruption(report::Interrupted::Calculation) << '\n';
        return ArithmeticError;
    }
    if (const Failure *failure = std::get_if<Failure>(&*result)) {
        std::cerr << failure->message << '\n';
        return failure->status;
    }
    const Transition &t = std::get<Transition>(*result);
    Output out;
    if (!written(out, options.json ? transitionJson(t, options) + "\n" : transitionText(t, options)))
        return FileNotWritten;

    FileNames names;
    names.script = export_::pathOf(export_::scriptFileName(t.texts));
    for (const auto &[kind, file] : options.files)
        names.patternFiles[kind] = export_::pathOf(file);
    if (scriptLacksOsmode(options))
        std::cerr << report::noOsmodeNote() << '\n';
    std::string failures;
    int status = Success;
    try {
        status = writeFiles(t, options, names, failures);
    } catch (...) {
        failures += interruption(report::Interrupted::Files) + "\n";
        status = FileNotWritten;
    }
    std::cerr << failures;
    if (status == Success && options.script && !options.json
        && !written(out, report::writtenFileCaption(export_::nameOf(names.script)) + "\n"))
        return FileNotWritten;
    return status;
}

// The batch's input opened for reading: standard input for "-", else a regular file. Nothing, and the
// message told, when it cannot be read.
std::optional<int> openBatch(const std::string &name)
{
    if (name == "-")
        return STDIN_FILENO;
    const int fd = export_::openForReading(export_::pathOf(name));
    struct stat status
    {
    };
    std::string message;
    if (fd < 0)
        message = report::batchInputFailure(visibleText(name), errno);
    else if (::fstat(fd, &status) != 0)
        message = report::batchInputFailure(visibleText(name), errno);
    else if (S_ISDIR(status.st_mode))
        message = report::batchInputFailure(visibleText(name), EISDIR);
    else if (!S_ISREG(status.st_mode))
        message = report::batchInputNotFile(visibleText(name));
    if (message.empty())
        return fd;
    if (fd >= 0)
        ::close(fd);
    std::cerr << message << '\n';
    return std::nullopt;
}

// The rows of the batch's input run, their results written to `results`; the exit status.
int runRows(int input, const Options &options, Output &results)
{
    // The rows in all, where the input can be read twice (standard input from a file from where it stands).
    std::optional<int> all;
    if (const off_t start = ::lseek(input, 0, SEEK_CUR); start >= 0 && identityOfOpen(input)) {
        all = countRows(input);
        if (::lseek(input, start, SEEK_SET) != start)
            all.reset();
    }

    Batch batch(
        options, [&](std::string_view text, bool now) { results.add(text, now); },
        [](std::string_view line) { std::cerr << line; });
    if (const std::optional<FileIdentity> file = identityOfOpen(input))
        batch.keep(*file, true);
    if (const std::optional<FileIdentity> file = identityOfOpen(STDOUT_FILENO))
        batch.keep(*file, false);

    // A progress line on stderr, once a second, for batches that take longer than that; the results
    // reach their reader at least as often.
    using Clock = std::chrono::steady_clock;
    Clock::time_point next = Clock::now() + std::chrono::seconds(1);
    bool told = false;
    batch.onProgress([&](int done) {
        if ((done & 255) != 0 || Clock::now() < next)
            return;
        next += std::chrono::seconds(1);
        told = true;
        results.flush();
        std::cerr << (all ? report::batchProgress(done, *all) : report::batchProgressSoFar(done)) << '\n';
    });

    std::string buffer(1 << 16, '\0');
    int readError = 0;
    while (results.error() == 0 && !batch.stopped()) {
        const ssize_t got = ::read(input, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            readError = errno;
        if (got <= 0)
            break;
        batch.feed(std::string_view(buffer.data(), static_cast<std::size_t>(got)));
    }
    if (readError == 0 && !batch.stopped() && results.error() == 0)
        batch.finish();
    results.flush();
    if (told)
        std::cerr << report::batchProgress(batch.rows(), batch.rows()) << '\n';
    if (results.error() != 0) {
        std::cerr << report::batchResultsFailure(results.error()) << '\n';
        return FileNotWritten;
    }
    if (readError != 0) {
        std::cerr << report::batchInputFailure(visibleText(*options.batch), readError) << '\n';
        return UsageError;
    }
    // A batch whose reading stopped at a fault of its input (told by the batch with its line) leaves
    // the rows after it unanswered: its status is that of an input that cannot be read, 64, and not
    // the 1 of a batch whose every row has its result line, some of them failed, which a script may
    // take as the whole of the results.
    if (batch.stopped())
        return UsageError;
    return batch.failed() == 0 ? Success : Rejected;
}

int runBatchOf(const Options &options)
{
    const std::optional<int> input = openBatch(*options.batch);
    if (!input)
        return UsageError;
    // `--batch r.csv >> r.csv` would read its own results as rows as long as the disk lasts.
    if (const std::optional<FileIdentity> file = identityOfOpen(*input);
        file && file == identityOfOpen(STDOUT_FILENO)) {
        std::cerr << report::batchOutputIsInput(*options.batch == "-" ? "" : visibleText(*options.batch))
                  << '\n';
        return UsageError;
    }
    if (options.outDir) {
        if (const std::optional<std::string> problem = makeOutDir(*options.outDir)) {
            std::cerr << "fyr-razv: " << *problem << '\n';
            return UsageError;
        }
    }
    // A file over the size limit fails its write with a message for its row instead of ending the run.
    keepRunningPastFileSizeLimit();

    Output results;
    try {
        return runRows(*input, options, results);
    } catch (...) {
        // Past every row's own guard: the rows answered so far go out, the rest are not run.
        results.flush();
        std::cerr << interruption(report::Interrupted::Batch) << '\n';
        return ArithmeticError;
    }
}

} // namespace

int main(int argc, char **argv)
{
    try {
        prepareStandardStreams();
        const std::vector<std::string> arguments = commandLine(argc, argv);
        std::vector<const char *> pointers;
        for (const std::string &argument : arguments)
            pointers.push_back(argument.c_str());
        std::ostringstream helpOrVersion;
        std::variant<Options, int> parsed
            = parseOptions(static_cast<int>(pointers.size()), pointers.data(), helpOrVersion, std::cerr);
        if (const int *status = std::get_if<int>(&parsed)) {
            Output out;
            return helpOrVersion.str().empty() || written(out, helpOrVersion.str()) ? *status
                                                                                    : int(FileNotWritten);
        }
        const Options &options = std::get<Options>(parsed);
        return options.batch ? runBatchOf(options) : runSingle(options);
    } catch (...) {
        std::cerr << interruption(report::Interrupted::Run) << '\n';
        return ArithmeticError;
    }
}
