#include "calc/development.h"

namespace calc {

std::vector<Point> runPoints(const Outline &outline, const ContourRun &run)
{
    std::vector<Point> points;
    points.reserve(run.points.size());
    for (const std::size_t i : run.points)
        points.push_back(outline.points[i].point());
    return points;
}

Extent overallExtent(const std::vector<Outline> &pieces)
{
    if (pieces.empty())
        return {};
    Extent all = pieces.front().extent;
    for (const Outline &piece : pieces)
        all = Extent::around(all, piece.extent);
    return all;
}

} // namespace calc
