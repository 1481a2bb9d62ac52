#pragma once

// A second, independent formulation of the number-text rule for the tests: the 18 significant digits
// come from the exact decimal expansion of the extended value (worked out digit by digit, no printf),
// and the cut, rounding and writing use integer scaling instead of digit carries.

#include <cstdint>
#include <string>

namespace reference {

// The magnitude rounded to 18 significant digits: significand · 10^(exponent − 18), where the
// significand has exactly 18 digits (or is 0).
struct Expansion
{
    std::uint64_t significand = 0;
    int exponent = 0;
};

// Exact expansion of a finite long double, rounded to 18 digits to nearest (ties to even).
Expansion expand(long double magnitude);

std::string numberText(long double value, int precision, int decimals);

} // namespace reference
