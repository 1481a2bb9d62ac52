#pragma once

#include <string>

namespace report {

// Fixed-point writing of a number with at most `precision` significant digits and exactly `decimals`
// decimals, "." as separator: the 18-digit decimal expansion of the extended value is cut to
// E + decimals digits (at most `precision`) and rounded half away from zero; zero is written without
// sign; a kept value reaching 10^precision is written in scientific form ("1.5E09").
std::string numberText(long double value, int precision, int decimals);

} // namespace report
