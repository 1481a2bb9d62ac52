#include "calc/general.h"

#include "calc/floating.h"
#include "calc/generalmodel.h"
#include "calc/neutral.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string>

namespace calc {

namespace {

// The names of one half's points.
struct HalfNames
{
    std::array<std::string, nodeCount> node;
    std::vector<std::string> division;
};

HalfNames namesOf(const Model &m, const LaidHalf &h, bool left)
{
    HalfNames names;
    const std::string suffix = left ? "1" : "";
    char corner = 'A';
    for (std::size_t i = 0; i < h.nodes.size(); ++i) {
        const int node = h.nodes[i];
        if (i == 0)
            names.node[node] = "0";
        else if (i + 1 == h.nodes.size())
            names.node[node] = "C" + suffix;
        else if (node >= cornerCount)
            names.node[node] = "M" + suffix; // the middle of the side a half is cut at into quarters
        else
            names.node[node] = std::string(1, corner++) + suffix;
    }
    const int count = 2 * m.quarter + 1;
    const std::size_t width = std::to_string(count).size();
    for (int j = 0; j < count; ++j) {
        std::string number = std::to_string(j + 1);
        if (left && j > 0)
            number = "1" + std::string(width - number.size(), '0') + number;
        names.division.push_back(number);
    }
    return names;
}

// Where a half's points went in the outline.
struct HalfIndices
{
    std::array<std::size_t, nodeCount> node {};
    std::vector<std::size_t> division;
};

// The part of a half that one piece is made of: the lines at chain positions first … last, the division
// points between their places, and the points of the rectangle between their places in the half's nodes.
struct Span
{
    std::size_t first = 0, last = 0;
    int firstPlace = 0, lastPlace = 0;
    std::size_t firstNode = 0, lastNode = 0;

    bool hasLine(std::size_t i) const { return first <= i && i <= last; }
    bool hasPlace(std::size_t j) const
    {
        return std::size_t(firstPlace) <= j && j <= std::size_t(lastPlace);
    }
};

std::size_t nodePlace(const LaidHalf &h, int node)
{
    return std::size_t(std::find(h.nodes.begin(), h.nodes.end(), node) - h.nodes.begin());
}

Span spanOf(const Model &m, const LaidHalf &h, std::size_t first, std::size_t last)
{
    return { first, last, placeOf(m, h.chain[first].k), placeOf(m, h.chain[last].k),
        nodePlace(h, h.chain[first].node), nodePlace(h, h.chain[last].node) };
}

Span wholeHalf(const Model &m, const LaidHalf &h)
{
    return spanOf(m, h, 0, h.chain.size() - 1);
}

std::size_t addPoint(Outline &outline, std::string name, Point p)
{
    outline.points.push_back({ std::move(name), p.x, p.y });
    return outline.points.size() - 1;
}

void addDivisions(Outline &o, const LaidHalf &h, const HalfNames &names, HalfIndices &at, bool upward)
{
    const int count = int(h.divisionAt.size());
    at.division.resize(count);
    for (int n = 0; n < count; ++n) {
        const int j = upward ? n : count - 1 - n;
        at.division[j] = addPoint(o, names.division[j], h.divisionAt[j]);
    }
}

// The half's points of the rectangle from its seam end to 0, or after 0 from it to the seam's end.
void addNodes(Outline &o, const LaidHalf &h, const HalfNames &names, HalfIndices &at, bool fromSeam)
{
    const std::size_t count = h.nodes.size();
    for (std::size_t n = fromSeam ? 0 : 1; n < count; ++n) {
        const int node = h.nodes[fromSeam ? count - 1 - n : n];
        at.node[node] = addPoint(o, names.node[node], h.nodeAt[node]);
    }
}

// The fans of the corners met walking the chain in the given direction, each corner's division points
// in that order; a fan already begun by the other half (corner 0) goes on.
void addFans(Outline &o, const LaidHalf &h, const HalfIndices &at, bool fromSeam, const Model &m, Span span)
{
    const std::size_t count = h.chain.size();
    for (std::size_t n = 0; n < count; ++n) {
        const std::size_t i = fromSeam ? count - 1 - n : n;
        const Generator &g = h.chain[i];
        if (g.node >= cornerCount || isCutLine(m, h, i) || !span.hasLine(i))
            continue;
        const std::size_t corner = at.node[g.node];
        const std::size_t point = at.division[placeOf(m, g.k)];
        if (o.fans.empty() || o.fans.back().corner != corner)
            o.fans.push_back({ corner, {}, {}, {} });
        Fan &fan = o.fans.back();
        if (!fan.arcPoints.empty() && fan.arcPoints.back() == point)
            continue;
        fan.arcPoints.push_back(point);
        fan.trueLengths.push_back(h.chainLengths[i]);
        fan.bendAngles.push_back(*h.bendAngles[i]);
    }
}

// The edges of the span; the line at 0 left out where the other half has it already.
void addEdges(
    Outline &o, const LaidHalf &h, const HalfIndices &at, bool skipFirstLine, const Model &m, Span span)
{
    const auto hasNode = [&](std::size_t node) {
        const std::size_t place = nodePlace(h, int(node));
        return span.firstNode <= place && place <= span.lastNode;
    };
    for (const Edge &e : h.edges) {
        const bool inSpan = e.kind == Edge::Kind::Side ? hasNode(e.from) && hasNode(e.to)
            : e.kind == Edge::Kind::Chord              ? span.hasPlace(e.from) && span.hasPlace(e.to)
                                                       : span.hasLine(e.from);
        if (!inSpan)
            continue;
        Edge edge = e;
        switch (e.kind) {
        case Edge::Kind::Side:
            edge.from = at.node[e.from];
            edge.to = at.node[e.to];
            break;
        case Edge::Kind::Chord:
            edge.from = at.division[e.from];
            edge.to = at.division[e.to];
            break;
        case Edge::Kind::Generator:
            if (skipFirstLine && e.from == 0)
                continue;
            edge.from = at.node[h.chain[e.from].node];
            edge.to = at.division[placeOf(m, h.chain[e.from].k)];
            break;
        }
        o.edges.push_back(edge);
    }
}

void fitExtent(Outline &o)
{
    o.extent = { o.points[0].x, o.points[0].y, o.points[0].x, o.points[0].y };
    for (const NamedPoint &p : o.points)
        o.extent.include(p.x, p.y);
}

// The points between division points for a curve run the other way.
std::vector<std::vector<Point>> reversedBetween(std::vector<std::vector<Point>> between)
{
    std::reverse(between.begin(), between.end());
    for (std::vector<Point> &points : between)
        std::reverse(points.begin(), points.end());
    return between;
}

// The whole pattern: the right round edge up from 1, the cut edges from the right seam end along the
// rectangle's edge through 0 to the left one, the left round edge back down to 1.
Outline wholeOutline(const Model &m, const LaidHalf &right, const LaidHalf &left)
{
    Outline o;
    const HalfNames rightNames = namesOf(m, right, false);
    const HalfNames leftNames = namesOf(m, left, true);
    HalfIndices r, l;
    addDivisions(o, right, rightNames, r, true);
    addNodes(o, right, rightNames, r, true);
    const std::size_t zero = r.node[m.zeroNode];
    l.node[m.zeroNode] = zero;
    addNodes(o, left, leftNames, l, false);
    l.division.resize(left.divisionAt.size());
    l.division[0] = r.division[0];
    for (std::size_t j = left.divisionAt.size() - 1; j >= 1; --j)
        l.division[j] = addPoint(o, leftNames.division[j], left.divisionAt[j]);

    using Kind = ContourRun::Kind;
    ContourRun rightCurve { Kind::Curved, r.division, right.between };
    ContourRun straight { Kind::Straight, {}, {} };
    straight.points.push_back(r.division.back());
    for (auto n = right.nodes.rbegin(); n != right.nodes.rend(); ++n)
        straight.points.push_back(r.node[*n]);
    for (std::size_t n = 1; n < left.nodes.size(); ++n)
        straight.points.push_back(l.node[left.nodes[n]]);
    straight.points.push_back(l.division.back());
    ContourRun leftCurve { Kind::Curved, std::vector<std::size_t>(l.division.rbegin(), l.division.rend()),
        reversedBetween(left.between) };
    o.contour = { rightCurve, straight, leftCurve };

    addFans(o, right, r, true, m, wholeHalf(m, right));
    addFans(o, left, l, false, m, wholeHalf(m, left));
    addEdges(o, right, r, false, m, wholeHalf(m, right));
    addEdges(o, left, l, true, m, wholeHalf(m, left));
    fitExtent(o);
    return o;
}

// A piece of its own made of a span of a half: its round edge up from its first division point, then
// the cut edges from its last one along its last line, the rectangle's edge and its first line back.
Outline pieceOutline(const Model &m, const LaidHalf &h, bool left, Span span)
{
    Outline o;
    const HalfNames names = namesOf(m, h, left);
    HalfIndices at;
    at.division.resize(h.divisionAt.size());
    for (int j = span.firstPlace; j <= span.lastPlace; ++j)
        at.division[j] = addPoint(o, names.division[j], h.divisionAt[j]);
    for (std::size_t n = span.lastNode + 1; n-- > span.firstNode;) {
        const int node = h.nodes[n];
        at.node[node] = addPoint(o, names.node[node], h.nodeAt[node]);
    }
    using Kind = ContourRun::Kind;
    ContourRun curved { Kind::Curved, {}, {} };
    for (int j = span.firstPlace; j <= span.lastPlace; ++j)
        curved.points.push_back(at.division[j]);
    if (!h.between.empty())
        curved.between.assign(h.between.begin() + span.firstPlace, h.between.begin() + span.lastPlace);
    ContourRun straight { Kind::Straight, { at.division[span.lastPlace] }, {} };
    for (std::size_t n = span.lastNode + 1; n-- > span.firstNode;)
        straight.points.push_back(at.node[h.nodes[n]]);
    straight.points.push_back(at.division[span.firstPlace]);
    o.contour = { curved, straight };
    addFans(o, h, at, true, m, span);
    addEdges(o, h, at, false, m, span);
    fitExtent(o);
    return o;
}

// The pieces of a half in order from point 0 to the seam: the whole half, or its two quarters.
void addPiecesOf(const Model &m, const LaidHalf &h, bool left, std::vector<Outline> &pieces)
{
    const std::size_t last = h.chain.size() - 1;
    if (!m.quarters) {
        pieces.push_back(pieceOutline(m, h, left, wholeHalf(m, h)));
        return;
    }
    const std::size_t split = quarterSplit(m, h.chain);
    pieces.push_back(pieceOutline(m, h, left, spanOf(m, h, 0, split)));
    pieces.push_back(pieceOutline(m, h, left, spanOf(m, h, split, last)));
}

// The rules on the divisions and the pieces that the construction itself needs: all but the most
// divisions a user may ask for.
std::optional<GeneralRejection> brokenConstructionRule(const GeneralInput &input)
{
    const int N = input.divisions;
    if (N < fewestDivisions)
        return GeneralRejection::DivisionsOutOfRange;
    if (N % 4 != 0)
        return GeneralRejection::DivisionsNotMultipleOfFour;
    if (input.seam == Seam::Corner && N % 8 != 0)
        return GeneralRejection::CornerSeamDivisions;
    if (input.pieces != 1 && input.pieces != 2 && input.pieces != 4)
        return GeneralRejection::PiecesOutOfRange;
    return std::nullopt;
}

} // namespace

std::optional<GeneralRejection> checkGeneral(const GeneralInput &input)
{
    if (input.divisions > mostDivisions)
        return GeneralRejection::DivisionsOutOfRange;
    if (const auto broken = brokenConstructionRule(input))
        return broken;
    const DimensionSet &d = input.dimensions;
    const double Dn = DiamNeitr(d.Dv, d.S);
    const auto fits
        = [Dn](double offset, double side) { return 2.0_x * ext::abs(Extended(offset)) + Dn <= side; };
    if (!fits(input.offsetX, correctedSide(d.L2, d.S)))
        return GeneralRejection::OffsetAlongL2;
    if (!fits(input.offsetY, correctedSide(d.L1, d.S)))
        return GeneralRejection::OffsetAlongL1;
    return std::nullopt;
}

Development buildGeneral(const GeneralInput &input)
{
    if (brokenConstructionRule(input))
        throw std::invalid_argument("general construction: divisions, seam or pieces not constructible");
    Development result;
    result.corrected = input.dimensions;
    result.corrected.L1 = correctedSide(input.dimensions.L1, input.dimensions.S);
    result.corrected.L2 = correctedSide(input.dimensions.L2, input.dimensions.S);
    result.neutralDiameter = DiamNeitr(input.dimensions.Dv, input.dimensions.S);
    const Model m = modelOf(input, result.corrected, result.neutralDiameter);

    LaidHalf right = layHalf(m, +1, nullptr);
    LaidHalf left = layHalf(m, -1, &right);
    addBendAngles(m, right, left);
    if (input.pieces == 1) {
        result.pieces.push_back(wholeOutline(m, right, left));
    } else {
        addPiecesOf(m, right, false, result.pieces);
        addPiecesOf(m, left, true, result.pieces);
        for (std::size_t i = 1; i < result.pieces.size(); ++i) {
            Outline &next = result.pieces[i];
            moveAlongX(next, Extended(result.pieces[i - 1].extent.right) + pieceGap - next.extent.left);
        }
    }

    const Extent all = overallExtent(result.pieces);
    double blank = 0;
    for (const Outline &piece : result.pieces) {
        const Extent &e = piece.extent;
        blank = store(blank + (Extended(e.right) - e.left) * (Extended(e.top) - e.bottom));
    }
    result.size = { store(Extended(all.right) - all.left), store(Extended(all.top) - all.bottom) };
    result.areas.blankArea = blank;
    result.areas.blankMass = massesOf(blank, input.dimensions.S);
    result.areas.developmentArea = store(right.area + left.area);
    result.areas.developmentMass = massesOf(result.areas.developmentArea, input.dimensions.S);
    return result;
}

} // namespace calc
