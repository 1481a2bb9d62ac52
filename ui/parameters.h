#pragma once

// The values of the parameters dialog as the user typed them, and the request they make: a decimal
// comma read as the point, the sheet's "by" in any of the ways it is typed, each value read and judged
// by the request layer as fyr-razv's are. No toolkit here, so that it is tested without a window.

#include "calc/dimensions.h"
#include "calc/generalinput.h"
#include "job/fields.h"
#include "job/request.h"
#include "pattern/sheetgrid.h"

#include <optional>
#include <string>
#include <variant>

namespace ui {

struct ParameterValues
{
    int divisions = 16;
    // mm as typed, with a point or a comma as the decimal separator; empty for 0, or for no allowance.
    std::string offsetX, offsetY;
    calc::Seam seam = calc::Seam::L2Middle;
    int pieces = 1;
    bool exact = false;
    std::string seamAllowance;
    std::string seamSecondAllowance; // the joint's other edge; empty for the same as seamAllowance
    std::string roundAllowance, rectAllowance;
    std::string sheet; // width and height, "1250x2500" (or with "х", "×", "*" between); empty for none
    pattern::Paper paper = pattern::Paper::A4;
};

// The text of a field as the request layer reads it: blanks trimmed, a decimal comma made the point,
// and in the sheet each way of typing "by" made "x".
std::string readableText(job::Field field, const std::string &typed);

// The fault of a field's typed text; none for an empty one, which keeps the field's default.
std::optional<job::Fault> typedFault(job::Field field, const std::string &typed);

// The request of the general construction of the five texts with the values: the dialog shows the
// general construction and saves what it shows, at the window's own values too. The first fault of a
// value, in the dialog's order of fields, where one is refused.
std::variant<job::Request, job::Fault> requestOf(
    const calc::DimensionTexts &texts, const ParameterValues &values);

} // namespace ui
