#pragma once

#include "calc/extended.h"

#include <string>

namespace report {

// Fixed-point writing of a number with at most `precision` significant digits and exactly `decimals`
// decimals, "." as separator: the 18-digit decimal expansion of the extended value (its exact
// value rounded to 18 digits, ties to even) is cut to
// E + decimals digits (at most `precision`) and rounded half away from zero; zero is written without
// sign; a kept value reaching 10^precision is written in scientific form ("1.5E09"). `precision` is
// 1 to 18, `decimals` at least 0. A value that is not finite, which no stored double can be, is
// written as "NAN", "INF" or "-INF".
std::string numberText(calc::Extended value, int precision, int decimals);

// The same text appended to `text`, for texts made of many numbers.
void appendNumberText(std::string &text, calc::Extended value, int precision, int decimals);

} // namespace report
