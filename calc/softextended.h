#pragma once

// The software float of the extended format: a 64-bit significand and the x87 exponent range,
// round to nearest with ties to even. Expression templates are off, so that each operation of an
// expression is rounded on its own, as the processor rounds it.

#include <boost/multiprecision/cpp_bin_float.hpp>

#include <cstdint>

namespace calc {

using SoftBackend = boost::multiprecision::cpp_bin_float<64, boost::multiprecision::digit_base_2, void,
    std::int16_t, -16382, 16383>;
using SoftExtended = boost::multiprecision::number<SoftBackend, boost::multiprecision::et_off>;

} // namespace calc

namespace boost::multiprecision::backends {

// Boost 1.74 subtracts a magnitude whose leading bit lies exactly 65 places below the other's by
// rounding the larger one less half its last place, a tie, to even: the last bit comes out wrong half
// of the time. The exact difference lies less than half a place from the larger value (the smaller
// one is below a quarter of it), which is then the rounded result; a larger value of a single bit,
// whose place below is half as wide, Boost's own path rounds right. Found by ADL in place of the
// library's template for the extended format alone.
inline void do_eval_subtract(calc::SoftBackend &res, const calc::SoftBackend &a, const calc::SoftBackend &b)
{
    const auto finite = [](const calc::SoftBackend &x) {
        return x.exponent() != calc::SoftBackend::exponent_zero
            && x.exponent() != calc::SoftBackend::exponent_infinity
            && x.exponent() != calc::SoftBackend::exponent_nan;
    };
    if (finite(a) && finite(b)) {
        const bool aLarger = a.exponent() > b.exponent();
        const calc::SoftBackend &larger = aLarger ? a : b;
        const calc::SoftBackend &smaller = aLarger ? b : a;
        if (larger.exponent() - smaller.exponent() == int(calc::SoftBackend::bit_count) + 1
            && default_ops::eval_lsb(larger.bits()) != calc::SoftBackend::bit_count - 1) {
            // sign(a)·(|a| − |b|): a itself, or b with the sign opposite to a's.
            calc::SoftBackend result = larger;
            if (!aLarger)
                result.sign() = !a.sign();
            res = result;
            return;
        }
    }
    do_eval_subtract<64, digit_base_2, void, std::int16_t, -16382, 16383>(res, a, b);
}

} // namespace boost::multiprecision::backends
