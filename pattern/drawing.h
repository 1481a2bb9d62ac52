#pragma once

// What the pattern files draw alike, in the pattern's own coordinates (mm, x right, y up): the
// rectangle the drawing needs, whether a box holds any of its lines, and the place of each point's
// name.

#include "pattern/curve.h"
#include "pattern/pattern.h"

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

namespace pattern {

// The rectangle that holds every piece, its extent, its points and the control points of its curved
// edges (a Bézier segment stays within its control points), widened by `room` on every side.
calc::Extent drawingBounds(const Pattern &pattern, double room);

// The part of the straight line from `from` to `to` within the box, as the parameters of its ends along
// it, 0 at `from` and 1 at `to`; empty where the line misses the box (Liang–Barsky).
std::optional<std::pair<double, double>> clippedPart(Point from, Point to, const calc::Extent &box);

// Whether any cut or bend line of the pattern passes through the box: a tile sheet without one has
// nothing to trace. The curved edges are followed within 0.05 mm.
bool linesCross(const Pattern &pattern, const calc::Extent &box);

// Where the name of a point goes: `distance` away from the point, outside the cut contour (square to
// the chord between its neighbours on the contour), so that the names stand off the contour and the
// bend lines inside it.
struct LabelPlace
{
    enum class Anchor { Start, Middle, End }; // where `at` lies along the text's baseline
    enum class Side { Above, Level, Below }; // the text stands on `at`, is centred on it, hangs below it
    Point at;
    Anchor anchor = Anchor::Start;
    Side side = Side::Above;

    // The baseline's point for a text of capitals `size` high, y up.
    Point baseline(double size) const
    {
        const double drop = side == Side::Above ? 0 : side == Side::Level ? size / 2 : size;
        return { at.x, at.y - drop };
    }
};
LabelPlace labelPlace(const calc::Outline &outline, std::size_t index, double distance);

} // namespace pattern
