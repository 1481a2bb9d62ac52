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
        std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

// A field as RFC 4180 writes it: in double quotes, each quote doubled, where it holds the separator in
// use, a quote or a line break; as it stands otherwise.
std::string field(const std::string &text, char separator)
{
    if (text.find_first_of(std::string { separator, '"', '\r', '\n' }) == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (const char c : text) {
        quoted += c;
        if (c == '"')
            quoted += c;
    }
    return quoted + '"';
}

} // namespace

std::string csvText(const pattern::Pattern &pattern, char separator)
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
            text += field(prefix(piece) + p.name, separator) + comma + number(p.x) + comma + number(p.y)
                + "\n";

    // The bend angles where the construction gives them (the window's construction does not).
    const bool angles
        = std::any_of(pattern.pieces.begin(), pattern.pieces.end(), [](const calc::Outline &o) {
              return std::any_of(o.fans.begin(), o.fans.end(),
                  [](const calc::Fan &fan) { return !fan.bendAngles.empty(); });
          });
    text += "line" + comma + "length" + (angles ? comma + "angle\n" : std::string("\n"));
    for (std::size_t piece = 0; piece < pattern.pieces.size(); ++piece) {
        const calc::Outline &outline = pattern.pieces[piece];
        for (const calc::Fan &fan : outline.fans)
            for (std::size_t k = 0; k < fan.arcPoints.size(); ++k) {
                text += field(prefix(piece) + outline.points[fan.corner].name + "-"
                                + outline.points[fan.arcPoints[k]].name,
                            separator)
                    + comma + number(fan.trueLengths[k]);
                if (angles)
                    text += comma + (k < fan.bendAngles.size() ? number(fan.bendAngles[k]) : std::string());
                text += "\n";
            }
    }
    return text;
}

} // namespace export_
