#include "calc/calculation.h"

#include "calc/neutral.h"

namespace calc {

bool Calculation::process(Dimension dimension, std::string_view text)
{
    return processDimension(dimensions, dimension, text);
}

std::optional<Dimension> Calculation::processAll(const DimensionTexts &texts)
{
    return processDimensions(dimensions, texts);
}

bool Calculation::isCreditSum() const
{
    return calc::isCreditSum(dimensions);
}

void Calculation::construct()
{
    neutralDiameter = DiamNeitr(dimensions.Dv, dimensions.S);
    buildDevelopment(dimensions, neutralDiameter, points);
    type = developmentType(points);
}

void Calculation::measure()
{
    setOverallSize(points, size);
    setAreas(size, dimensions.S, points, areas);
}

Outline Calculation::outline() const
{
    return developmentOutline(points);
}

Development Calculation::development() const
{
    return { dimensions, neutralDiameter, { developmentOutline(points, dimensions.L1) }, size, areas };
}

} // namespace calc
