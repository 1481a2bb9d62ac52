/*
 * Turns the command line into an Options value, or into an exit status when help, the version or a
 * usage error ends the run. The declared options bind CLI11 to the dimension texts, two switches
 * and a struct of raw texts; the arguments are first rewritten so that each value stands apart
 * from its option, then parsed. Conversion turns the raw texts into typed settings, and the rules
 * between options are checked last, since they read the converted result. Each stage hands back an
 * optional message, and the first one set is printed and ends the run.
 */
#include "cli/options.h"

#include "calc/conversion.h"
#include "cli/files.h"
#include "cli/text.h"
#include "export/script.h"
#include "export/settings.h"
#include "export/systemfiles.h"
#include "job/fields.h"
#include "job/keys.h"
#include "pattern/pieceblank.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <ostream>
#include <set>

namespace cli {

namespace {

using Names = std::set<std::string, std::less<>>;

// The options declared to take a value, by the name typed: "--S", "--seam", ….
Names valueOptionsOf(const CLI::App &app)
{
    // Built from what has been declared, so declare has to run on the app first; an option added
    // there is then known to normalize without a second list.
    Names names;
    for (const CLI::Option *option : app.get_options()) {
        if (option->get_expected_max() == 0)
            continue; // a flag
        // CLI11 keeps long names without their dashes, whereas normalize looks them up as typed.
        for (const std::string &name : option->get_lnames())
            names.insert("--" + name);
    }
    return names;
}

bool isLongOption(std::string_view argument)
{
    // One dash is not enough: "-40" and the lone "-" that stands for standard input can therefore
    // follow an option as its value.
    return argument.starts_with("--");
}

// The arguments as CLI11 is to read them. Every value goes with its option: "--S=" is the empty text,
// "--S 0.5" and "--S=0.5" are the same, and an option never takes the next option as its value, so
// "--S --json" lacks the value of S. A negative offset, "--offset-x -40", stays a value. Returns the
// option that lacks its value, if any.
std::optional<std::string> normalize(
    int argc, const char *const argv[], const Names &valueOptions, std::vector<std::string> &args)
{
    // Starts at 1 because argv[0] is the program's name, which is no argument for CLI11.
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (!isLongOption(argument)) {
            args.emplace_back(argument);
            continue;
        }
        // Only the first equals sign parts name and value: "--dxf=a=b.dxf" gives the name "--dxf"
        // and the value "a=b.dxf". Without one, find returns npos and the name is the whole
        // argument.
        const std::size_t equals = argument.find('=');
        const std::string_view name = argument.substr(0, equals);
        // Flags and unknown names go on unchanged, with anything after an equals sign, and are
        // left for CLI11 to accept or refuse.
        if (!valueOptions.contains(name)) {
            args.emplace_back(argument);
            continue;
        }
        std::string_view value;
        // The equals sign is looked at first, so "--S=" has a value, the empty one, and does not
        // reach for the next argument. A value that itself starts with two dashes gets through
        // only in this form. In the other form ++i steps over the value, so that the loop does not
        // read it a second time as an argument.
        if (equals != std::string_view::npos)
            value = argument.substr(equals + 1);
        else if (i + 1 < argc && !isLongOption(argv[i + 1]))
            value = argv[++i];
        else
            return std::string(name);
        // CLI11 takes a value given apart from its option as it stands, the empty one included.
        args.emplace_back(name);
        args.emplace_back(value);
    }
    return std::nullopt;
}

// The message the core gives a number text it cannot read (no number, or beyond the double range).
std::string numberError(const std::string &text)
{
    // The number itself is dropped; the conversion is run again only for the text of the error it
    // throws. A text that does convert gives an empty message.
    try {
        calc::textToNumber(text);
    } catch (const calc::Error &error) {
        return visibleText(error.what());
    }
    return {};
}

// The five dimensions, in the order a note on those left out names them.
struct DimensionOption
{
    const char *name;
    // A pointer to member, so that one table serves both declare, which binds CLI11 to the text,
    // and convert, which reads it back from the options.
    std::string calc::DimensionTexts::*text;
    const char *help;
};
// validate compares the size of this table with the number of dimensions left out, so it has to
// hold the dimensions and nothing else.
const DimensionOption dimensionOptions[] = {
    { "--S", &calc::DimensionTexts::S, "thickness of the sheet" },
    { "--Dv", &calc::DimensionTexts::Dv, "diameter of the round section" },
    { "--H", &calc::DimensionTexts::H, "height of the transition" },
    { "--L1", &calc::DimensionTexts::L1, "smaller side of the rectangle" },
    { "--L2", &calc::DimensionTexts::L2, "larger side of the rectangle" },
};

// Ties an option's name to the kind of file it asks for; the kind is the key in the typed texts
// and in the converted options alike.
struct FileOption
{
    const char *name;
    export_::PatternFile kind;
    const char *help;
};
const FileOption fileOptions[] = {
    { "--dxf", export_::PatternFile::Dxf, "write the pattern as a DXF file for CAD and CAM" },
    { "--svg", export_::PatternFile::Svg, "write the pattern as an SVG file at 1:1" },
    { "--pdf", export_::PatternFile::Pdf,
        "write the 1:1 template for printing on office paper as a PDF file" },
    { "--csv", export_::PatternFile::Csv, "write the marking coordinates and true lengths as a CSV file" },
};

// The options as typed, before they are converted; the choices start at the keys of their defaults.
struct Typed
{
    std::string osmode;
    std::map<export_::PatternFile, std::string> files;
    // Taking the defaults from the option structs themselves keeps the help and the behaviour in
    // step. The key also has to be one that valueOf knows, because convert looks it up even when
    // the option was not typed.
    std::string paper = job::keyOf(pattern::paperKeys, export_::PatternFileOptions().paper);
    std::string dxfVersion = job::keyOf(job::dxfVersionKeys, export_::PatternFileOptions().dxfVersion);
    std::string dxfCurve = job::keyOf(job::dxfCurveKeys, export_::PatternFileOptions().dxfCurve);
    bool dxfCutOnly = false;
    std::string csvSeparator = job::keyOf(job::csvSeparatorKeys, export_::PatternFileOptions().csvSeparator);
    // These texts start empty and carry no default of their own: convert passes on only those that
    // were typed, so an empty one here is not mistaken for input.
    std::string divisions, offsetX, offsetY, pieces;
    std::string seam = job::keyOf(calc::seamKeys, calc::GeneralInput().seam);
    std::string seamAllowance, roundAllowance, rectAllowance, sheet;
    std::string batch, outDir;
    std::string maxSheets;
    bool exact = false;
};

// Declares every option to CLI11: the dimensions straight into their texts, everything else as typed.
void declare(CLI::App &app, calc::DimensionTexts &texts, bool &json, bool &script, Typed &typed)
{
    // CLI11 keeps a reference to each text and writes into it while parsing. What the text holds
    // now is shown as the default in the help, and it stays in place when the option is not typed.
    for (const DimensionOption &option : dimensionOptions)
        app.add_option(option.name, texts.*option.text, option.help)->capture_default_str();
    app.add_flag("--json", json, "print one JSON object instead of the text");
    app.add_flag("--script", script,
        "write the AutoCAD script into the current folder (the window's construction only)");
    app.add_option("--osmode", typed.osmode,
        "OSMODE to restore where the folder has no Fyr_ini.txt: at most 6 characters, up to a line end");
    for (const FileOption &option : fileOptions)
        app.add_option(option.name, typed.files[option.kind], option.help)->type_name("FILE");
    app.add_option("--paper", typed.paper, "paper of the PDF template: " + job::keyList(pattern::paperKeys))
        ->check(CLI::IsMember(job::keysOf(pattern::paperKeys)))
        ->capture_default_str();
    // Declared as text and not as a number, so that an unreadable value is told in this program's
    // words by readingProblem. The default in the help is written out by hand, since the text
    // bound here is empty.
    app.add_option("--max-sheets", typed.maxSheets,
           "write a PDF template of up to N pages; one of more is refused ["
               + std::to_string(export_::templatePageLimit) + "]")
        ->type_name("N");
    app.add_option("--dxf-version", typed.dxfVersion,
           "DXF version: " + job::keyOf(job::dxfVersionKeys, export_::DxfVersion::R2000) + ", or "
               + job::keyOf(job::dxfVersionKeys, export_::DxfVersion::R12) + " for old CAM")
        ->check(CLI::IsMember(job::keysOf(job::dxfVersionKeys)))
        ->capture_default_str();
    app.add_option("--dxf-curve", typed.dxfCurve,
           "the DXF's cut contour: " + job::keyOf(job::dxfCurveKeys, export_::DxfCurve::Arcs)
               + " (one closed polyline a piece, the curve as arcs within 0.01 mm) or "
               + job::keyOf(job::dxfCurveKeys, export_::DxfCurve::Spline)
               + " (each run apart, the curve as a spline)")
        ->check(CLI::IsMember(job::keysOf(job::dxfCurveKeys)))
        ->capture_default_str();
    app.add_flag("--dxf-cut-only", typed.dxfCutOnly,
        "the DXF with the CUT layer alone, for a cutting service: no bend lines, no texts");
    app.add_option("--csv-separator", typed.csvSeparator,
           "CSV field separator: '" + job::keyOf(job::csvSeparatorKeys, ',') + "', or '"
               + job::keyOf(job::csvSeparatorKeys, ';')
               + "' with decimal commas, for spreadsheets set to a Russian locale")
        ->check(CLI::IsMember(job::keysOf(job::csvSeparatorKeys)))
        ->capture_default_str();
    app.add_option("--divisions", typed.divisions,
           "divisions N of the round end: a multiple of 4 from " + std::to_string(calc::fewestDivisions)
               + " to " + std::to_string(calc::mostDivisions) + ", of 8 with the seam at a corner [16]")
        ->type_name("N");
    app.add_option("--offset-x", typed.offsetX, "offset of the round end's centre along L2, mm [0]")
        ->type_name("MM");
    app.add_option("--offset-y", typed.offsetY, "offset of the round end's centre along L1, mm [0]")
        ->type_name("MM");
    app.add_option("--seam", typed.seam,
           "where the pattern is cut: " + job::keyOf(calc::seamKeys, calc::Seam::L2Middle)
               + " (middle of an L2 side), " + job::keyOf(calc::seamKeys, calc::Seam::L1Middle) + " or "
               + job::keyOf(calc::seamKeys, calc::Seam::Corner))
        ->check(CLI::IsMember(job::keysOf(calc::seamKeys)))
        ->capture_default_str();
    app.add_option("--pieces", typed.pieces, "the pattern in 1 piece, 2 halves or 4 quarters [1]")
        ->type_name("1|2|4");
    app.add_flag("--exact", typed.exact,
        "develop each corner's fan exactly as its cone: the round edge as long as the circle");
    app.add_option("--seam-allowance", typed.seamAllowance,
           "allowance on each edge of every joint, mm; W1:W2 for a lock seam's wide and narrow edge")
        ->type_name("W[:W2]");
    app.add_option("--round-allowance", typed.roundAllowance, "allowance along the round end, mm")
        ->type_name("W");
    app.add_option("--rect-allowance", typed.rectAllowance,
           "allowance along the rectangular end, mm, with a relief notch at each corner")
        ->type_name("W");
    app.add_option("--sheet", typed.sheet, "sheet size: tell for each piece whether and how turned it fits")
        ->type_name("WxH");
    app.add_option("--batch", typed.batch,
           "CSV rows S,Dv,H,L1,L2[,name] from a file or - for stdin; one result row each on stdout")
        ->type_name("FILE");
    app.add_option("--out-dir", typed.outDir,
           "with --batch: write the files asked for of each row into this folder, made if missing")
        ->type_name("DIR");
    // FYR_VERSION has to be a string literal, as it is joined to the one before it. The flag ends
    // the parse with an exception, which parseOptions turns into the exit status.
    app.set_version_flag("--version", "fyr-razv " FYR_VERSION);
    app.footer(
        "The general construction (--divisions, --offset-x, --offset-y, --seam, --pieces, --exact, the\n"
        "allowances, --sheet) is followed by the text and JSON output and by --dxf, --svg, --pdf and\n"
        "--csv; the AutoCAD script keeps the window's 57-line form and is written for the window's\n"
        "construction only.\n"
        "With --batch and --out-dir, --script, --dxf, --svg, --pdf and --csv (with any value, e.g.\n"
        "--dxf=each) ask for that file of every row that calculates, named by the row's name or as\n"
        "the window names the script.\n"
        "A PDF template of more pages than --max-sheets is not written: fyr-razv names its pages\n"
        "and the smallest paper that keeps to the limit.\n"
        "Exit status: 0 calculated, 1 a dimension or the construction's input rejected (in a batch:\n"
        "any row failed), 2 a number unreadable or an arithmetic error, 3 a file not written,\n"
        "64 a usage error.");
}

// The usage message of a value that is no number or no whole number where one is asked; a value
// outside its range is the rules' (validate), as it is told after the files.
std::optional<std::string> readingProblem(const job::Fault &fault, const Typed &typed)
{
    using Field = job::Field;
    // Splits W1:W2 so that the message speaks of the part at fault: for "1:x" the first part is
    // "1" and the second "x". Without a colon the first part is the whole text, because substr
    // stops at its end.
    const std::size_t colon = typed.seamAllowance.find(':');
    switch (fault.field) {
    case Field::Divisions:
        return "--divisions takes a whole number: " + visibleText(typed.divisions);
    case Field::Pieces:
        return "--pieces takes a whole number: " + visibleText(typed.pieces);
    case Field::MaxSheets:
        return "--max-sheets takes a whole number of pages from 1: " + visibleText(typed.maxSheets);
    case Field::OffsetX:
        return "an offset: " + numberError(typed.offsetX);
    case Field::OffsetY:
        return "an offset: " + numberError(typed.offsetY);
    case Field::SeamAllowance:
        return "an allowance: " + numberError(typed.seamAllowance.substr(0, colon));
    case Field::SeamSecondAllowance:
        return "an allowance: " + numberError(typed.seamAllowance.substr(colon + 1));
    case Field::RoundAllowance:
        return "an allowance: " + numberError(typed.roundAllowance);
    case Field::RectAllowance:
        return "an allowance: " + numberError(typed.rectAllowance);
    case Field::Sheet:
        // Leaves the switch for the message after it, so that the function returns a text on each
        // path.
        break;
    }
    return "--sheet takes the sheet's width and height in mm as WxH: " + visibleText(typed.sheet);
}

// Converts the options given from their texts into `options`; a text that cannot be converted gives
// the usage message, a value outside its range goes to `rangeFaults`. The choices CLI11 has checked
// against their keys.
std::optional<std::string> convert(
    const CLI::App &app, const Typed &typed, Options &options, std::vector<job::Fault> &rangeFaults)
{
    // Counts what was typed and not what the text holds, so a dimension typed with the same text
    // as its default is still given and is not noted as left out.
    const auto given = [&app](const char *name) { return app.count(name) > 0; };
    for (const DimensionOption &option : dimensionOptions) {
        if (!given(option.name))
            options.leftOut.emplace_back(option.name, options.texts.*option.text);
    }
    if (given("--osmode")) {
        options.osmode = export_::osmodeOf(typed.osmode);
        // Tells a typed text that yielded nothing from one typed empty: "--osmode=" leaves this
        // false.
        options.osmodeUnreadable = options.osmode->empty() && !typed.osmode.empty();
    }
    for (const FileOption &option : fileOptions) {
        if (given(option.name))
            options.files[option.kind] = typed.files.at(option.kind);
    }
    // value() throws on an empty optional. The key here is either the default's own or one that
    // IsMember let through.
    options.fileOptions.paper = job::valueOf(pattern::paperKeys, typed.paper).value();
    options.fileOptions.dxfVersion = job::valueOf(job::dxfVersionKeys, typed.dxfVersion).value();
    options.fileOptions.dxfCurve = job::valueOf(job::dxfCurveKeys, typed.dxfCurve).value();
    options.fileOptions.dxfCutOnly = typed.dxfCutOnly;
    options.fileOptions.csvSeparator = job::valueOf(job::csvSeparatorKeys, typed.csvSeparator).value();
    options.general.seam = job::valueOf(calc::seamKeys, typed.seam).value();
    options.general.exact = typed.exact;

    // Keeps an option left out (no value) apart from one typed with an empty text (an empty
    // string), which the text alone could not show.
    const auto ifGiven = [&given](const char *name, const std::string &text) {
        return given(name) ? std::optional<std::string>(text) : std::nullopt;
    };
    // The initializers are matched to the members by position and share one type, so two of them
    // swapped would still compile and put a text into the wrong field.
    const job::FieldTexts texts { ifGiven("--divisions", typed.divisions), ifGiven("--pieces", typed.pieces),
        ifGiven("--max-sheets", typed.maxSheets), ifGiven("--offset-x", typed.offsetX),
        ifGiven("--offset-y", typed.offsetY), ifGiven("--seam-allowance", typed.seamAllowance),
        ifGiven("--round-allowance", typed.roundAllowance), ifGiven("--rect-allowance", typed.rectAllowance),
        ifGiven("--sheet", typed.sheet) };
    // readFields is handed the options as well as the texts. The first fault that is not one of
    // range ends the conversion, and any range faults gathered before it then go untold, since
    // validate is not run.
    for (const job::Fault &fault : job::readFields(texts, options)) {
        if (fault.kind != job::Fault::Kind::OutOfRange)
            return readingProblem(fault, typed);
        rangeFaults.push_back(fault);
    }
    if (given("--batch"))
        options.batch = typed.batch;
    // An empty folder name is stored too, so that validate can answer "--out-dir=" with a message
    // of its own.
    if (given("--out-dir"))
        options.outDir = typed.outDir;
    return std::nullopt;
}

// The files of a single run: the script, under the name the window gives it, and each pattern file,
// each with the option that names it. Two options that name one file would keep only the last.
std::optional<std::string> sameFileProblem(const Options &options)
{
    // Kept in the order of the options, the script first, so that the message names the two in
    // that order. The script's name is made from the dimension texts, which therefore have to be
    // parsed by now.
    std::vector<std::pair<std::string, std::filesystem::path>> files;
    if (options.script)
        files.emplace_back("--script", export_::pathOf(export_::scriptFileName(options.texts)));
    for (const FileOption &option : fileOptions) {
        if (const auto file = options.files.find(option.kind); file != options.files.end())
            files.emplace_back(option.name, export_::pathOf(file->second));
    }
    std::map<std::string, std::string> seen; // the option of each file so far
    for (const auto &[option, file] : files) {
        // try_emplace leaves an existing entry alone and returns it. With "--dxf=a.out
        // --svg=a.out" the DXF is entered first, the SVG finds its key taken, and the message
        // names "--dxf and --svg".
        const auto [earlier, first] = seen.try_emplace(fileKey(file), option);
        if (!first)
            return earlier->second + " and " + option + " would write the same file, "
                + visibleText(export_::nameOf(file)) + ": give each file a name of its own";
    }
    return std::nullopt;
}

// The rules between options: the usage message of the first one broken.
std::optional<std::string> validate(const Options &options, const std::vector<job::Fault> &rangeFaults)
{
    if (!options.batch) {
        // With --batch and --out-dir the value only asks for the kind of file; else it is the file.
        for (const FileOption &option : fileOptions) {
            // Runs before the comparison of names, so two options both typed empty are told that a
            // name is needed and not that they share a file.
            if (const auto file = options.files.find(option.kind);
                file != options.files.end() && file->second.empty())
                return std::string(option.name) + " needs a file name: " + option.name + "=FILE";
        }
        if (std::optional<std::string> problem = sameFileProblem(options))
            return problem;
    }
    // Relies on isGeneral, which parseOptions sets just before it calls this function.
    if (options.isGeneral && options.script)
        return "the AutoCAD script holds the window's construction only: leave out --script or the options "
               "of the general construction";
    // Only the first range fault is told, even when several were gathered.
    if (!rangeFaults.empty())
        return rangeFaults.front().field == job::Field::Sheet
            ? "--sheet takes a width and a height above 0 mm"
            : "an allowance is a width in mm from 0 up";
    if (options.outDir && !options.batch)
        return "--out-dir goes with --batch";
    // Comes before the folder is looked up on the disk, so that an empty name gets its own message
    // and not one about a path.
    if (options.outDir && options.outDir->empty())
        return "--out-dir needs a folder: --out-dir=. for the current one";
    if (options.outDir) {
        if (std::optional<std::string> problem = outDirProblem(*options.outDir))
            return problem;
    }
    // Each dimension typed makes leftOut one shorter: "--batch r.csv --S 0.5" leaves four of the
    // five, and the run is refused.
    if (options.batch && options.leftOut.size() < std::size(dimensionOptions))
        return "with --batch the dimensions come from its rows";
    if (options.batch && !options.files.empty() && !options.outDir)
        return "with --batch the pattern files go into the folder of --out-dir, named by each row";
    return std::nullopt;
}

} // namespace

std::variant<Options, int> parseOptions(
    int argc, const char *const argv[], std::ostream &out, std::ostream &err)
{
    // options and typed are declared before app, which holds references into both, so they outlive
    // it.
    Options options;
    Typed typed;
    CLI::App app("The development of a straight transition from a rectangular to a round section.\n"
                 "Dimensions in millimetres, typed with a point as decimal separator; a dimension left out\n"
                 "takes the window's initial text (and fyr-razv says so on stderr, except with --json).",
        "fyr-razv");
    declare(app, options.texts, options.json, options.script, typed);

    std::vector<std::string> args;
    // Runs before CLI11 sees anything, so an option that lacks its value is refused even beside a
    // request for help: "--help --S" is a usage error.
    if (const std::optional<std::string> lacking = normalize(argc, argv, valueOptionsOf(app), args)) {
        err << "fyr-razv: " << *lacking << " needs a value\n";
        return int(UsageError);
    }
    std::reverse(args.begin(), args.end()); // CLI11 takes the arguments from the back
    try {
        app.parse(args);
    } catch (const CLI::Success &helpOrVersion) {
        return app.exit(helpOrVersion, out, err);
    } catch (const CLI::ParseError &error) {
        // Called for the message it prints; CLI11's own exit code is dropped, so that usage errors
        // share one status.
        app.exit(error, out, err);
        return int(UsageError);
    }

    std::vector<job::Fault> rangeFaults;
    std::optional<std::string> usage = convert(app, typed, options, rangeFaults);
    if (!usage) {
        // The order matters: asksGeneral reads the converted options, and validate reads its
        // answer. After a failed conversion the options may be half filled, so neither is run.
        options.isGeneral = job::asksGeneral(options);
        usage = validate(options, rangeFaults);
    }
    if (usage) {
        err << "fyr-razv: " << *usage << '\n';
        return int(UsageError);
    }
    return options;
}

} // namespace cli
