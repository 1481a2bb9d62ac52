#pragma once

// The extended type every expression of the calculation is evaluated in: a binary float with a 64-bit
// significand, round to nearest with ties to even, and the exponent range of the x87 format. On x86-64
// with GCC or Clang it is the processor's own long double; on every other target (and on x86-64 with
// FYR_SOFT_EXTENDED) a software float of exactly that format, whose + − × ÷ and square root give the
// same bits. Decimal constants are written as extended literals (`1.5_x`): the decimal value rounded
// once to the type, as the compiler rounds `1.5L` on x86-64. The elementary functions of ext:: are
// our own, computed in a wider software float and rounded once, so that they too give the same bits
// on every target.

#include <cfloat>
#include <cstdint>
#include <string_view>

#if defined(__x86_64__) && defined(__GNUC__) && LDBL_MANT_DIG == 64 && !defined(FYR_SOFT_EXTENDED)
#define FYR_HARDWARE_EXTENDED 1
#include <cmath>
#else
#define FYR_HARDWARE_EXTENDED 0
#include "calc/softextended.h"
#endif

namespace calc {

#if FYR_HARDWARE_EXTENDED
using Extended = long double;
#else
using Extended = SoftExtended;
#endif

// The nearest extended value to a decimal ("12.5", "1e-6", "0.25E+3") or hexadecimal ("0x1.8p+1")
// number without sign, rounded once with ties to even; infinity beyond the largest extended value,
// zero below the smallest normal one. False for a text that is not such a number.
bool parseExtended(std::string_view text, Extended &value);

// The value of a literal that is such a number; a program that writes another has a fault.
Extended literalValue(std::string_view text);

inline namespace literals {

#if FYR_HARDWARE_EXTENDED
constexpr long double operator""_x(long double value)
{
    return value;
}
constexpr long double operator""_x(unsigned long long value)
{
    return static_cast<long double>(value);
}
#else
template<char... characters> Extended operator""_x()
{
    static constexpr char text[] = { characters... };
    static const Extended value = literalValue({ text, sizeof text });
    return value;
}
#endif

} // namespace literals

// π rounded to the extended type.
inline const Extended pi = 0xc.90fdaa22168c235p-2_x;

// The extended value as significand × 2^exponent, the significand's top bit set (2^63 ≤ significand
// < 2^64); false for zero, for a value that is not finite and for a subnormal value.
bool splitExtended(Extended magnitude, std::uint64_t &significand, int &exponent);

// The elementary functions computed by one algorithm in the extended type, the same bits on every
// target: each within half a unit in the last place and more (the result of a wider computation rounded
// once; where that rounding is too close to call it is redone wider still). log is x87's: ln 2 rounded
// to the extended type times log2 x, rounded once (within an ulp of ln x; equal to glibc's logl but
// where its instruction rounds otherwise). About a microsecond a call.
namespace portable {

Extended sin(Extended x);
Extended cos(Extended x);
Extended tan(Extended x);
Extended atan(Extended x);
Extended atan2(Extended y, Extended x);
Extended asin(Extended x);
Extended acos(Extended x);
Extended log(Extended x);
Extended hypot(Extended x, Extended y);
Extended fmod(Extended x, Extended y);
Extended remainder(Extended x, Extended y);

// sin x and cos x in the extended type alone, for an integrand evaluated thousands of times, where a
// last bit changes nothing that is stored: within a few units in the last place rather than rounded
// once, a series with no wider float, some tens of times faster than sin and cos. The same bits on
// every target all the same.
void sinCosQuick(Extended x, Extended &sine, Extended &cosine);

// atan2 and hypot so, for the geometry of the pattern, which takes them by the thousand: atan2 from a
// table of atan(j/64) and a short series, hypot as the square root of the sum of squares, each within a
// few units in the last place.
Extended atan2Quick(Extended y, Extended x);
Extended hypotQuick(Extended x, Extended y);

} // namespace portable

namespace ext {

#if FYR_HARDWARE_EXTENDED
inline long double sqrt(long double x)
{
    return std::sqrt(x);
}
inline long double abs(long double x)
{
    return std::fabs(x);
}
inline bool isnan(long double x)
{
    return std::isnan(x);
}
inline bool isinf(long double x)
{
    return std::isinf(x);
}
inline bool isfinite(long double x)
{
    return std::isfinite(x);
}
inline bool signbit(long double x)
{
    return std::signbit(x);
}
inline long double floor(long double x)
{
    return std::floor(x);
}
inline long double ceil(long double x)
{
    return std::ceil(x);
}
inline long double ldexp(long double x, int exponent)
{
    return std::ldexp(x, exponent);
}
#else
inline Extended sqrt(const Extended &x)
{
    return boost::multiprecision::sqrt(x);
}
inline Extended abs(const Extended &x)
{
    return boost::multiprecision::abs(x);
}
inline bool isnan(const Extended &x)
{
    return boost::multiprecision::isnan(x);
}
inline bool isinf(const Extended &x)
{
    return boost::multiprecision::isinf(x);
}
inline bool isfinite(const Extended &x)
{
    return boost::multiprecision::isfinite(x);
}
inline bool signbit(const Extended &x)
{
    return boost::multiprecision::signbit(x) != 0;
}
inline Extended floor(const Extended &x)
{
    return boost::multiprecision::floor(x);
}
inline Extended ceil(const Extended &x)
{
    return boost::multiprecision::ceil(x);
}
inline Extended ldexp(const Extended &x, int exponent)
{
    return boost::multiprecision::ldexp(x, exponent);
}
#endif

// The elementary functions of the calculation: portable's on every target, x86-64 included, so that
// every target computes the same bits; atan2 and hypot the quick ones.
using portable::acos;
using portable::asin;
using portable::cos;
using portable::fmod;
using portable::log;
using portable::remainder;
using portable::sin;
using portable::sinCosQuick;
using portable::tan;
inline Extended atan2(Extended y, Extended x)
{
    return portable::atan2Quick(y, x);
}
inline Extended atan(Extended x)
{
    return portable::atan2Quick(x, Extended(1));
}
inline Extended hypot(Extended x, Extended y)
{
    return portable::hypotQuick(x, y);
}

} // namespace ext

} // namespace calc
