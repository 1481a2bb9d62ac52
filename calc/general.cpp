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

constexpr int fewestDivisions = 8;
constexpr int mostDivisions = 96;
// Between the two halves of a pattern in two pieces, so that they can be cut apart.
constexpr long double pieceGap = 20;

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
    for (std::size_t i = 0; i < h.nodes.size(); ++i) {
        const int node = h.nodes[i];
        if (i == 0)
            names.node[node] = "0";
        else if (i + 1 == h.nodes.size())
            names.node[node] = "C" + suffix;
        else
            names.node[node] = std::string(1, char('A' + i - 1)) + suffix;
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
void addFans(Outline &o, const LaidHalf &h, const HalfIndices &at, bool fromSeam, const Model &m)
{
    const std::size_t count = h.chain.size();
    for (std::size_t n = 0; n < count; ++n) {
        const std::size_t i = fromSeam ? count - 1 - n : n;
        const Generator &g = h.chain[i];
        if (g.node >= cornerCount || isCutLine(m, h, i))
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

void addEdges(Outline &o, const LaidHalf &h, const HalfIndices &at, bool skipFirstLine, const Model &m)
{
    for (const Edge &e : h.edges) {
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

    addFans(o, right, r, true, m);
    addFans(o, left, l, false, m);
    addEdges(o, right, r, false, m);
    addEdges(o, left, l, true, m);
    fitExtent(o);
    return o;
}

// One half as a piece of its own: its round edge up from 1, then the cut edges from the seam's end along
// the rectangle's edge to 0 and along the split line back to 1.
Outline halfOutline(const Model &m, const LaidHalf &h, bool left)
{
    Outline o;
    const HalfNames names = namesOf(m, h, left);
    HalfIndices at;
    addDivisions(o, h, names, at, true);
    addNodes(o, h, names, at, true);
    using Kind = ContourRun::Kind;
    ContourRun straight { Kind::Straight, { at.division.back() }, {} };
    for (auto n = h.nodes.rbegin(); n != h.nodes.rend(); ++n)
        straight.points.push_back(at.node[*n]);
    straight.points.push_back(at.division.front());
    o.contour = { { Kind::Curved, at.division, h.between }, straight };
    addFans(o, h, at, true, m);
    addEdges(o, h, at, false, m);
    fitExtent(o);
    return o;
}

void shiftRight(Outline &o, long double by)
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
    if (input.pieces != 1 && input.pieces != 2)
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
    const auto fits = [Dn](double offset, double side) {
        return 2.0L * std::fabs(static_cast<long double>(offset)) + Dn <= side;
    };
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
        result.pieces.push_back(halfOutline(m, right, false));
        result.pieces.push_back(halfOutline(m, left, true));
        Outline &second = result.pieces[1];
        shiftRight(
            second, static_cast<long double>(result.pieces[0].extent.right) + pieceGap - second.extent.left);
    }

    const Extent all = overallExtent(result.pieces);
    double blank = 0;
    for (const Outline &piece : result.pieces) {
        const Extent &e = piece.extent;
        blank = store(blank
            + (static_cast<long double>(e.right) - e.left) * (static_cast<long double>(e.top) - e.bottom));
    }
    result.size = { store(static_cast<long double>(all.right) - all.left),
        store(static_cast<long double>(all.top) - all.bottom) };
    result.areas.blankArea = blank;
    result.areas.blankMass = massesOf(blank, input.dimensions.S);
    result.areas.developmentArea = store(right.area + left.area);
    result.areas.developmentMass = massesOf(result.areas.developmentArea, input.dimensions.S);
    return result;
}

} // namespace calc
