// fyr-razv: the development of a transition from the command line, for the shop and for checking the
// core from outside. It reads the five dimensions as a user types them, runs the same checks and the
// same construction as the window, and prints the result, as text or as one JSON object.

#include "calc/calculation.h"
#include "calc/floating.h"
#include "cli/json.h"
#include "export/filereplace.h"
#include "export/script.h"
#include "export/settings.h"
#include "report/report.h"
#include "report/texts.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <iostream>

namespace {

enum ExitStatus { Success = 0, Rejected = 1, ArithmeticError = 2, ScriptNotWritten = 3, UsageError = 64 };

struct Options
{
    calc::DimensionTexts texts;
    bool json = false;
    bool script = false;
    std::string osmode;
};

struct Result
{
    calc::Calculation calculation;
    report::Report report;
};

void printText(const Result &r)
{
    std::cout << "Развертка типа " << static_cast<int>(r.calculation.type)
              << ", габариты B1 x B2 = " << r.report.captionB1 << " x " << r.report.captionB2 << " мм\n";
    std::string lines = r.report.reference;
    std::replace(lines.begin(), lines.end(), '\r', '\n');
    std::cout << lines << '\n';
}

void printJson(const Result &r)
{
    const calc::Calculation &c = r.calculation;
    const calc::PointSet &p = c.points;
    const auto arcPoints = [](const std::array<double, 10> &coordinates) {
        return std::vector<double>(coordinates.begin() + 1, coordinates.end());
    };
    json::Object object;
    object.number("S", c.dimensions.S).number("Dv", c.dimensions.Dv).number("H", c.dimensions.H);
    object.number("L1", c.dimensions.L1).number("L2", c.dimensions.L2).number("Dn", c.neutralDiameter);
    object.numbers("Lg", std::vector<double>(p.Lg.begin() + 1, p.Lg.end())).number("Hord", p.Hord);
    object.number("XA", p.XA).number("YA", p.YA).number("XB", p.XB).number("YB", p.YB);
    object.number("XC", p.XC).number("YC", p.YC).numbers("X", arcPoints(p.X)).numbers("Y", arcPoints(p.Y));
    object.number("B1", c.size.B1).number("B2", c.size.B2).integer("type", static_cast<int>(c.type));
    object.string("captionB1", r.report.captionB1).string("captionB2", r.report.captionB2);
    object.string("report", r.report.reference);
    object.number("blankArea", c.areas.blankArea).number("developmentArea", c.areas.developmentArea);
    object.numbers("blankMass", { c.areas.blankMass.begin(), c.areas.blankMass.end() });
    object.numbers("developmentMass", { c.areas.developmentMass.begin(), c.areas.developmentMass.end() });
    std::cout << object.text() << '\n';
}

// The script goes into the current folder under the name the window gives it; the restore value
// comes from the settings file there, or from --osmode where there is none.
int writeScript(const Options &options, const Result &r)
{
    const std::optional<std::string> fromFile = export_::readOsmode(export_::settingsFileName);
    const std::string name = export_::scriptFileName(options.texts);
    const std::string osmode = fromFile ? *fromFile : options.osmode;
    const int error = export_::replaceFile(name, export_::scriptText(r.calculation.outline(), osmode));
    if (error != 0) {
        std::cerr << report::writeFailure(name, error) << '\n';
        return ScriptNotWritten;
    }
    if (!options.json)
        std::cout << report::writtenFileCaption(name) << "\n";
    return Success;
}

int run(const Options &options)
{
    Result r;
    try {
        if (const auto rejected = r.calculation.processAll(options.texts)) {
            const report::Rejection message = report::rejectionOf(*rejected);
            std::cerr << message.firstLine << '\n' << message.secondLine << '\n';
            return Rejected;
        }
        r.calculation.construct();
        r.calculation.measure();
        r.report = report::RazvObshee(r.calculation);
    } catch (const calc::Error &error) {
        std::cerr << error.what() << ".\n";
        return ArithmeticError;
    }
    if (options.json)
        printJson(r);
    else
        printText(r);
    return options.script ? writeScript(options, r) : Success;
}

} // namespace

int main(int argc, char **argv)
{
    Options options;
    CLI::App app("The development of a straight transition from a rectangular to a round section.\n"
                 "Dimensions in millimetres, typed with a point as decimal separator.",
        "fyr-razv");
    app.add_option("--S", options.texts.S, "thickness of the sheet")->capture_default_str();
    app.add_option("--Dv", options.texts.Dv, "diameter of the round section")->capture_default_str();
    app.add_option("--H", options.texts.H, "height of the transition")->capture_default_str();
    app.add_option("--L1", options.texts.L1, "smaller side of the rectangle")->capture_default_str();
    app.add_option("--L2", options.texts.L2, "larger side of the rectangle")->capture_default_str();
    app.add_flag("--json", options.json, "print one JSON object instead of the text");
    app.add_flag("--script", options.script, "write the AutoCAD script into the current folder");
    app.add_option("--osmode", options.osmode, "OSMODE to restore where the folder has no Fyr_ini.txt");
    app.set_version_flag("--version", "fyr-razv " FYR_VERSION);
    app.footer("Exit status: 0 calculated, 1 a dimension rejected, 2 a number unreadable or an arithmetic "
               "error,\n3 the script not written, 64 a usage error.");
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success &helpOrVersion) {
        return app.exit(helpOrVersion);
    } catch (const CLI::ParseError &error) {
        app.exit(error);
        return UsageError;
    }
    return run(options);
}
