#pragma once

// The pattern as an SVG file at 1:1: the width, the height and the viewBox in millimetres, one user
// unit to the millimetre, y flipped to SVG's downward axis (an SVG point (x, −y) is the pattern's
// (x, y)). Three layers as groups: CUT, the closed cut contour with its curved edges as the cubic
// Bézier segments of smoothCurve; BEND, the generator lines; TEXT, the title and the point names.
// Lines are strokes without fill, coordinates written to 1e-4 mm.

#include "pattern/pattern.h"

#include <string>

namespace export_ {

std::string svgText(const pattern::Pattern &pattern);

} // namespace export_
