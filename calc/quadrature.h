#pragma once

// Adaptive Gauss–Kronrod integration in the extended type with the 31-point Kronrod rule and its
// 15-point Gauss rule: an interval whose two rules differ by more than the tolerance (relative to the
// integral) is halved, down to `maxHalvings` levels. The nodes and weights are the extended values
// of the rule, written out, so that every target integrates with the same ones.

#include "calc/extended.h"

#include <algorithm>
#include <array>

namespace calc {

namespace quadrature {

// The nodes x_i ≥ 0 of the Kronrod rule on [−1, 1]; the odd ones are the Gauss rule's.
inline const std::array<Extended, 16> &kronrodNodes()
{
    static const std::array<Extended, 16> nodes { 0x0p+0_x, 0xc.f23926d536cf318p-7_x,
        0xc.e05d3177825aa48p-6_x, 0x9.92e1f34ae082c7dp-5_x, 0xc.9ce3492beb5adc4p-5_x,
        0xf.85ca6686f6425b5p-5_x, 0x9.22b3b78479d213bp-4_x, 0xa.6a7b8f1accb640dp-4_x,
        0xb.97370c0d59e1e66p-4_x, 0xc.a58ddedd945b6e4p-4_x, 0xd.924110fffeb18b9p-4_x,
        0xe.5b320de475019adp-4_x, 0xe.ff12627c5a23c9cp-4_x, 0xf.7bdbf811a6973bcp-4_x,
        0xf.ced13e1973683aep-4_x, 0xf.f7d14223891172ap-4_x };
    return nodes;
}

inline const std::array<Extended, 16> &kronrodWeights()
{
    static const std::array<Extended, 16> weights { 0xc.f861b51db187ba3p-7_x, 0xc.e606bb7958a497dp-7_x,
        0xc.b1b87191802aee8p-7_x, 0xc.5ec9f3e53ce16b5p-7_x, 0xb.eb9286c405d6a6p-7_x,
        0xb.56146541e7b6bcep-7_x, 0xa.a261c547c17a841p-7_x, 0x9.d635d8c7fe5899cp-7_x,
        0x8.f0fad74702300d7p-7_x, 0xf.dfdbe9be339cd82p-8_x, 0xd.b0f7177cdd5b70ep-8_x,
        0xb.6a3be3ad3822dbdp-8_x, 0x9.0c7587a1aef5f04p-8_x, 0xd.093445318186913p-9_x,
        0xf.5e3e4bd68807af7p-10_x, 0xb.0359218348f7e54p-11_x };
    return weights;
}

// The Gauss rule's weights, of the nodes 0, x_2, x_4, … x_14.
inline const std::array<Extended, 8> &gaussWeights()
{
    static const std::array<Extended, 8> weights { 0xc.f70abafce4bfc13p-6_x, 0xc.b319f8fe8166f61p-6_x,
        0xb.ea0fd3b6e1337eap-6_x, 0xa.a42798543768bd9p-6_x, 0x8.eeb9da4b18b053fp-6_x,
        0xd.b764b1af88a2d6ap-7_x, 0x9.01c1305ae813031p-7_x, 0xf.bee3913d148d633p-9_x };
    return weights;
}

// Both rules over [mean − scale, mean + scale] in the variable x ∈ [−1, 1], without the factor scale:
// the Kronrod result, and as `error` how far the Gauss result lies from it (at least 2 ulp of it).
template<class F> Extended bothRules(const F &f, Extended mean, Extended scale, Extended &error)
{
    const auto &x = kronrodNodes();
    const auto &w = kronrodWeights();
    const auto &g = gaussWeights();
    const auto at = [&](const Extended &u) { return f(scale * u + mean); };
    Extended fp = at(x[0]);
    Extended kronrod = fp * w[0];
    Extended gauss = fp * g[0];
    for (std::size_t i = 2; i < x.size(); i += 2) {
        fp = at(x[i]);
        const Extended fm = at(-x[i]);
        kronrod += (fp + fm) * w[i];
        gauss += (fp + fm) * g[i / 2];
    }
    for (std::size_t i = 1; i < x.size(); i += 2) {
        fp = at(x[i]);
        const Extended fm = at(-x[i]);
        kronrod += (fp + fm) * w[i];
    }
    const Extended epsilon = 0x1p-63_x;
    error = std::max(ext::abs(kronrod - gauss), ext::abs(kronrod * epsilon * 2));
    return kronrod;
}

// `absolute` is the tolerance that the first interval's estimate set, halved with each level.
template<class F>
Extended adaptive(const F &f, Extended a, Extended b, unsigned levels, Extended relative, Extended absolute)
{
    const Extended mean = (b + a) / 2;
    const Extended scale = (b - a) / 2;
    Extended error = 0;
    const Extended estimate = scale * bothRules(f, mean, scale, error);
    const Extended own = ext::abs(estimate * relative);
    if (absolute == 0)
        absolute = own;
    if (levels != 0 && own < error && absolute < error) {
        const Extended middle = (a + b) / 2;
        const Extended left = adaptive(f, a, middle, levels - 1, relative, absolute / 2);
        return left + adaptive(f, middle, b, levels - 1, relative, absolute / 2);
    }
    return estimate;
}

} // namespace quadrature

// The integral of f from a to b (either order), halving an interval at most `maxHalvings` times.
template<class F>
Extended integrate(const F &f, Extended a, Extended b, unsigned maxHalvings, Extended tolerance)
{
    if (a == b)
        return Extended(0);
    if (b < a)
        return -quadrature::adaptive(f, b, a, maxHalvings, tolerance, Extended(0));
    return quadrature::adaptive(f, a, b, maxHalvings, tolerance, Extended(0));
}

} // namespace calc
