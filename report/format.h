#pragma once

// How the texts are put together: lines joined into one message, whole numbers, and cells padded into
// columns. The texts themselves are in the tables of windowtexts, commandtexts, filetexts and
// resulttexts.

#include "calc/extended.h"

#include <cstddef>
#include <initializer_list>
#include <string>

namespace report {

// Lines joined by a single carriage return, none after the last.
std::string joinLines(std::initializer_list<const char *> lines);

// A whole number as numberText writes it to no decimals, without the point that rule leaves after the
// units: "10", not "10.".
std::string wholeNumberText(calc::Extended value);

// A cell of a text table `width` characters wide, the text on its left or right; a longer text keeps
// a space after it or before it. Characters, not bytes, are counted: "рез" is three wide.
enum class Align { Left, Right };
std::string padded(const std::string &text, std::size_t width, Align align);

} // namespace report
