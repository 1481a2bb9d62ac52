#include "export/csv.h"

#include "report/numbertext.h"

#include <algorithm>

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

    // The bend angles where the construction gives them (the window's construction does not).
    const bool angles
        = std::any_of(pattern.pieces.begin(), pattern.pieces.end(), [](const calc::Outline &o) {
              return std::any_of(o.fans.begin(), o.fans.end(),
                  [](const calc::Fan &fan) { return !fan.bendAngles.empty(); });
          });
    text += angles ? "line,length,angle\n" : "line,length\n";
    for (std::size_t piece = 0; piece < pattern.pieces.size(); ++piece) {
        const calc::Outline &outline = pattern.pieces[piece];
        for (const calc::Fan &fan : outline.fans)
            for (std::size_t k = 0; k < fan.arcPoints.size(); ++k) {
                text += prefix(piece) + outline.points[fan.corner].name + "-"
                    + outline.points[fan.arcPoints[k]].name + "," + numberText(fan.trueLengths[k]);
                if (angles)
                    text
                        += "," + (k < fan.bendAngles.size() ? numberText(fan.bendAngles[k]) : std::string());
                text += "\n";
            }
    }
    return text;
}

} // namespace export_
