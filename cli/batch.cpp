#include "cli/batch.h"

#include "calc/conversion.h"
#include "cli/json.h"
#include "cli/transition.h"
#include "export/script.h"
#include "report/numbertext.h"
#include "report/report.h"
#include "report/texts.h"

#include <algorithm>

namespace cli {

namespace {

constexpr std::size_t dimensionFields = 5;

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

bool isHeader(const std::vector<std::string> &fields)
{
    const std::string_view first = trimmed(fields.front());
    return first == "S" || first == "s";
}

// A name that makes a file name of its own in the output folder: no folder, no hidden file.
bool isFileName(const std::string &name)
{
    return !name.empty() && name.front() != '.' && name.find('/') == std::string::npos
        && name.find('\0') == std::string::npos;
}

// A CSV field: in double quotes where it holds a comma, a quote or a line end.
std::string csvField(std::string text)
{
    std::replace(text.begin(), text.end(), '\n', ' ');
    if (text.find_first_of(",\"\r") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (const char c : text)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + '"';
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

class Batch
{
public:
    Batch(const Options &options, std::size_t rows)
        : m_options(options)
    {
        constexpr std::size_t rowLength = 160; // a CSV row of a calculated transition, about
        m_out.output.reserve(rows * (options.json ? 8 * rowLength : rowLength));
    }

    void header()
    {
        if (m_options.json)
            return;
        m_out.output += "name,status,type,B1,B2";
        calc::Calculation none;
        for (const report::ReportValue &value : report::lengthValues(none))
            m_out.output += std::string(",") + value.name;
        for (const report::ReportValue &value : report::areaValues(none.areas))
            m_out.output += std::string(",") + value.name;
        m_out.output += ",message\n";
    }

    void row(const std::vector<std::string> &fields)
    {
        ++m_out.rows;
        const std::string name = fields.size() > dimensionFields ? fields[dimensionFields] : std::string();
        if (fields.size() < dimensionFields || fields.size() > dimensionFields + 1) {
            fail(name, ArithmeticError, report::batchFieldCount(fields.size()));
            return;
        }
        if (fields.size() > dimensionFields && calc::isNumberText(name)) {
            fail(name, ArithmeticError, report::batchNumericName(name));
            return;
        }
        if (m_options.outDir && !name.empty() && !isFileName(name)) {
            fail(name, ArithmeticError, report::batchFileName(name));
            return;
        }
        const calc::DimensionTexts texts { fields[0], fields[1], fields[2], fields[3], fields[4] };
        std::variant<Transition, Failure> result = calculate(texts, m_options);
        if (const Failure *failure = std::get_if<Failure>(&result)) {
            fail(name, failure->status, failure->message);
            return;
        }
        const Transition &t = std::get<Transition>(result);
        std::string notes;
        const int status = m_options.outDir ? writeFiles(t, m_options, fileNames(t, name), notes) : Success;
        m_out.notes += notes;
        if (status != Success)
            ++m_out.failed;
        const std::string message = status == Success ? std::string() : notes.substr(0, notes.size() - 1);
        if (m_options.json)
            m_out.output += rowJson(name, status, message, transitionJson(t, m_options));
        else
            appendCsvRow(name, status, t, message);
    }

    void note(const std::string &text) { m_out.notes += text + "\n"; }
    BatchOutcome take() { return std::move(m_out); }

private:
    void fail(const std::string &name, int status, const std::string &message)
    {
        ++m_out.failed;
        if (m_options.json) {
            m_out.output += rowJson(name, status, message);
            return;
        }
        m_out.output += csvField(name) + "," + std::to_string(status) + ",,,";
        for (std::size_t i = 0; i < valueCount(); ++i)
            m_out.output += ',';
        m_out.output += "," + csvField(message) + "\n";
    }

    std::size_t valueCount() const
    {
        static const std::size_t count = report::lengthValues({}).size() + report::areaValues({}).size();
        return count;
    }

    // The row written in place: a batch of many rows spends its time here.
    void appendCsvRow(const std::string &name, int status, const Transition &t, const std::string &message)
    {
        std::string &out = m_out.output;
        out += csvField(name);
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

    FileNames fileNames(const Transition &t, const std::string &name) const
    {
        const std::filesystem::path folder = *m_options.outDir;
        FileNames names;
        names.script = folder / (name.empty() ? export_::scriptFileName(t.texts) : name + ".scr");
        for (const auto &[kind, ignored] : m_options.files) {
            names.patternFiles[kind] = folder
                / (name.empty() ? export_::patternFileName(t.texts, kind)
                                : name + std::string(export_::extensionOf(kind)));
        }
        return names;
    }

    const Options &m_options;
    BatchOutcome m_out;
};

} // namespace

std::vector<std::string> csvFields(std::string_view line)
{
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"')
                fields.back() += line[++i];
            else if (c == '"')
                quoted = false;
            else
                fields.back() += c;
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

BatchOutcome runBatch(
    std::string_view input, const Options &options, const std::function<void(int, int)> &progress)
{
    std::vector<std::string_view> lines;
    for (std::size_t start = 0; start < input.size();) {
        std::size_t end = input.find('\n', start);
        if (end == std::string_view::npos)
            end = input.size();
        const std::string_view line = trimmed(input.substr(start, end - start));
        if (!line.empty())
            lines.push_back(line);
        start = end + 1;
    }
    Batch batch(options, lines.size());
    batch.header();
    if (options.outDir && scriptLacksOsmode(options))
        batch.note(report::noOsmodeNote());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::vector<std::string> fields = csvFields(lines[i]);
        if (i == 0 && isHeader(fields))
            continue;
        batch.row(fields);
        if (progress)
            progress(int(i + 1), int(lines.size()));
    }
    return batch.take();
}

} // namespace cli
