#include "report/numbertext.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace report {

namespace {

constexpr int expansionDigits = 18;

// A magnitude as 0.d1d2d3… × 10^exponent; digits beyond the string are zeros.
struct Expansion
{
    std::string digits;
    int exponent = 0;
};

// The 18 significant digits of the magnitude, rounded to nearest. glibc's printf converts the
// extended value exactly before it rounds, so the digits are those of the value itself and not of
// an intermediate double.
Expansion expand(long double magnitude)
{
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%.*Le", expansionDigits - 1, magnitude); // d.ddd…e±x
    Expansion expansion;
    expansion.digits = std::string(1, buffer[0]) + std::string(buffer + 2, expansionDigits - 1);
    expansion.exponent = std::atoi(buffer + expansionDigits + 2) + 1;
    return expansion;
}

// Keeps the first `kept` digits, raised by one in their last place when the first digit dropped is
// 5 or more; a carry out of the first digit leaves the single digit 1 one place higher.
Expansion roundToDigits(const Expansion &full, int kept)
{
    Expansion rounded { full.digits.substr(0, kept), full.exponent };
    if (kept >= static_cast<int>(full.digits.size()) || full.digits[kept] < '5')
        return rounded;
    int position = kept - 1;
    while (position >= 0 && rounded.digits[position] == '9')
        rounded.digits[position--] = '0';
    if (position >= 0) {
        ++rounded.digits[position];
    } else {
        rounded.digits = "1";
        ++rounded.exponent;
    }
    return rounded;
}

// The digit at a position counted from the first significant one (1); zero outside the kept digits.
char digitAt(const Expansion &number, int position)
{
    if (position < 1 || position > static_cast<int>(number.digits.size()))
        return '0';
    return number.digits[position - 1];
}

std::string zeroText(int decimals)
{
    return "0." + std::string(decimals, '0');
}

std::string fixedText(const Expansion &number, int decimals)
{
    std::string text;
    if (number.exponent <= 0)
        text = "0";
    for (int position = 1; position <= number.exponent; ++position)
        text += digitAt(number, position);
    text += '.';
    for (int position = number.exponent + 1; position <= number.exponent + decimals; ++position)
        text += digitAt(number, position);
    return text;
}

// First digit, the further digits without trailing zeros, and the power of ten of the first digit
// with at least `decimals` digits.
std::string scientificText(const Expansion &number, int decimals)
{
    std::string text(1, number.digits[0]);
    const std::string further = number.digits.substr(1, number.digits.find_last_not_of('0'));
    if (!further.empty())
        text += '.' + further;
    std::string exponent = std::to_string(number.exponent - 1);
    if (static_cast<int>(exponent.size()) < decimals)
        exponent.insert(0, decimals - exponent.size(), '0');
    return text + "E" + exponent;
}

} // namespace

std::string numberText(long double value, int precision, int decimals)
{
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";

    const Expansion full = expand(std::fabs(value));
    if (full.exponent + decimals < 0)
        return zeroText(decimals);
    const int kept = std::min({ full.exponent + decimals, precision, expansionDigits });
    const Expansion number = roundToDigits(full, kept);
    if (number.digits.find_first_not_of('0') == std::string::npos)
        return zeroText(decimals);

    const std::string sign = std::signbit(value) ? "-" : "";
    if (number.exponent <= precision)
        return sign + fixedText(number, decimals);
    return sign + scientificText(number, decimals);
}

} // namespace report
