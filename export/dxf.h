#pragma once

// The DXF file of a pattern, for CAD and for the cutting machines' CAM, in millimetres ($INSUNITS 4).
// Layer CUT holds the closed cut contour of each piece: each straight run one polyline, each curved
// run one cubic SPLINE through every arc point that carries its control points and knots as well as
// the arc points as fit points (R12, which has no SPLINE, gets a polyline within 0.01 mm of the same
// curve). Neighbouring runs share the very same coordinates, so CAM joins them into one contour.
// Layer BEND holds the generator lines, one dashed LINE each; layer TEXT the point names and, below
// the pattern, the title.

#include "export/pattern.h"

#include <string>

namespace export_ {

enum class DxfVersion {
    R2000, // AC1015: LWPOLYLINE and SPLINE
    R12, // AC1009, for old readers: POLYLINE only
};

// The whole DXF file of every piece of the pattern, lines ended by CR LF, plain ASCII: a character
// beyond ASCII in a text is written as \U+XXXX, which CAD reads whatever its code page.
std::string dxfText(const Pattern &pattern, DxfVersion version = DxfVersion::R2000);

} // namespace export_
