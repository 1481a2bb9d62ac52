/*
 * Maps each arithmetic error kind to a fixed message as the exception is built, and throws it for
 * the inline checks.
 */
#include "calc/floating.h"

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
        // Overflow shares the final return, so even a value outside the enumeration yields a text.
        break;
    }
    return "Floating point overflow";
}

} // namespace

FloatError::FloatError(Kind kind)
    : Error(textOf(kind))
    , m_kind(kind)
{ }

void raiseFloatError(FloatError::Kind kind)
{
    throw FloatError(kind);
}

} // namespace calc
