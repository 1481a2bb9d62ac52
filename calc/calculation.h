#pragma once

// One calculation of a transition, as Calculate runs it: the five texts converted and checked into the
// dimension set, the credit decision, the construction of the development, its type, overall size,
// areas and masses. The window and fyr-razv both run it.
//
// Every step stores each value as soon as it is formed, so a step that fails, by a rejected value or
// an arithmetic error, leaves the values stored before it new and those after it as they were.

#include "calc/areas.h"
#include "calc/construction.h"
#include "calc/development.h"
#include "calc/dimensions.h"
#include "calc/outline.h"

#include <optional>
#include <string_view>

namespace calc {

struct Calculation
{
    DimensionSet dimensions; // L1 and L2 corner-corrected once constructed
    double neutralDiameter = 0;
    PointSet points;
    DevelopmentType type = DevelopmentType::Outward;
    OverallSize size;
    Areas areas;

    // Converts, stores and checks one dimension: true when admitted. A text that cannot be read, or a
    // value beyond the double range, raises its error and leaves the value as it was.
    bool process(Dimension dimension, std::string_view text);

    // All five in the check order; the first rejected one, if any.
    std::optional<Dimension> processAll(const DimensionTexts &texts);

    // The credit trigger: S + Dv + L1 + L2 + H, added left to right in extended precision, is exactly 1956.
    bool isCreditSum() const;

    // The neutral diameter, the corrected sides, the point set and the type.
    void construct();

    // The overall size, then the areas and masses.
    void measure();

    // The whole pattern of the development, both halves, in drawing order.
    Outline outline() const;

    // The development as every construction describes it: the outline, with its edges, as its one piece.
    Development development() const;
};

} // namespace calc
