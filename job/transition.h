#pragma once

// One transition as a request asks for it: the five texts checked and converted as the window does,
// the window's construction or the general one, the pattern its files draw, the refusals of a pattern
// no file can carry or of a template beyond its pages, and the files written. fyr-razv and the window's
// parameters dialog both call these.

#include "calc/calculation.h"
#include "calc/general.h"
#include "calc/sheetfit.h"
#include "job/request.h"
#include "pattern/pattern.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace job {

// A calculated transition: the window's calculation, and the general construction where asked for.
struct Transition
{
    calc::DimensionTexts texts;
    calc::Calculation window; // checked dimensions; constructed unless the general one is asked for
    std::optional<calc::Development> general;
    std::vector<pattern::Blank> blanks; // each piece's blank with its allowances, where any is asked for
    std::vector<calc::SheetFit> sheetFits; // each piece's, where a sheet is given
};

// A transition that could not be calculated: its status and the message for the user, whose lines are
// separated by "\n" and which ends without one.
struct Failure
{
    int status = Success;
    std::string message;
};

// Checks, converts and constructs. The core's arithmetic errors come back as a Failure; any other
// exception (memory run out, an input the construction was never meant for) is the caller's.
std::variant<Transition, Failure> calculate(const calc::DimensionTexts &texts, const Request &request);

// The pattern every pattern file draws.
pattern::Pattern patternOf(const Transition &transition, const Request &request);

// A PDF template of more pages than its limit: its pages on the paper asked for, and the smallest
// paper that keeps to the limit with its pages, where one does.
struct SheetLimit
{
    std::int64_t pages = 0;
    pattern::Paper paper = pattern::Paper::A4;
    int limit = 0;
    std::optional<pattern::Paper> smaller;
    std::int64_t smallerPages = 0;
};
// None for a template within `limit` pages.
std::optional<SheetLimit> sheetLimitOf(const pattern::Pattern &pattern, pattern::Paper paper, int limit);

// Writes the script (the restore value from Fyr_ini.txt in the current folder, else from the
// request's osmode) and each pattern file asked for, the script under `scriptName` and each pattern file
// under the name `names` gives it; the messages of the files that could not be written go to
// `failures`, one a line. Returns Success or FileNotWritten. An exception of a writer (memory run out,
// the PDF library's failure) is the caller's, as calculate()'s is.
struct FileNames
{
    std::filesystem::path script;
    std::map<export_::PatternFile, std::filesystem::path> patternFiles;
};
int writeFiles(
    const Transition &transition, const Request &request, const FileNames &names, std::string &failures);

// Whether a script is asked for that gets no restore value: no snap-mode number in Fyr_ini.txt in the
// current folder or, without that file, no osmode or one that holds no number (an empty osmode is the
// user's choice). The script is written all the same, and leaves AutoCAD's object snaps off.
bool scriptLacksOsmode(const Request &request);

} // namespace job
