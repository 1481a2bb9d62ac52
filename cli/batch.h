#pragma once

// A whole duct system at once: CSV rows S,Dv,H,L1,L2 with an optional sixth column, the name, and an
// optional header line; "." as decimal separator. One result row per input row, in order: CSV
// (name,status,type,B1,B2, the numbers of the report, message) or, with --json, one JSON object per
// line with the keys of a single run's JSON and name, status and message. A failing row never stops
// the batch, nor does an exception of the core or of a file writer: the row is answered with it in its
// place. Rows are read and answered one at a time, so a batch of any length takes the same memory
// and each result row goes out as soon as it is known. An input that is no CSV of such rows (a field or
// a row beyond the reader's bounds, a quote open at the end) stops the reading, told with its line.

#include "cli/csvrows.h"
#include "cli/files.h"
#include "cli/options.h"
#include "cli/transition.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace cli {

class Batch
{
public:
    // `results` takes the results as they come: the header line, then each row's line; `filesWritten`
    // tells that the row wrote files, whose result line should reach its reader before the next row
    // starts. `notes` takes the lines for stderr.
    using Results = std::function<void(std::string_view text, bool filesWritten)>;
    using Notes = std::function<void(std::string_view line)>;

    Batch(const Options &options, Results results, Notes notes);
    Batch(const Batch &) = delete;
    Batch &operator=(const Batch &) = delete;

    // A file no row may replace: the batch's input, or the file its results go to.
    void keep(FileIdentity file, bool isInput);
    // Told the rows done after each row.
    void onProgress(std::function<void(int done)> progress) { m_progress = std::move(progress); }

    // The steps of a row that the core and the file writers carry out. A test puts in their place steps
    // that throw, to show the batch going on after them without relying on some input to make the real
    // ones throw.
    struct Steps
    {
        std::function<std::variant<Transition, Failure>(const calc::DimensionTexts &, const Options &)>
            calculate = cli::calculate;
        std::function<int(const Transition &, const Options &, const FileNames &, std::string &)> writeFiles
            = cli::writeFiles;
    };
    void useSteps(Steps steps) { m_steps = std::move(steps); }

    // The next bytes of the input, the rows complete in them run before this returns. False when the
    // reading stopped: the input is no CSV of these rows or the reader ran out of memory, which the
    // batch has answered in a result row of its own and told in the notes.
    bool feed(std::string_view bytes);
    bool finish();

    int rows() const { return m_rows; }
    int failed() const { return m_failed; }
    // The reading stopped before the end of the input.
    bool stopped() const { return m_stopped; }

private:
    void row(std::vector<std::string> &fields);
    void runRow(const std::vector<std::string> &fields, const std::string &name);
    void fail(const std::string &name, int status, const std::string &message);
    void appendCsvRow(const std::string &name, int status, const Transition &t, const std::string &message);
    FileNames fileNames(const Transition &t, const std::string &name) const;
    std::optional<std::string> keptFileProblem(const FileNames &names) const;
    void remember(const FileNames &names);
    void stopReading();

    const Options &m_options;
    Results m_results;
    Notes m_notes;
    CsvRows m_reader;
    std::function<void(int)> m_progress;
    Steps m_steps;
    std::string m_line; // the result row being made, its capacity kept from row to row
    std::optional<FileIdentity> m_input, m_output;
    std::map<FileIdentity, int> m_written; // the files written by this batch, with their row
    // The rows' names as Windows and macOS compare them (foldedName), each with the first name of that
    // form and its row.
    std::map<std::string, std::pair<std::string, int>> m_foldedNames;
    int m_rows = 0;
    int m_failed = 0;
    int m_answered = 0; // the rows whose result line has gone out
    bool m_firstRowSeen = false; // the first row may be the header
    bool m_stopped = false;
};

// The rows of an input the counting way: the rows that make result rows, header and empty lines left
// out. For a progress line that tells how far a batch from a file has come.
int countRows(int fd);

// A batch of a text held whole: its results and its notes. For the tests and the benchmarks.
struct BatchOutcome
{
    std::string output; // the result rows, each ended by "\n"
    std::string notes; // for stderr, each line ended by "\n"
    int rows = 0;
    int failed = 0;
    bool stopped = false;
};
BatchOutcome runBatch(std::string_view input, const Options &options);

} // namespace cli
