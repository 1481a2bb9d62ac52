#include "job/transition.h"

#include "calc/conversion.h"
#include "export/filereplace.h"
#include "export/pdf.h"
#include "export/script.h"
#include "export/settings.h"
#include "export/systemfiles.h"
#include "job/text.h"
#include "pattern/curve.h"
#include "pattern/pieceblank.h"
#include "report/commandtexts.h"
#include "report/filetexts.h"
#include "report/general.h"
#include "report/resulttexts.h"

#include <stdexcept>

namespace job {

namespace {

// The message of an arithmetic error with its full stop, as the window's error box shows it; where it
// quotes a text that cannot be read, the text is cut as echoed cuts it and its control characters are
// shown escaped, a NUL among them, where what() would end.
std::string errorMessage(const calc::Error &error)
{
    if (const auto *unreadable = dynamic_cast<const calc::ConvertError *>(&error))
        return calc::ConvertError::message(visibleText(echoed(unreadable->text()))) + ".";
    return std::string(error.what()) + ".";
}

// The message that refuses a PDF template of more pages than the request allows; none for one within.
std::optional<std::string> sheetLimitRefusal(
    const pattern::Pattern &pattern, const Request &request, const std::filesystem::path &file)
{
    const std::optional<SheetLimit> limit
        = sheetLimitOf(pattern, request.fileOptions.paper, request.maxSheets);
    if (!limit)
        return std::nullopt;
    return report::sheetLimitRefusal(visibleText(export_::nameOf(file)), limit->pages,
        export_::paperName(limit->paper), limit->limit,
        limit->smaller ? export_::paperName(*limit->smaller) : std::string(), limit->smallerPages);
}

// Each piece's fit on the sheet, by the points of its cut contour: its blank's, or its own.
std::vector<calc::SheetFit> sheetFits(const Transition &t, std::pair<double, double> sheet)
{
    std::vector<calc::SheetFit> fits;
    for (std::size_t i = 0; i < t.general->pieces.size(); ++i) {
        const std::vector<pattern::BulgeVertex> cut = i < t.blanks.size()
            ? t.blanks[i].cut
            : pattern::verticesOf(pattern::contourEdges(
                t.general->pieces[i], pattern::swapsJoint(i, t.general->pieces.size())));
        fits.push_back(calc::sheetFit(
            pattern::contourPoints(cut, pattern::contourPointSag), sheet.first, sheet.second));
    }
    return fits;
}

} // namespace

std::variant<Transition, Failure> calculate(const calc::DimensionTexts &texts, const Request &options)
{
    Transition t;
    t.texts = texts;
    try {
        if (const auto rejected = t.window.processAll(texts)) {
            const report::Rejection message = report::rejectionOf(*rejected);
            return Failure { Rejected,
                std::string(message.firstLine) + "\n" + std::string(message.secondLine) };
        }
        if (options.isGeneral) {
            calc::GeneralInput input = options.general;
            input.dimensions = t.window.dimensions;
            if (const auto rejected = calc::checkGeneral(input))
                return Failure { Rejected, report::generalRejectionText(*rejected) };
            t.general = calc::buildGeneral(input);
            // The allowances' arcs are fitted within a fixed tolerance, in a time that grows with the
            // pattern's size: one no file could carry is refused before that work.
            if (pattern::anyAllowance(options.allowances)) {
                if (!pattern::drawable(pattern::patternOf(*t.general, input, texts)))
                    return Failure { Rejected, report::allowancesBeyondReach(pattern::maxPatternReach) };
                try {
                    // The text, the JSON and the files give the pattern with its blanks: their size,
                    // areas and masses, the pieces moved apart to make room for them.
                    pattern::BlankLayout layout = pattern::addAllowances(*t.general, options.allowances);
                    t.general->pieces = std::move(layout.pieces);
                    t.general->size = layout.size;
                    t.general->areas = layout.areas;
                    t.blanks = std::move(layout.blanks);
                } catch (const std::domain_error &) {
                    return Failure { Rejected, report::allowanceRejection() };
                }
            }
            if (options.sheet)
                t.sheetFits = sheetFits(t, *options.sheet);
            return t;
        }
        t.window.construct();
        t.window.measure();
    } catch (const calc::Error &error) {
        return Failure { ArithmeticError, errorMessage(error) };
    }
    return t;
}

pattern::Pattern patternOf(const Transition &t, const Request &options)
{
    if (!t.general)
        return pattern::patternOf(t.window, t.texts);
    pattern::Pattern pattern = pattern::patternOf(*t.general, options.general, t.texts);
    pattern.blanks = t.blanks;
    const pattern::AllowanceWidths &w = options.allowances;
    if (pattern::anyAllowance(w))
        pattern.allowances
            = report::allowancesTitle(w.seamFirst, w.seamSecond, w.roundEnd, w.rectangularEnd);
    return pattern;
}

std::optional<SheetLimit> sheetLimitOf(const pattern::Pattern &pattern, pattern::Paper paper, int limit)
{
    const std::int64_t pages = export_::templatePageCount(pattern, paper);
    if (pages <= limit)
        return std::nullopt;
    const std::optional<pattern::Paper> smaller = export_::smallestPaperWithin(pattern, limit);
    return SheetLimit { pages, paper, limit, smaller,
        smaller ? export_::templatePageCount(pattern, *smaller) : 0 };
}

namespace {

// The settings file's value where the file is there, else that of --osmode.
std::string restoreValue(const Request &options)
{
    const std::optional<std::string> fromFile = export_::readOsmode(export_::settingsFileName);
    return fromFile ? *fromFile : options.osmode.value_or(std::string());
}

} // namespace

bool scriptLacksOsmode(const Request &options)
{
    if (!options.script)
        return false;
    if (const std::optional<std::string> fromFile = export_::readOsmode(export_::settingsFileName))
        return fromFile->empty();
    return !options.osmode || options.osmodeUnreadable;
}

int writeFiles(const Transition &t, const Request &options, const FileNames &names, std::string &failures)
{
    int status = Success;
    const auto write = [&](const std::filesystem::path &file, const std::string &bytes) {
        const int error = export_::replaceFile(file, bytes);
        if (error == 0)
            return true;
        failures += report::writeFailure(visibleText(export_::nameOf(file)), error) + "\n";
        status = FileNotWritten;
        return false;
    };
    const bool script = options.script && !t.general;
    if (!script && names.patternFiles.empty())
        return status;
    // A pattern no file can carry is written to none, the script included.
    const pattern::Pattern pattern = patternOf(t, options);
    if (!pattern::drawable(pattern)) {
        failures += report::patternBeyondFiles(pattern::maxPatternReach) + "\n";
        return FileNotWritten;
    }
    if (script)
        write(names.script, export_::scriptText(t.window.outline(), restoreValue(options)));
    for (const auto &[kind, file] : names.patternFiles) {
        if (kind == export_::PatternFile::Pdf) {
            if (const std::optional<std::string> refusal = sheetLimitRefusal(pattern, options, file)) {
                failures += *refusal + "\n";
                status = FileNotWritten;
                continue;
            }
        }
        write(file, export_::patternFileText(kind, pattern, options.fileOptions));
    }
    return status;
}

} // namespace job
