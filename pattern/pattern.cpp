#include "pattern/pattern.h"

#include "pattern/path.h"
#include "report/filetexts.h"
#include "report/numbertext.h"

#include <cmath>

namespace pattern {

namespace {

Pattern patternOf(const calc::Development &d, const calc::DimensionTexts &texts, std::string construction)
{
    return { d.pieces, texts, d.size.B1, d.size.B2, d.areas.blankArea, d.areas.developmentArea,
        std::move(construction), {}, {}, d.neutralDiameter };
}

bool withinReach(double value)
{
    return std::isfinite(value) && std::fabs(value) <= maxPatternReach;
}

bool withinReach(Point p)
{
    return withinReach(p.x) && withinReach(p.y);
}

// Looks at every point the files draw the contour and the generator lines through.
class ReachCheck final : public PathSink
{
public:
    void moveTo(Point p) override { look(p); }
    void lineTo(Point p) override { look(p); }
    void curveTo(const Bezier &s) override
    {
        for (const Point p : { s.p0, s.p1, s.p2, s.p3 })
            look(p);
    }
    void close() override { }

    bool allWithin() const { return m_within; }

private:
    void look(Point p) { m_within = m_within && withinReach(p); }

    bool m_within = true;
};

} // namespace

bool drawable(const Pattern &pattern)
{
    ReachCheck check;
    for (const calc::Outline &piece : pattern.pieces) {
        for (const calc::NamedPoint &p : piece.points)
            check.moveTo(p.point());
        walkContour(piece, check);
        walkFans(piece, check);
        for (const calc::Fan &fan : piece.fans)
            for (const double length : fan.trueLengths)
                check.lineTo({ length, 0 });
    }
    return check.allWithin() && std::isfinite(pattern.B1) && std::isfinite(pattern.B2)
        && std::isfinite(pattern.blankArea) && std::isfinite(pattern.developmentArea);
}

Pattern patternOf(const calc::Calculation &calculation, const calc::DimensionTexts &texts)
{
    return patternOf(calculation.development(), texts, {});
}

Pattern patternOf(
    const calc::Development &development, const calc::GeneralInput &input, const calc::DimensionTexts &texts)
{
    return patternOf(development, texts, report::constructionTitle(input));
}

void walkCut(const Pattern &pattern, std::size_t piece, PathSink &sink)
{
    if (piece < pattern.blanks.size())
        walkBlank(pattern.blanks[piece], sink);
    else
        walkContour(pattern.pieces[piece], sink);
}

std::vector<std::string> titleLines(const Pattern &p)
{
    std::vector<std::string> lines { report::patternDimensionsTitle(p.texts),
        report::patternSizeTitle(p.B1, p.B2) };
    if (!p.construction.empty())
        lines.push_back(p.construction);
    if (!p.allowances.empty())
        lines.push_back(p.allowances);
    return lines;
}

double circleOf(double neutralDiameter)
{
    return static_cast<double>(calc::pi * neutralDiameter);
}

StretchOut stretchOutOf(const std::vector<calc::Outline> &pieces, double neutralDiameter)
{
    return { curvedEdgeLength(pieces), circleOf(neutralDiameter) };
}

StretchOut stretchOutOf(const calc::Development &development)
{
    return stretchOutOf(development.pieces, development.neutralDiameter);
}

} // namespace pattern
