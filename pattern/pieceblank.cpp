#include "pattern/pieceblank.h"

#include "calc/areas.h"
#include "calc/floating.h"
#include "pattern/curve.h"
#include "pattern/plane.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace pattern {

namespace {

using Real = calc::Extended;

void addStraightRun(const calc::Outline &piece, const calc::ContourRun &run,
    const std::set<std::size_t> &divisions, const std::set<std::size_t> &corners, int &joints,
    bool swapJoint, std::vector<ContourEdge> &edges)
{
    const std::vector<std::size_t> &at = run.points;
    const auto isJoint
        = [&](std::size_t i) { return divisions.contains(at[i]) || divisions.contains(at[i + 1]); };
    for (std::size_t i = 0; i + 1 < at.size(); ++i) {
        ContourEdge edge { { piece.points[at[i]].point(), 0 }, EdgeRole::RectangularEnd, false };
        if (isJoint(i)) {
            const bool first = (joints++ == 0) != swapJoint;
            edge.role = first ? EdgeRole::SeamFirst : EdgeRole::SeamSecond;
        } else {
            edge.reliefNotch = i > 0 && !isJoint(i - 1) && corners.contains(at[i]);
        }
        edges.push_back(edge);
    }
}

} // namespace

std::vector<ContourEdge> contourEdges(const calc::Outline &piece, bool swapJoint)
{
    std::set<std::size_t> divisions, corners;
    for (const calc::ContourRun &run : piece.contour) {
        if (run.kind == calc::ContourRun::Kind::Curved)
            divisions.insert(run.points.begin(), run.points.end());
    }
    for (const calc::Fan &fan : piece.fans)
        corners.insert(fan.corner);

    std::vector<ContourEdge> edges;
    int joints = 0;
    for (const calc::ContourRun &run : piece.contour) {
        if (run.kind == calc::ContourRun::Kind::Straight) {
            addStraightRun(piece, run, divisions, corners, joints, swapJoint, edges);
            continue;
        }
        std::vector<BulgeVertex> arcs
            = fitArcs(smoothCurve(calc::runPoints(piece, run)), contourArcTolerance);
        if (!arcs.empty())
            arcs.pop_back(); // the run's end, where the next run starts
        for (const BulgeVertex &vertex : arcs)
            edges.push_back({ vertex, EdgeRole::RoundEnd, false });
    }
    return edges;
}

std::vector<BulgeVertex> verticesOf(const std::vector<ContourEdge> &edges)
{
    std::vector<BulgeVertex> vertices;
    for (const ContourEdge &edge : edges)
        vertices.push_back(edge.start);
    return vertices;
}

std::vector<calc::Point> contourPoints(const std::vector<BulgeVertex> &closed, double sag)
{
    std::vector<calc::Point> points;
    for (std::size_t i = 0; i < closed.size(); ++i) {
        const BulgeVertex &from = closed[i];
        const calc::Point to = closed[(i + 1) % closed.size()].at;
        points.push_back(from.at);
        const Real sweep = calc::ext::abs(sweepOf(from.bulge));
        if (sweep == 0)
            continue;
        // The arc over the angle a bulges r·(1 − cos(a/2)) beyond its chord.
        const Real chord = calc::ext::hypot((Real)to.x - from.at.x, (Real)to.y - from.at.y);
        const Real radius = chord / (2 * calc::ext::sin(sweep / 2));
        const Real step = sag < radius ? 2 * calc::ext::acos(1 - sag / radius) : sweep;
        const int steps = std::max(1, int(calc::ext::ceil(sweep / step)));
        for (int k = 1; k < steps; ++k)
            points.push_back(pointOnArc(from.at, to, from.bulge, calc::store((Real)k / steps)));
    }
    return points;
}

bool swapsJoint(std::size_t piece, std::size_t pieces)
{
    return pieces > 1 && piece >= pieces / 2;
}

bool anyAllowance(const AllowanceWidths &w)
{
    return w.seamFirst != 0 || w.seamSecond != 0 || w.roundEnd != 0 || w.rectangularEnd != 0;
}

BlankLayout addAllowances(const calc::Development &d, const AllowanceWidths &widths)
{
    BlankLayout layout { d.pieces, {}, d.size, d.areas };
    std::vector<Blank> &blanks = layout.blanks;
    Real bands = 0;
    Real blankArea = 0;
    for (std::size_t i = 0; i < layout.pieces.size(); ++i) {
        calc::Outline &piece = layout.pieces[i];
        std::vector<ContourEdge> edges = contourEdges(piece, swapsJoint(i, layout.pieces.size()));
        Blank blank = blankWithAllowances(edges, widths);
        if (i > 0) {
            // Each next piece's blank calc::pieceGap to the right of the one before: the piece moved, and
            // its contour and blank with it.
            const Real by
                = (Real)layout.pieces[i - 1].extent.right + calc::pieceGap - extentOf(blank.cut).left;
            calc::moveAlongX(piece, by);
            for (ContourEdge &edge : edges)
                edge.start.at.x = calc::store(edge.start.at.x + by);
            blank = blankWithAllowances(edges, widths);
        }
        blanks.push_back(std::move(blank));
        const calc::Extent extent = extentOf(blanks.back().cut);
        piece.extent = calc::Extent::around(piece.extent, extent);
        bands += calc::ext::abs((Real)enclosedArea(blanks.back().cut))
            - calc::ext::abs((Real)enclosedArea(verticesOf(edges)));
        blankArea += ((Real)piece.extent.right - piece.extent.left)
            * ((Real)piece.extent.top - piece.extent.bottom);
    }
    const calc::Extent all = calc::overallExtent(layout.pieces);
    layout.size = { calc::store((Real)all.right - all.left), calc::store((Real)all.top - all.bottom) };
    calc::Areas &areas = layout.areas;
    areas.blankArea = calc::store(blankArea);
    areas.blankMass = calc::massesOf(areas.blankArea, d.corrected.S);
    areas.developmentArea = calc::store(d.areas.developmentArea + bands);
    areas.developmentMass = calc::massesOf(areas.developmentArea, d.corrected.S);
    return layout;
}

} // namespace pattern
