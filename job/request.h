#pragma once

// What one calculation and its files are asked for, whichever front end asked: the window's parameters
// dialog fills it from its controls, fyr-razv from its command line and from each row of a batch.

#include "calc/dimensions.h"
#include "calc/generalinput.h"
#include "export/patternfiles.h"
#include "export/pdf.h"
#include "pattern/allowance.h"

#include <map>
#include <optional>
#include <string>
#include <utility>

namespace job {

// How a request ends, the same numbers as fyr-razv's exit statuses.
enum Status {
    Success = 0,
    Rejected = 1, // a dimension or the general construction's input rejected
    ArithmeticError = 2, // a number unreadable or an arithmetic error
    FileNotWritten = 3, // a file not written
};

struct Request
{
    calc::DimensionTexts texts; // the five dimensions as typed
    calc::GeneralInput general; // divisions, offsets, seam, pieces, exact; its dimensions unused
    bool isGeneral = false; // the general construction asked for, else the window's
    pattern::AllowanceWidths allowances; // mm, 0 where none is asked for
    std::optional<std::pair<double, double>> sheet; // width and height of the sheet to fit, mm
    export_::PatternFileOptions fileOptions; // paper, DXF version and curve, cut only, CSV separator
    int maxSheets = export_::templatePageLimit; // the most pages of a PDF template written
    std::map<export_::PatternFile, std::string> files; // the pattern files asked for, by name
    bool script = false;
    std::optional<std::string> osmode; // held to the settings file's rule
    bool osmodeUnreadable = false; // an osmode given, but no snap-mode number
};

// Whether the request asks for more than the window's construction makes: other divisions, an offset,
// another seam, pieces, the exact development, an allowance or a sheet.
bool asksGeneral(const Request &request);

} // namespace job
