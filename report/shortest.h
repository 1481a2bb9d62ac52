#pragma once

// A double as the shortest decimal that reads back to it exactly, written as std::to_chars writes it:
// every target that has no floating-point to_chars of its own (WebAssembly's C++ library) gets the
// same text from double-conversion's shortest digits, so that the files are alike byte for byte.

#include <string>

namespace report {

// std::to_chars(value): fixed or scientific ("1e+20", "1.5e-07"), whichever is shorter, fixed on a tie.
std::string shortest(double value);

// std::to_chars(value, std::chars_format::fixed): never an exponent ("100000000000000000000").
std::string shortestFixed(double value);

// The same two from double-conversion's digits, whatever the target has: what the test compares with
// std::to_chars where both are at hand.
std::string shortestFromDigits(double value, bool fixedOnly);

} // namespace report
