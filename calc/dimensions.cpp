#include "calc/dimensions.h"

#include "calc/conversion.h"

namespace calc {

double &valueOf(DimensionSet &set, Dimension dimension)
{
    switch (dimension) {
    case Dimension::S:
        return set.S;
    case Dimension::Dv:
        return set.Dv;
    case Dimension::L1:
        return set.L1;
    case Dimension::L2:
        return set.L2;
    case Dimension::H:
        break;
    }
    return set.H;
}

const std::string &textOf(const DimensionTexts &texts, Dimension dimension)
{
    switch (dimension) {
    case Dimension::S:
        return texts.S;
    case Dimension::Dv:
        return texts.Dv;
    case Dimension::L1:
        return texts.L1;
    case Dimension::L2:
        return texts.L2;
    case Dimension::H:
        break;
    }
    return texts.H;
}

bool isAdmitted(const DimensionSet &set, Dimension dimension)
{
    switch (dimension) {
    case Dimension::S:
        return set.S >= 0.1_x;
    case Dimension::Dv:
        return set.Dv >= 2.2_x * set.S;
    case Dimension::L1:
        return set.L1 >= set.Dv;
    case Dimension::L2:
        return set.L2 >= set.L1;
    case Dimension::H:
        break;
    }
    return set.H >= 2.0_x * set.S;
}

bool processDimension(DimensionSet &set, Dimension dimension, std::string_view text)
{
    valueOf(set, dimension) = textToNumber(text);
    return isAdmitted(set, dimension);
}

std::optional<Dimension> processDimensions(DimensionSet &set, const DimensionTexts &texts)
{
    for (const Dimension dimension : checkOrder) {
        if (!processDimension(set, dimension, textOf(texts, dimension)))
            return dimension;
    }
    return std::nullopt;
}

bool isCreditSum(const DimensionSet &set)
{
    const Extended sum = Extended(set.S) + set.Dv + set.L1 + set.L2 + set.H;
    return sum == 1956;
}

} // namespace calc
