#include "decimalreference.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace reference {

namespace {

constexpr int expansionDigits = 18;

// Little-endian decimal digits of a natural number.
using Natural = std::vector<int>;

void multiply(Natural &number, int factor)
{
    int carry = 0;
    for (int &digit : number) {
        const int product = digit * factor + carry;
        digit = product % 10;
        carry = product / 10;
    }
    for (; carry > 0; carry /= 10)
        number.push_back(carry % 10);
}

std::uint64_t power10(int exponent)
{
    std::uint64_t power = 1;
    while (exponent-- > 0)
        power *= 10;
    return power;
}

std::string zeroText(int decimals)
{
    return "0." + std::string(decimals, '0');
}

std::string padLeft(std::string text, std::size_t width)
{
    return text.size() < width ? std::string(width - text.size(), '0') + text : text;
}

} // namespace

Expansion expand(long double magnitude)
{
    if (magnitude == 0)
        return {};
    // magnitude = m · 2^e exactly, m a 64-bit integer; for e < 0 it is m · 5^−e · 10^e.
    int e = 0;
    const long double fraction = std::frexp(magnitude, &e);
    std::uint64_t m = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
    e -= 64;
    Natural number;
    for (; m > 0; m /= 10)
        number.push_back(static_cast<int>(m % 10));
    int power = 0;
    for (int i = 0; i < std::abs(e); ++i)
        multiply(number, e > 0 ? 2 : 5);
    if (e < 0)
        power = e;
    while (number.back() == 0)
        number.pop_back();

    // Digits from the most significant one: the value is 0.d1d2… · 10^(size + power).
    std::string all;
    for (auto digit = number.rbegin(); digit != number.rend(); ++digit)
        all += static_cast<char>('0' + *digit);
    all.resize(std::max<std::size_t>(all.size(), expansionDigits + 1), '0');

    Expansion expansion { std::stoull(all.substr(0, expansionDigits)),
        static_cast<int>(number.size()) + power };
    const std::string rest = all.substr(expansionDigits);
    const bool aboveHalf
        = rest[0] > '5' || (rest[0] == '5' && rest.find_first_not_of('0', 1) != std::string::npos);
    const bool half = rest[0] == '5' && !aboveHalf;
    if (aboveHalf || (half && expansion.significand % 2 == 1)) {
        if (++expansion.significand == power10(expansionDigits)) {
            expansion.significand /= 10;
            ++expansion.exponent;
        }
    }
    return expansion;
}

std::string numberText(long double value, int precision, int decimals)
{
    const Expansion full = expand(std::fabs(value));
    if (full.significand == 0 || full.exponent + decimals < 0)
        return zeroText(decimals);

    // value ≈ kept · 10^(exponent − count): drop 18 − count digits, raise when the rest is half or more.
    const int count = std::min({ full.exponent + decimals, precision, expansionDigits });
    const std::uint64_t scale = power10(expansionDigits - count);
    std::uint64_t kept = full.significand / scale;
    if (2 * (full.significand % scale) >= scale)
        ++kept;
    if (kept == 0)
        return zeroText(decimals);

    const std::string sign = value < 0 ? "-" : "";
    const std::string keptText = std::to_string(kept);
    const int integerDigits = static_cast<int>(keptText.size()) + full.exponent - count;
    if (integerDigits <= precision) {
        // The value in units of the last decimal.
        const std::string units = padLeft(keptText + std::string(full.exponent - count + decimals, '0'),
            static_cast<std::size_t>(decimals) + 1);
        return sign + units.substr(0, units.size() - decimals) + "." + units.substr(units.size() - decimals);
    }
    const std::string significant = keptText.substr(0, keptText.find_last_not_of('0') + 1);
    const std::string further = significant.size() > 1 ? "." + significant.substr(1) : "";
    return sign + significant.substr(0, 1) + further + "E"
        + padLeft(std::to_string(integerDigits - 1), static_cast<std::size_t>(decimals));
}

} // namespace reference
