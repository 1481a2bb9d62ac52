#pragma once

// The dimension set and the five checks that Calculate runs on it.

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace calc {

// The five dimensions of the transition in millimetres; zero until the first Calculate. The
// construction replaces L1 and L2 by their corner-corrected values.
struct DimensionSet
{
    double S = 0; // thickness of the sheet
    double Dv = 0; // diameter of the round section
    double H = 0; // height of the transition
    double L1 = 0; // smaller side of the rectangle
    double L2 = 0; // larger side of the rectangle
};

// The dimensions in the order Calculate reads and checks them.
enum class Dimension { S, Dv, L1, L2, H };
inline constexpr std::array<Dimension, 5> checkOrder { Dimension::S, Dimension::Dv, Dimension::L1,
    Dimension::L2, Dimension::H };

// The texts as the user typed them.
struct DimensionTexts
{
    std::string S = "0.5", Dv = "200", H = "290", L1 = "300", L2 = "400";
};

double &valueOf(DimensionSet &set, Dimension dimension);
const std::string &textOf(const DimensionTexts &texts, Dimension dimension);

// Whether the stored value passes its check. Each bound is formed in extended precision from the
// values stored before it in the check order; a value equal to its bound passes.
bool isAdmitted(const DimensionSet &set, Dimension dimension);

// Converts the text, stores the value and checks it: true when admitted. A text that cannot be
// converted, or a value beyond the double range, raises its error and leaves the value as it was.
bool processDimension(DimensionSet &set, Dimension dimension, std::string_view text);

// Processes all five in the check order and stops at the first rejected one, which it returns.
std::optional<Dimension> processDimensions(DimensionSet &set, const DimensionTexts &texts);

// The credit trigger: S + Dv + L1 + L2 + H, added left to right in extended precision, is exactly 1956.
bool isCreditSum(const DimensionSet &set);

} // namespace calc
