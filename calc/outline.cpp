#include "calc/outline.h"

namespace calc {

namespace {

// Builds an outline point by point; every point is named once.
class OutlineBuilder
{
public:
    std::size_t add(std::string name, double x, double y)
    {
        m_outline.points.push_back({ std::move(name), x, y });
        return m_outline.points.size() - 1;
    }
    Outline &outline() { return m_outline; }

private:
    Outline m_outline;
};

// The name of the mirror image of arc point k: 1 lies on the axis, 2 … 9 become 12 … 19.
std::string mirroredArcName(int k)
{
    return std::to_string(k == 1 ? 1 : k + 10);
}

// The edges of the window's development in the order the general construction lists them for its
// case: for each half from 0, the sides and chords as the triangles are laid, then the generators.
// The generator from 0 to 1 and that from C to 9 are alike: the height over the middle of an L2 side.
void addEdges(Outline &o, const PointSet &p, double L1, const std::size_t (&arc)[10], std::size_t zero,
    const std::size_t (&corners)[3], bool skipFirstLine)
{
    using Kind = Edge::Kind;
    const std::size_t A = corners[0], B = corners[1], C = corners[2];
    o.edges.push_back({ Kind::Side, zero, A, p.XA, {} });
    for (int k = 1; k < 5; ++k)
        o.edges.push_back({ Kind::Chord, arc[k], arc[k + 1], p.Hord, {} });
    o.edges.push_back({ Kind::Side, A, B, L1, {} });
    for (int k = 5; k < 9; ++k)
        o.edges.push_back({ Kind::Chord, arc[k], arc[k + 1], p.Hord, {} });
    o.edges.push_back({ Kind::Side, B, C, p.XA, {} });
    if (!skipFirstLine)
        o.edges.push_back({ Kind::Generator, zero, arc[1], p.Y[1], {} });
    for (int k = 1; k <= 5; ++k)
        o.edges.push_back({ Kind::Generator, A, arc[k], p.Lg[k], {} });
    for (int k = 5; k <= 9; ++k)
        o.edges.push_back({ Kind::Generator, B, arc[k], p.Lg[10 - k], {} });
    o.edges.push_back({ Kind::Generator, C, arc[9], p.Y[1], {} });
}

Outline outlineOf(const PointSet &p, const double *L1)
{
    OutlineBuilder b;
    std::size_t arc[10] {};
    for (int k = 1; k <= 9; ++k)
        arc[k] = b.add(std::to_string(k), p.X[k], p.Y[k]);
    const std::size_t C = b.add("C", p.XC, p.YC);
    const std::size_t B = b.add("B", p.XB, p.YB);
    const std::size_t A = b.add("A", p.XA, p.YA);
    const std::size_t zero = b.add("0", 0, 0);
    // The left half is the mirror image in the y axis.
    const std::size_t A1 = b.add("A1", -p.XA, p.YA);
    const std::size_t B1 = b.add("B1", -p.XB, p.YB);
    const std::size_t C1 = b.add("C1", -p.XC, p.YC);
    std::size_t mirroredArc[10] {};
    mirroredArc[1] = arc[1];
    for (int k = 9; k >= 2; --k)
        mirroredArc[k] = b.add(mirroredArcName(k), -p.X[k], p.Y[k]);

    Outline &outline = b.outline();
    using Kind = ContourRun::Kind;
    ContourRun rightCurve { Kind::Curved, {}, {} };
    for (int k = 1; k <= 9; ++k)
        rightCurve.points.push_back(arc[k]);
    ContourRun leftCurve { Kind::Curved, {}, {} };
    for (int k = 9; k >= 1; --k)
        leftCurve.points.push_back(mirroredArc[k]);
    outline.contour = {
        rightCurve,
        { Kind::Straight, { arc[9], C, B, A, zero, A1, B1, C1, mirroredArc[9] }, {} },
        leftCurve,
    };

    // The generator from A to arc point k is Lg[k]; the fan at B is that of A reflected, so the
    // generator from B to arc point k is Lg[10 - k].
    const auto fan
        = [](std::size_t corner, const std::size_t(&points)[10], int first, int last, auto lengthIndex) {
              Fan f { corner, {}, {}, {} };
              const int step = first < last ? 1 : -1;
              for (int k = first; k != last + step; k += step) {
                  f.arcPoints.push_back(points[k]);
                  f.trueLengths.push_back(lengthIndex(k));
              }
              return f;
          };
    const auto fromA = [&p](int k) { return p.Lg[k]; };
    const auto fromB = [&p](int k) { return p.Lg[10 - k]; };
    outline.fans = {
        fan(B, arc, 9, 5, fromB),
        fan(A, arc, 5, 1, fromA),
        fan(A1, mirroredArc, 1, 5, fromA),
        fan(B1, mirroredArc, 5, 9, fromB),
    };

    // As the overall size: chosen by the test of the development type.
    const bool opensOutward = developmentType(p) == DevelopmentType::Outward;
    const double halfWidth = opensOutward ? p.XC : p.XB;
    outline.extent = { -halfWidth, p.YA, halfWidth, opensOutward ? p.Y[9] : p.YC };

    if (L1) {
        addEdges(outline, p, *L1, arc, zero, { A, B, C }, false);
        addEdges(outline, p, *L1, mirroredArc, zero, { A1, B1, C1 }, true);
    }
    return outline;
}

} // namespace

Outline developmentOutline(const PointSet &points)
{
    return outlineOf(points, nullptr);
}

Outline developmentOutline(const PointSet &points, double L1)
{
    return outlineOf(points, &L1);
}

} // namespace calc
