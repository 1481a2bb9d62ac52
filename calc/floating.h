#pragma once

// Floating-point arithmetic of the calculation: every expression is evaluated in the extended type
// (calc/extended.h: a 64-bit significand, round to nearest) and every named value is stored as a double. The
// three errors the arithmetic can raise end the running command; the window's default handler shows them.

#include "calc/extended.h"

#include <cmath>

#include <limits>
#include <stdexcept>
#include <string>

static_assert(std::numeric_limits<calc::Extended>::digits == 64,
    "the calculation needs the extended type's 64-bit significand");

namespace calc {

// An error that ends the running command and is shown in the standard error box. what() is the text
// without the final "." that the error box adds.
class Error : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

class FloatError : public Error
{
public:
    enum Kind { InvalidOperation, DivisionByZero, Overflow };

    explicit FloatError(Kind kind);
    Kind kind() const { return m_kind; }

private:
    Kind m_kind;
};

// Throws the error of that kind. Out of line so that the checks below stay small enough to inline:
// they run for every named value of the construction.
[[noreturn]] void raiseFloatError(FloatError::Kind kind);

// Rounds an extended value to double, as every named value is when it is stored. A value beyond the
// double range raises "Floating point overflow", a NaN "Invalid floating point operation".
inline double store(Extended value)
{
    if (ext::isnan(value)) [[unlikely]]
        raiseFloatError(FloatError::InvalidOperation);
    const double stored = static_cast<double>(value);
    if (std::isinf(stored)) [[unlikely]]
        raiseFloatError(FloatError::Overflow);
    return stored;
}

// The length of (x, y) for the pattern's geometry in doubles: the quick hypotenuse in the extended type,
// rounded once, the same bits on every target (the C libraries' hypot differ in their last bits).
inline double hypotenuse(double x, double y)
{
    return static_cast<double>(ext::hypot(Extended(x), Extended(y)));
}

// Square root; a negative argument raises "Invalid floating point operation".
inline Extended checkedSqrt(Extended value)
{
    if (value < 0 || ext::isnan(value)) [[unlikely]]
        raiseFloatError(FloatError::InvalidOperation);
    return ext::sqrt(value);
}

// Quotient; a zero divisor raises "Floating point division by zero".
inline Extended checkedDiv(Extended dividend, Extended divisor)
{
    if (divisor == 0) [[unlikely]]
        raiseFloatError(FloatError::DivisionByZero);
    return dividend / divisor;
}

} // namespace calc
