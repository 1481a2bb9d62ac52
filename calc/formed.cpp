#include "calc/formed.h"

#include "calc/floating.h"
#include "calc/general.h"
#include "calc/generalmodel.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace calc {

namespace {

// Straight pieces of the round end at the fewest divisions, so that it looks round at any size a window
// gives it; more divisions than this are drawn one piece to a division.
constexpr int fewestCirclePieces = 192;

void addRectangle(const Model &m, FormedLines &formed)
{
    for (int corner = 0; corner < cornerCount; ++corner)
        formed.lines.push_back(
            { FormedLine::Kind::Rectangle, m.node[corner], m.node[(corner + 1) % cornerCount] });
}

// The circle through every division point just as the lines of the triangulation reach it: the left
// half's points by their indices below the one facing 0, the right half's and the seam's above it; and
// points between them on the same circle.
void addCircle(const Model &m, FormedLines &formed)
{
    const int perDivision = std::max(1, (fewestCirclePieces + m.N - 1) / m.N);
    std::vector<Point3> ring;
    for (int k = m.zeroIndex - 2 * m.quarter + 1; k <= m.zeroIndex + 2 * m.quarter; ++k) {
        ring.push_back(m.division(k));
        for (int t = 1; t < perDivision; ++t) {
            const Extended angle = 2.0_x * pi * (k + Extended(t) / perDivision) / m.N;
            ring.push_back(
                { store(m.ex + m.radius * ext::sin(angle)), store(m.ey - m.radius * ext::cos(angle)), m.H });
        }
    }
    for (std::size_t i = 0; i < ring.size(); ++i)
        formed.lines.push_back({ FormedLine::Kind::Circle, ring[i], ring[(i + 1) % ring.size()] });
}

// The lines of one half, as the development lays it; the line at 0 and the seam's line are the left
// half's as well, so the left half gives only the lines between them.
void addHalf(const Model &m, const LaidHalf &h, bool left, FormedLines &formed)
{
    const std::size_t count = h.chain.size();
    for (std::size_t i = left ? 1 : 0; i < (left ? count - 1 : count); ++i) {
        const Generator &g = h.chain[i];
        FormedLine::Kind kind = FormedLine::Kind::Bend;
        if (isCutLine(m, h, i))
            kind = i + 1 == count ? FormedLine::Kind::Seam : FormedLine::Kind::Split;
        formed.lines.push_back({ kind, m.node[g.node], m.division(g.k) });
    }
}

} // namespace

FormedLines formedLines(const GeneralInput &input)
{
    if (checkGeneral(input))
        throw std::invalid_argument("formed piece: the input is not admitted");
    Model m = modelOf(input);
    // The piece is formed the same whichever way its fans are laid flat; the cut lines do not depend on it.
    m.exact = false;
    const LaidHalf right = layHalf(m, +1, nullptr);
    const LaidHalf left = layHalf(m, -1, &right);

    FormedLines formed;
    addRectangle(m, formed);
    addCircle(m, formed);
    addHalf(m, right, false, formed);
    addHalf(m, left, true, formed);
    return formed;
}

} // namespace calc
