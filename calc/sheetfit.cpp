#include "calc/sheetfit.h"

#include "calc/floating.h"

#include <algorithm>
#include <cmath>

namespace calc {

namespace {

// A piece that touches the sheet's edge fits: the sizes may exceed the sides by rounding only.
const Extended touch = 1e-9_x;

// The convex hull counter-clockwise, by Andrew's monotone chain.
std::vector<Point> convexHull(std::vector<Point> p)
{
    std::sort(p.begin(), p.end(),
        [](const Point &a, const Point &b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    p.erase(std::unique(
                p.begin(), p.end(), [](const Point &a, const Point &b) { return a.x == b.x && a.y == b.y; }),
        p.end());
    if (p.size() < 3)
        return p;
    const auto turn = [](const Point &o, const Point &a, const Point &b) {
        return (Extended(a.x) - o.x) * (Extended(b.y) - o.y) - (Extended(a.y) - o.y) * (Extended(b.x) - o.x);
    };
    std::vector<Point> hull(2 * p.size());
    std::size_t k = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        while (k >= 2 && turn(hull[k - 2], hull[k - 1], p[i]) <= 0)
            --k;
        hull[k++] = p[i];
    }
    for (std::size_t i = p.size() - 1, lower = k + 1; i > 0; --i) {
        while (k >= lower && turn(hull[k - 2], hull[k - 1], p[i - 1]) <= 0)
            --k;
        hull[k++] = p[i - 1];
    }
    hull.resize(k - 1);
    return hull;
}

struct Size
{
    Extended width = 0;
    Extended height = 0;
};

// The size of the hull turned by `turn` radians counter-clockwise.
Size sizeAt(const std::vector<Point> &hull, Extended turn)
{
    const Extended c = ext::cos(turn), s = ext::sin(turn);
    Extended left = INFINITY, right = -INFINITY, bottom = INFINITY, top = -INFINITY;
    for (const Point &q : hull) {
        const Extended x = q.x * c - q.y * s, y = q.x * s + q.y * c;
        left = std::min(left, x);
        right = std::max(right, x);
        bottom = std::min(bottom, y);
        top = std::max(top, y);
    }
    return { right - left, top - bottom };
}

// A turn in radians brought within (−π/2, π/2]: a piece turned half round has the same size.
Extended normalised(Extended turn)
{
    turn = ext::fmod(turn, pi);
    if (turn <= -pi / 2)
        turn += pi;
    else if (turn > pi / 2)
        turn -= pi;
    return turn;
}

} // namespace

SheetFit sheetFit(const std::vector<Point> &points, double width, double height)
{
    const std::vector<Point> hull = convexHull(points);
    const auto within = [&](const Size &size) {
        return size.width <= width + touch * (1 + width) && size.height <= height + touch * (1 + height);
    };

    // The turns where the span between two hull points along x equals the width, or along y the
    // height: d·(cos t, −sin t) = |d|·cos(t + φ) along x, d·(sin t, cos t) = |d|·sin(t + φ) along y.
    std::vector<Extended> turns { 0, pi / 2 };
    for (std::size_t i = 0; i < hull.size(); ++i) {
        for (std::size_t j = i + 1; j < hull.size(); ++j) {
            const Extended dx = Extended(hull[j].x) - hull[i].x;
            const Extended dy = Extended(hull[j].y) - hull[i].y;
            const Extended length = ext::sqrt(dx * dx + dy * dy), phi = ext::atan2(dy, dx);
            if (length > width) {
                const Extended a = ext::acos(width / length);
                turns.insert(turns.end(), { normalised(a - phi), normalised(-a - phi) });
            }
            if (length > height) {
                const Extended a = ext::asin(height / length);
                turns.insert(turns.end(), { normalised(a - phi), normalised(pi - a - phi) });
            }
        }
    }
    std::stable_sort(turns.begin() + 2, turns.end(), [](Extended a, Extended b) {
        return ext::abs(a) < ext::abs(b) || (ext::abs(a) == ext::abs(b) && a > b);
    });

    for (const Extended &turn : turns) {
        const Size size = sizeAt(hull, turn);
        if (within(size))
            return { true, store(turn * 180 / pi), store(size.width), store(size.height) };
    }
    const Size size = sizeAt(hull, 0);
    return { false, 0, store(size.width), store(size.height) };
}

} // namespace calc
