#pragma once

// The overall-dimension captions and the reference report of one development.

#include "calc/calculation.h"

#include <string>

namespace report {

struct Report
{
    std::string captionB1; // B1 with two decimals
    std::string captionB2; // B2 with two decimals
    std::string reference; // the nine lines of LabelSpravka, UTF-8, separated by a carriage return
};

// The report of a constructed and measured calculation.
Report RazvObshee(const calc::Calculation &calculation);

} // namespace report
