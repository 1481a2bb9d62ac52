#include "calc/development.h"

namespace calc {

std::vector<Point> runPoints(const Outline &outline, const ContourRun &run)
{
    std::vector<Point> points;
    points.reserve(run.points.size());
    for (std::size_t n = 0; n < run.points.size(); ++n) {
        points.push_back(outline.points[run.points[n]].point());
        if (n < run.between.size() && n + 1 < run.points.size())
            points.insert(points.end(), run.between[n].begin(), run.between[n].end());
    }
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
