#pragma once

// The overall-dimension captions and the reference report of one development.

#include "calc/calculation.h"

#include <string>
#include <vector>

namespace report {

struct Report
{
    std::string captionB1; // B1 with two decimals
    std::string captionB2; // B2 with two decimals
    std::string reference; // the nine lines of LabelSpravka, UTF-8, separated by a carriage return
};

// The report of a constructed and measured calculation.
Report RazvObshee(const calc::Calculation &calculation);

// Lines 4 to 9 of the reference text, the areas and masses, separated by a carriage return.
std::string areasAndMasses(const calc::Areas &areas);

// The numbers of the reference text, each written as the text writes it, with a name for a table's
// column.
struct ReportValue
{
    const char *name;
    std::string text;
};
// L1 … L5, 1_2, 0_A, AB.
std::vector<ReportValue> lengthValues(const calc::Calculation &calculation);
// The blank's and the development's area (m²) and masses (kg).
std::vector<ReportValue> areaValues(const calc::Areas &areas);

} // namespace report
