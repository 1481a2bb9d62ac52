#pragma once

// What a row's name may be where it goes out: into a spreadsheet, a JSON line, a terminal, a file name
// that the shop's other machines must open.

#include "job/text.h"
#include "report/commandtexts.h"

#include <optional>
#include <string>
#include <string_view>

namespace cli {

using job::isInvisibleControl;
using job::nextCodePoint;
using job::visibleText;

// Whether a spreadsheet would take the text as the start of a formula (=, +, -, @, tab, CR): such a
// text goes into a results CSV after an apostrophe.
bool startsLikeFormula(std::string_view text);

// Why a name that makes a file name here makes none that every system of the shop takes, if it does
// not: bytes that are not UTF-8, a device name of Windows (CON, PRN, AUX, NUL, CONIN$, CONOUT$, COM1 to
// COM9, COM¹ to COM³, LPT1 to LPT9, LPT¹ to LPT³, in any case, with any extension), one of
// < > : " \ | ? *, a control character or a mark that turns the direction of text, a trailing blank or
// dot (which Windows drops, so two names would make one file).
std::optional<report::FileNameFault> portableNameFault(std::string_view name);

// The name as Windows and macOS compare file names: its letters in one case (Unicode case folding) and
// its accented letters in one form (NFC), so that two names that make one file there fold alike. A
// text that is not UTF-8 is returned as it stands.
std::string foldedName(std::string_view name);

} // namespace cli
