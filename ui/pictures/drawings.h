#pragma once

// The three fixed drawings of the main window: the transition in front and plan view, on whose
// dimension lines the edit boxes sit, and the two shapes of the development.

#include "ui/pictures/linedrawing.h"

namespace pictures {

enum class Drawing { Transition, DevelopmentType1, DevelopmentType2 };

// The drawing as line data, built once on first use.
const LineDrawing &lineDrawing(Drawing drawing);

// Each drawing's description.
LineDrawing transitionDrawing();
LineDrawing developmentType1Drawing();
LineDrawing developmentType2Drawing();

} // namespace pictures
