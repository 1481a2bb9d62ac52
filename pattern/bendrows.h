#pragma once

// The rows of the bend table the printed template carries: each generator line's name, true length and
// bend angle, piece by piece.

#include "pattern/pattern.h"
#include "report/general.h"

#include <vector>

namespace pattern {

// The rows of the pattern's generator lines in the order of each piece's edges, the pieces headed
// where there are several. None where no fan carries bend angles: the window's construction gives
// none, and a table of lengths alone tells the press operator nothing its report does not.
std::vector<report::BendRow> bendRows(const Pattern &pattern);

} // namespace pattern
