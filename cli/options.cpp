#include "cli/options.h"

#include "calc/conversion.h"
#include "export/settings.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <charconv>
#include <ostream>
#include <set>

namespace cli {

namespace {

const std::set<std::string, std::less<>> valueOptions { "--S", "--Dv", "--H", "--L1", "--L2", "--osmode",
    "--dxf", "--svg", "--pdf", "--csv", "--paper", "--dxf-version", "--divisions", "--offset-x",
    "--offset-y", "--seam", "--pieces", "--batch", "--out-dir", "--max-sheets" };

bool isLongOption(std::string_view argument)
{
    return argument.starts_with("--");
}

// The arguments as CLI11 is to read them. Every value goes with its option: "--S=" is the empty text,
// "--S 0.5" and "--S=0.5" are the same, and an option never takes the next option as its value, so
// "--S --json" lacks the value of S. A negative offset, "--offset-x -40", stays a value. Returns the
// option that lacks its value, if any.
std::optional<std::string> normalize(int argc, const char *const argv[], std::vector<std::string> &args)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (!isLongOption(argument)) {
            args.emplace_back(argument);
            continue;
        }
        const std::size_t equals = argument.find('=');
        const std::string_view name = argument.substr(0, equals);
        if (!valueOptions.contains(name)) {
            args.emplace_back(argument);
            continue;
        }
        std::string_view value;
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

bool readInteger(const std::string &text, int &value)
{
    const char *const end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end && !text.empty();
}

} // namespace

std::variant<Options, int> parseOptions(
    int argc, const char *const argv[], std::ostream &out, std::ostream &err)
{
    Options options;
    std::string osmode, paper = "A4", dxfVersion = "2000", seam = "L2", offsetX, offsetY;
    std::string dxf, svg, pdf, csv, divisions, pieces, batch, outDir, maxSheets;

    CLI::App app("The development of a straight transition from a rectangular to a round section.\n"
                 "Dimensions in millimetres, typed with a point as decimal separator; a dimension left out\n"
                 "takes the window's initial text (and fyr-razv says so on stderr, except with --json).",
        "fyr-razv");
    app.add_option("--S", options.texts.S, "thickness of the sheet")->capture_default_str();
    app.add_option("--Dv", options.texts.Dv, "diameter of the round section")->capture_default_str();
    app.add_option("--H", options.texts.H, "height of the transition")->capture_default_str();
    app.add_option("--L1", options.texts.L1, "smaller side of the rectangle")->capture_default_str();
    app.add_option("--L2", options.texts.L2, "larger side of the rectangle")->capture_default_str();
    app.add_flag("--json", options.json, "print one JSON object instead of the text");
    app.add_flag("--script", options.script,
        "write the AutoCAD script into the current folder (the window's construction only)");
    app.add_option("--osmode", osmode,
        "OSMODE to restore where the folder has no Fyr_ini.txt: at most 6 characters, up to a line end");
    app.add_option("--dxf", dxf, "write the pattern as a DXF file for CAD and CAM")->type_name("FILE");
    app.add_option("--svg", svg, "write the pattern as an SVG file at 1:1")->type_name("FILE");
    app.add_option("--pdf", pdf, "write the 1:1 template for printing on office paper as a PDF file")
        ->type_name("FILE");
    app.add_option("--csv", csv, "write the marking coordinates and true lengths as a CSV file")
        ->type_name("FILE");
    app.add_option("--paper", paper, "paper of the PDF template: A4, A3, A2, A1, A0 or Letter")
        ->check(CLI::IsMember({ "A4", "A3", "A2", "A1", "A0", "Letter" }))
        ->capture_default_str();
    app.add_option("--max-sheets", maxSheets,
           "write a PDF template of up to N pages; one of more is refused ["
               + std::to_string(options.maxSheets) + "]")
        ->type_name("N");
    app.add_option("--dxf-version", dxfVersion, "DXF version: 2000, or R12 for old CAM")
        ->check(CLI::IsMember({ "2000", "R12" }))
        ->capture_default_str();
    app.add_option("--divisions", divisions,
           "divisions N of the round end: a multiple of 4 from 8 to 96, of 8 with the seam at a corner [16]")
        ->type_name("N");
    app.add_option("--offset-x", offsetX, "offset of the round end's centre along L2, mm [0]")
        ->type_name("MM");
    app.add_option("--offset-y", offsetY, "offset of the round end's centre along L1, mm [0]")
        ->type_name("MM");
    app.add_option("--seam", seam, "where the pattern is cut: L2 (middle of an L2 side), L1 or corner")
        ->check(CLI::IsMember({ "L2", "L1", "corner" }))
        ->capture_default_str();
    app.add_option("--pieces", pieces, "the pattern in 1 piece or in 2 halves [1]")->type_name("1|2");
    app.add_option("--batch", batch,
           "CSV rows S,Dv,H,L1,L2[,name] from a file or - for stdin; one result row each on stdout")
        ->type_name("FILE");
    app.add_option(
           "--out-dir", outDir, "with --batch: write the files asked for of each row into this folder")
        ->type_name("DIR");
    app.set_version_flag("--version", "fyr-razv " FYR_VERSION);
    app.footer("The general construction (--divisions, --offset-x, --offset-y, --seam, --pieces) is\n"
               "followed by the text and JSON output and by --dxf, --svg, --pdf and --csv; the AutoCAD\n"
               "script keeps the window's 57-line form and is written for the window's construction only.\n"
               "With --batch and --out-dir, --script, --dxf, --svg, --pdf and --csv (with any value, e.g.\n"
               "--dxf=each) ask for that file of every row that calculates, named by the row's name or as\n"
               "the window names the script.\n"
               "A PDF template of more pages than --max-sheets is not written: fyr-razv names its pages\n"
               "and the smallest paper that keeps to the limit.\n"
               "Exit status: 0 calculated, 1 a dimension or the construction's input rejected (in a batch:\n"
               "any row failed), 2 a number unreadable or an arithmetic error, 3 a file not written,\n"
               "64 a usage error.");

    std::vector<std::string> args;
    if (const std::optional<std::string> lacking = normalize(argc, argv, args)) {
        err << "fyr-razv: " << *lacking << " needs a value\n";
        return int(UsageError);
    }
    std::reverse(args.begin(), args.end()); // CLI11 takes the arguments from the back
    try {
        app.parse(args);
    } catch (const CLI::Success &helpOrVersion) {
        return app.exit(helpOrVersion, out, err);
    } catch (const CLI::ParseError &error) {
        app.exit(error, out, err);
        return int(UsageError);
    }

    for (const char *name : { "--S", "--Dv", "--H", "--L1", "--L2" }) {
        if (app.count(name) == 0)
            options.leftOut.emplace_back(name);
    }
    if (app.count("--osmode") > 0)
        options.osmode = export_::osmodeOf(osmode);
    const std::pair<const char *, export_::PatternFile> fileOptions[]
        = { { "--dxf", export_::PatternFile::Dxf }, { "--svg", export_::PatternFile::Svg },
              { "--pdf", export_::PatternFile::Pdf }, { "--csv", export_::PatternFile::Csv } };
    const std::string *const fileNames[] = { &dxf, &svg, &pdf, &csv };
    for (std::size_t i = 0; i < std::size(fileOptions); ++i) {
        if (app.count(fileOptions[i].first) > 0)
            options.files[fileOptions[i].second] = *fileNames[i];
    }
    const std::pair<const char *, export_::Paper> papers[] = { { "A4", export_::Paper::A4 },
        { "A3", export_::Paper::A3 }, { "A2", export_::Paper::A2 }, { "A1", export_::Paper::A1 },
        { "A0", export_::Paper::A0 }, { "Letter", export_::Paper::Letter } };
    for (const auto &[name, value] : papers) {
        if (paper == name)
            options.fileOptions.paper = value;
    }
    options.fileOptions.dxfVersion
        = dxfVersion == "R12" ? export_::DxfVersion::R12 : export_::DxfVersion::R2000;

    calc::GeneralInput &general = options.general;
    general.seam = seam == "L1" ? calc::Seam::L1Middle
        : seam == "corner"      ? calc::Seam::Corner
                                : calc::Seam::L2Middle;
    const auto usage = [&err](const std::string &message) {
        err << "fyr-razv: " << message << '\n';
        return int(UsageError);
    };
    if (app.count("--divisions") > 0 && !readInteger(divisions, general.divisions))
        return usage("--divisions takes a whole number: " + divisions);
    if (app.count("--pieces") > 0 && !readInteger(pieces, general.pieces))
        return usage("--pieces takes a whole number: " + pieces);
    if (app.count("--max-sheets") > 0
        && (!readInteger(maxSheets, options.maxSheets) || options.maxSheets < 1))
        return usage("--max-sheets takes a whole number of pages from 1: " + maxSheets);
    try {
        if (app.count("--offset-x") > 0)
            general.offsetX = calc::textToNumber(offsetX);
        if (app.count("--offset-y") > 0)
            general.offsetY = calc::textToNumber(offsetY);
    } catch (const calc::Error &error) {
        return usage(std::string("an offset: ") + error.what());
    }
    options.isGeneral = general.divisions != 16 || general.offsetX != 0 || general.offsetY != 0
        || general.seam != calc::Seam::L2Middle || general.pieces != 1;
    if (options.isGeneral && options.script)
        return usage("the AutoCAD script holds the window's construction only: leave out --script or the "
                     "options of the general construction");

    if (app.count("--batch") > 0)
        options.batch = batch;
    if (app.count("--out-dir") > 0) {
        if (!options.batch)
            return usage("--out-dir goes with --batch");
        options.outDir = outDir;
    }
    if (options.batch
        && app.count("--S") + app.count("--Dv") + app.count("--H") + app.count("--L1") + app.count("--L2")
            > 0)
        return usage("with --batch the dimensions come from its rows");
    if (options.batch && !options.files.empty() && !options.outDir)
        return usage("with --batch the pattern files go into the folder of --out-dir, named by each row");
    return options;
}

} // namespace cli
