#include "calc/generalmodel.h"

#include "calc/floating.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace calc {

namespace {

constexpr long double pi = std::numbers::pi_v<long double>;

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
    const long double dx = static_cast<long double>(b.x) - a.x;
    const long double dy = static_cast<long double>(b.y) - a.y;
    const long double dz = static_cast<long double>(b.z) - a.z;
    return store(std::sqrt(dx * dx + dy * dy + dz * dz));
}

// Half the length of the cross product of two sides: the true area, sound for any shape.
double triangleArea(const Point3 &a, const Point3 &b, const Point3 &c)
{
    const long double ux = static_cast<long double>(b.x) - a.x, uy = static_cast<long double>(b.y) - a.y,
                      uz = static_cast<long double>(b.z) - a.z;
    const long double vx = static_cast<long double>(c.x) - a.x, vy = static_cast<long double>(c.y) - a.y,
                      vz = static_cast<long double>(c.z) - a.z;
    const long double nx = uy * vz - uz * vy, ny = uz * vx - ux * vz, nz = ux * vy - uy * vx;
    return store(std::sqrt(nx * nx + ny * ny + nz * nz) / 2);
}

} // namespace

Point3 Model::division(int k) const
{
    const long double angle = 2.0L * pi * k / N;
    return { store(ex + radius * std::sin(angle)), store(ey - radius * std::cos(angle)), H };
}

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

int placeOf(const Model &m, int k)
{
    return std::abs(k - m.zeroIndex);
}

LaidHalf layHalf(const Model &m, int step, const LaidHalf *right)
{
    LaidHalf h;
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
        h.nodeAt[corner] = { store(static_cast<long double>(step) * side), 0 };
        h.edges.push_back({ Edge::Kind::Side, std::size_t(m.zeroNode), std::size_t(corner), side });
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
            h.divisionAt[nextJ] = layPoint(base, top, h.chainLengths[i + 1], chord, newPointsOnTheLeft);
            h.edges.push_back({ Edge::Kind::Chord, std::size_t(j), std::size_t(nextJ), chord });
            addArea(m.node[now.node], divisionModel[j], divisionModel[nextJ]);
        } else {
            const double side = distance(m.node[now.node], m.node[next.node]);
            h.nodeAt[next.node] = layPoint(base, top, side, h.chainLengths[i + 1], newPointsOnTheLeft);
            h.edges.push_back({ Edge::Kind::Side, std::size_t(now.node), std::size_t(next.node), side });
            addArea(m.node[now.node], m.node[next.node], divisionModel[j]);
        }
    }
    for (std::size_t i = 0; i < h.chain.size(); ++i)
        h.edges.push_back({ Edge::Kind::Generator, i, i, h.chainLengths[i] });
    return h;
}

} // namespace calc
