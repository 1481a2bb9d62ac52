#pragma once

// One transition as fyr-razv tells it: its text or JSON; the transition itself, its pattern and its
// files are the request layer's (job/transition.h).

#include "calc/calculation.h"
#include "calc/general.h"
#include "cli/options.h"
#include "job/text.h"
#include "job/transition.h"
#include "report/commandtexts.h"

#include <filesystem>
#include <optional>
#include <string>

namespace cli {

using job::calculate;
using job::echoedTextLength;
using job::Failure;
using job::FileNames;
using job::patternOf;
using job::scriptLacksOsmode;
using job::Transition;
using job::writeFiles;
using pattern::StretchOut;
using pattern::stretchOutOf;

// The message of the exception being handled, for the step it cut short; only within a catch block.
// Memory run out is told as such, any other exception by its own words, shown as a terminal may show
// them.
std::string interruption(report::Interrupted what);

// The text fyr-razv prints of a transition, lines ended by "\n".
std::string transitionText(const Transition &transition, const Options &options);

// The JSON object of a transition, without a line end.
std::string transitionJson(const Transition &transition, const Options &options);

} // namespace cli
