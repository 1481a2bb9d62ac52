#pragma once

// The software float of the extended format: a 64-bit significand and the x87 exponent range,
// round to nearest with ties to even. Expression templates are off, so that each operation of an
// expression is rounded on its own, as the processor rounds it.

#include <boost/multiprecision/cpp_bin_float.hpp>

#include <cstdint>

namespace calc {

using SoftExtended = boost::multiprecision::number<
    boost::multiprecision::cpp_bin_float<64, boost::multiprecision::digit_base_2, void, std::int16_t, -16382,
        16383>,
    boost::multiprecision::et_off>;

} // namespace calc
