#pragma once

// The patterns the pattern-file tests draw: the window's initial dimensions (type 1), a type 2, a
// square section, a large and a small transition, each run through the calculation as the window
// runs it from the five texts; and a pattern of two pieces.

#include "calc/calculation.h"
#include "calc/general.h"
#include "pattern/curve.h"
#include "pattern/pattern.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace patterncases {

struct Case
{
    std::string name;
    calc::DimensionTexts texts; // S, Dv, H, L1, L2
    calc::DevelopmentType type;
};

inline std::vector<Case> cases()
{
    using calc::DevelopmentType;
    return {
        { "type 1, the initial dimensions", { "0.5", "200", "290", "300", "400" },
            DevelopmentType::Outward },
        { "type 2", { "1", "200", "50", "300", "400" }, DevelopmentType::Inward },
        { "square section", { "1", "200", "250", "300", "300" }, DevelopmentType::Outward },
        { "large", { "1", "1500", "1200", "1800", "2400" }, DevelopmentType::Outward },
        { "small", { "0.5", "50", "40", "60", "80" }, DevelopmentType::Outward },
    };
}

// The cut contour of a piece as a polygon, its curved edges followed within 0.01 mm.
inline std::vector<calc::Point> contourPolygon(const calc::Outline &piece)
{
    std::vector<calc::Point> polygon;
    for (const calc::ContourRun &run : piece.contour) {
        const std::vector<calc::Point> points = calc::runPoints(piece, run);
        const std::vector<calc::Point> along = run.kind == calc::ContourRun::Kind::Curved
            ? pattern::flatten(pattern::smoothCurve(points), 0.01)
            : points;
        polygon.insert(polygon.end(), along.begin() + (polygon.empty() ? 0 : 1), along.end());
    }
    return polygon;
}

// Whether the point lies inside the polygon, by the even-odd rule.
inline bool inside(const std::vector<calc::Point> &polygon, calc::Point p)
{
    bool in = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const calc::Point a = polygon[i], b = polygon[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y))
            in = !in;
    }
    return in;
}

// The calculation of the texts, processed, constructed and measured.
inline calc::Calculation calculationOf(const calc::DimensionTexts &texts)
{
    calc::Calculation calculation;
    if (calculation.processAll(texts))
        throw std::runtime_error("a case's dimensions are rejected");
    calculation.construct();
    calculation.measure();
    return calculation;
}

inline pattern::Pattern patternOf(const calc::DimensionTexts &texts)
{
    return pattern::patternOf(calculationOf(texts), texts);
}

// An off-centre pattern of two pieces by the general construction: the round end 40 mm along L2 and
// 25 mm back along L1 from the centre, its circle in 24 parts, the halves split at point 0.
inline pattern::Pattern twoPieces(const calc::DimensionTexts &texts, bool exact = false)
{
    calc::Calculation checked;
    if (checked.processAll(texts))
        throw std::runtime_error("a case's dimensions are rejected");
    calc::GeneralInput input;
    input.dimensions = checked.dimensions; // as entered: the construction corrects the sides itself
    input.offsetX = 40;
    input.offsetY = -25;
    input.divisions = 24;
    input.pieces = 2;
    input.exact = exact;
    const calc::Development g = calc::buildGeneral(input);
    return { g.pieces, texts, g.size.B1, g.size.B2, g.areas.blankArea, g.areas.developmentArea,
        "Построение: деление на 24, смещение X 40 мм, Y −25 мм, частей: 2", {}, {}, g.neutralDiameter };
}

// A pattern with the type of its development.
struct Built
{
    pattern::Pattern pattern;
    calc::DevelopmentType type = calc::DevelopmentType::Outward;
};

inline Built build(const calc::DimensionTexts &texts)
{
    const calc::Calculation calculation = calculationOf(texts);
    return { pattern::patternOf(calculation, texts), calculation.type };
}

inline calc::DimensionTexts texts(
    const char *S, const char *Dv, const char *H, const char *L1, const char *L2)
{
    return { S, Dv, H, L1, L2 };
}
inline calc::DimensionTexts initialTexts()
{
    return {};
}
inline calc::DimensionTexts outwardTexts()
{
    return texts("0.5", "200", "290", "300", "400");
}
inline calc::DimensionTexts inwardTexts()
{
    return texts("1", "200", "50", "300", "400");
}
inline calc::DimensionTexts squareTexts()
{
    return texts("1", "200", "290", "400", "400");
}
inline calc::DimensionTexts largeTexts()
{
    return texts("1", "1500", "1200", "1800", "2400");
}
inline calc::DimensionTexts smallTexts()
{
    return texts("0.5", "50", "40", "60", "80");
}

} // namespace patterncases
