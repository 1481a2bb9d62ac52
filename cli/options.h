#pragma once

// fyr-razv's command line: what a run is asked to do.

#include "calc/dimensions.h"
#include "calc/general.h"
#include "export/patternfiles.h"
#include "export/pdf.h"
#include "pattern/allowance.h"

#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace cli {

enum ExitStatus {
    Success = 0,
    Rejected = 1, // a dimension or the general construction's input rejected; in a batch: a row failed
    // A number unreadable or an arithmetic error; a calculation cut short by any other failure, a lack
    // of memory among them.
    ArithmeticError = 2,
    FileNotWritten = 3, // a file, or the results on standard output, not written
    // The command line, or a batch's input that cannot be read to its end: a missing file, the file
    // its results go to, a field or row beyond its bound, a quote left open.
    UsageError = 64,
};

struct Options
{
    calc::DimensionTexts texts; // the window's initial texts for those left out
    // The dimensions left out, in the order S, Dv, H, L1, L2: each option ("--S") with the window's
    // initial text it took ("0.5").
    std::vector<std::pair<std::string, std::string>> leftOut;
    bool json = false;
    bool script = false;
    std::optional<std::string> osmode; // held to the settings file's rule
    bool osmodeUnreadable = false; // --osmode given, but no snap-mode number
    std::map<export_::PatternFile, std::string> files; // the pattern files asked for, by name
    export_::PatternFileOptions fileOptions;
    int maxSheets = export_::templatePageLimit; // the most pages of a PDF template written
    calc::GeneralInput general; // divisions, offsets, seam and pieces; its dimensions unused
    pattern::AllowanceWidths allowances; // mm, 0 where none is asked for
    std::optional<std::pair<double, double>> sheet; // width and height of the sheet to fit, mm
    bool isGeneral = false; // the general construction was asked for by any of its options
    std::optional<std::string> batch; // a file, or "-" for the standard input
    std::optional<std::string> outDir;
};

// The options of a command line, or the exit status when the run ends with the parsing: help and
// the version are printed to `out` (status 0), usage errors to `err` (status 64).
std::variant<Options, int> parseOptions(
    int argc, const char *const argv[], std::ostream &out, std::ostream &err);

} // namespace cli
