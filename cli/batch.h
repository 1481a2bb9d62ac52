#pragma once

// A whole duct system at once: CSV rows S,Dv,H,L1,L2 with an optional sixth column, the name, and an
// optional header line; "." as decimal separator. One result row per input row, in order: CSV
// (name,status,type,B1,B2, the numbers of the report, message) or, with --json, one JSON object per
// line with the keys of a single run's JSON and name, status and message. A failing row never stops
// the batch. Empty lines are skipped.

#include "cli/options.h"

#include <functional>
#include <string>
#include <string_view>

namespace cli {

struct BatchOutcome
{
    std::string output; // the result rows, each ended by "\n"
    std::string notes; // for stderr: files that could not be written
    int rows = 0;
    int failed = 0;
};

// Runs every row of `input`. With an output folder each successful row also writes the files asked
// for into it, named as the window names the script or by the row's name. `progress` is told the rows
// done and the rows in all after each row.
BatchOutcome runBatch(std::string_view input, const Options &options,
    const std::function<void(int done, int all)> &progress = {});

// The fields of one CSV line: separated by commas, a field in double quotes may hold commas and
// doubled quotes.
std::vector<std::string> csvFields(std::string_view line);

} // namespace cli
