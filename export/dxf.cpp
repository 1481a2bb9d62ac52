#include "export/dxf.h"

#include "calc/floating.h"
#include "pattern/biarc.h"
#include "pattern/curve.h"
#include "pattern/drawing.h"
#include "pattern/path.h"
#include "pattern/piecelabel.h"

#include "export/dxfsections.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace export_ {

namespace {

using dxf::bendLayer;
using dxf::cutLayer;
using dxf::textLayer;

constexpr double curveTolerance = dxfCurveTolerance / 2; // mm: an R12 chord stays well within the tolerance
// A smaller bulge is a straight segment: its arc strays from the chord by at most a micrometre over
// the longest chord of any pattern within reach.
constexpr double straightBulge = 1e-10;

// An entity's head: in R2000 its handle; its layer, whose colour, line type and weight it takes.
void beginEntity(dxf::File &file, std::string_view type, std::string_view layer)
{
    DxfCodes &c = file.codes;
    c.text(0, type);
    if (!file.r12()) {
        c.handle(5, file.newHandle());
        c.text(100, "AcDbEntity");
    }
    c.text(8, layer);
    if (!file.r12())
        c.numbers({ { 62, 256 }, { 370, -1 }, { 48, 1 } }); // colour and weight by layer, line type 1:1
    c.text(6, "BYLAYER");
}

// A polyline of lines and arcs: each vertex with the bulge of the arc that leaves it (0 for a line), the
// last one's leading back to the first where it is closed. R2000 writes it as an LWPOLYLINE, R12 as a
// POLYLINE of VERTEX entities; both carry the bulge.
void writePolyline(
    dxf::File &file, const std::vector<pattern::BulgeVertex> &vertices, bool closed, std::string_view layer)
{
    DxfCodes &c = file.codes;
    const bool r12 = file.r12();
    beginEntity(file, r12 ? "POLYLINE" : "LWPOLYLINE", layer);
    if (r12) {
        constexpr int verticesFollow = 1;
        c.numbers({ { 66, verticesFollow }, { 70, closed ? 1 : 0 }, { 10, 0 }, { 20, 0 }, { 30, 0 } });
    } else {
        c.text(100, "AcDbPolyline");
        c.numbers({ { 90, int(vertices.size()) }, { 70, closed ? 1 : 0 } });
    }
    for (const pattern::BulgeVertex &v : vertices) {
        if (r12) {
            c.text(0, "VERTEX");
            c.text(8, layer);
            c.numbers({ { 10, v.at.x }, { 20, v.at.y }, { 30, 0 } });
        } else {
            c.numbers({ { 10, v.at.x }, { 20, v.at.y } });
        }
        if (std::abs(v.bulge) > straightBulge)
            c.real(42, v.bulge);
    }
    if (r12)
        c.text(0, "SEQEND");
}

// An open polyline of straight segments through the points.
void writePolyline(dxf::File &file, const std::vector<calc::Point> &points)
{
    std::vector<pattern::BulgeVertex> vertices;
    vertices.reserve(points.size());
    for (const calc::Point &p : points)
        vertices.push_back({ p, 0 });
    writePolyline(file, vertices, false, cutLayer);
}

// The Bézier segments as one cubic B-spline: their points are its control points, each inner joint a
// knot of multiplicity 3 and each end one of multiplicity 4. The knots lie at the chord lengths the
// segments were formed with, so the derivative is continuous in the parameter as well.
// No end tangents are written: the control points fix the curve.
void writeSpline(
    dxf::File &file, const std::vector<calc::Point> &through, const std::vector<pattern::Bezier> &segments)
{
    DxfCodes &c = file.codes;
    constexpr int planar = 8, degree = 3;
    const int controlCount = int(3 * segments.size() + 1);
    beginEntity(file, "SPLINE", cutLayer);
    c.text(100, "AcDbSpline");
    c.numbers({ { 70, planar }, { 71, degree }, { 72, controlCount + 4 }, { 73, controlCount },
        { 74, int(through.size()) } });

    // Each point a knot three times, the ends once more.
    double knot = 0;
    c.real(40, knot);
    for (std::size_t i = 0; i < through.size(); ++i) {
        if (i > 0)
            knot += calc::hypotenuse(through[i].x - through[i - 1].x, through[i].y - through[i - 1].y);
        for (int k = 0; k < 3; ++k)
            c.real(40, knot);
    }
    c.real(40, knot);
    const auto control = [&](calc::Point p) { c.numbers({ { 10, p.x }, { 20, p.y }, { 30, 0 } }); };
    control(segments.front().p0);
    for (const pattern::Bezier &s : segments) {
        control(s.p1);
        control(s.p2);
        control(s.p3);
    }
    for (const calc::Point &p : through)
        c.numbers({ { 11, p.x }, { 21, p.y }, { 31, 0 } });
}

// The cut contour: each stretch of line-tos one polyline from the point before it, each stretch of
// curve-tos one spline through their ends; R12, which has no spline, takes the curve flattened.
class ContourWriter final : public pattern::PathSink
{
public:
    explicit ContourWriter(dxf::File &file)
        : m_file(file)
    { }
    void moveTo(calc::Point p) override
    {
        flush();
        m_pen = p;
    }
    void lineTo(calc::Point p) override
    {
        if (!m_curve.empty())
            flush();
        if (m_line.empty())
            m_line.push_back(m_pen);
        m_line.push_back(p);
        m_pen = p;
    }
    void curveTo(const pattern::Bezier &s) override
    {
        if (!m_line.empty())
            flush();
        m_curve.push_back(s);
        m_pen = s.p3;
    }
    void close() override { flush(); }

private:
    void flush()
    {
        if (!m_line.empty())
            writePolyline(m_file, m_line);
        if (!m_curve.empty())
            writeCurve();
        m_line.clear();
        m_curve.clear();
    }

    // A spline through the segments' ends; R12's one fallback, having no spline, is the polyline that
    // flattens the same segments.
    void writeCurve()
    {
        if (m_file.r12()) {
            writePolyline(m_file, pattern::flatten(m_curve, curveTolerance));
            return;
        }
        std::vector<calc::Point> through { m_curve.front().p0 };
        for (const pattern::Bezier &s : m_curve)
            through.push_back(s.p3);
        writeSpline(m_file, through, m_curve);
    }

    dxf::File &m_file;
    calc::Point m_pen;
    std::vector<calc::Point> m_line;
    std::vector<pattern::Bezier> m_curve;
};

// The blank's cut contour as one closed polyline of lines and arcs, and its fold lines as open ones, each
// run of fold lines that meet end to start one polyline.
class BulgePolylineWriter final : public pattern::PathSink
{
public:
    BulgePolylineWriter(dxf::File &file, std::string_view layer)
        : m_file(file)
        , m_layer(layer)
    { }
    ~BulgePolylineWriter() override { flush(false); }
    // A move-to where the last line ended goes on with the same polyline.
    void moveTo(calc::Point p) override
    {
        if (!m_vertices.empty() && m_vertices.back().at.x == p.x && m_vertices.back().at.y == p.y)
            return;
        flush(false);
        m_vertices.push_back({ p, 0 });
    }
    void lineTo(calc::Point p) override { m_vertices.push_back({ p, 0 }); }
    void arcTo(calc::Point, calc::Point to, double bulge) override
    {
        m_vertices.back().bulge = bulge;
        m_vertices.push_back({ to, 0 });
    }
    void curveTo(const pattern::Bezier &s) override { lineTo(s.p3); }
    void close() override
    {
        // The last vertex is the first again when the contour's last edge was drawn to it.
        if (m_vertices.size() > 1 && m_vertices.back().at.x == m_vertices.front().at.x
            && m_vertices.back().at.y == m_vertices.front().at.y)
            m_vertices.pop_back();
        flush(true);
    }

private:
    void flush(bool closed)
    {
        if (m_vertices.size() > 1)
            writePolyline(m_file, m_vertices, closed, m_layer);
        m_vertices.clear();
    }

    dxf::File &m_file;
    std::string_view m_layer;
    std::vector<pattern::BulgeVertex> m_vertices;
};

// The cut contour as one closed polyline: each line-to a vertex, each stretch of curve-tos the arcs
// that fitArcs gives, each arc the bulge of the vertex it leaves. The contour ends where it began, so
// its last point is left out and the closed polyline's last segment or arc leads back to the first.
class ClosedContourWriter final : public pattern::PathSink
{
public:
    void moveTo(calc::Point p) override
    {
        fitCurve();
        m_vertices = { { p, 0 } };
    }
    void lineTo(calc::Point p) override
    {
        fitCurve();
        m_vertices.push_back({ p, 0 });
    }
    void curveTo(const pattern::Bezier &s) override { m_curve.push_back(s); }
    void arcTo(calc::Point, calc::Point to, double bulge) override
    {
        fitCurve();
        m_vertices.back().bulge = bulge;
        m_vertices.push_back({ to, 0 });
    }
    void close() override
    {
        fitCurve();
        const calc::Point first = m_vertices.front().at, last = m_vertices.back().at;
        if (m_vertices.size() > 1 && first.x == last.x && first.y == last.y)
            m_vertices.pop_back();
    }

    const std::vector<pattern::BulgeVertex> &vertices() const { return m_vertices; }

private:
    // The arcs start at the vertex reached, which takes the first arc's bulge.
    void fitCurve()
    {
        if (m_curve.empty())
            return;
        const std::vector<pattern::BulgeVertex> arcs = pattern::fitArcs(m_curve, dxfCurveTolerance);
        m_vertices.back().bulge = arcs.front().bulge;
        m_vertices.insert(m_vertices.end(), arcs.begin() + 1, arcs.end());
        m_curve.clear();
    }

    std::vector<pattern::BulgeVertex> m_vertices;
    std::vector<pattern::Bezier> m_curve;
};

// The generator lines, one LINE each.
class GeneratorWriter final : public pattern::PathSink
{
public:
    explicit GeneratorWriter(dxf::File &file)
        : m_file(file)
    { }
    void moveTo(calc::Point p) override { m_pen = p; }
    void lineTo(calc::Point p) override
    {
        beginEntity(m_file, "LINE", bendLayer);
        if (!m_file.r12())
            m_file.codes.text(100, "AcDbLine");
        m_file.codes.numbers(
            { { 10, m_pen.x }, { 20, m_pen.y }, { 30, 0 }, { 11, p.x }, { 21, p.y }, { 31, 0 } });
        m_pen = p;
    }
    void curveTo(const pattern::Bezier &s) override { lineTo(s.p3); }
    void close() override { }

private:
    dxf::File &m_file;
    calc::Point m_pen;
};

// A line of text on TEXT in the texts' style, its baseline from `at`, aligned there at its start, its
// middle or its end.
void writeText(dxf::File &file, calc::Point at, double height, pattern::LabelPlace::Anchor anchor,
    const std::string &text)
{
    using Anchor = pattern::LabelPlace::Anchor;
    const int justification = anchor == Anchor::Start ? 0 : anchor == Anchor::Middle ? 1 : 2;
    DxfCodes &c = file.codes;
    beginEntity(file, "TEXT", textLayer);
    if (!file.r12())
        c.text(100, "AcDbText");
    c.numbers({ { 10, at.x }, { 20, at.y }, { 30, 0 }, { 40, height } });
    c.text(1, text);
    c.numbers({ { 50, 0 }, { 41, 1 } }); // upright, of normal width
    c.text(7, dxf::textStyle);
    c.numbers({ { 71, 0 }, { 72, justification }, { 11, at.x }, { 21, at.y }, { 31, 0 } });
    if (!file.r12())
        c.text(100, "AcDbText");
    c.integer(73, 0); // on the baseline
}

// Names small beside their points, readable on the drawing of any pattern however large.
double nameHeight(const calc::Extent &extent)
{
    return std::max(1.0, std::max(extent.width(), extent.height()) / 150);
}

// The title's lines below the pattern, in letters twice the size of the names.
constexpr double titleLineSpacing = 3; // name heights

// The cut contour of a piece: its blank's, with the allowances, as one closed polyline of lines and
// arcs; else its own, as the options ask.
void writeContour(dxf::File &file, const pattern::Pattern &pattern, std::size_t p, const DxfOptions &options)
{
    ClosedContourWriter contour;
    if (p < pattern.blanks.size()) {
        pattern::walkBlank(pattern.blanks[p], contour);
    } else if (options.curve == DxfCurve::Spline) {
        ContourWriter runs(file);
        pattern::walkContour(pattern.pieces[p], runs);
        return;
    } else {
        pattern::walkContour(pattern.pieces[p], contour);
    }
    if (!contour.vertices().empty())
        writePolyline(file, contour.vertices(), true, cutLayer);
}

// Each piece's contour, its generator lines and fold lines, its points' names (each at its place beside
// the point, as the other pattern files put it) and its label; then the title.
void writeEntities(dxf::File &file, const pattern::Pattern &pattern, const DxfOptions &options)
{
    using Anchor = pattern::LabelPlace::Anchor;
    const calc::Extent all = calc::overallExtent(pattern.pieces);
    const double height = nameHeight(all);
    for (std::size_t p = 0; p < pattern.pieces.size(); ++p) {
        const calc::Outline &piece = pattern.pieces[p];
        writeContour(file, pattern, p, options);
        if (options.cutOnly)
            continue;
        GeneratorWriter generators(file);
        pattern::walkFans(piece, generators);
        if (p < pattern.blanks.size()) {
            BulgePolylineWriter folds(file, bendLayer);
            pattern::walkFolds(pattern.blanks[p], folds);
        }
        for (std::size_t i = 0; i < piece.points.size(); ++i) {
            const pattern::LabelPlace place = pattern::labelPlace(piece, i, height / 2);
            writeText(file, place.baseline(height), height, place.anchor, piece.points[i].name);
        }
        const pattern::PieceLabel label = pattern::pieceLabel(pattern, p, height, height / 2);
        for (std::size_t i = 0; i < label.lines.size(); ++i)
            writeText(file, label.baseline(i), label.size, Anchor::Start, label.lines[i]);
    }
    if (options.cutOnly)
        return;
    double y = all.bottom;
    for (const std::string &line : pattern::titleLines(pattern)) {
        y -= titleLineSpacing * height;
        writeText(file, { all.left, y }, 2 * height, Anchor::Start, line);
    }
}

// The pattern and its title below.
calc::Extent drawingExtent(const pattern::Pattern &pattern)
{
    calc::Extent extent = calc::overallExtent(pattern.pieces);
    const double titleHeight = titleLineSpacing * double(pattern::titleLines(pattern).size()) + 1;
    extent.bottom -= titleHeight * nameHeight(extent);
    return extent;
}

} // namespace

std::string dxfText(const pattern::Pattern &pattern, const DxfOptions &options)
{
    dxf::File file(options.version);
    dxf::writeHeader(file, options.cutOnly ? calc::overallExtent(pattern.pieces) : drawingExtent(pattern));
    dxf::writeTables(file, options.cutOnly);
    dxf::writeBlocks(file);
    file.beginSection("ENTITIES");
    writeEntities(file, pattern, options);
    file.endSection();
    dxf::writeObjectsAndEnd(file);
    return file.codes.take();
}

} // namespace export_
