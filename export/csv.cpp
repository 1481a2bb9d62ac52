#include "export/csv.h"

#include "report/numbertext.h"

namespace export_ {

namespace {

// Enough digits for any coordinate of a pattern, so only the four decimals round.
constexpr int precision = 15;
constexpr int decimals = 4;

std::string numberText(double value)
{
    return report::numberText(value, precision, decimals);
}

} // namespace

std::string csvText(const Pattern &pattern)
{
    const bool numbered = pattern.pieces.size() > 1;
    const auto prefix = [numbered](std::size_t piece) {
        return numbered ? std::to_string(piece + 1) + ":" : std::string();
    };

    std::string text = "point,x,y\n";
    for (std::size_t piece = 0; piece < pattern.pieces.size(); ++piece)
        for (const calc::NamedPoint &p : pattern.pieces[piece].points)
            text += prefix(piece) + p.name + "," + numberText(p.x) + "," + numberText(p.y) + "\n";

    text += "line,length\n";
    for (std::size_t piece = 0; piece < pattern.pieces.size(); ++piece) {
        const calc::Outline &outline = pattern.pieces[piece];
        for (const calc::Fan &fan : outline.fans)
            for (std::size_t k = 0; k < fan.arcPoints.size(); ++k)
                text += prefix(piece) + outline.points[fan.corner].name + "-"
                    + outline.points[fan.arcPoints[k]].name + "," + numberText(fan.trueLengths[k]) + "\n";
    }
    return text;
}

} // namespace export_
