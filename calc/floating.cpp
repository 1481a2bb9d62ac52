#include "calc/floating.h"

#include <cmath>

namespace calc {

namespace {

const char *textOf(FloatError::Kind kind)
{
    switch (kind) {
    case FloatError::InvalidOperation:
        return "Invalid floating point operation";
    case FloatError::DivisionByZero:
        return "Floating point division by zero";
    case FloatError::Overflow:
        break;
    }
    return "Floating point overflow";
}

} // namespace

FloatError::FloatError(Kind kind)
    : Error(textOf(kind))
    , m_kind(kind)
{ }

double store(long double value)
{
    if (std::isnan(value))
        throw FloatError(FloatError::InvalidOperation);
    const double stored = static_cast<double>(value);
    if (std::isinf(stored))
        throw FloatError(FloatError::Overflow);
    return stored;
}

long double checkedSqrt(long double value)
{
    if (value < 0 || std::isnan(value))
        throw FloatError(FloatError::InvalidOperation);
    return std::sqrt(value);
}

long double checkedDiv(long double dividend, long double divisor)
{
    if (divisor == 0)
        throw FloatError(FloatError::DivisionByZero);
    return dividend / divisor;
}

} // namespace calc
