#include "report/numbertext.h"

#include <boost/multiprecision/cpp_int.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace report {

namespace {

using boost::multiprecision::cpp_int;

constexpr int expansionDigits = 18;
constexpr std::uint64_t lowest18 = 100'000'000'000'000'000; // 10^17, the least 18-digit significand
constexpr int maxExactPower = 27; // 5^27 < 2^63: a 64-bit significand times it fits in 128 bits
__extension__ typedef unsigned __int128 Wide; // GCC's and Clang's 128-bit integer

// A magnitude as 0.d1d2…d18 × 10^exponent: `significand` holds the 18 digits d1…d18 (d1 not 0), or is
// 0 for zero.
struct Expansion
{
    std::uint64_t significand = 0;
    int exponent = 0;
};

constexpr std::uint64_t powerOf(std::uint64_t base, int n)
{
    std::uint64_t power = 1;
    while (n-- > 0)
        power *= base;
    return power;
}

constexpr auto powers(std::uint64_t base)
{
    std::array<std::uint64_t, maxExactPower + 1> table {};
    for (int n = 0; n <= maxExactPower; ++n)
        table[n] = powerOf(base, n);
    return table;
}

constexpr auto powersOf5 = powers(5);
constexpr auto powersOf10 = powers(10); // 10^19 and beyond are never used

// significand · 2^binaryExponent · 10^power rounded to an integer, to nearest and ties to even, when
// 10^power = 5^power · 2^power leaves it exact in 128-bit integers and below 2^62; -1 otherwise.
std::int64_t scaled(std::uint64_t significand, int binaryExponent, int power)
{
    if (power < 0 || power > maxExactPower)
        return -1;
    const Wide product = static_cast<Wide>(significand) * powersOf5[power];
    const int shift = -(binaryExponent + power);
    if (shift <= 0 || shift >= 127) // a whole number of 19 digits or more, or no digit at all
        return -1;
    const Wide whole = product >> shift;
    const Wide rest = product - (whole << shift);
    const Wide half = static_cast<Wide>(1) << (shift - 1);
    const bool up = rest > half || (rest == half && (whole & 1) != 0);
    return whole >> 62 ? -1 : static_cast<std::int64_t>(whole + (up ? 1 : 0));
}

// floor(n · log10 2), exact for every binary exponent of an extended value.
int decimalExponentOfPowerOf2(int n)
{
    return static_cast<int>((static_cast<std::int64_t>(n) * 1292913986) >> 32);
}

// The 18 significant digits of the magnitude, rounded to nearest with ties to even, from the exact
// value: integer arithmetic on its significand wherever 10^(17 − decimal exponent) fits (about 1e-10
// to 1e18); false elsewhere.
bool expandExactly(calc::Extended magnitude, Expansion &expansion)
{
    std::uint64_t significand = 0;
    int binaryExponent = 0;
    if (!calc::splitExtended(magnitude, significand, binaryExponent))
        return false;
    // The magnitude lies in [2^(b + 63), 2^(b + 64)): its decimal exponent is this or one more.
    int decimalExponent = decimalExponentOfPowerOf2(binaryExponent + 63);
    std::int64_t digits = scaled(significand, binaryExponent, expansionDigits - 1 - decimalExponent);
    if (digits >= static_cast<std::int64_t>(10 * lowest18)) // rounding from the exact value again
        digits = scaled(significand, binaryExponent, expansionDigits - 1 - ++decimalExponent);
    if (digits < static_cast<std::int64_t>(lowest18))
        return false;
    expansion = { static_cast<std::uint64_t>(digits), decimalExponent + 1 };
    return true;
}

// significand · 2^binaryExponent · 10^power rounded to an integer, to nearest and ties to even, in
// integers as wide as it takes.
cpp_int scaledWide(std::uint64_t significand, int binaryExponent, int power)
{
    cpp_int numerator = significand, denominator = 1;
    (power >= 0 ? numerator : denominator) *= boost::multiprecision::pow(cpp_int(10), std::abs(power));
    if (binaryExponent >= 0)
        numerator <<= binaryExponent;
    else
        denominator <<= -binaryExponent;
    cpp_int whole, rest;
    divide_qr(numerator, denominator, whole, rest);
    rest <<= 1;
    if (rest > denominator || (rest == denominator && bit_test(whole, 0)))
        ++whole;
    return whole;
}

// The 18 significant digits of the magnitude, rounded to nearest with ties to even from its exact
// value: in 128-bit integers where they reach, in wider ones elsewhere (beyond about 1e-10 to 1e18).
Expansion expand(calc::Extended magnitude)
{
    Expansion expansion;
    if (expandExactly(magnitude, expansion))
        return expansion;
    std::uint64_t significand = 0;
    int binaryExponent = 0;
    if (!calc::splitExtended(magnitude, significand, binaryExponent))
        return expansion; // zero
    int decimalExponent = decimalExponentOfPowerOf2(binaryExponent + 63);
    cpp_int digits = scaledWide(significand, binaryExponent, expansionDigits - 1 - decimalExponent);
    if (digits >= 10 * lowest18)
        digits = scaledWide(significand, binaryExponent, expansionDigits - 1 - ++decimalExponent);
    return { static_cast<std::uint64_t>(digits), decimalExponent + 1 };
}

// The kept digits of a number: `digits` holds `count` digits; a position past them is a zero.
struct KeptDigits
{
    char digits[expansionDigits] {};
    int count = 0;
    int exponent = 0;

    char at(int position) const // counted from the first significant digit (1)
    {
        return position >= 1 && position <= count ? digits[position - 1] : '0';
    }
};

// The `count` decimal digits of `value`, leading zeros included, two at a time from the right.
void writeDigits(char *digits, int count, std::uint64_t value)
{
    static constexpr char pairs[]
        = "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
          "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
          "8081828384858687888990919293949596979899";
    for (; count >= 2; count -= 2, value /= 100)
        std::memcpy(digits + count - 2, pairs + 2 * (value % 100), 2);
    if (count == 1)
        digits[0] = static_cast<char>('0' + value);
}

// Keeps the first `kept` digits, raised by one in their last place when the first digit dropped is
// 5 or more; a carry out of the first digit leaves the single digit 1 one place higher. Nothing is
// kept of a number that rounds to zero.
KeptDigits roundToDigits(const Expansion &full, int kept)
{
    const std::uint64_t unit = powersOf10[expansionDigits - kept];
    std::uint64_t value = full.significand / unit;
    if (full.significand % unit >= unit / 2 && kept < expansionDigits)
        ++value;
    KeptDigits number;
    number.exponent = full.exponent;
    if (value == 0)
        return number;
    if (value == powersOf10[kept]) {
        value = 1;
        kept = 1;
        ++number.exponent;
    }
    number.count = kept;
    writeDigits(number.digits, kept, value);
    return number;
}

// Zero is written without sign.
void appendZero(std::string &text, int decimals)
{
    text += "0.";
    text.append(static_cast<std::size_t>(decimals), '0');
}

void appendFixed(std::string &text, const KeptDigits &number, int decimals)
{
    if (number.exponent <= 0)
        text += '0';
    for (int position = 1; position <= number.exponent; ++position)
        text += number.at(position);
    text += '.';
    for (int position = number.exponent + 1; position <= number.exponent + decimals; ++position)
        text += number.at(position);
}

// First digit, the further digits without trailing zeros, and the power of ten of the first digit
// with at least `decimals` digits.
void appendScientific(std::string &text, const KeptDigits &number, int decimals)
{
    int last = number.count;
    while (last > 1 && number.digits[last - 1] == '0')
        --last;
    text += number.digits[0];
    if (last > 1) {
        text += '.';
        text.append(number.digits + 1, last - 1);
    }
    const std::string exponent = std::to_string(number.exponent - 1);
    text += 'E';
    if (static_cast<int>(exponent.size()) < decimals)
        text.append(decimals - exponent.size(), '0');
    text += exponent;
}

} // namespace

void appendNumberText(std::string &text, calc::Extended value, int precision, int decimals)
{
    if (calc::ext::isnan(value)) {
        text += "NAN";
        return;
    }
    if (calc::ext::isinf(value)) {
        text += value < 0 ? "-INF" : "INF";
        return;
    }

    const Expansion full = expand(calc::ext::abs(value));
    KeptDigits number;
    if (full.exponent + decimals >= 0 && full.significand != 0)
        number = roundToDigits(full, std::min({ full.exponent + decimals, precision, expansionDigits }));
    if (number.count == 0) {
        appendZero(text, decimals);
        return;
    }
    if (calc::ext::signbit(value))
        text += '-';
    if (number.exponent <= precision)
        appendFixed(text, number, decimals);
    else
        appendScientific(text, number, decimals);
}

std::string numberText(calc::Extended value, int precision, int decimals)
{
    std::string text;
    appendNumberText(text, value, precision, decimals);
    return text;
}

} // namespace report
