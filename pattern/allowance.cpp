#include "pattern/allowance.h"

#include "pattern/plane.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

using namespace calc::literals;

namespace pattern {

namespace {

using Real = calc::Extended;

using calc::pi;

// Below this bulge an arc is crossed with others as its chord: its sagitta is under 5e-9 of the chord,
// while its centre lies so far off that a double holds it no closer.
const Real nearlyStraight = 1e-8_x;
// Two ends of outer edges this close (mm) are one point: the edges run on into each other.
const Real samePoint = 1e-9_x;
// A place along an outer edge this close to its end counts as the end.
const Real alongPlay = 1e-12_x;
// A mitre reaching further from the corner than this many widths is a spike, not a corner.
const Real mitreReach = 2;

// The direction an edge leaves its start in (sense −1) or arrives at its end in (sense +1): the chord
// turned by half the included angle, whose cosine and sine the bulge gives exactly.
Vector tangent(calc::Point from, calc::Point to, double bulge, int sense)
{
    const Vector u = unit(between(from, to));
    const Real b = bulge, c = (1 - b * b) / (1 + b * b), s = sense * 2 * b / (1 + b * b);
    return { u.x * c - u.y * s, u.x * s + u.y * c };
}

// The normal pointing out of the contour: right of the direction of travel on a counter-clockwise
// contour (orientation +1), left on a clockwise one.
Vector outward(Vector t, int orientation)
{
    return { orientation * t.y, -orientation * t.x };
}

// The area a closed contour of lines and arcs encloses, positive when it runs counter-clockwise.
Real signedArea(const std::vector<BulgeVertex> &closed)
{
    Real area = 0;
    for (std::size_t i = 0; i < closed.size(); ++i) {
        const BulgeVertex &v = closed[i];
        const calc::Point next = closed[(i + 1) % closed.size()].at;
        area += ((Real)v.at.x * next.y - (Real)next.x * v.at.y) / 2;
        if (v.bulge == 0)
            continue;
        // The segment of a circle of radius r over the included angle θ: r²(θ − sin θ)/2, outside the
        // chord for an arc turning counter-clockwise. In the extended type θ − sin θ holds the segment
        // of even the flattest arc here, of bulge 1e-8 over a metre, to within 1e-6 mm².
        const Real theta = sweepOf(v.bulge), chord = distance(v.at, next);
        const Real r = chord / (2 * calc::ext::sin(calc::ext::abs(theta) / 2));
        area += r * r * (theta - calc::ext::sin(theta)) / 2;
    }
    return area;
}

// A band's outer edge, or an edge of the pattern itself (a band of width 0), with the line or circle
// it lies on. A circle keeps the centre of the pattern's own arc.
struct Outer
{
    calc::Point from, to;
    double bulge = 0;
    bool circle = false;
    calc::Point centre;
    double radius = 0;
};

// The outer edge of the band of `width` along the edge from `from` to `to`: each end moved out along
// the edge's own normal there, an arc keeping its included angle and so its bulge.
Outer outerEdge(calc::Point from, calc::Point to, double bulge, double width, int orientation)
{
    Outer o;
    o.from = moved(from, outward(tangent(from, to, bulge, -1), orientation), width);
    o.to = moved(to, outward(tangent(from, to, bulge, +1), orientation), width);
    o.bulge = bulge;
    if (calc::ext::abs((Real)bulge) < nearlyStraight)
        return o;
    // The centre lies on the chord's perpendicular bisector, (1 − b²)/(4b) of the chord from its
    // middle, left of it for a positive bulge; the outer arc is concentric, its radius the width
    // larger where the arc bulges out of the contour and the width smaller where it is hollow.
    const Vector chord = between(from, to);
    const Real b = bulge, off = (1 - b * b) / (4 * b);
    o.centre
        = { double(from.x + chord.x / 2 - off * chord.y), double(from.y + chord.y / 2 + off * chord.x) };
    const Real r = length(chord) * (1 + b * b) / (4 * calc::ext::abs(b));
    const Real radius = r + (b > 0 ? orientation : -orientation) * (Real)width;
    if (!(radius > samePoint))
        throw std::domain_error("an allowance is wider than the radius of a hollow arc");
    o.circle = true;
    o.radius = double(radius);
    return o;
}

// Where x lies along an outer edge: 0 at its start, 1 at its end, beyond them on its extensions. On an
// arc, by the angle about the centre, taken within half a turn of the arc's middle.
Real along(const Outer &o, calc::Point x)
{
    if (!o.circle) {
        const Vector chord = between(o.from, o.to);
        return dot(between(o.from, x), chord) / dot(chord, chord);
    }
    const Real sweep = sweepOf(o.bulge);
    const Vector a = between(o.centre, o.from), p = between(o.centre, x);
    Real turn = calc::ext::atan2(cross(a, p), dot(a, p));
    if (turn < sweep / 2 - pi)
        turn += 2 * pi;
    else if (turn > sweep / 2 + pi)
        turn -= 2 * pi;
    return turn / sweep;
}

// The points where the line or circle of one outer edge crosses that of another.
std::vector<calc::Point> crossings(const Outer &a, const Outer &b)
{
    if (!a.circle && !b.circle) {
        const Vector d = unit(between(a.from, a.to)), e = unit(between(b.from, b.to));
        const Real turn = cross(d, e);
        if (calc::ext::abs(turn) < 1e-15_x)
            return {};
        return { moved(a.from, d, cross(between(a.from, b.from), e) / turn) };
    }
    if (a.circle && b.circle) {
        const Vector cc = between(a.centre, b.centre);
        const Real d = length(cc);
        if (d == 0)
            return {};
        const Real r1 = a.radius, r2 = b.radius;
        const Real x = (d * d + r1 * r1 - r2 * r2) / (2 * d), h2 = r1 * r1 - x * x;
        if (h2 < 0)
            return {};
        const Vector u = unit(cc);
        const calc::Point foot = moved(a.centre, u, x);
        const Vector across { -u.y, u.x };
        return { moved(foot, across, calc::ext::sqrt(h2)), moved(foot, across, -calc::ext::sqrt(h2)) };
    }
    const Outer &line = a.circle ? b : a, &arc = a.circle ? a : b;
    const Vector d = unit(between(line.from, line.to)), toCentre = between(line.from, arc.centre);
    const Real t0 = dot(toCentre, d), off = cross(d, toCentre);
    const Real h2 = (Real)arc.radius * arc.radius - off * off;
    if (h2 < 0)
        return {};
    return { moved(line.from, d, t0 + calc::ext::sqrt(h2)), moved(line.from, d, t0 - calc::ext::sqrt(h2)) };
}

// The line from `corner` along `direction`, as an outer edge to cross others with.
Outer ray(calc::Point corner, Vector direction)
{
    return { corner, moved(corner, direction), 0, false, {}, 0 };
}

// Everything one vertex of the pattern needs for the join of the bands on either side of it.
struct Vertex
{
    calc::Point at;
    Vector inNormal, outNormal; // the outward normals of the edges arriving and leaving
    double inWidth = 0, outWidth = 0;
    bool convex = false; // the contour turns toward its inside, or runs straight on
    bool relief = false;
};

// The relief notch: the wedge between the two normals at the corner, cut away down to the corner. Where
// the edges turn toward the inside the two bands gap in the flat, and the wedge is exactly what lies in
// neither; each band keeps its full width to its own normal. Where they turn the other way the bands
// overlap in the flat; there each band is cut along its neighbour's normal, which takes the overlap
// from both and leaves the cut two straight lines into the corner, where a slit would be two lines on
// one another, which a cutting service rejects. An overlap of a quarter turn or more leaves no notch
// that fits.
std::vector<calc::Point> reliefNotch(const Vertex &v, const Outer &in, const Outer &out)
{
    if (v.convex)
        return { in.to, v.at, out.from };
    const auto nearestOnRay = [&](const Outer &edge, Vector normal) -> std::optional<calc::Point> {
        std::optional<calc::Point> best;
        for (calc::Point x : crossings(edge, ray(v.at, normal))) {
            const Real u = along(edge, x);
            if (dot(between(v.at, x), normal) > 0 && u >= -alongPlay && u <= 1 + alongPlay
                && (!best || distance(x, v.at) < distance(*best, v.at)))
                best = x;
        }
        return best;
    };
    const std::optional<calc::Point> first = nearestOnRay(in, v.outNormal),
                                     second = nearestOnRay(out, v.inNormal);
    if (!first || !second)
        throw std::domain_error("a relief notch does not fit the edges beside its corner");
    return { *first, v.at, *second };
}

// The join of the bands at one vertex: the points from where the arriving band's outer edge ends to
// where the leaving one's begins.
//
// Two outer edges are joined where they cross: every point of the cut then stays exactly its width from
// an edge of the pattern, and no cut is made that the bands do not need. At a convex corner the crossing
// must lengthen both (a mitre) and lie within mitreReach widths of the corner; at a hollow corner it
// must shorten both. Where they do not meet so, the band ends square to its fold line at the vertex and
// a straight cut joins its end to the other band's start: where the edges run on in one direction, as a
// wide band meeting a narrow one does, that cut is square to the fold line; where one band has no
// width it is the other band's square end; at a sharp corner it cuts off the spike a mitre would make.
// A band is never cut short by a neighbour at a convex corner, so each keeps its full width along its
// whole edge. At a hollow corner a straight cut serves only a slight turn between bands of different
// widths; elsewhere it would leave the contour crossing itself, which the caller refuses.
std::vector<calc::Point> joinAt(const Vertex &v, const Outer &in, const Outer &out)
{
    if (distance(in.to, out.from) <= samePoint)
        return { in.to };
    if (v.relief && v.inWidth > 0 && v.outWidth > 0)
        return reliefNotch(v, in, out);
    const Real reach = mitreReach * std::max(v.inWidth, v.outWidth);
    std::optional<calc::Point> best;
    for (calc::Point x : crossings(in, out)) {
        const Real u = along(in, x), w = along(out, x);
        const bool fits = v.convex
            ? u >= 1 - alongPlay && w <= alongPlay && distance(x, v.at) <= reach
            : u >= -alongPlay && u <= 1 + alongPlay && w >= -alongPlay && w <= 1 + alongPlay;
        if (fits && (!best || distance(x, v.at) < distance(*best, v.at)))
            best = x;
    }
    if (best)
        return { *best };
    return { in.to, out.from };
}

// The bulge of the stretch of an outer edge from `from` to `to`, which lie on its line or circle.
double stretchBulge(const Outer &o, calc::Point from, calc::Point to)
{
    const Real u0 = from.x == o.from.x && from.y == o.from.y ? 0 : along(o, from);
    const Real u1 = to.x == o.to.x && to.y == o.to.y ? 1 : along(o, to);
    if (u1 - u0 < -alongPlay)
        throw std::domain_error("an allowance swallows a short edge beside a hollow corner");
    if (u0 == 0 && u1 == 1)
        return o.bulge;
    return double(calc::ext::tan((u1 - u0) * sweepOf(o.bulge) / 4));
}

// Drops each vertex that repeats the one before it; the one before takes its bulge.
std::vector<BulgeVertex> withoutRepeats(const std::vector<BulgeVertex> &vertices)
{
    std::vector<BulgeVertex> kept;
    for (const BulgeVertex &v : vertices) {
        if (!kept.empty() && distance(kept.back().at, v.at) <= samePoint)
            kept.back().bulge = v.bulge;
        else
            kept.push_back(v);
    }
    while (kept.size() > 1 && distance(kept.back().at, kept.front().at) <= samePoint)
        kept.pop_back();
    return kept;
}

// Whether the closed contour crosses or touches itself anywhere but where neighbouring elements meet.
bool crossesItself(const std::vector<BulgeVertex> &cut, int orientation)
{
    const std::size_t n = cut.size();
    std::vector<Outer> elements;
    for (std::size_t i = 0; i < n; ++i)
        elements.push_back(outerEdge(cut[i].at, cut[(i + 1) % n].at, cut[i].bulge, 0, orientation));
    const auto within = [](Real u) { return u >= -1e-9_x && u <= 1 + 1e-9_x; };
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1)
                continue;
            for (calc::Point x : crossings(elements[i], elements[j]))
                if (within(along(elements[i], x)) && within(along(elements[j], x)))
                    return true;
        }
    return false;
}

} // namespace

double widthOf(EdgeRole role, const AllowanceWidths &widths)
{
    switch (role) {
    case EdgeRole::SeamFirst:
        return widths.seamFirst;
    case EdgeRole::SeamSecond:
        return widths.seamSecond;
    case EdgeRole::RoundEnd:
        return widths.roundEnd;
    case EdgeRole::RectangularEnd:
        return widths.rectangularEnd;
    }
    return 0;
}

Blank blankWithAllowances(const std::vector<ContourEdge> &contour, const AllowanceWidths &widths)
{
    const std::size_t n = contour.size();
    if (n < 2)
        throw std::invalid_argument("a contour needs two edges at least");
    for (double w : { widths.seamFirst, widths.seamSecond, widths.roundEnd, widths.rectangularEnd })
        if (!(w >= 0) || std::isinf(w))
            throw std::invalid_argument("an allowance's width is negative or not a number");
    std::vector<BulgeVertex> own;
    for (const ContourEdge &e : contour)
        own.push_back(e.start);
    const Real area = signedArea(own);
    if (!(area != 0) || calc::ext::isnan(area))
        throw std::invalid_argument("a contour encloses no area");
    const int orientation = area > 0 ? 1 : -1;

    const auto endOf = [&](std::size_t i) { return contour[(i + 1) % n].start.at; };
    std::vector<Outer> outers;
    std::vector<double> bandWidths;
    Blank blank;
    for (std::size_t i = 0; i < n; ++i) {
        const BulgeVertex &s = contour[i].start;
        bandWidths.push_back(widthOf(contour[i].role, widths));
        outers.push_back(outerEdge(s.at, endOf(i), s.bulge, bandWidths.back(), orientation));
        if (bandWidths.back() > 0)
            blank.folds.push_back({ s.at, endOf(i), s.bulge });
    }
    std::vector<std::vector<calc::Point>> joins;
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t before = (i + n - 1) % n;
        const BulgeVertex &previous = contour[before].start, &here = contour[i].start;
        const Vector arriving = tangent(previous.at, here.at, previous.bulge, +1);
        const Vector leaving = tangent(here.at, endOf(i), here.bulge, -1);
        Vertex v;
        v.at = here.at;
        v.inNormal = outward(arriving, orientation);
        v.outNormal = outward(leaving, orientation);
        v.inWidth = bandWidths[before];
        v.outWidth = bandWidths[i];
        v.convex = orientation * cross(arriving, leaving) >= 0;
        v.relief = contour[i].reliefNotch;
        joins.push_back(joinAt(v, outers[before], outers[i]));
    }
    std::vector<BulgeVertex> cut;
    for (std::size_t i = 0; i < n; ++i) {
        for (calc::Point p : joins[i])
            cut.push_back({ p, 0 });
        cut.back().bulge = stretchBulge(outers[i], joins[i].back(), joins[(i + 1) % n].front());
    }
    blank.cut = withoutRepeats(cut);
    if (crossesItself(blank.cut, orientation))
        throw std::domain_error("the allowances cross each other: an edge is too short for them");
    return blank;
}

double enclosedArea(const std::vector<BulgeVertex> &closed)
{
    return double(calc::ext::abs(signedArea(closed)));
}

calc::Extent extentOf(const std::vector<BulgeVertex> &closed)
{
    calc::Extent b { INFINITY, INFINITY, -INFINITY, -INFINITY };
    const auto take = [&b](calc::Point p) {
        b.left = std::min(b.left, p.x);
        b.right = std::max(b.right, p.x);
        b.bottom = std::min(b.bottom, p.y);
        b.top = std::max(b.top, p.y);
    };
    for (std::size_t i = 0; i < closed.size(); ++i) {
        const BulgeVertex &v = closed[i];
        const calc::Point next = closed[(i + 1) % closed.size()].at;
        take(v.at);
        if (v.bulge == 0)
            continue;
        // The arc's extreme points along x and y are where its radius points along an axis: the
        // radius at the start is the start's tangent turned a quarter toward the centre's far side.
        const Real sweep = sweepOf(v.bulge);
        const Vector t = tangent(v.at, next, v.bulge, -1);
        const Real startAngle = calc::ext::atan2(t.y, t.x) - (sweep > 0 ? pi / 2 : -pi / 2);
        for (int k = 0; k < 4; ++k) {
            // How far the arc turns from its start to the axis direction k·90°, in its own sense.
            Real turn = calc::ext::remainder(k * pi / 2 - startAngle, 2 * pi) * (sweep > 0 ? 1 : -1);
            if (turn < 0)
                turn += 2 * pi;
            if (turn <= calc::ext::abs(sweep))
                take(pointOnArc(v.at, next, v.bulge, double(turn / calc::ext::abs(sweep))));
        }
    }
    return b;
}

} // namespace pattern
