#pragma once

// One transition as fyr-razv runs it: the five texts checked and converted as the window does, the
// window's construction or the general one, its text or JSON, and the files asked for.

#include "calc/calculation.h"
#include "calc/general.h"
#include "calc/sheetfit.h"
#include "cli/options.h"
#include "pattern/pattern.h"
#include "report/texts.h"

#include <filesystem>
#include <optional>
#include <string>

namespace cli {

// A calculated transition: the window's calculation, and the general construction where asked for.
struct Transition
{
    calc::DimensionTexts texts;
    calc::Calculation window; // checked dimensions; constructed unless the general one is asked for
    std::optional<calc::Development> general;
    std::vector<pattern::Blank> blanks; // each piece's blank with its allowances, where any is asked for
    std::vector<calc::SheetFit> sheetFits; // each piece's, where a sheet is given
};

// A transition that could not be calculated: its exit status and the message for the user, whose
// lines are separated by "\n" and which ends without one.
struct Failure
{
    int status = Success;
    std::string message;
};

// The longest piece of an unreadable text that a message repeats; a longer one is cut with "…".
inline constexpr std::size_t echoedTextLength = 200;

// Checks, converts and constructs. The core's arithmetic errors come back as a Failure; any other
// exception (memory run out, an input the construction was never meant for) is the caller's, who
// tells it with interruption().
std::variant<Transition, Failure> calculate(const calc::DimensionTexts &texts, const Options &options);

// The message of the exception being handled, for the step it cut short; only within a catch block.
// Memory run out is told as such, any other exception by its own words, shown as a terminal may show
// them.
std::string interruption(report::Interrupted what);

// The text fyr-razv prints of a transition, lines ended by "\n".
std::string transitionText(const Transition &transition, const Options &options);

// The JSON object of a transition, without a line end.
std::string transitionJson(const Transition &transition, const Options &options);

// The pattern every pattern file draws.
pattern::Pattern patternOf(const Transition &transition, const Options &options);

// Writes the script (the restore value from Fyr_ini.txt in the current folder, else from --osmode)
// and each pattern file asked for, the script under `scriptName` and each pattern file under the
// name `names` gives it; the messages of the files that could not be written go to `failures`. Returns
// Success or FileNotWritten. An exception of a writer (memory run out, the PDF library's failure) is
// the caller's, as calculate()'s is.
struct FileNames
{
    std::filesystem::path script;
    std::map<export_::PatternFile, std::filesystem::path> patternFiles;
};
int writeFiles(
    const Transition &transition, const Options &options, const FileNames &names, std::string &failures);

// Whether a script is asked for that gets no restore value: no snap-mode number in Fyr_ini.txt in the
// current folder or, without that file, no --osmode or one that holds no number (an empty --osmode is
// the user's choice). The script is written all the same, and leaves AutoCAD's object snaps off.
bool scriptLacksOsmode(const Options &options);

} // namespace cli
