#include "cli/transition.h"

#include "calc/conversion.h"
#include "cli/json.h"
#include "cli/keys.h"
#include "cli/text.h"
#include "export/filereplace.h"
#include "export/pdf.h"
#include "export/script.h"
#include "export/settings.h"
#include "pattern/curve.h"
#include "pattern/pieceblank.h"
#include "report/general.h"
#include "report/report.h"
#include "report/texts.h"

#include <algorithm>
#include <new>
#include <stdexcept>
#include <utility>

namespace cli {

namespace {

// The text as it stood, cut after echoedTextLength characters (UTF-8) with "…".
std::string echoed(const std::string &text)
{
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool starts = (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
        if (starts && characters++ == echoedTextLength)
            return text.substr(0, i) + "…";
    }
    return text;
}

// The message of an arithmetic error with its full stop, as the window's error box shows it; where it
// quotes a text that cannot be read, the text is cut as echoed cuts it and its control characters are
// shown escaped, a NUL among them, where what() would end.
std::string errorMessage(const calc::Error &error)
{
    if (const auto *unreadable = dynamic_cast<const calc::ConvertError *>(&error))
        return calc::ConvertError::message(visibleText(echoed(unreadable->text()))) + ".";
    return std::string(error.what()) + ".";
}

const char *edgeKind(calc::GeneralEdge::Kind kind)
{
    switch (kind) {
    case calc::GeneralEdge::Kind::Generator:
        return "generator";
    case calc::GeneralEdge::Kind::Side:
        return "side";
    case calc::GeneralEdge::Kind::Chord:
        break;
    }
    return "chord";
}

// A text of the report, its lines separated by a carriage return, with each line ended by "\n".
std::string printed(std::string text)
{
    std::replace(text.begin(), text.end(), '\r', '\n');
    return text + "\n";
}

std::string windowText(const Transition &t)
{
    const report::Report r = report::RazvObshee(t.window);
    return printed(report::windowHeading(static_cast<int>(t.window.type), r.captionB1, r.captionB2) + "\r"
        + r.reference);
}

std::vector<double> tail(const auto &values)
{
    return std::vector<double>(values.begin() + 1, values.end());
}

std::string windowJson(const Transition &t)
{
    const calc::Calculation &c = t.window;
    const calc::PointSet &p = c.points;
    const report::Report r = report::RazvObshee(c);
    json::Object object;
    object.number("S", c.dimensions.S).number("Dv", c.dimensions.Dv).number("H", c.dimensions.H);
    object.number("L1", c.dimensions.L1).number("L2", c.dimensions.L2).number("Dn", c.neutralDiameter);
    object.numbers("Lg", tail(p.Lg)).number("Hord", p.Hord);
    object.number("XA", p.XA).number("YA", p.YA).number("XB", p.XB).number("YB", p.YB);
    object.number("XC", p.XC).number("YC", p.YC).numbers("X", tail(p.X)).numbers("Y", tail(p.Y));
    object.number("B1", c.size.B1).number("B2", c.size.B2).integer("type", static_cast<int>(c.type));
    object.string("captionB1", r.captionB1).string("captionB2", r.captionB2);
    object.string("report", r.reference);
    object.number("blankArea", c.areas.blankArea).number("developmentArea", c.areas.developmentArea);
    object.numbers("blankMass", { c.areas.blankMass.begin(), c.areas.blankMass.end() });
    object.numbers("developmentMass", { c.areas.developmentMass.begin(), c.areas.developmentMass.end() });
    return object.text();
}

std::string pieceJson(
    const calc::Outline &piece, const std::vector<calc::GeneralEdge> &edges, const calc::SheetFit *sheet)
{
    std::vector<std::string> points, lines;
    for (const calc::NamedPoint &point : piece.points)
        points.push_back(
            json::Object().string("name", point.name).number("x", point.x).number("y", point.y).text());
    for (const calc::GeneralEdge &edge : edges) {
        json::Object line;
        line.string("kind", edgeKind(edge.kind))
            .string("from", piece.points[edge.from].name)
            .string("to", piece.points[edge.to].name)
            .number("trueLength", edge.trueLength);
        if (edge.kind == calc::GeneralEdge::Kind::Generator) {
            if (edge.bendAngle)
                line.number("bendAngle", *edge.bendAngle);
            else
                line.raw("bendAngle", "null"); // a cut edge, no bend line
        }
        lines.push_back(line.text());
    }
    json::Object object;
    object.raw("points", json::array(points)).raw("edges", json::array(lines));
    if (sheet)
        object.raw("sheet",
            json::Object().raw("fits", sheet->fits ? "true" : "false").number("angle", sheet->angle).text());
    return object.text();
}

std::string generalJson(const Transition &t, const Options &options)
{
    const calc::Development &g = *t.general;
    json::Object object;
    object.number("S", g.corrected.S).number("Dv", g.corrected.Dv).number("H", g.corrected.H);
    object.number("L1", g.corrected.L1).number("L2", g.corrected.L2).number("Dn", g.neutralDiameter);
    object.integer("divisions", options.general.divisions);
    object.number("offsetX", options.general.offsetX).number("offsetY", options.general.offsetY);
    object.string("seam", keyOf(calc::seamKeys, options.general.seam));
    std::vector<std::string> pieces;
    for (std::size_t i = 0; i < g.pieces.size(); ++i)
        pieces.push_back(
            pieceJson(g.pieces[i], g.pieces[i].edges, i < t.sheetFits.size() ? &t.sheetFits[i] : nullptr));
    if (pattern::anyAllowance(options.allowances)) {
        const pattern::AllowanceWidths &w = options.allowances;
        object.raw("allowances",
            json::Object()
                .number("seamFirst", w.seamFirst)
                .number("seamSecond", w.seamSecond)
                .number("roundEnd", w.roundEnd)
                .number("rectangularEnd", w.rectangularEnd)
                .text());
    }
    object.raw("pieces", json::array(pieces));
    const pattern::StretchOut check = pattern::stretchOutOf(g);
    object.raw("stretchOut",
        json::Object()
            .number("curvedEdge", check.curvedEdge)
            .number("circle", check.circle)
            .number(
                "difference", static_cast<double>(static_cast<long double>(check.curvedEdge) - check.circle))
            .text());
    object.number("B1", g.size.B1).number("B2", g.size.B2);
    object.number("blankArea", g.areas.blankArea).number("developmentArea", g.areas.developmentArea);
    object.numbers("blankMass", { g.areas.blankMass.begin(), g.areas.blankMass.end() });
    object.numbers("developmentMass", { g.areas.developmentMass.begin(), g.areas.developmentMass.end() });
    return object.text();
}

// The message that refuses a PDF template of more pages than the options allow; none for one within.
std::optional<std::string> sheetLimitRefusal(
    const pattern::Pattern &pattern, const Options &options, const std::filesystem::path &file)
{
    const pattern::Paper paper = options.fileOptions.paper;
    const std::int64_t pages = export_::templatePageCount(pattern, paper);
    if (pages <= options.maxSheets)
        return std::nullopt;
    const std::optional<pattern::Paper> smaller = export_::smallestPaperWithin(pattern, options.maxSheets);
    return report::sheetLimitRefusal(visibleText(file.string()), pages, export_::paperName(paper),
        options.maxSheets, smaller ? export_::paperName(*smaller) : std::string(),
        smaller ? export_::templatePageCount(pattern, *smaller) : 0);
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

std::variant<Transition, Failure> calculate(const calc::DimensionTexts &texts, const Options &options)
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
            if (pattern::anyAllowance(options.allowances)
                && !pattern::drawable(pattern::patternOf(*t.general, input, texts)))
                return Failure { Rejected, report::allowancesBeyondReach(pattern::maxPatternReach) };
            if (pattern::anyAllowance(options.allowances)) {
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

std::string interruption(report::Interrupted what)
{
    try {
        throw;
    } catch (const std::bad_alloc &) {
        return report::interruptedBy(what, true, {});
    } catch (const std::exception &error) {
        return report::interruptedBy(what, false, echoed(visibleText(error.what())));
    } catch (...) {
        return report::interruptedBy(what, false, {});
    }
}

std::string transitionText(const Transition &t, const Options &options)
{
    if (!t.general)
        return windowText(t);
    const pattern::StretchOut check = pattern::stretchOutOf(*t.general);
    std::string text = report::generalReport(options.general, *t.general) + "\r"
        + report::stretchOutLine(check.curvedEdge, check.circle);
    const pattern::AllowanceWidths &w = options.allowances;
    if (pattern::anyAllowance(w))
        text += "\r" + report::allowancesNote(w.seamFirst, w.seamSecond, w.roundEnd, w.rectangularEnd);
    for (std::size_t i = 0; i < t.sheetFits.size(); ++i)
        text += "\r"
            + report::sheetFitLine(
                i + 1, t.sheetFits.size(), options.sheet->first, options.sheet->second, t.sheetFits[i]);
    return printed(text);
}

std::string transitionJson(const Transition &t, const Options &options)
{
    return t.general ? generalJson(t, options) : windowJson(t);
}

pattern::Pattern patternOf(const Transition &t, const Options &options)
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

namespace {

// The settings file's value where the file is there, else that of --osmode.
std::string restoreValue(const Options &options)
{
    const std::optional<std::string> fromFile = export_::readOsmode(export_::settingsFileName);
    return fromFile ? *fromFile : options.osmode.value_or(std::string());
}

} // namespace

bool scriptLacksOsmode(const Options &options)
{
    if (!options.script)
        return false;
    if (const std::optional<std::string> fromFile = export_::readOsmode(export_::settingsFileName))
        return fromFile->empty();
    return !options.osmode || options.osmodeUnreadable;
}

int writeFiles(const Transition &t, const Options &options, const FileNames &names, std::string &failures)
{
    int status = Success;
    const auto write = [&](const std::filesystem::path &file, const std::string &bytes) {
        const int error = export_::replaceFile(file, bytes);
        if (error == 0)
            return true;
        failures += report::writeFailure(visibleText(file.string()), error) + "\n";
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

} // namespace cli
