#include "report/shortest.h"

#include <boost/multiprecision/cpp_int.hpp>
#include <double-conversion/double-to-string.h>

#include <charconv>

namespace report {

namespace {

struct Digits
{
    bool negative = false;
    std::string digits; // the significant decimal digits, at least one
    int point = 0; // the value is 0.digits × 10^point
};

Digits shortestDigits(double value)
{
    using double_conversion::DoubleToStringConverter;
    char buffer[DoubleToStringConverter::kBase10MaximalLength + 1];
    Digits d;
    int length = 0;
    DoubleToStringConverter::DoubleToAscii(
        value, DoubleToStringConverter::SHORTEST, 0, buffer, sizeof buffer, &d.negative, &length, &d.point);
    d.digits.assign(buffer, std::size_t(length));
    return d;
}

// A whole number beyond its shortest digits is written, as to_chars writes it, with the digits of its
// exact value: of all the texts that read back to it, the nearest.
std::string fixed(const Digits &d, double value)
{
    std::string text = d.negative ? "-" : "";
    const int length = int(d.digits.size());
    if (d.point <= 0)
        text += "0." + std::string(std::size_t(-d.point), '0') + d.digits;
    else if (d.point < length)
        text += d.digits.substr(0, std::size_t(d.point)) + "." + d.digits.substr(std::size_t(d.point));
    else
        text += boost::multiprecision::cpp_int(value < 0 ? -value : value).str();
    return text;
}

std::string scientific(const Digits &d)
{
    std::string text = d.negative ? "-" : "";
    text += d.digits[0];
    if (d.digits.size() > 1)
        text += "." + d.digits.substr(1);
    const int exponent = d.point - 1;
    const std::string magnitude = std::to_string(exponent < 0 ? -exponent : exponent);
    text += exponent < 0 ? "e-" : "e+";
    text += (magnitude.size() < 2 ? "0" : "") + magnitude;
    return text;
}

} // namespace

std::string shortestFromDigits(double value, bool fixedOnly)
{
    const Digits d = shortestDigits(value);
    std::string plain = fixed(d, value);
    if (fixedOnly)
        return plain;
    std::string exponential = scientific(d);
    return exponential.size() < plain.size() ? exponential : plain;
}

#if defined(__cpp_lib_to_chars)

std::string shortest(double value)
{
    char text[32];
    return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

std::string shortestFixed(double value)
{
    char text[400]; // enough for any double in fixed notation
    return std::string(text, std::to_chars(text, text + sizeof text, value, std::chars_format::fixed).ptr);
}

#else

std::string shortest(double value)
{
    return shortestFromDigits(value, false);
}

std::string shortestFixed(double value)
{
    return shortestFromDigits(value, true);
}

#endif

} // namespace report
