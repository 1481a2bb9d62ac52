// How accurate is N? For a few typical transitions, the largest distance (mm) between the smooth curved
// edge of the N-part pattern, as every file draws it (the spline of pattern/curve.h through the division
// points), and the exact development of the round edge, taken as the same construction divided into
// 4096 parts (its own chords fall short of the circle by 1e-7 of their length). Both patterns lie with
// point 0 at the origin, so the distance takes in both the shape of the edge and how far along it the
// shortfall of the chords moves the seam. Prints a markdown table, each transition as
// Dv / L1×L2, H (mm), with its offsets; rerun with `fyr_accuracy`.

#include "calc/general.h"
#include "pattern/curve.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

using Polyline = std::vector<calc::Point>;

struct Transition
{
    const char *title;
    calc::DimensionSet dimensions; // S, Dv, H, L1, L2
    double offsetX = 0;
    double offsetY = 0;
};

constexpr int referenceDivisions = 4096;
constexpr int samplesPerSegment = 32;

// The round edge of a pattern in one piece: its Curved runs, each by its division points.
std::vector<Polyline> roundEdgeOf(const calc::Development &r)
{
    std::vector<Polyline> runs;
    const calc::Outline &o = r.pieces.front();
    for (const calc::ContourRun &run : o.contour) {
        if (run.kind == calc::ContourRun::Kind::Curved)
            runs.push_back(calc::runPoints(o, run));
    }
    return runs;
}

// The spline through the division points, closely sampled.
Polyline sampledCurve(const Polyline &divisionPoints)
{
    Polyline samples;
    for (const pattern::Bezier &segment : pattern::smoothCurve(divisionPoints)) {
        for (int s = 0; s < samplesPerSegment; ++s)
            samples.push_back(pattern::pointAt(segment, double(s) / samplesPerSegment));
    }
    samples.push_back(divisionPoints.back());
    return samples;
}

double distanceToSegment(calc::Point p, calc::Point a, calc::Point b)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double lengthSquared = dx * dx + dy * dy;
    const double t = lengthSquared == 0
        ? 0
        : std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / lengthSquared, 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// The largest distance of a point of `from` to the polyline `to`.
double farthest(const Polyline &from, const Polyline &to)
{
    double worst = 0;
    for (const calc::Point &p : from) {
        double nearest = INFINITY;
        for (std::size_t i = 0; i + 1 < to.size(); ++i)
            nearest = std::min(nearest, distanceToSegment(p, to[i], to[i + 1]));
        worst = std::max(worst, nearest);
    }
    return worst;
}

calc::Development develop(const Transition &t, int divisions)
{
    calc::GeneralInput in;
    in.dimensions = t.dimensions;
    in.divisions = divisions;
    in.offsetX = t.offsetX;
    in.offsetY = t.offsetY;
    return calc::buildGeneral(in);
}

// The largest deviation of the N-part curved edge from the reference, either way.
double deviation(const std::vector<Polyline> &reference, const calc::Development &pattern)
{
    const std::vector<Polyline> edge = roundEdgeOf(pattern);
    double worst = 0;
    for (std::size_t run = 0; run < edge.size(); ++run) {
        const Polyline curve = sampledCurve(edge[run]);
        worst = std::max({ worst, farthest(curve, reference[run]), farthest(reference[run], curve) });
    }
    return worst;
}

} // namespace

int main()
{
    const Transition transitions[] = {
        { "200 / 300×400, H 290", { 0.5, 200, 290, 300, 400 } },
        { "200 / 300×400, H 290, ex 80, ey −40", { 0.5, 200, 290, 300, 400 }, 80, -40 },
        { "400 / 600×1200, H 150", { 1, 400, 150, 600, 1200 } },
        { "1000 / 1200×1600, H 800", { 2, 1000, 800, 1200, 1600 } },
        { "2000 / 2200×3000, H 1500", { 3, 2000, 1500, 2200, 3000 } },
    };
    const int divisions[] = { 8, 16, 24, 32, 48, 64, 96 };

    std::vector<std::vector<Polyline>> references;
    for (const Transition &t : transitions)
        references.push_back(roundEdgeOf(develop(t, referenceDivisions)));

    std::printf("| N |");
    for (const Transition &t : transitions)
        std::printf(" %s |", t.title);
    std::printf("\n|---:|");
    for (std::size_t i = 0; i < std::size(transitions); ++i)
        std::printf("---:|");
    std::printf("\n");
    for (const int N : divisions) {
        std::printf("| %d |", N);
        for (std::size_t i = 0; i < std::size(transitions); ++i)
            std::printf(" %.2f |", deviation(references[i], develop(transitions[i], N)));
        std::printf("\n");
    }
    return 0;
}
