#pragma once

#include "calc/floating.h"

#include <string>
#include <string_view>

namespace calc {

// The text of a number that cannot be read.
class ConvertError : public Error
{
public:
    explicit ConvertError(std::string_view text);
    // The text as it stood.
    const std::string &text() const { return m_text; }
    // The message quoting `shown` for the text: what() quotes the text itself, a front end may quote
    // it in a form it can show whole (what() ends at a NUL in the text).
    static std::string message(std::string_view shown);

private:
    std::string m_text;
};

// Reads a number typed with "." as decimal separator: blanks before and after, an optional sign,
// digits with at most one point among them, an optional exponent ("E" or "e", optional sign, digits).
// At least one digit or the point stands before the exponent; a lone "." reads as 0. The value is
// formed in extended precision and rounded to double when stored: a value beyond the double range
// raises "Floating point overflow", any other text "'<text>' is not a valid floating point value".
double textToNumber(std::string_view text);

// Whether textToNumber reads the text as a number rather than refusing it.
bool isNumberText(std::string_view text);

} // namespace calc
