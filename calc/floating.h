#pragma once

// Floating-point arithmetic of the calculation: every expression is evaluated in the x87 extended
// type (64-bit significand, round to nearest) and every named value is stored as a double. The three
// errors the arithmetic can raise end the running command; the window's default handler shows them.

#include <limits>
#include <stdexcept>
#include <string>

static_assert(std::numeric_limits<long double>::digits == 64,
    "the calculation needs long double to be the 80-bit extended type (64-bit significand)");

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

// Rounds an extended value to double, as every named value is when it is stored. A value beyond the
// double range raises "Floating point overflow", a NaN "Invalid floating point operation".
double store(long double value);

// Square root; a negative argument raises "Invalid floating point operation".
long double checkedSqrt(long double value);

// Quotient; a zero divisor raises "Floating point division by zero".
long double checkedDiv(long double dividend, long double divisor);

} // namespace calc
