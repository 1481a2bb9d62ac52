#include "calc/neutral.h"

#include "calc/floating.h"

#include <cmath>

namespace calc {

double DiamNeitr(double Dv, double S)
{
    const double r = store(Dv / 2.0L - S);
    const long double q = static_cast<long double>(r) / S;

    double k = 0.5;
    if (q >= 0.1L && q <= 0.8L)
        k = store(0.1239L * q + 0.3151L);
    else if (q > 0.8L && q <= 4)
        k = store(0.0024L * q * q * q - 0.025L * q * q + 0.0903L * q + 0.353L);
    else if (q > 4 && q <= 10)
        k = store(0.0329L * std::log(q) + 0.4235L);
    else if (q > 10)
        k = 0.5;

    return store((static_cast<long double>(k) * S + r) * 2);
}

} // namespace calc
