#pragma once

// fyr-razv's command line: what a run is asked to do.

#include "job/request.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace cli {

enum ExitStatus {
    Success = job::Success,
    Rejected
    = job::Rejected, // a dimension or the general construction's input rejected; in a batch: a row failed
    // A number unreadable or an arithmetic error; a calculation cut short by any other failure, a lack
    // of memory among them.
    ArithmeticError = job::ArithmeticError,
    FileNotWritten = job::FileNotWritten, // a file, or the results on standard output, not written
    // The command line, or a batch's input that cannot be read to its end: a missing file, the file
    // its results go to, a field or row beyond its bound, a quote left open.
    UsageError = 64,
};

// A run's request (its dimension texts: the window's initial texts for those left out) and what only
// the command line asks: the output's form, a batch and its folder.
struct Options : job::Request
{
    // The dimensions left out, in the order S, Dv, H, L1, L2: each option ("--S") with the window's
    // initial text it took ("0.5").
    std::vector<std::pair<std::string, std::string>> leftOut;
    bool json = false;
    std::optional<std::string> batch; // a file, or "-" for the standard input
    std::optional<std::string> outDir;
};

// The options of a command line, or the exit status when the run ends with the parsing: help and
// the version are printed to `out` (status 0), usage errors to `err` (status 64).
std::variant<Options, int> parseOptions(
    int argc, const char *const argv[], std::ostream &out, std::ostream &err);

} // namespace cli
