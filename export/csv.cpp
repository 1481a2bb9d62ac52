#include "export/csv.h"

#include "report/numbertext.h"

#include <algorithm>

namespace export_ {

namespace {

// Enough digits for any coordinate of a pattern, so only the four decimals round.
constexpr int precision = 15;
constexpr int decimals = 4;

// The number with a decimal comma when the fields are separated by ';'.
std::string numberText(double value, char separator)
{
    std::string text = report::numberText(value, precision, decimals);
    if (separator == ';')
        std::ranges::replace(text, '.', ',');
    return text;
}

} // namespace

std::string csvText(const Pattern &pattern, char separator)
{
    const bool numbered = pattern.pieces.size() > 1;
    const auto prefix = [numbered](std::size_t piece) {
        return numbered ? std::to_string(piece + 1) + ":" : std::string();
    };

    const std::string comma(1, separator);
    const auto number = [separator](double value) { return numberText(value, separator); };
    std::string text = "point" + comma + "x" + comma + "y\n";
    for (std::size_t piece = 0; piece < pattern.pieces.size(); ++piece)
        for (const calc::NamedPoint &p : pattern.pieces[piece].points)
            text += prefix(piece) + p.name + comma + number(p.x) + comma + number(p.y) + "\n";

    text += "line" + comma + "length\n";
    for (std::size_t piece = 0; piece < pattern.pieces.size(); ++piece) {
        const calc::Outline &outline = pattern.pieces[piece];
        for (const calc::Fan &fan : outline.fans)
            for (std::size_t k = 0; k < fan.arcPoints.size(); ++k)
                text += prefix(piece) + outline.points[fan.corner].name + "-"
                    + outline.points[fan.arcPoints[k]].name + comma + number(fan.trueLengths[k]) + "\n";
    }
    return text;
}

} // namespace export_
