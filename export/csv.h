#pragma once

// The marking coordinates of a pattern as CSV, for marking out by hand or for a spreadsheet: every
// point of the pattern with its coordinates, then every generator line with its true length.

#include "pattern/pattern.h"

#include <string>

namespace export_ {

// UTF-8, each line ended by "\n", numbers to four decimals with "." as separator:
//   point,x,y             then each point of each piece in drawing order, "A,123.4567,-8.0000"
//   line,length           then each generator line of each fan, corner first, "A-1,345.6789"
// With more than one piece each name is prefixed by the number of its piece and a colon ("2:A-1"),
// so the names stay unique; a single piece keeps the plain names of its outline.
// With ';' between the fields, as spreadsheets in locales with a decimal comma read them, the numbers
// take a decimal comma: "A;123,4567;-8,0000".
// A name that holds the separator in use, a double quote or a line break is written in double quotes,
// its quotes doubled, as RFC 4180 has it; no field is a text the user typed.
std::string csvText(const pattern::Pattern &pattern, char separator = ',');

} // namespace export_
