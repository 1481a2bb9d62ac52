#include "export/dxf.h"

#include "pattern/biarc.h"
#include "pattern/curve.h"
#include "pattern/drawing.h"
#include "pattern/path.h"
#include "pattern/piecelabel.h"

#include <dl_dxf.h>
#include <dl_writer_ascii.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <map>

namespace export_ {

namespace {

// dxflib writes its group codes through DL_WriterA, which owns a file; this one keeps them in a
// string instead, for the caller writes every file whole, by a temporary file and a rename. Its file
// name is empty, which no file can be opened by, so the base class never creates one.
class StringWriter final : public DL_WriterA
{
public:
    explicit StringWriter(DL_Codes::version version)
        : DL_WriterA("", version)
    { }

    // The shortest fixed-point text that reads back as the same double: a point written twice, as
    // the end of one run and the start of the next, is written alike and read back alike.
    void dxfReal(int code, double value) const override
    {
        char text[400]; // enough for any double in fixed notation
        const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
        add(code, std::string_view(text, result.ptr));
    }
    void dxfInt(int code, int value) const override { add(code, std::to_string(value)); }
    void dxfHex(int code, int value) const override
    {
        char text[16];
        std::snprintf(text, sizeof text, "%X", unsigned(value));
        add(code, text);
    }
    void dxfString(int code, const char *value) const override { add(code, asciiText(value)); }
    void dxfString(int code, const std::string &value) const override { add(code, asciiText(value)); }

    std::string take() { return std::move(m_text); }

    // From here on, each object gets its owner after its handle: the dictionary that lists it.
    void ownObjects() { m_owning = true; }

private:
    // A group: its code right-aligned in three places, then its value, each on a line of its own.
    // dxflib writes the objects of an R2000 file, dictionaries and layouts, without the owner each
    // is to name; it writes every dictionary before the objects it lists, so the owners are known
    // from the dictionaries' entries by the time each object is written.
    void add(int code, std::string_view value) const
    {
        char codeText[16];
        std::snprintf(codeText, sizeof codeText, "%3d\r\n", code);
        m_text += codeText;
        m_text += value;
        m_text += "\r\n";
        if (!m_owning)
            return;
        constexpr int handleCode = 5, entryCode = 350, ownerCode = 330;
        if (code == handleCode) {
            m_object = value;
            if (const auto owner = m_owners.find(m_object); owner != m_owners.end())
                add(ownerCode, owner->second);
        } else if (code == entryCode) {
            m_owners.emplace(value, m_object);
        }
    }

    bool m_owning = false;
    mutable std::string m_object; // the handle of the object being written
    mutable std::map<std::string, std::string, std::less<>> m_owners; // by handle

    static std::string asciiText(std::string_view utf8);

    mutable std::string m_text;
};

// UTF-8 as plain ASCII: each other character of the Basic Multilingual Plane as \U+XXXX, anything
// else, which no text of a pattern holds, as "?".
std::string StringWriter::asciiText(std::string_view utf8)
{
    std::string text;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        if (byte < 0x80) {
            text += char(byte);
            ++i;
            continue;
        }
        const int length = byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
        char32_t code = byte & (length == 3 ? 0x0F : 0x1F);
        bool valid = length > 1 && byte < 0xF0 && i + length <= utf8.size();
        for (int k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(utf8[i + k]);
            valid = (next & 0xC0) == 0x80;
            code = code << 6 | (next & 0x3F);
        }
        char escape[16];
        std::snprintf(escape, sizeof escape, "\\U+%04X", unsigned(code));
        text += valid ? escape : "?";
        i += valid ? length : 1;
    }
    return text;
}

constexpr double bendDash = 10; // mm of line, then mm of gap
constexpr double bendGap = 5;
constexpr double curveTolerance = dxfCurveTolerance / 2; // mm: an R12 chord stays well within the tolerance

const std::string cutLayer = "CUT";
const std::string bendLayer = "BEND";
const std::string textLayer = "TEXT";
const std::string dashed = "DASHED";
// The texts' style. Most CAD programs draw it in the font its record names, a TrueType font with
// Cyrillic letters that they have or put one of theirs in the place of; some take the style's name for
// the name of a font of their own, and under this name find one with Cyrillic letters.
const std::string textStyle = "Unicode";
const std::string textFont = "arial.ttf";

// An entity on a layer takes the layer's colour and line type.
DL_Attributes onLayer(const std::string &layer)
{
    return DL_Attributes(layer, 256, -1, "BYLAYER", 1.0);
}

// A text style, its font file named where CAD programs look for it. dxflib's own style record leaves
// that field blank in R2000 and names the TrueType font in extended data only, which some programs do
// not read and draw the Cyrillic as boxes.
void writeStyle(StringWriter &w, bool r12, const std::string &name, const std::string &font)
{
    w.dxfString(0, "STYLE");
    if (!r12) {
        w.handle();
        w.dxfString(100, "AcDbSymbolTableRecord");
        w.dxfString(100, "AcDbTextStyleTableRecord");
    }
    w.dxfString(2, name);
    w.dxfInt(70, 0);
    w.dxfReal(40, 0.0); // no fixed height
    w.dxfReal(41, 1.0); // width factor
    w.dxfReal(50, 0.0); // oblique angle
    w.dxfInt(71, 0);
    w.dxfReal(42, 2.5); // the height last used
    w.dxfString(3, font);
    w.dxfString(4, ""); // no big font
}

void writeTables(DL_Dxf &dxf, StringWriter &w, const DxfOptions &options)
{
    const bool r12 = options.version == DxfVersion::R12;
    dxf.writeVPort(w);

    // R12 knows BYBLOCK and BYLAYER without entries, and dxflib leaves them out there.
    w.tableLinetypes(r12 ? 2 : 4);
    dxf.writeLinetype(w, DL_LinetypeData("BYBLOCK", "", 0, 0, 0.0));
    dxf.writeLinetype(w, DL_LinetypeData("BYLAYER", "", 0, 0, 0.0));
    dxf.writeLinetype(w, DL_LinetypeData("CONTINUOUS", "Solid line", 0, 0, 0.0));
    double dashes[] = { bendDash, -bendGap };
    dxf.writeLinetype(w, DL_LinetypeData(dashed, "Dashed __ __ __", 0, 2, bendDash + bendGap, dashes));
    w.tableEnd();

    constexpr int white = 7, red = 1, green = 3, defaultWeight = -3;
    w.tableLayers(options.cutOnly ? 2 : 4);
    dxf.writeLayer(w, DL_LayerData("0", 0), DL_Attributes("", white, defaultWeight, "CONTINUOUS", 1.0));
    dxf.writeLayer(w, DL_LayerData(cutLayer, 0), DL_Attributes("", white, defaultWeight, "CONTINUOUS", 1.0));
    if (!options.cutOnly) {
        dxf.writeLayer(w, DL_LayerData(bendLayer, 0), DL_Attributes("", red, defaultWeight, dashed, 1.0));
        dxf.writeLayer(
            w, DL_LayerData(textLayer, 0), DL_Attributes("", green, defaultWeight, "CONTINUOUS", 1.0));
    }
    w.tableEnd();

    // Standard, which every drawing has and the dimension style names, as dxflib writes it (R12's with
    // the classic shape font), and the texts' own.
    w.tableStyle(2);
    dxf.writeStyle(w, DL_StyleData("Standard", 0, 0.0, 1.0, 0.0, 0, 2.5, r12 ? "txt" : textFont, ""));
    writeStyle(w, r12, textStyle, textFont);
    w.tableEnd();
    dxf.writeView(w);
    dxf.writeUcs(w);
    w.tableAppid(1);
    dxf.writeAppid(w, "ACAD");
    w.tableEnd();
    dxf.writeDimStyle(w, 2.5, 1.25, 0.625, 0.625, 2.5);
    if (!r12) {
        dxf.writeBlockRecord(w); // the table of blocks, which R12 does not have
        w.tableEnd();
    }
}

// The layouts' blocks of R2000; R12 has none.
void writeBlocks(DL_Dxf &dxf, StringWriter &w, DxfVersion version)
{
    if (version == DxfVersion::R12)
        return;
    for (const char *name : { "*Model_Space", "*Paper_Space", "*Paper_Space0" }) {
        dxf.writeBlock(w, DL_BlockData(name, 0, 0.0, 0.0, 0.0));
        dxf.writeEndBlock(w, name);
    }
}

void writePolyline(DL_Dxf &dxf, StringWriter &w, const std::vector<calc::Point> &points)
{
    dxf.writePolyline(w, DL_PolylineData(int(points.size()), 0, 0, 0), onLayer(cutLayer));
    for (const calc::Point &p : points)
        dxf.writeVertex(w, DL_VertexData(p.x, p.y, 0.0));
    dxf.writePolylineEnd(w);
}

// The Bézier segments as one cubic B-spline: their points are its control points, each inner joint a
// knot of multiplicity 3 and each end one of multiplicity 4. The knots lie at the chord lengths the
// segments were formed with, so the derivative is continuous in the parameter as well.
void writeSpline(DL_Dxf &dxf, StringWriter &w, const std::vector<calc::Point> &through,
    const std::vector<pattern::Bezier> &segments)
{
    constexpr int planar = 8;
    const int controlCount = int(3 * segments.size() + 1);
    DL_SplineData data(3, controlCount + 4, controlCount, int(through.size()), planar);
    // No end tangents: the control points fix the curve. dxflib leaves these unset.
    data.tangentStartX = data.tangentStartY = data.tangentStartZ = 0;
    data.tangentEndX = data.tangentEndY = data.tangentEndZ = 0;
    dxf.writeSpline(w, data, onLayer(cutLayer));

    // Each point a knot three times, the ends once more.
    double knot = 0;
    dxf.writeKnot(w, DL_KnotData(knot));
    for (std::size_t i = 0; i < through.size(); ++i) {
        if (i > 0)
            knot += std::hypot(through[i].x - through[i - 1].x, through[i].y - through[i - 1].y);
        for (int k = 0; k < 3; ++k)
            dxf.writeKnot(w, DL_KnotData(knot));
    }
    dxf.writeKnot(w, DL_KnotData(knot));
    const auto control
        = [&](calc::Point p) { dxf.writeControlPoint(w, DL_ControlPointData(p.x, p.y, 0.0, 1.0)); };
    control(segments.front().p0);
    for (const pattern::Bezier &s : segments) {
        control(s.p1);
        control(s.p2);
        control(s.p3);
    }
    for (const calc::Point &p : through)
        dxf.writeFitPoint(w, DL_FitPointData(p.x, p.y, 0.0));
}

// The cut contour: each stretch of line-tos one polyline from the point before it, each stretch of
// curve-tos one spline through their ends; R12, which has no spline, takes the curve flattened.
class ContourWriter final : public pattern::PathSink
{
public:
    ContourWriter(DL_Dxf &dxf, StringWriter &w, DxfVersion version)
        : m_dxf(dxf)
        , m_w(w)
        , m_version(version)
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
            writePolyline(m_dxf, m_w, m_line);
        if (!m_curve.empty())
            writeCurve();
        m_line.clear();
        m_curve.clear();
    }

    // A spline through the segments' ends; R12's one fallback, having no spline, is the polyline that
    // flattens the same segments.
    void writeCurve()
    {
        if (m_version == DxfVersion::R12) {
            writePolyline(m_dxf, m_w, pattern::flatten(m_curve, curveTolerance));
            return;
        }
        std::vector<calc::Point> through { m_curve.front().p0 };
        for (const pattern::Bezier &s : m_curve)
            through.push_back(s.p3);
        writeSpline(m_dxf, m_w, through, m_curve);
    }

    DL_Dxf &m_dxf;
    StringWriter &m_w;
    DxfVersion m_version;
    calc::Point m_pen;
    std::vector<calc::Point> m_line;
    std::vector<pattern::Bezier> m_curve;
};

// A polyline of lines and arcs: each vertex with the bulge of the arc that leaves it (0 for a line), the
// last one's leading back to the first where it is closed. R2000 writes it as an LWPOLYLINE, R12 as a
// POLYLINE of VERTEX entities; both carry the bulge.
void writeBulgePolyline(DL_Dxf &dxf, StringWriter &w, const std::vector<pattern::BulgeVertex> &vertices,
    bool closed, const std::string &layer)
{
    dxf.writePolyline(w, DL_PolylineData(int(vertices.size()), 0, 0, closed ? 1 : 0), onLayer(layer));
    for (const pattern::BulgeVertex &v : vertices)
        dxf.writeVertex(w, DL_VertexData(v.at.x, v.at.y, 0.0, v.bulge));
    dxf.writePolylineEnd(w);
}

// The blank's cut contour as one closed polyline of lines and arcs, and its fold lines as open ones, each
// run of fold lines that meet end to start one polyline.
class BulgePolylineWriter final : public pattern::PathSink
{
public:
    BulgePolylineWriter(DL_Dxf &dxf, StringWriter &w, const std::string &layer)
        : m_dxf(dxf)
        , m_w(w)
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
            writeBulgePolyline(m_dxf, m_w, m_vertices, closed, m_layer);
        m_vertices.clear();
    }

    DL_Dxf &m_dxf;
    StringWriter &m_w;
    const std::string &m_layer;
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

void writeClosedPolyline(DL_Dxf &dxf, StringWriter &w, const std::vector<pattern::BulgeVertex> &vertices)
{
    writeBulgePolyline(dxf, w, vertices, true, cutLayer);
}

// The generator lines, one LINE each.
class GeneratorWriter final : public pattern::PathSink
{
public:
    GeneratorWriter(DL_Dxf &dxf, StringWriter &w)
        : m_dxf(dxf)
        , m_w(w)
    { }
    void moveTo(calc::Point p) override { m_pen = p; }
    void lineTo(calc::Point p) override
    {
        m_dxf.writeLine(m_w, DL_LineData(m_pen.x, m_pen.y, 0.0, p.x, p.y, 0.0), onLayer(bendLayer));
        m_pen = p;
    }
    void curveTo(const pattern::Bezier &s) override { lineTo(s.p3); }
    void close() override { }

private:
    DL_Dxf &m_dxf;
    StringWriter &m_w;
    calc::Point m_pen;
};

void writeText(DL_Dxf &dxf, StringWriter &w, double x, double y, double height, const std::string &text)
{
    dxf.writeText(w, DL_TextData(x, y, 0.0, x, y, 0.0, height, 1.0, 0, 0, 0, text, textStyle, 0.0),
        onLayer(textLayer));
}

// A point's name at its place beside the point, as the other pattern files put it: the place's anchor
// as the text's horizontal justification, its baseline for capitals `height` high.
void writeName(
    DL_Dxf &dxf, StringWriter &w, const pattern::LabelPlace &place, double height, const std::string &name)
{
    const calc::Point at = place.baseline(height);
    const int justification = place.anchor == pattern::LabelPlace::Anchor::Start ? 0
        : place.anchor == pattern::LabelPlace::Anchor::Middle                    ? 1
                                                                                 : 2;
    dxf.writeText(w,
        DL_TextData(
            at.x, at.y, 0.0, at.x, at.y, 0.0, height, 1.0, 0, justification, 0, name, textStyle, 0.0),
        onLayer(textLayer));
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
void writeContour(
    DL_Dxf &dxf, StringWriter &w, const pattern::Pattern &pattern, std::size_t p, const DxfOptions &options)
{
    ClosedContourWriter contour;
    if (p < pattern.blanks.size()) {
        pattern::walkBlank(pattern.blanks[p], contour);
    } else if (options.curve == DxfCurve::Spline) {
        ContourWriter runs(dxf, w, options.version);
        pattern::walkContour(pattern.pieces[p], runs);
        return;
    } else {
        pattern::walkContour(pattern.pieces[p], contour);
    }
    if (!contour.vertices().empty())
        writeClosedPolyline(dxf, w, contour.vertices());
}

void writeEntities(DL_Dxf &dxf, StringWriter &w, const pattern::Pattern &pattern, const DxfOptions &options)
{
    const calc::Extent all = calc::overallExtent(pattern.pieces);
    const double height = nameHeight(all);
    for (std::size_t p = 0; p < pattern.pieces.size(); ++p) {
        const calc::Outline &piece = pattern.pieces[p];
        writeContour(dxf, w, pattern, p, options);
        if (options.cutOnly)
            continue;
        GeneratorWriter generators(dxf, w);
        pattern::walkFans(piece, generators);
        if (p < pattern.blanks.size()) {
            BulgePolylineWriter folds(dxf, w, bendLayer);
            pattern::walkFolds(pattern.blanks[p], folds);
        }
        for (std::size_t i = 0; i < piece.points.size(); ++i)
            writeName(dxf, w, pattern::labelPlace(piece, i, height / 2), height, piece.points[i].name);
        const pattern::PieceLabel label = pattern::pieceLabel(pattern, p, height, height / 2);
        for (std::size_t i = 0; i < label.lines.size(); ++i) {
            const calc::Point at = label.baseline(i);
            writeText(dxf, w, at.x, at.y, label.size, label.lines[i]);
        }
    }
    if (options.cutOnly)
        return;
    double y = all.bottom;
    for (const std::string &line : pattern::titleLines(pattern)) {
        y -= titleLineSpacing * height;
        writeText(dxf, w, all.left, y, 2 * height, line);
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

// The header: dxflib's version and handle seed, then the units and the drawing's extent, which opens
// the drawing zoomed to the pattern.
void writeHeader(DL_Dxf &dxf, StringWriter &w, DxfVersion version, const calc::Extent &extent)
{
    dxf.writeHeader(w);
    constexpr int millimetres = 4, metric = 1;
    w.dxfString(9, "$INSUNITS");
    w.dxfInt(70, millimetres);
    if (version == DxfVersion::R2000) {
        w.dxfString(9, "$MEASUREMENT");
        w.dxfInt(70, metric);
    }
    w.dxfString(9, "$EXTMIN");
    w.dxfReal(10, extent.left);
    w.dxfReal(20, extent.bottom);
    w.dxfReal(30, 0.0);
    w.dxfString(9, "$EXTMAX");
    w.dxfReal(10, extent.right);
    w.dxfReal(20, extent.top);
    w.dxfReal(30, 0.0);
    w.sectionEnd();
}

} // namespace

std::string dxfText(const pattern::Pattern &pattern, const DxfOptions &options)
{
    const DxfVersion version = options.version;
    const DL_Codes::version code = version == DxfVersion::R12 ? DL_VERSION_R12 : DL_VERSION_2000;
    DL_Dxf dxf;
    // DL_Dxf takes the version it writes from out(), which also opens a file: with no name it opens
    // none and returns none.
    delete dxf.out("", code);
    StringWriter w(code);

    const calc::Extent extent
        = options.cutOnly ? calc::overallExtent(pattern.pieces) : drawingExtent(pattern);
    writeHeader(dxf, w, version, extent);
    w.sectionTables();
    writeTables(dxf, w, options);
    w.sectionEnd();
    w.sectionBlocks();
    writeBlocks(dxf, w, version);
    w.sectionEnd();
    w.sectionEntities();
    writeEntities(dxf, w, pattern, options);
    w.sectionEnd();
    if (version == DxfVersion::R2000) {
        w.ownObjects();
        dxf.writeObjects(w);
        dxf.writeObjectsEnd(w);
    }
    w.dxfEOF();
    return w.take();
}

} // namespace export_
