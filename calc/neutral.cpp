/*
 * Finds k from the ratio of inside radius to thickness, then doubles the layer's radius.
 */
#include "calc/neutral.h"

#include "calc/floating.h"

#include <cmath>

namespace calc {

double DiamNeitr(double Dv, double S)
{
    const double r = store(Dv / 2.0_x - S);
    const Extended q = Extended(r) / S;

    double k = 0.5;
    if (q >= 0.1_x && q <= 0.8_x)
        k = store(0.1239_x * q + 0.3151_x);
    else if (q > 0.8_x && q <= 4)
        k = store(0.0024_x * q * q * q - 0.025_x * q * q + 0.0903_x * q + 0.353_x);
    else if (q > 4 && q <= 10)
        k = store(0.0329_x * ext::log(q) + 0.4235_x);
    else if (q > 10)
        k = 0.5;

    // For Dv = 100 and S = 10, r = 40 and q = 4, so the cubic gives k = 0.4678 and the diameter is
    // 89.356.
    return store((Extended(k) * S + r) * 2);
}

} // namespace calc
