#include "calc/development.h"

#include "calc/floating.h"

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

void moveAlongX(Outline &o, Extended by)
{
    for (NamedPoint &p : o.points)
        p.x = store(p.x + by);
    for (ContourRun &run : o.contour)
        for (std::vector<Point> &points : run.between)
            for (Point &p : points)
                p.x = store(p.x + by);
    o.extent.left = store(o.extent.left + by);
    o.extent.right = store(o.extent.right + by);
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
