#include "calc/general.h"

#include "calc/floating.h"
#include "calc/neutral.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

namespace calc {

namespace {

constexpr long double pi = std::numbers::pi_v<long double>;
// As in the window's construction: the neutral layer of a bent corner lies on 1.421 sheet thicknesses.
constexpr long double cornerBendRadius = 1.421L;
constexpr int fewestDivisions = 8;
constexpr int mostDivisions = 96;
// Between the two halves of a pattern in two pieces, so that they can be cut apart.
constexpr long double pieceGap = 20;

// The side corrected for its two bent corners, by the window's own expression.
double correctedSide(double side, double S)
{
    return store((side - 2.0L * S * cornerBendRadius) + pi * S * cornerBendRadius / 2);
}

struct Point3
{
    double x = 0, y = 0, z = 0;
};

// The points of the rectangle: the corners by the quarter of the circle they fan to (0 from −y to +x,
// then counter-clockwise seen from above), then the middles of the sides facing −y, +x, +y and −x.
constexpr int cornerCount = 4;
constexpr int nodeCount = 8;

int floorDiv(int a, int b)
{
    return a / b - (a % b != 0 && (a < 0) != (b < 0));
}

int floorMod(int a, int b)
{
    return a - floorDiv(a, b) * b;
}

int cornerOfQuarter(int quarter)
{
    return floorMod(quarter, 4);
}

int middleOfSide(int side)
{
    return cornerCount + floorMod(side, 4);
}

// The 3-D model. Division point k lies at the angle 2πk/N from the direction −y toward +x; its index
// may run below 0 or past N.
struct Model
{
    int N = 0;
    int quarter = 0; // N/4: the divisions of a quarter
    double H = 0, ex = 0, ey = 0, radius = 0;
    std::array<Point3, nodeCount> node {};
    int zeroNode = 0, seamNode = 0;
    int zeroIndex = 0; // the division point facing point 0

    Point3 division(int k) const
    {
        const long double angle = 2.0L * pi * k / N;
        return { store(ex + radius * std::sin(angle)), store(ey - radius * std::cos(angle)), H };
    }
};

Model modelOf(const GeneralInput &input, const DimensionSet &corrected, double Dn)
{
    Model m;
    m.N = input.divisions;
    m.quarter = m.N / 4;
    m.H = corrected.H;
    m.ex = input.offsetX;
    m.ey = input.offsetY;
    m.radius = store(Dn / 2.0L);
    const double x = store(corrected.L2 / 2.0L);
    const double y = store(corrected.L1 / 2.0L);
    m.node = { { { x, -y, 0 }, { x, y, 0 }, { -x, y, 0 }, { -x, -y, 0 }, { 0, -y, 0 }, { x, 0, 0 },
        { 0, y, 0 }, { -x, 0, 0 } } };
    switch (input.seam) {
    case Seam::L2Middle:
        m.zeroNode = middleOfSide(0);
        m.seamNode = middleOfSide(2);
        m.zeroIndex = 0;
        break;
    case Seam::L1Middle:
        m.zeroNode = middleOfSide(3);
        m.seamNode = middleOfSide(1);
        m.zeroIndex = -m.quarter;
        break;
    case Seam::Corner:
        m.zeroNode = cornerOfQuarter(3);
        m.seamNode = cornerOfQuarter(1);
        m.zeroIndex = -m.quarter / 2;
        break;
    }
    return m;
}

double distance(const Point3 &a, const Point3 &b)
{
    const long double dx = static_cast<long double>(b.x) - a.x;
    const long double dy = static_cast<long double>(b.y) - a.y;
    const long double dz = static_cast<long double>(b.z) - a.z;
    return store(std::sqrt(dx * dx + dy * dy + dz * dz));
}

double triangleArea(const Point3 &a, const Point3 &b, const Point3 &c)
{
    const long double ux = static_cast<long double>(b.x) - a.x, uy = static_cast<long double>(b.y) - a.y,
                      uz = static_cast<long double>(b.z) - a.z;
    const long double vx = static_cast<long double>(c.x) - a.x, vy = static_cast<long double>(c.y) - a.y,
                      vz = static_cast<long double>(c.z) - a.z;
    const long double nx = uy * vz - uz * vy, ny = uz * vx - ux * vz, nz = ux * vy - uy * vx;
    return store(std::sqrt(nx * nx + ny * ny + nz * nz) / 2);
}

// A line of the triangulation: from a point of the rectangle to a division point.
struct Generator
{
    int node = 0;
    int k = 0;
};

// The lines of one half in order from point 0 to the seam, walking counter-clockwise seen from above
// (step +1, the right half) or clockwise (−1). Each two neighbours share either their point of the
// rectangle (a corner's fan) or their division point (a side's triangle).
std::vector<Generator> halfChain(const Model &m, int step)
{
    std::vector<Generator> chain;
    const int seamIndex = m.zeroIndex + step * 2 * m.quarter;
    for (int k = m.zeroIndex;; k += step) {
        std::vector<int> nodes;
        if (floorMod(k, m.quarter) == 0) {
            const int side = floorDiv(k, m.quarter);
            nodes.push_back(cornerOfQuarter(step > 0 ? side - 1 : side));
            if (const int middle = middleOfSide(side); middle == m.zeroNode || middle == m.seamNode)
                nodes.push_back(middle);
            nodes.push_back(cornerOfQuarter(step > 0 ? side : side - 1));
        } else {
            nodes.push_back(cornerOfQuarter(floorDiv(k, m.quarter)));
        }
        auto first = nodes.begin();
        auto last = nodes.end();
        if (k == m.zeroIndex)
            first = std::find(nodes.begin(), nodes.end(), m.zeroNode);
        if (k == seamIndex)
            last = std::find(nodes.begin(), nodes.end(), m.seamNode) + 1;
        for (auto node = first; node != last; ++node)
            chain.push_back({ *node, k });
        if (k == seamIndex)
            return chain;
    }
}

// The point at r1 from p1 and r2 from p2, on the left of the line from p1 to p2 or on its right:
// measured along the line of the centres and across it, sound for any position of the two.
Point layPoint(Point p1, Point p2, double r1, double r2, bool onTheLeft)
{
    const long double dx = static_cast<long double>(p2.x) - p1.x;
    const long double dy = static_cast<long double>(p2.y) - p1.y;
    const long double d = std::sqrt(dx * dx + dy * dy);
    if (d == 0)
        throw FloatError(FloatError::InvalidOperation);
    const long double ux = dx / d;
    const long double uy = dy / d;
    const long double along
        = ((static_cast<long double>(r1) - r2) * (static_cast<long double>(r1) + r2) + d * d) / (2 * d);
    const long double across = checkedSqrt((r1 - along) * (r1 + along)) * (onTheLeft ? 1 : -1);
    return { store(p1.x + along * ux - across * uy), store(p1.y + along * uy + across * ux) };
}

// One half laid flat. Its points of the rectangle in order from point 0 to the seam's end, its
// division points by their place j = 0 … N/2 from the one facing 0, every line with its true length.
struct LaidHalf
{
    std::vector<Generator> chain;
    std::vector<double> chainLengths;
    std::vector<int> nodes; // in order from 0 to the seam
    std::array<Point, nodeCount> nodeAt {};
    std::array<Point3, nodeCount> nodeModel {};
    std::vector<Point> divisionAt;
    std::vector<Point3> divisionModel;
    std::vector<GeneralEdge> edges; // from/to: node for Side, j for Chord, chain position for Generator
    double area = 0;
};

int placeOf(const Model &m, int k)
{
    return std::abs(k - m.zeroIndex);
}

// Lays one half. The right half starts from point 0 at the origin; the left half takes the division
// point facing 0 from the right one, so that the two halves share it exactly.
LaidHalf layHalf(const Model &m, int step, const LaidHalf *right)
{
    LaidHalf h;
    h.chain = halfChain(m, step);
    h.divisionAt.resize(2 * m.quarter + 1);
    h.divisionModel.resize(2 * m.quarter + 1);
    for (int j = 0; j <= 2 * m.quarter; ++j)
        h.divisionModel[j] = m.division(m.zeroIndex + step * j);
    h.nodeModel = m.node;
    for (const Generator &g : h.chain) {
        if (h.nodes.empty() || h.nodes.back() != g.node)
            h.nodes.push_back(g.node);
        h.chainLengths.push_back(distance(m.node[g.node], h.divisionModel[placeOf(m, g.k)]));
    }
    const bool newPointsOnTheLeft = step < 0;
    const Point3 &facingZero = h.divisionModel[0];
    const auto addArea = [&h](const Point3 &a, const Point3 &b, const Point3 &c) {
        h.area = store(h.area + triangleArea(a, b, c));
    };

    h.nodeAt[m.zeroNode] = { 0, 0 };
    std::size_t start = 0;
    if (m.zeroNode >= cornerCount) {
        // The side through 0 along the x axis, its first corner on this half's side of 0.
        const int corner = h.chain[1].node;
        const double side = distance(m.node[m.zeroNode], m.node[corner]);
        h.nodeAt[corner] = { store(static_cast<long double>(step) * side), 0 };
        h.edges.push_back({ GeneralEdge::Kind::Side, std::size_t(m.zeroNode), std::size_t(corner), side });
        h.divisionAt[0] = right ? right->divisionAt[0]
                                : layPoint(h.nodeAt[m.zeroNode], h.nodeAt[corner], h.chainLengths[0],
                                    h.chainLengths[1], !newPointsOnTheLeft);
        addArea(m.node[m.zeroNode], m.node[corner], facingZero);
        start = 1;
    } else {
        h.divisionAt[0] = { 0, h.chainLengths[0] };
    }

    for (std::size_t i = start; i + 1 < h.chain.size(); ++i) {
        const Generator &now = h.chain[i];
        const Generator &next = h.chain[i + 1];
        const Point base = h.nodeAt[now.node];
        const int j = placeOf(m, now.k);
        const Point top = h.divisionAt[j];
        if (next.node == now.node) {
            const int nextJ = placeOf(m, next.k);
            const double chord = distance(h.divisionModel[j], h.divisionModel[nextJ]);
            h.divisionAt[nextJ] = layPoint(base, top, h.chainLengths[i + 1], chord, newPointsOnTheLeft);
            h.edges.push_back({ GeneralEdge::Kind::Chord, std::size_t(j), std::size_t(nextJ), chord });
            addArea(m.node[now.node], h.divisionModel[j], h.divisionModel[nextJ]);
        } else {
            const double side = distance(m.node[now.node], m.node[next.node]);
            h.nodeAt[next.node] = layPoint(base, top, side, h.chainLengths[i + 1], newPointsOnTheLeft);
            h.edges.push_back(
                { GeneralEdge::Kind::Side, std::size_t(now.node), std::size_t(next.node), side });
            addArea(m.node[now.node], m.node[next.node], h.divisionModel[j]);
        }
    }
    for (std::size_t i = 0; i < h.chain.size(); ++i)
        h.edges.push_back({ GeneralEdge::Kind::Generator, i, i, h.chainLengths[i] });
    return h;
}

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
        if (g.node >= cornerCount)
            continue;
        const std::size_t corner = at.node[g.node];
        const std::size_t point = at.division[placeOf(m, g.k)];
        if (o.fans.empty() || o.fans.back().corner != corner)
            o.fans.push_back({ corner, {}, {} });
        Fan &fan = o.fans.back();
        if (!fan.arcPoints.empty() && fan.arcPoints.back() == point)
            continue;
        fan.arcPoints.push_back(point);
        fan.trueLengths.push_back(h.chainLengths[i]);
    }
}

void addEdges(std::vector<GeneralEdge> &edges, const LaidHalf &h, const HalfIndices &at, bool skipFirstLine,
    const Model &m)
{
    for (const GeneralEdge &e : h.edges) {
        GeneralEdge edge = e;
        switch (e.kind) {
        case GeneralEdge::Kind::Side:
            edge.from = at.node[e.from];
            edge.to = at.node[e.to];
            break;
        case GeneralEdge::Kind::Chord:
            edge.from = at.division[e.from];
            edge.to = at.division[e.to];
            break;
        case GeneralEdge::Kind::Generator:
            if (skipFirstLine && e.from == 0)
                continue;
            edge.from = at.node[h.chain[e.from].node];
            edge.to = at.division[placeOf(m, h.chain[e.from].k)];
            break;
        }
        edges.push_back(edge);
    }
}

void fitExtent(Outline &o)
{
    o.extent = { o.points[0].x, o.points[0].y, o.points[0].x, o.points[0].y };
    for (const NamedPoint &p : o.points) {
        o.extent.left = std::min(o.extent.left, p.x);
        o.extent.right = std::max(o.extent.right, p.x);
        o.extent.bottom = std::min(o.extent.bottom, p.y);
        o.extent.top = std::max(o.extent.top, p.y);
    }
}

// The whole pattern: the right round edge up from 1, the cut edges from the right seam end along the
// rectangle's edge through 0 to the left one, the left round edge back down to 1.
Outline wholeOutline(
    const Model &m, const LaidHalf &right, const LaidHalf &left, std::vector<GeneralEdge> &edges)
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
    ContourRun rightCurve { Kind::Curved, r.division };
    ContourRun straight { Kind::Straight, {} };
    straight.points.push_back(r.division.back());
    for (auto n = right.nodes.rbegin(); n != right.nodes.rend(); ++n)
        straight.points.push_back(r.node[*n]);
    for (std::size_t n = 1; n < left.nodes.size(); ++n)
        straight.points.push_back(l.node[left.nodes[n]]);
    straight.points.push_back(l.division.back());
    ContourRun leftCurve { Kind::Curved, std::vector<std::size_t>(l.division.rbegin(), l.division.rend()) };
    o.contour = { rightCurve, straight, leftCurve };

    addFans(o, right, r, true, m);
    addFans(o, left, l, false, m);
    addEdges(edges, right, r, false, m);
    addEdges(edges, left, l, true, m);
    fitExtent(o);
    return o;
}

// One half as a piece of its own: its round edge up from 1, then the cut edges from the seam's end along
// the rectangle's edge to 0 and along the split line back to 1.
Outline halfOutline(const Model &m, const LaidHalf &h, bool left, std::vector<GeneralEdge> &edges)
{
    Outline o;
    const HalfNames names = namesOf(m, h, left);
    HalfIndices at;
    addDivisions(o, h, names, at, true);
    addNodes(o, h, names, at, true);
    using Kind = ContourRun::Kind;
    ContourRun straight { Kind::Straight, { at.division.back() } };
    for (auto n = h.nodes.rbegin(); n != h.nodes.rend(); ++n)
        straight.points.push_back(at.node[*n]);
    straight.points.push_back(at.division.front());
    o.contour = { { Kind::Curved, at.division }, straight };
    addFans(o, h, at, true, m);
    addEdges(edges, h, at, false, m);
    fitExtent(o);
    return o;
}

void shiftRight(Outline &o, long double by)
{
    for (NamedPoint &p : o.points)
        p.x = store(p.x + by);
    o.extent.left = store(o.extent.left + by);
    o.extent.right = store(o.extent.right + by);
}

void requireConstructible(const GeneralInput &input)
{
    const int N = input.divisions;
    if (N < fewestDivisions || N % 4 != 0 || (input.seam == Seam::Corner && N % 8 != 0)
        || (input.pieces != 1 && input.pieces != 2))
        throw std::invalid_argument("general construction: divisions, seam or pieces not constructible");
}

} // namespace

std::optional<GeneralRejection> checkGeneral(const GeneralInput &input)
{
    const int N = input.divisions;
    if (N < fewestDivisions || N > mostDivisions)
        return GeneralRejection::DivisionsOutOfRange;
    if (N % 4 != 0)
        return GeneralRejection::DivisionsNotMultipleOfFour;
    if (input.seam == Seam::Corner && N % 8 != 0)
        return GeneralRejection::CornerSeamDivisions;
    if (input.pieces != 1 && input.pieces != 2)
        return GeneralRejection::PiecesOutOfRange;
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

GeneralResult buildGeneral(const GeneralInput &input)
{
    requireConstructible(input);
    GeneralResult result;
    result.corrected = input.dimensions;
    result.corrected.L1 = correctedSide(input.dimensions.L1, input.dimensions.S);
    result.corrected.L2 = correctedSide(input.dimensions.L2, input.dimensions.S);
    result.neutralDiameter = DiamNeitr(input.dimensions.Dv, input.dimensions.S);
    const Model m = modelOf(input, result.corrected, result.neutralDiameter);

    const LaidHalf right = layHalf(m, +1, nullptr);
    const LaidHalf left = layHalf(m, -1, &right);
    if (input.pieces == 1) {
        result.edges.emplace_back();
        result.pieces.push_back(wholeOutline(m, right, left, result.edges.back()));
    } else {
        result.edges.resize(2);
        result.pieces.push_back(halfOutline(m, right, false, result.edges[0]));
        result.pieces.push_back(halfOutline(m, left, true, result.edges[1]));
        Outline &second = result.pieces[1];
        shiftRight(
            second, static_cast<long double>(result.pieces[0].extent.right) + pieceGap - second.extent.left);
    }

    Extent all = result.pieces.front().extent;
    double blank = 0;
    for (const Outline &piece : result.pieces) {
        const Extent &e = piece.extent;
        all = { std::min(all.left, e.left), std::min(all.bottom, e.bottom), std::max(all.right, e.right),
            std::max(all.top, e.top) };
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
