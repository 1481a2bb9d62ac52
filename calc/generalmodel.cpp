#include "calc/generalmodel.h"

#include "calc/cone.h"
#include "calc/floating.h"
#include "calc/neutral.h"

#include <algorithm>
#include <cmath>

namespace calc {

namespace {

// Integer division and remainder that round toward minus infinity: division indices run below 0.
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

// The true length between two points of the model.
double distance(const Point3 &a, const Point3 &b)
{
    const Extended dx = Extended(b.x) - a.x;
    const Extended dy = Extended(b.y) - a.y;
    const Extended dz = Extended(b.z) - a.z;
    return store(ext::sqrt(dx * dx + dy * dy + dz * dz));
}

// Half the length of the cross product of two sides: the true area, sound for any shape.
double triangleArea(const Point3 &a, const Point3 &b, const Point3 &c)
{
    const Extended ux = Extended(b.x) - a.x, uy = Extended(b.y) - a.y, uz = Extended(b.z) - a.z;
    const Extended vx = Extended(c.x) - a.x, vy = Extended(c.y) - a.y, vz = Extended(c.z) - a.z;
    const Extended nx = uy * vz - uz * vy, ny = uz * vx - ux * vz, nz = ux * vy - uy * vx;
    return store(ext::sqrt(nx * nx + ny * ny + nz * nz) / 2);
}

// The fan of a corner as the oblique cone it is part of: the corner as its apex, less the circle's centre.
cone::Cone coneOf(const Model &m, int node)
{
    const Point3 &apex = m.node[node];
    return { store(Extended(apex.x) - m.ex), store(Extended(apex.y) - m.ey), store(-Extended(m.H)),
        m.radius };
}

double angleOf(const Model &m, Extended k)
{
    return store(2.0_x * pi * k / m.N);
}

// The flat point of the developed cone at the circle's angle a: at the ruling's true length from the
// corner, the ruling through `from` (at the angle aFrom) turned by the developed angle between them.
Point developedPoint(const cone::Cone &c, Point corner, Point from, double aFrom, double a, bool onTheLeft)
{
    const Extended turn = ext::abs(Extended(cone::developedAngle(c, aFrom, a)));
    const Extended signedTurn = onTheLeft ? turn : -turn;
    const Extended ux = Extended(from.x) - corner.x;
    const Extended uy = Extended(from.y) - corner.y;
    const Extended scale = cone::rulingLength(c, a) / ext::sqrt(ux * ux + uy * uy);
    const Extended cs = ext::cos(signedTurn), sn = ext::sin(signedTurn);
    return { store(corner.x + (ux * cs - uy * sn) * scale), store(corner.y + (ux * sn + uy * cs) * scale) };
}

// The bend angle along the line p–q between its two faces, whose third points are `before` and `after`:
// 180° less the angle between the two half-planes, each measured square to the line.
double bendBetween(const Point3 &p, const Point3 &q, const Point3 &before, const Point3 &after)
{
    const Extended ex = Extended(q.x) - p.x, ey = Extended(q.y) - p.y, ez = Extended(q.z) - p.z;
    const Extended length = ext::sqrt(ex * ex + ey * ey + ez * ez);
    const auto across = [&](const Point3 &x) {
        const Extended vx = Extended(x.x) - p.x, vy = Extended(x.y) - p.y, vz = Extended(x.z) - p.z;
        const Extended along = (vx * ex + vy * ey + vz * ez) / (length * length);
        return std::array<Extended, 3> { vx - along * ex, vy - along * ey, vz - along * ez };
    };
    const auto a = across(before), b = across(after);
    const Extended cx = a[1] * b[2] - a[2] * b[1], cy = a[2] * b[0] - a[0] * b[2],
                   cz = a[0] * b[1] - a[1] * b[0];
    const Extended between
        = ext::atan2(ext::sqrt(cx * cx + cy * cy + cz * cz), a[0] * b[0] + a[1] * b[1] + a[2] * b[2]);
    return store(180.0_x - between * 180.0_x / pi);
}

// The 3-D point of the face of neighbouring lines g and h that is not on g.
Point3 thirdPoint(const Model &m, const Generator &g, const Generator &h)
{
    return h.node != g.node ? m.node[h.node] : m.division(h.k);
}

} // namespace

Point3 Model::division(int k) const
{
    const Extended angle = 2.0_x * pi * k / N;
    return { store(ex + radius * ext::sin(angle)), store(ey - radius * ext::cos(angle)), H };
}

Model modelOf(const GeneralInput &input, const DimensionSet &corrected, double Dn)
{
    Model m;
    m.N = input.divisions;
    m.quarter = m.N / 4;
    m.H = corrected.H;
    m.ex = input.offsetX;
    m.ey = input.offsetY;
    m.radius = store(Dn / 2.0_x);
    m.exact = input.exact;
    m.pieces = input.pieces > 1;
    m.quarters = input.pieces == 4;
    const double x = store(corrected.L2 / 2.0_x);
    const double y = store(corrected.L1 / 2.0_x);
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

Model modelOf(const GeneralInput &input)
{
    DimensionSet corrected = input.dimensions;
    corrected.L1 = correctedSide(input.dimensions.L1, input.dimensions.S);
    corrected.L2 = correctedSide(input.dimensions.L2, input.dimensions.S);
    return modelOf(input, corrected, DiamNeitr(input.dimensions.Dv, input.dimensions.S));
}

std::vector<Generator> halfChain(const Model &m, int step)
{
    std::vector<Generator> chain;
    const int seamIndex = m.zeroIndex + step * 2 * m.quarter;
    for (int k = m.zeroIndex;; k += step) {
        std::vector<int> nodes;
        if (floorMod(k, m.quarter) == 0) {
            const int side = floorDiv(k, m.quarter);
            nodes.push_back(cornerOfQuarter(step > 0 ? side - 1 : side));
            const int middle = middleOfSide(side);
            const bool quarterMiddle = m.quarters && m.zeroNode >= cornerCount;
            if (middle == m.zeroNode || middle == m.seamNode || quarterMiddle)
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

std::size_t quarterSplit(const Model &m, const std::vector<Generator> &chain)
{
    std::vector<std::size_t> atMiddle;
    for (std::size_t i = 0; i < chain.size(); ++i) {
        if (placeOf(m, chain[i].k) == m.quarter)
            atMiddle.push_back(i);
    }
    return atMiddle[atMiddle.size() / 2];
}

int placeOf(const Model &m, int k)
{
    return std::abs(k - m.zeroIndex);
}

namespace {

// Extra points of the developed round edge between two division points, so that the smooth curve drawn
// through them follows the developed cone and not merely its marked points.
constexpr int pointsBetweenDivisions = 8;

// One step of a corner's fan laid as its developed cone: the next division point at its true ruling
// length, the ruling turned from the last one by the developed angle, and the points between them.
void layDevelopedFan(
    const Model &m, LaidHalf &h, const Generator &now, const Generator &next, bool onTheLeft)
{
    const cone::Cone c = coneOf(m, now.node);
    const Point corner = h.nodeAt[now.node];
    const int j = placeOf(m, now.k), nextJ = placeOf(m, next.k);
    const Point from = h.divisionAt[j];
    const double aFrom = angleOf(m, now.k);
    std::vector<Point> &between = h.between[std::min(j, nextJ)];
    between.clear();
    for (int t = 1; t <= pointsBetweenDivisions; ++t) {
        const Extended k = now.k + Extended(next.k - now.k) * t / (pointsBetweenDivisions + 1);
        between.push_back(developedPoint(c, corner, from, aFrom, angleOf(m, k), onTheLeft));
    }
    if (nextJ < j)
        std::reverse(between.begin(), between.end());
    h.divisionAt[nextJ] = developedPoint(c, corner, from, aFrom, angleOf(m, next.k), onTheLeft);
}

} // namespace

LaidHalf layHalf(const Model &m, int step, const LaidHalf *right)
{
    LaidHalf h;
    if (m.exact)
        h.between.resize(2 * m.quarter);
    h.chain = halfChain(m, step);
    h.divisionAt.resize(2 * m.quarter + 1);
    std::vector<Point3> divisionModel(2 * m.quarter + 1);
    for (int j = 0; j <= 2 * m.quarter; ++j)
        divisionModel[j] = m.division(m.zeroIndex + step * j);
    for (const Generator &g : h.chain) {
        if (h.nodes.empty() || h.nodes.back() != g.node)
            h.nodes.push_back(g.node);
        h.chainLengths.push_back(distance(m.node[g.node], divisionModel[placeOf(m, g.k)]));
    }
    const bool newPointsOnTheLeft = step < 0;
    const Point3 &facingZero = divisionModel[0];
    const auto addArea = [&h](const Point3 &a, const Point3 &b, const Point3 &c) {
        h.area = store(h.area + triangleArea(a, b, c));
    };

    h.nodeAt[m.zeroNode] = { 0, 0 };
    std::size_t start = 0;
    if (m.zeroNode >= cornerCount) {
        // The side through 0 along the x axis, its first corner on this half's side of 0.
        const int corner = h.chain[1].node;
        const double side = distance(m.node[m.zeroNode], m.node[corner]);
        h.nodeAt[corner] = { store(Extended(step) * side), 0 };
        h.edges.push_back({ Edge::Kind::Side, std::size_t(m.zeroNode), std::size_t(corner), side, {} });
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
            const double chord = distance(divisionModel[j], divisionModel[nextJ]);
            if (m.exact)
                layDevelopedFan(m, h, now, next, newPointsOnTheLeft);
            else
                h.divisionAt[nextJ] = layPoint(base, top, h.chainLengths[i + 1], chord, newPointsOnTheLeft);
            h.edges.push_back({ Edge::Kind::Chord, std::size_t(j), std::size_t(nextJ), chord, {} });
            addArea(m.node[now.node], divisionModel[j], divisionModel[nextJ]);
        } else {
            const double side = distance(m.node[now.node], m.node[next.node]);
            h.nodeAt[next.node] = layPoint(base, top, side, h.chainLengths[i + 1], newPointsOnTheLeft);
            h.edges.push_back({ Edge::Kind::Side, std::size_t(now.node), std::size_t(next.node), side, {} });
            addArea(m.node[now.node], m.node[next.node], divisionModel[j]);
        }
    }
    for (std::size_t i = 0; i < h.chain.size(); ++i)
        h.edges.push_back({ Edge::Kind::Generator, i, i, h.chainLengths[i], {} });
    return h;
}

bool isCutLine(const Model &m, const LaidHalf &h, std::size_t i)
{
    return i + 1 == h.chain.size() || (i == 0 && m.pieces) || (m.quarters && i == quarterSplit(m, h.chain));
}

void addBendAngles(const Model &m, LaidHalf &right, LaidHalf &left)
{
    for (LaidHalf *h : { &right, &left }) {
        const LaidHalf &other = h == &right ? left : right;
        const std::vector<Generator> &chain = h->chain;
        h->bendAngles.assign(chain.size(), std::nullopt);
        for (std::size_t i = 0; i < chain.size(); ++i) {
            if (isCutLine(m, *h, i))
                continue;
            const Generator &g = chain[i];
            const Point3 before = thirdPoint(m, g, i > 0 ? chain[i - 1] : other.chain[1]);
            h->bendAngles[i]
                = bendBetween(m.node[g.node], m.division(g.k), before, thirdPoint(m, g, chain[i + 1]));
        }
    }
    for (LaidHalf *h : { &right, &left })
        for (Edge &e : h->edges)
            if (e.kind == Edge::Kind::Generator)
                e.bendAngle = h->bendAngles[e.from];
}

} // namespace calc
