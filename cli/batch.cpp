#include "cli/batch.h"

#include "calc/conversion.h"
#include "cli/json.h"
#include "cli/text.h"
#include "export/script.h"
#include "export/systemfiles.h"
#include "report/commandtexts.h"
#include "report/numbertext.h"
#include "report/report.h"

#include <algorithm>
#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

namespace cli {

namespace {

constexpr std::size_t dimensionFields = 5;

bool isHeader(const std::vector<std::string> &fields)
{
    return !fields.empty() && (fields.front() == "S" || fields.front() == "s");
}

// A name that makes a file name of its own in the output folder: no folder, no hidden file.
bool isFileName(const std::string &name)
{
    return !name.empty() && name.front() != '.' && name.find('/') == std::string::npos
        && name.find('\0') == std::string::npos;
}

// A CSV field: in double quotes where it holds a comma, a quote or a line end, or a semicolon, which a
// spreadsheet set to a Russian locale takes for the separator: "x;=1+2" stays one cell there too, and
// its tail no formula.
std::string csvField(std::string text)
{
    std::replace(text.begin(), text.end(), '\n', ' ');
    if (text.find_first_of(",;\"\r") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (const char c : text)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + '"';
}

// A row's name in the results CSV: shown as a terminal may show it, and never the start of a formula
// when a spreadsheet opens the file.
std::string csvName(const std::string &name)
{
    return csvField((startsLikeFormula(name) ? "'" : "") + visibleText(name));
}

// The keys a batch adds to a row's JSON object, before those of a single run.
std::string rowJson(
    const std::string &name, int status, const std::string &message, const std::string &result = "{}")
{
    std::string json
        = json::Object().string("name", name).integer("status", status).string("message", message).text();
    if (result.size() > 2)
        json.replace(json.size() - 1, 1, ", " + result.substr(1));
    return json + "\n";
}

std::size_t valueCount()
{
    static const std::size_t count = report::lengthValues({}).size() + report::areaValues({}).size();
    return count;
}

} // namespace

Batch::Batch(const Options &options, Results results, Notes notes)
    : m_options(options)
    , m_results(std::move(results))
    , m_notes(std::move(notes))
    , m_reader([this](std::vector<std::string> &fields) { row(fields); })
{
    if (!m_options.json) {
        std::string header = "name,status,type,B1,B2";
        calc::Calculation none;
        for (const report::ReportValue &value : report::lengthValues(none))
            header += std::string(",") + value.name;
        for (const report::ReportValue &value : report::areaValues(none.areas))
            header += std::string(",") + value.name;
        header += ",message\n";
        m_results(header, false);
    }
    if (options.outDir && scriptLacksOsmode(options))
        m_notes(report::noOsmodeNote() + "\n");
}

void Batch::keep(FileIdentity file, bool isInput)
{
    (isInput ? m_input : m_output) = file;
}

void Batch::row(std::vector<std::string> &fields)
{
    const bool first = !m_firstRowSeen;
    m_firstRowSeen = true;
    if (first && isHeader(fields))
        return;
    ++m_rows;
    const std::string name = fields.size() > dimensionFields ? fields[dimensionFields] : std::string();
    try {
        runRow(fields, name);
    } catch (...) {
        // Cut short outside its steps, making its result line say: the row is answered all the same,
        // once, and the batch goes on.
        if (m_answered < m_rows)
            fail(name, ArithmeticError, interruption(report::Interrupted::Row));
    }
    if (m_progress)
        m_progress(m_rows);
}

void Batch::runRow(const std::vector<std::string> &fields, const std::string &name)
{
    if (fields.size() < dimensionFields || fields.size() > dimensionFields + 1) {
        fail(name, ArithmeticError, report::batchFieldCount(fields.size()));
        return;
    }
    if (fields.size() > dimensionFields && calc::isNumberText(name)) {
        fail(name, ArithmeticError, report::batchNumericName(visibleText(name)));
        return;
    }
    if (m_options.outDir && !name.empty()) {
        if (!isFileName(name)) {
            fail(name, ArithmeticError, report::batchFileName(visibleText(name)));
            return;
        }
        if (const std::optional<report::FileNameFault> fault = portableNameFault(name)) {
            fail(name, ArithmeticError, report::batchNameFault(visibleText(name), *fault));
            return;
        }
        const auto [earlier, first] = m_foldedNames.try_emplace(foldedName(name), name, m_rows);
        if (!first && earlier->second.first != name) {
            fail(name, ArithmeticError,
                report::batchNameLikeEarlier(
                    visibleText(name), visibleText(earlier->second.first), earlier->second.second));
            return;
        }
    }
    const calc::DimensionTexts texts { fields[0], fields[1], fields[2], fields[3], fields[4] };
    std::optional<std::variant<Transition, Failure>> result;
    try {
        result.emplace(m_steps.calculate(texts, m_options));
    } catch (...) {
        fail(name, ArithmeticError, interruption(report::Interrupted::Calculation));
        return;
    }
    if (const Failure *failure = std::get_if<Failure>(&*result)) {
        fail(name, failure->status, failure->message);
        return;
    }
    const Transition &t = std::get<Transition>(*result);
    int status = Success;
    std::string message;
    if (m_options.outDir) {
        const FileNames names = fileNames(t, name);
        if (const std::optional<std::string> kept = keptFileProblem(names)) {
            m_notes(*kept + "\n");
            fail(name, FileNotWritten, *kept);
            return;
        }
        std::string notes;
        try {
            status = m_steps.writeFiles(t, m_options, names, notes);
        } catch (...) {
            // Some of the row's files may be written: they are remembered all the same.
            notes += interruption(report::Interrupted::Files) + "\n";
            status = FileNotWritten;
        }
        remember(names);
        if (!notes.empty())
            m_notes(notes);
        if (status != Success) {
            ++m_failed;
            message = notes.substr(0, notes.size() - 1);
        }
    }
    if (m_options.json)
        m_line = rowJson(name, status, message, transitionJson(t, m_options));
    else
        appendCsvRow(name, status, t, message);
    ++m_answered;
    m_results(m_line, m_options.outDir.has_value());
}

void Batch::fail(const std::string &name, int status, const std::string &message)
{
    ++m_failed;
    if (m_options.json) {
        m_line = rowJson(name, status, message);
    } else {
        m_line = csvName(name) + "," + std::to_string(status) + ",,,";
        m_line.append(valueCount(), ',');
        m_line += "," + csvField(message) + "\n";
    }
    ++m_answered;
    m_results(m_line, false);
}

bool Batch::feed(std::string_view bytes)
{
    if (m_stopped)
        return false;
    if (m_reader.feed(bytes))
        return true;
    stopReading();
    return false;
}

bool Batch::finish()
{
    if (m_stopped)
        return false;
    if (m_reader.finish())
        return true;
    stopReading();
    return false;
}

// The reading stopped at a fault of the input: answered in a result row of its own, where the rows
// after it would have been, and told on stderr, the line named.
void Batch::stopReading()
{
    m_stopped = true;
    const std::optional<CsvStop> &stop = m_reader.stop();
    std::string message;
    switch (stop ? stop->cause : CsvStop::Cause::OutOfMemory) {
    case CsvStop::Cause::LongField:
        message = report::batchLongField(stop->line, stop->quoted, maxFieldBytes);
        break;
    case CsvStop::Cause::ManyFields:
        message = report::batchManyFields(stop->line, maxRowFields);
        break;
    case CsvStop::Cause::OpenQuote:
        message = report::batchOpenQuote(stop->line);
        break;
    case CsvStop::Cause::OutOfMemory:
        message = report::batchInputFailure(visibleText(m_options.batch.value_or("-")), ENOMEM);
        break;
    }
    ++m_rows;
    fail({}, ArithmeticError, message);
    m_notes(message + "\n");
}

// The row written in place: a batch of many rows spends its time here.
void Batch::appendCsvRow(
    const std::string &name, int status, const Transition &t, const std::string &message)
{
    std::string &out = m_line;
    out.clear();
    out += csvName(name);
    out += ',';
    out += std::to_string(status);
    out += ',';
    const calc::OverallSize &size = t.general ? t.general->size : t.window.size;
    if (!t.general)
        out += std::to_string(static_cast<int>(t.window.type));
    for (const double value : { size.B1, size.B2 }) {
        out += ',';
        report::appendNumberText(out, value, 9, 2);
    }
    const auto append = [&out](const std::vector<report::ReportValue> &values, bool empty) {
        for (const report::ReportValue &value : values) {
            out += ',';
            if (!empty)
                out += value.text;
        }
    };
    append(report::lengthValues(t.window), t.general.has_value());
    append(report::areaValues(t.general ? t.general->areas : t.window.areas), false);
    out += ',';
    out += csvField(message);
    out += '\n';
}

FileNames Batch::fileNames(const Transition &t, const std::string &name) const
{
    const std::filesystem::path folder = export_::pathOf(*m_options.outDir);
    FileNames names;
    if (m_options.script && !t.general)
        names.script
            = folder / export_::pathOf(name.empty() ? export_::scriptFileName(t.texts) : name + ".scr");
    for (const auto &[kind, ignored] : m_options.files) {
        names.patternFiles[kind] = folder
            / export_::pathOf(name.empty() ? export_::patternFileName(t.texts, kind)
                                           : name + std::string(export_::extensionOf(kind)));
    }
    return names;
}

// A file of the row that would replace the batch's input, its results or an earlier row's file. Told by
// the file itself, not by its name, so that another spelling of the same file is caught too.
std::optional<std::string> Batch::keptFileProblem(const FileNames &names) const
{
    std::vector<std::filesystem::path> files;
    if (!names.script.empty())
        files.push_back(names.script);
    for (const auto &[kind, file] : names.patternFiles)
        files.push_back(file);
    for (const std::filesystem::path &file : files) {
        const std::optional<FileIdentity> identity = identityOf(file);
        if (!identity)
            continue;
        const std::string shown = visibleText(export_::nameOf(file));
        if (identity == m_input)
            return report::batchKeptFile(shown, report::KeptFile::Input);
        if (identity == m_output)
            return report::batchKeptFile(shown, report::KeptFile::Results);
        if (const auto earlier = m_written.find(*identity); earlier != m_written.end())
            return report::batchKeptFile(shown, report::KeptFile::EarlierRow, earlier->second);
    }
    return std::nullopt;
}

void Batch::remember(const FileNames &names)
{
    const auto add = [this](const std::filesystem::path &file) {
        if (const std::optional<FileIdentity> identity = identityOf(file))
            m_written.emplace(*identity, m_rows);
    };
    if (!names.script.empty())
        add(names.script);
    for (const auto &[kind, file] : names.patternFiles)
        add(file);
}

int countRows(int fd)
{
    int rows = 0;
    bool first = true;
    CsvRows reader([&](std::vector<std::string> &fields) {
        if (!(first && isHeader(fields)))
            ++rows;
        first = false;
    });
    char buffer[1 << 16];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0 || !reader.feed(std::string_view(buffer, static_cast<std::size_t>(got))))
            break;
    }
    reader.finish();
    return rows;
}

BatchOutcome runBatch(std::string_view input, const Options &options)
{
    BatchOutcome outcome;
    Batch batch(
        options, [&](std::string_view text, bool) { outcome.output += text; },
        [&](std::string_view line) { outcome.notes += line; });
    if (batch.feed(input))
        batch.finish();
    outcome.rows = batch.rows();
    outcome.failed = batch.failed();
    outcome.stopped = batch.stopped();
    return outcome;
}

} // namespace cli
