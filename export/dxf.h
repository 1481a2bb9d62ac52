#pragma once

// The DXF file of a pattern, for CAD and for the cutting machines' CAM, in millimetres ($INSUNITS 4).
// Layer CUT holds the cut contour of each piece as one closed polyline (LWPOLYLINE in R2000, POLYLINE
// in R12): the straight runs as segments, the smooth curve as circular arcs (bulges) within 0.01 mm of
// it, which every cutting service takes as it is. For CAD, the contour may instead be drawn run by run:
// each straight run one polyline, each curved run one cubic SPLINE through every arc point that
// carries its control points and knots as well as the arc points as fit points (R12, which has no
// SPLINE, gets a polyline within 0.01 mm of the same curve); neighbouring runs share the very same
// coordinates, so CAM joins them into one contour. Layer BEND holds the generator lines, one dashed
// LINE each; layer TEXT the point names and, below the pattern, the title, in a style whose TrueType
// font has Cyrillic letters. A file for a cutting service may hold the CUT layer alone.

#include "pattern/pattern.h"

#include <string>

namespace export_ {

enum class DxfVersion {
    R2000, // AC1015: LWPOLYLINE and SPLINE
    R12, // AC1009, for old readers: POLYLINE only
};

// How the smooth curve of the cut contour is drawn.
enum class DxfCurve {
    Arcs, // one closed polyline a piece, the curve as arcs
    Spline, // each run an entity of its own, the curve as a spline (R12: a polyline)
};

struct DxfOptions
{
    DxfVersion version = DxfVersion::R2000;
    DxfCurve curve = DxfCurve::Arcs;
    bool cutOnly = false; // the CUT layer alone: no BEND, no TEXT
};

// Within this distance of the smooth curve, mm, whichever way the curve is drawn.
inline constexpr double dxfCurveTolerance = 0.01;

// The whole DXF file of every piece of the pattern, lines ended by CR LF, plain ASCII: a character
// beyond ASCII in a text is written as \U+XXXX, which CAD reads whatever its code page.
std::string dxfText(const pattern::Pattern &pattern, const DxfOptions &options = {});

} // namespace export_
