#include "calc/extended.h"

#include "calc/softextended.h"

#include <boost/multiprecision/cpp_int.hpp>

#include <array>
#include <bit>
#include <limits>
#include <stdexcept>

namespace calc {

namespace {

using boost::multiprecision::cpp_int;

// The working floats of the elementary functions: the first pass in 128 bits; where its result lies
// too close to the middle between two extended values to round it with certainty, a second one in 320.
using Wide = boost::multiprecision::number<
    boost::multiprecision::cpp_bin_float<128, boost::multiprecision::digit_base_2, void, std::int32_t>,
    boost::multiprecision::et_off>;
using Widest = boost::multiprecision::number<
    boost::multiprecision::cpp_bin_float<320, boost::multiprecision::digit_base_2, void, std::int32_t>,
    boost::multiprecision::et_off>;

constexpr int significandBits = 64;
constexpr int largestExponent = 16383; // of the leading bit
constexpr int smallestExponent = -16382;

const char *const piDigits
    = "3.14159265358979323846264338327950288419716939937510582097494459230781640628620"
      "899862803482534211706798214808651";
const char *const ln2Digits
    = "0.69314718055994530941723212145817656807550013436025525412068000949339362196969"
      "4715605863326996418687542001481021";

template<class W> const W &piOf()
{
    static const W value(piDigits);
    return value;
}

template<class W> const W &ln2Of()
{
    static const W value(ln2Digits);
    return value;
}

Extended fromSignificand(std::uint64_t significand, int exponent, bool negative)
{
    const Extended value = ext::ldexp(Extended(significand), exponent);
    return negative ? -value : value;
}

// num / den · 2^exponent, both positive, rounded to the extended type with ties to even.
Extended roundedQuotient(cpp_int num, cpp_int den, long long exponent)
{
    long long shift
        = significandBits - 1 - (static_cast<long long>(msb(num)) - static_cast<long long>(msb(den)));
    for (;;) {
        const cpp_int top = shift >= 0 ? cpp_int(num << static_cast<unsigned>(shift)) : num;
        const cpp_int bottom = shift >= 0 ? den : cpp_int(den << static_cast<unsigned>(-shift));
        cpp_int quotient, rest;
        divide_qr(top, bottom, quotient, rest);
        const unsigned bits = msb(quotient) + 1;
        if (bits != significandBits) {
            shift += bits > significandBits ? -1 : 1;
            continue;
        }
        const cpp_int twice = rest << 1;
        if (twice > bottom || (twice == bottom && bit_test(quotient, 0)))
            ++quotient;
        long long scale = exponent - shift;
        if (msb(quotient) + 1 > significandBits) {
            quotient >>= 1;
            ++scale;
        }
        const long long leading = scale + significandBits - 1;
        if (leading > largestExponent)
            return std::numeric_limits<Extended>::infinity();
        if (leading < smallestExponent)
            return Extended(0);
        return fromSignificand(static_cast<std::uint64_t>(quotient), static_cast<int>(scale), false);
    }
}

int digitValue(char c, int base)
{
    int value = 99;
    if (c >= '0' && c <= '9')
        value = c - '0';
    else if (c >= 'a' && c <= 'f')
        value = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
        value = c - 'A' + 10;
    return value < base ? value : -1;
}

// The wider float of an extended value, exactly.
template<class W> W widened(Extended x)
{
    std::uint64_t significand = 0;
    int exponent = 0;
    if (!splitExtended(ext::abs(x), significand, exponent))
        return W(0);
    const W magnitude = ldexp(W(significand), exponent);
    return x < 0 ? W(-magnitude) : magnitude;
}

// The wider value rounded to the extended type, ties to even; `unsure` tells when the wider value lies
// so close to the middle between two extended values that its own error could put it on either side.
template<class W> Extended rounded(const W &value, bool &unsure)
{
    unsure = false;
    if (value == 0)
        return Extended(0);
    int exponent = 0;
    const W scaled = ldexp(frexp(abs(value), &exponent), significandBits);
    const W whole = floor(scaled);
    const W fraction = scaled - whole;
    auto significand = whole.template convert_to<std::uint64_t>();
    const W half(0.5);
    unsure = abs(fraction - half) < ldexp(W(1), -40);
    if (fraction > half || (fraction == half && (significand & 1) != 0))
        ++significand;
    exponent -= significandBits;
    if (significand == 0) { // carried out of the top bit
        significand = std::uint64_t(1) << (significandBits - 1);
        ++exponent;
    }
    return fromSignificand(significand, exponent, value < 0);
}

// √v: in 128 bits one Newton step from the extended square root of v rounded, which doubles its 64
// bits; in 320 the working float's own.
template<class W> W squareRoot(const W &v)
{
    if (v == 0)
        return v;
    if constexpr (std::numeric_limits<W>::digits > 2 * significandBits) {
        return sqrt(v);
    } else {
        bool unsure = false;
        const W seed = widened<W>(ext::sqrt(rounded(v, unsure)));
        return seed + (v - seed * seed) / (2 * seed);
    }
}

// Evaluates `kernel` (a function of the working float's type, given as a value of it) in 128 bits and
// rounds it; again in 320 bits when the first rounding was too close to call.
template<class Kernel> Extended evaluated(Kernel kernel)
{
    bool unsure = false;
    const Extended first = rounded(kernel(Wide()), unsure);
    if (!unsure)
        return first;
    return rounded(kernel(Widest()), unsure);
}

template<class W> W epsilonOf()
{
    return ldexp(W(1), -std::numeric_limits<W>::digits - 4);
}

constexpr int mostTerms = 40;

// The coefficients (−1)^n / n! of the sine's and cosine's Taylor series, n = 0 … 2·mostTerms + 1,
// and (−1)^k / (2k + 1) of the arc tangent's, in the working float, taken once.
template<class W> const std::array<W, 2 * mostTerms + 2> &taylorCoefficients()
{
    static const std::array<W, 2 *mostTerms + 2> c = [] {
        std::array<W, 2 * mostTerms + 2> f;
        f[0] = 1;
        for (unsigned n = 1; n < f.size(); ++n)
            f[n] = -f[n - 1] / n;
        for (unsigned n = 2; n < f.size(); n += 4)
            f[n] = -f[n]; // (−1)^(n/2) for the even ones
        for (unsigned n = 1; n < f.size(); n += 4)
            f[n] = -f[n]; // (−1)^((n−1)/2) for the odd ones
        return f;
    }();
    return c;
}

template<class W> const std::array<W, mostTerms + 1> &atanCoefficients()
{
    static const std::array<W, mostTerms + 1> c = [] {
        std::array<W, mostTerms + 1> f;
        for (unsigned k = 0; k < f.size(); ++k)
            f[k] = W(k % 2 ? -1 : 1) / (2 * k + 1);
        return f;
    }();
    return c;
}

// A lower bound of log2 n!, in integers: the same number of terms on every target.
int log2FactorialAtLeast(int n)
{
    int sum = 0;
    for (int i = 2; i <= n; ++i)
        sum += int(std::bit_width(unsigned(i))) - 1;
    return sum;
}

// How many terms of a series in r² whose k-th term is at most |r|^(2k) / 2^log2Divisor(k) reach the
// working float's precision, for |r| < 2^exponent.
template<class W, class Divisor> int termsFor(int exponent, Divisor log2Divisor)
{
    const int bits = std::numeric_limits<W>::digits + 6;
    int k = 1;
    while (k < mostTerms && 2 * k * exponent - log2Divisor(k) > -bits)
        ++k;
    return k;
}

// sin r (odd) or cos r (even) for |r| ≤ π/4 and a little more, by the Taylor series in Horner's form.
template<class W> W taylor(const W &r, bool odd)
{
    if (r == 0)
        return odd ? r : W(1);
    int exponent = 0;
    frexp(r, &exponent);
    const auto &c = taylorCoefficients<W>();
    const int first = odd ? 1 : 0;
    const int terms = termsFor<W>(
        std::max(exponent, -mostTerms), [&](int k) { return log2FactorialAtLeast(2 * k + first); });
    const W r2 = r * r;
    W sum = c[2 * terms + first];
    for (int k = terms - 1; k >= 1; --k)
        sum = sum * r2 + c[2 * k + first];
    return odd ? W(r + r * (r2 * sum)) : W(1 + r2 * sum);
}

template<class W> W sinSeries(const W &r)
{
    return taylor(r, true);
}

template<class W> W cosSeries(const W &r)
{
    return taylor(r, false);
}

// The whole number n of quarter turns nearest to x, as the extended type rounds x·2/π, and n mod 4 as
// `quarter`: the first step of reducing an angle, the same for both sines.
Extended quarterTurns(Extended x, int &quarter)
{
    static const Extended twoOverPi = 0xa.2f9836e4e441529p-4_x;
    const Extended n = ext::floor(x * twoOverPi + 0.5_x);
    quarter = int(n - 4 * ext::floor(n / 4));
    return n;
}

// x = quarter·π/2 + r with |r| ≤ π/4 and a hair more: r = (x − n·c1) − n·c2, where c1 is π/2 to 64
// bits (n·c1 and the first difference are exact for the turns the construction takes) and c2 the rest
// of π/2 to the working float's precision.
template<class W> W reduced(Extended x, int &quarter)
{
    static const Extended halfPi = 0xc.90fdaa22168c235p-3_x;
    static const W c1 = widened<W>(halfPi);
    static const W c2 = W(Widest(piOf<Widest>() / 2 - widened<Widest>(halfPi)));
    const Extended n = quarterTurns(x, quarter);
    if (n == 0)
        return widened<W>(x);
    const W wn = widened<W>(n);
    return (widened<W>(x) - wn * c1) - wn * c2;
}

template<class W> W sinOf(Extended x, bool cosine)
{
    int quarter = 0;
    const W r = reduced<W>(x, quarter);
    switch ((quarter + (cosine ? 1 : 0)) % 4) {
    case 0:
        return sinSeries(r);
    case 1:
        return cosSeries(r);
    case 2:
        return -sinSeries(r);
    default:
        return -cosSeries(r);
    }
}

// atan t for 0 ≤ t ≤ 1 by the series, for small t; beyond 1/16 the argument is first halved by
// atan t = 2·atan(t / (1 + √(1 + t²))).
template<class W> W atanSeries(W t)
{
    int halvings = 0;
    for (; t > W(0.0625); ++halvings)
        t /= 1 + sqrt(1 + t * t);
    const W t2 = t * t;
    const W eps = epsilonOf<W>();
    W power = t, sum = t;
    for (unsigned k = 1; abs(power) > eps * abs(sum); ++k) {
        power *= -t2;
        sum += power / (2 * k + 1);
    }
    return ldexp(sum, halvings);
}

constexpr int atanSteps = 256;

// atan(j/256), j = 0 … 256, taken once.
template<class W> const std::array<W, atanSteps + 1> &atanTable()
{
    static const std::array<W, atanSteps + 1> table = [] {
        std::array<W, atanSteps + 1> t;
        for (int j = 0; j <= atanSteps; ++j)
            t[j] = atanSeries(W(W(j) / atanSteps));
        return t;
    }();
    return table;
}

// atan t for t ≥ 0: beyond 1 from π/2 − atan(1/t); then from the nearest c = j/256 of the table,
// atan t = atan c + atan((t − c)/(1 + t·c)), the second by its series, at most 1/512.
template<class W> W atanOf(W t)
{
    if (t > 1)
        return piOf<W>() / 2 - atanOf(W(1 / t));
    const int j = int(floor(t * atanSteps + W(0.5)).template convert_to<long long>());
    const W c = W(j) / atanSteps;
    const W u = (t - c) / (1 + t * c);
    const W &start = atanTable<W>()[j];
    if (u == 0)
        return start;
    int exponent = 0;
    frexp(u, &exponent);
    const int terms = termsFor<W>(
        std::max(exponent, -mostTerms), [](int k) { return int(std::bit_width(unsigned(2 * k + 1))) - 1; });
    const W u2 = u * u;
    const auto &a = atanCoefficients<W>();
    W series = a[terms];
    for (int k = terms - 1; k >= 1; --k)
        series = series * u2 + a[k];
    const W sum = u + u * (u2 * series);
    return start + sum;
}

// The angle of (x, y) for finite values not both zero, in (−π, π].
template<class W> W angleOf(const W &y, const W &x)
{
    W angle;
    if (x == 0)
        angle = piOf<W>() / 2;
    else {
        angle = atanOf(W(abs(y) / abs(x)));
        if (x < 0)
            angle = piOf<W>() - angle;
    }
    return y < 0 ? W(-angle) : angle;
}

template<class W> W logOf(Extended x)
{
    int exponent = 0;
    W m = frexp(widened<W>(x), &exponent);
    if (m * m < W(0.5)) {
        m = ldexp(m, 1);
        --exponent;
    }
    const W s = (m - 1) / (m + 1);
    const W s2 = s * s;
    const W eps = epsilonOf<W>();
    W power = s, sum = s;
    for (unsigned k = 1; abs(power) > eps * abs(sum); ++k) {
        power *= s2;
        sum += power / (2 * k + 1);
    }
    // x87's logarithm is ln 2 rounded to the extended type times log2 x (its FYL2X instruction after
    // FLDLN2): the same product, rounded once, keeps the construction's bits where it was taken.
    static const W x87Ln2 = widened<W>(0xb.17217f7d1cf79acp-4_x);
    return (ldexp(sum, 1) / ln2Of<W>() + exponent) * x87Ln2;
}

Extended notANumber()
{
    return std::numeric_limits<Extended>::quiet_NaN();
}

// x − n·y in 320 bits, n = x/y truncated or rounded to nearest (ties to even), and corrected by one
// where the quotient's own rounding put it past an integer: exact for quotients below 2^250, far
// beyond the turns and angles it takes.
Extended remainderOf(Extended x, Extended y, bool nearest)
{
    if (!ext::isfinite(x) || ext::isnan(y) || y == 0)
        return notANumber();
    if (ext::isinf(y))
        return x;
    const Widest wx = widened<Widest>(x), wy = widened<Widest>(y), q = wx / wy;
    Widest n = nearest ? Widest(floor(q + Widest(0.5))) : Widest(trunc(q));
    if (nearest && n - q == Widest(0.5) && fmod(n, Widest(2)) != 0)
        n -= 1;
    Widest r = wx - n * wy;
    const Widest step = abs(wy);
    if (!nearest && r != 0 && (r < 0) != (wx < 0))
        r += wx < 0 ? Widest(-step) : step;
    if (nearest ? abs(r) > step / 2 : abs(r) >= step)
        r -= r < 0 ? Widest(-step) : step;
    bool unsure = false;
    const Extended result = rounded(r, unsure);
    return result == 0 && x < 0 ? Extended(-result) : result;
}

} // namespace

bool parseExtended(std::string_view text, Extended &value)
{
    const bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
    const int base = hex ? 16 : 10;
    std::size_t i = hex ? 2 : 0;
    cpp_int digits = 0;
    long long fractionDigits = 0, significantDigits = 0;
    bool point = false, any = false;
    for (; i < text.size(); ++i) {
        if (text[i] == '.' && !point) {
            point = true;
            continue;
        }
        const int digit = digitValue(text[i], base);
        if (digit < 0)
            break;
        any = true;
        if (digits != 0 || digit != 0) {
            digits = digits * base + digit;
            ++significantDigits;
        }
        if (point)
            ++fractionDigits;
    }
    if (!any)
        return false;
    long long exponent = 0;
    if (i < text.size()) {
        const char mark = text[i];
        if (hex ? mark != 'p' && mark != 'P' : mark != 'e' && mark != 'E')
            return false;
        bool negative = false;
        if (++i < text.size() && (text[i] == '+' || text[i] == '-'))
            negative = text[i++] == '-';
        if (i == text.size())
            return false;
        for (; i < text.size(); ++i) {
            if (text[i] < '0' || text[i] > '9')
                return false;
            exponent = std::min(exponent * 10 + (text[i] - '0'), 1'000'000'000LL);
        }
        if (negative)
            exponent = -exponent;
    }
    if (digits == 0) {
        value = Extended(0);
        return true;
    }
    if (hex) {
        value = roundedQuotient(digits, 1, exponent - 4 * fractionDigits);
        return true;
    }
    const long long power = exponent - fractionDigits;
    const long long leading = power + significantDigits - 1; // of the leading decimal digit
    if (leading > 4933) {
        value = std::numeric_limits<Extended>::infinity();
        return true;
    }
    if (leading < -4933) {
        value = Extended(0);
        return true;
    }
    const cpp_int scale
        = boost::multiprecision::pow(cpp_int(10), static_cast<unsigned>(power < 0 ? -power : power));
    value = power >= 0 ? roundedQuotient(digits * scale, 1, 0) : roundedQuotient(digits, scale, 0);
    return true;
}

Extended literalValue(std::string_view text)
{
    Extended value;
    if (!parseExtended(text, value))
        throw std::invalid_argument("not an extended literal: " + std::string(text));
    return value;
}

bool splitExtended(Extended magnitude, std::uint64_t &significand, int &exponent)
{
    if (magnitude == 0 || !ext::isfinite(magnitude))
        return false;
    int binary = 0;
    const Extended fraction = ext::abs(frexp(magnitude, &binary)); // in [1/2, 1)
#if FYR_HARDWARE_EXTENDED
    significand = static_cast<std::uint64_t>(std::ldexp(fraction, significandBits));
#else
    significand = ext::ldexp(fraction, significandBits).convert_to<std::uint64_t>();
#endif
    exponent = binary - significandBits;
    return true;
}

namespace portable {

Extended sin(Extended x)
{
    if (x == 0 || !isfinite(x))
        return x == 0 ? x : notANumber();
    return evaluated([&](auto w) { return sinOf<decltype(w)>(x, false); });
}

Extended cos(Extended x)
{
    if (!isfinite(x))
        return notANumber();
    return evaluated([&](auto w) { return sinOf<decltype(w)>(x, true); });
}

Extended tan(Extended x)
{
    if (x == 0 || !isfinite(x))
        return x == 0 ? x : notANumber();
    return evaluated([&](auto w) {
        using W = decltype(w);
        return W(sinOf<W>(x, false) / sinOf<W>(x, true));
    });
}

Extended atan(Extended x)
{
    return atan2(x, Extended(1));
}

Extended atan2(Extended y, Extended x)
{
    if (isnan(x) || isnan(y))
        return notANumber();
    if (isinf(x) || isinf(y)) {
        // Only the directions count: the finite one as zero.
        const Extended ix = isinf(x) ? Extended(x < 0 ? -1 : 1) : Extended(0);
        const Extended iy = isinf(y) ? Extended(y < 0 ? -1 : 1) : Extended(0);
        return atan2(iy, ix);
    }
    if (y == 0)
        return signbit(x) ? (signbit(y) ? Extended(-pi) : pi) : y;
    return evaluated([&](auto w) {
        using W = decltype(w);
        return angleOf(widened<W>(y), widened<W>(x));
    });
}

Extended asin(Extended x)
{
    if (!(abs(x) <= 1))
        return notANumber();
    if (x == 0)
        return x;
    return evaluated([&](auto w) {
        using W = decltype(w);
        const W wx = widened<W>(x);
        return angleOf(wx, squareRoot(W((1 - wx) * (1 + wx))));
    });
}

Extended acos(Extended x)
{
    if (!(abs(x) <= 1))
        return notANumber();
    return evaluated([&](auto w) {
        using W = decltype(w);
        const W wx = widened<W>(x);
        return angleOf(squareRoot(W((1 - wx) * (1 + wx))), wx);
    });
}

Extended log(Extended x)
{
    if (isnan(x) || x < 0)
        return notANumber();
    if (x == 0)
        return -std::numeric_limits<Extended>::infinity();
    if (isinf(x) || x == 1)
        return x == 1 ? Extended(0) : x;
    return evaluated([&](auto w) { return logOf<decltype(w)>(x); });
}

Extended hypot(Extended x, Extended y)
{
    if (isinf(x) || isinf(y))
        return std::numeric_limits<Extended>::infinity();
    if (isnan(x) || isnan(y))
        return notANumber();
    return evaluated([&](auto w) {
        using W = decltype(w);
        const W wx = widened<W>(x), wy = widened<W>(y);
        return squareRoot(W(wx * wx + wy * wy));
    });
}

void sinCosQuick(Extended x, Extended &sine, Extended &cosine)
{
    if (!ext::isfinite(x)) {
        sine = cosine = notANumber();
        return;
    }
    // π/2 in three parts: the first two of 40 bits, so that n times either is exact for |n| < 2^24, and
    // the rest to 64 bits. Beyond 2^24 quarter turns the angle is no angle the construction takes; it
    // is reduced all the same, less closely.
    static const Extended part1 = 0xc90fdaa221p-39_x, part2 = 0xd18469898cp-80_x,
                          part3 = 0xc51701b839a25205p-144_x;
    int quarter = 0;
    const Extended n = quarterTurns(x, quarter);
    const Extended r = ((x - n * part1) - n * part2) - n * part3;
    // 1/k!, k = 0 … 23, each from the one before by one rounded division: the same on every target.
    static const std::array<Extended, 24> inverseFactorial = [] {
        std::array<Extended, 24> f;
        f[0] = 1;
        for (unsigned k = 1; k < f.size(); ++k)
            f[k] = f[k - 1] / Extended(k);
        return f;
    }();
    // The series of sin r / r and cos r in r², to r^22, for |r| ≤ π/4: the first term left out below
    // 2^-66.
    const Extended r2 = r * r;
    Extended s = inverseFactorial[21], c = inverseFactorial[22];
    for (int k = 19; k >= 3; k -= 2) {
        s = inverseFactorial[k] - r2 * s;
        c = inverseFactorial[k + 1] - r2 * c;
    }
    s = r - r * r2 * s;
    c = 1 - r2 / 2 + r2 * r2 * c;
    switch (quarter) {
    case 0:
        sine = s, cosine = c;
        break;
    case 1:
        sine = c, cosine = -s;
        break;
    case 2:
        sine = -s, cosine = -c;
        break;
    default:
        sine = -c, cosine = s;
    }
}

Extended atan2Quick(Extended y, Extended x)
{
    if (!isfinite(x) || !isfinite(y) || y == 0 || x == 0)
        return atan2(y, x);
    // atan(j/64), j = 0 … 64, each rounded once, taken once.
    static const std::array<Extended, 65> table = [] {
        std::array<Extended, 65> t;
        for (int j = 0; j <= 64; ++j)
            t[j] = atan(Extended(j) / 64);
        return t;
    }();
    // 1/(2k + 1), k = 0 … 6, each by one rounded division.
    static const std::array<Extended, 7> inverseOdd = [] {
        std::array<Extended, 7> c;
        for (int k = 0; k < 7; ++k)
            c[k] = Extended(1) / Extended(2 * k + 1);
        return c;
    }();
    // π/2 and π as a sum of two extended values, so that π/2 − a and π − a lose no bit of a.
    static const Extended halfPiHigh = 0xc.90fdaa22168c235p-3_x, halfPiLow = -0xe.ce675d1fc8f8cbbp-69_x;
    const Extended ax = abs(x), ay = abs(y);
    const bool steep = ay > ax;
    const Extended t = steep ? ax / ay : ay / ax;
    // atan t = atan c + atan u, c = j/64 nearest to t and u = (t − c)/(1 + t·c) at most 1/128: the
    // series of atan u to u¹³ leaves out less than 2^-91.
    const Extended j = ext::floor(t * 64 + 0.5_x);
    const Extended c = j / 64;
    const Extended u = (t - c) / (1 + t * c);
    const Extended u2 = u * u;
    Extended series = inverseOdd[6];
    for (int k = 5; k >= 1; --k)
        series = inverseOdd[k] - u2 * series;
    Extended angle = table[int(j)] + (u - u * u2 * series);
    if (steep)
        angle = (halfPiHigh - angle) + halfPiLow;
    if (x < 0)
        angle = (2 * halfPiHigh - angle) + 2 * halfPiLow;
    return y < 0 ? Extended(-angle) : angle;
}

Extended hypotQuick(Extended x, Extended y)
{
    const Extended ax = abs(x), ay = abs(y);
    // Squares within the type's range and above its subnormal ones; the rest rounded once.
    static const Extended large = 0x1p8000_x, small = 0x1p-8000_x;
    if (!(ax < large && ay < large) || (ax < small && ay < small))
        return hypot(x, y);
    return ext::sqrt(x * x + y * y);
}

Extended fmod(Extended x, Extended y)
{
    return remainderOf(x, y, false);
}

Extended remainder(Extended x, Extended y)
{
    return remainderOf(x, y, true);
}

} // namespace portable

} // namespace calc
