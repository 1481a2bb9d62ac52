// The DXF file of a pattern read back by an independent reader (ezdxf): a sound file in millimetres
// that ezdxf's recovery finds nothing to fix in; by default the cut contour of each piece one closed
// polyline through every point of the outline whose lines and arcs, as ezdxf draws them, keep within
// 0.01 mm of the smooth curve both ways; drawn run by run, a contour that closes, whose splines ezdxf
// evaluates through every arc point and whose R12 polylines follow the same curve within 0.01 mm;
// every generator line on BEND and every name and the title on TEXT, in a TrueType font; a file for
// a cutting service with the CUT layer alone.

#include "dxfreader.h"
#include "patterncases.h"

#include "calc/neutral.h"
#include "export/dxf.h"
#include "pattern/curve.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

using dxfreader::Drawing;
using dxfreader::Entity;
using dxfreader::Part;
using export_::DxfCurve;
using export_::DxfOptions;
using export_::DxfVersion;
using pattern::Point;

Q_DECLARE_METATYPE(pattern::Pattern)
Q_DECLARE_METATYPE(export_::DxfOptions)

namespace {

constexpr double pointTolerance = 1e-6; // mm
constexpr double chordTolerance = 0.01; // mm, of an R12 polyline from the curve

Point pointOf(const calc::NamedPoint &p)
{
    return { p.x, p.y };
}

double distance(Point a, Point b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

// Bit for bit: ends that CAM is to join must be written alike and read back alike.
bool same(Point a, Point b)
{
    return a.x == b.x && a.y == b.y;
}

double distanceFromChord(Point p, Point a, Point b)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double t = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return distance(p, { a.x + t * dx, a.y + t * dy });
}

// The parameter of the point of the segment nearest to p: the nearest of a fine sampling, refined.
double nearestParameter(const pattern::Bezier &segment, Point p)
{
    constexpr int samples = 512;
    const auto distanceAt = [&](int k) { return distance(pointAt(segment, double(k) / samples), p); };
    int best = 0;
    for (int k = 1; k <= samples; ++k)
        if (distanceAt(k) < distanceAt(best))
            best = k;
    double low = std::max(0.0, (best - 1.0) / samples), high = std::min(1.0, (best + 1.0) / samples);
    for (int i = 0; i < 100; ++i) {
        const double a = low + (high - low) / 3, b = high - (high - low) / 3;
        if (distance(pointAt(segment, a), p) < distance(pointAt(segment, b), p))
            high = b;
        else
            low = a;
    }
    return (low + high) / 2;
}

// The distance from p to the nearest point of the segments: each segment that a coarse sampling finds
// near p, however near its neighbour is, refined to its nearest point.
double distanceFromCurve(const std::vector<pattern::Bezier> &segments, Point p)
{
    constexpr int samples = 32;
    std::vector<double> coarse(segments.size(), HUGE_VAL);
    double spacing = 0; // the longest step between two samples
    for (std::size_t s = 0; s < segments.size(); ++s)
        for (int k = 0; k <= samples; ++k) {
            const Point at = pointAt(segments[s], double(k) / samples);
            coarse[s] = std::min(coarse[s], distance(at, p));
            if (k > 0)
                spacing = std::max(spacing, distance(at, pointAt(segments[s], double(k - 1) / samples)));
        }
    const double best = *std::ranges::min_element(coarse);
    double nearest = HUGE_VAL;
    for (std::size_t s = 0; s < segments.size(); ++s)
        if (coarse[s] <= best + spacing)
            nearest = std::min(nearest, distance(pointAt(segments[s], nearestParameter(segments[s], p)), p));
    return nearest;
}

// The distance from p to a line or an arc as ezdxf draws it.
double distanceFromPart(const Part &part, Point p)
{
    if (!part.isArc)
        return distanceFromChord(p, part.from, part.to);
    const double span = std::fmod(std::fmod(part.endAngle - part.startAngle, 360.0) + 360.0, 360.0);
    const double angle = std::atan2(p.y - part.centre.y, p.x - part.centre.x) * 180 / std::numbers::pi;
    if (std::fmod(std::fmod(angle - part.startAngle, 360.0) + 360.0, 360.0) <= span)
        return std::fabs(distance(p, part.centre) - part.radius);
    return std::min(distance(p, part.at(0)), distance(p, part.at(1)));
}

// The ends of a contour entity: a spline's first and last control points, else its first and last
// vertices.
std::pair<Point, Point> endsOf(const Entity &e)
{
    const std::vector<Point> &points = e.type == "SPLINE" ? e.control : e.points;
    return { points.front(), points.back() };
}

} // namespace

class DxfTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void fileIsSound_data()
    {
        addRows({ {}, { DxfVersion::R12 }, { DxfVersion::R2000, DxfCurve::Spline },
            { DxfVersion::R12, DxfCurve::Spline }, cutOnly(DxfVersion::R2000), cutOnly(DxfVersion::R12) });
    }
    void fileIsSound();
    void closedContour_data() { addRows({ {}, { DxfVersion::R12 } }); }
    void closedContour();
    void arcsFollowTheCurve_data() { addRows({ {}, { DxfVersion::R12 } }); }
    void arcsFollowTheCurve();
    void runByRun_data()
    {
        addRows({ { DxfVersion::R2000, DxfCurve::Spline }, { DxfVersion::R12, DxfCurve::Spline } });
    }
    void runByRun();
    void bendLines_data() { addRows({ {}, { DxfVersion::R12 } }); }
    void bendLines();
    void texts_data() { addRows({ {}, { DxfVersion::R12 } }); }
    void texts();
    void splines_data() { addRows({ { DxfVersion::R2000, DxfCurve::Spline } }); }
    void splines();
    void r12Curves_data() { addRows({ { DxfVersion::R12, DxfCurve::Spline } }); }
    void r12Curves();
    void cutLayerAlone_data() { addRows({ cutOnly(DxfVersion::R2000), cutOnly(DxfVersion::R12) }); }
    void cutLayerAlone();
    void exactRoundEdge();

private:
    static DxfOptions cutOnly(DxfVersion version) { return { version, DxfCurve::Arcs, true }; }
    void addRows(std::initializer_list<DxfOptions> rows);
    const Drawing *drawingOf(const pattern::Pattern &pattern, const DxfOptions &options);
    // The CUT entities of each curved run with the run's points, in drawing order.
    std::vector<std::pair<Entity, std::vector<Point>>> curvedRuns(
        const pattern::Pattern &pattern, const Drawing &drawing);

    QTemporaryDir m_dir;
    std::map<QString, Drawing> m_drawings; // by row: each file is read once
    std::map<QString, QByteArray> m_texts;
};

void DxfTest::addRows(std::initializer_list<DxfOptions> rows)
{
    QTest::addColumn<pattern::Pattern>("pattern");
    QTest::addColumn<DxfOptions>("options");
    for (const DxfOptions &options : rows) {
        const std::string name = std::string(options.version == DxfVersion::R12 ? "R12" : "R2000")
            + (options.curve == DxfCurve::Spline ? " spline" : "") + (options.cutOnly ? " cut only" : "");
        for (const patterncases::Case &c : patterncases::cases())
            QTest::addRow("%s, %s", name.c_str(), c.name.c_str())
                << patterncases::patternOf(c.texts) << options;
        QTest::addRow("%s, two pieces", name.c_str()) << patterncases::twoPieces({}) << options;
        QTest::addRow("%s, two pieces, exact", name.c_str()) << patterncases::twoPieces({}, true) << options;
    }
}

const Drawing *DxfTest::drawingOf(const pattern::Pattern &pattern, const DxfOptions &options)
{
    const QString row = QTest::currentDataTag();
    if (const auto found = m_drawings.find(row); found != m_drawings.end())
        return &found->second;
    const std::string text = export_::dxfText(pattern, options);
    m_texts[row] = QByteArray::fromStdString(text);
    QFile file(m_dir.filePath(QString::number(m_drawings.size()) + ".dxf"));
    if (!file.open(QIODevice::WriteOnly)
        || file.write(text.data(), qint64(text.size())) != qint64(text.size()))
        return nullptr;
    file.close();
    QString error;
    const std::optional<Drawing> drawing = dxfreader::read(file.fileName(), error);
    if (!drawing) {
        qWarning("%s", qPrintable(error));
        return nullptr;
    }
    return &m_drawings.emplace(row, *drawing).first->second;
}

// ezdxf finds no error; the version, the units and the layers are those written, the generator lines'
// layer dashed; the text is plain ASCII, so no code page can misread it.
void DxfTest::fileIsSound()
{
    QFETCH(pattern::Pattern, pattern);
    QFETCH(DxfOptions, options);
    const Drawing *d = drawingOf(pattern, options);
    const DxfVersion version = options.version;
    QVERIFY(d);
    QVERIFY2(d->auditErrors.isEmpty(), qPrintable(d->auditErrors.join("; ")));
    QCOMPARE(d->version, version == DxfVersion::R12 ? "AC1009" : "AC1015");
    QCOMPARE(d->insunits, 4);
    QVERIFY(d->layers.contains("CUT"));
    if (options.cutOnly)
        return;
    for (const char *layer : { "BEND", "TEXT" })
        QVERIFY2(d->layers.contains(layer), layer);
    const QString bendType = d->layers["BEND"].toObject()["linetype"].toString();
    const QJsonArray dashes = d->linetypes[bendType].toObject()["pattern"].toArray();
    QVERIFY2(std::any_of(dashes.begin(), dashes.end(), [](const QJsonValue &v) { return v.toDouble() > 0; })
            && std::any_of(
                dashes.begin(), dashes.end(), [](const QJsonValue &v) { return v.toDouble() < 0; }),
        qPrintable("BEND is drawn in " + bendType));
    const QByteArray &text = m_texts[QTest::currentDataTag()];
    QVERIFY(
        std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }));
}

// Drawn run by run, each run of each piece is one entity on CUT whose ends are the run's ends bit for
// bit, so the runs join into one closed contour; every point of the outline lies on CUT.
void DxfTest::runByRun()
{
    QFETCH(pattern::Pattern, pattern);
    QFETCH(DxfOptions, options);
    const Drawing *d = drawingOf(pattern, options);
    const DxfVersion version = options.version;
    QVERIFY(d);
    const std::vector<Entity> cut = d->onLayer("CUT");
    std::size_t first = 0;
    for (const calc::Outline &outline : pattern.pieces) {
        const std::size_t count = outline.contour.size();
        QVERIFY(cut.size() >= first + count);
        for (std::size_t r = 0; r < count; ++r) {
            const calc::ContourRun &run = outline.contour[r];
            const Entity &e = cut[first + r];
            const bool straight = run.kind == calc::ContourRun::Kind::Straight;
            const QString polyline = version == DxfVersion::R12 ? "POLYLINE" : "LWPOLYLINE";
            QCOMPARE(e.type, straight || version == DxfVersion::R12 ? polyline : "SPLINE");
            if (straight)
                QVERIFY(std::ranges::equal(e.points, calc::runPoints(outline, run), same));
            const auto [start, end] = endsOf(e);
            QVERIFY(same(start, pointOf(outline.points[run.points.front()])));
            QVERIFY(same(end, pointOf(outline.points[run.points.back()])));
            QVERIFY2(same(end, endsOf(cut[first + (r + 1) % count]).first), "the contour is open");
        }
        for (const calc::NamedPoint &p : outline.points) {
            const auto near = [&](Point q) { return distance(q, pointOf(p)) <= pointTolerance; };
            QVERIFY2(std::any_of(cut.begin() + first, cut.begin() + first + count,
                         [&](const Entity &e) {
                             return std::ranges::any_of(e.points, near) || std::ranges::any_of(e.fit, near);
                         }),
                qPrintable("point " + QString::fromStdString(p.name) + " is not on CUT"));
        }
        first += count;
    }
    QCOMPARE(cut.size(), first);
}

// One dashed LINE on BEND from the corner to each arc point of each fan, and nothing else there.
void DxfTest::bendLines()
{
    QFETCH(pattern::Pattern, pattern);
    QFETCH(DxfOptions, options);
    const Drawing *d = drawingOf(pattern, options);
    QVERIFY(d);
    const std::vector<Entity> bend = d->onLayer("BEND");
    std::size_t generators = 0;
    for (const calc::Outline &outline : pattern.pieces)
        for (const calc::Fan &fan : outline.fans) {
            const Point corner = pointOf(outline.points[fan.corner]);
            for (const std::size_t i : fan.arcPoints) {
                const Point arc = pointOf(outline.points[i]);
                QVERIFY2(std::ranges::any_of(bend,
                             [&](const Entity &e) {
                                 return distance(e.points.front(), corner) <= pointTolerance
                                     && distance(e.points.back(), arc) <= pointTolerance;
                             }),
                    qPrintable("no generator line to " + QString::fromStdString(outline.points[i].name)));
                ++generators;
            }
        }
    QCOMPARE(bend.size(), generators);
    for (const Entity &e : bend) {
        QCOMPARE(e.type, "LINE");
        QVERIFY(
            e.linetype == "BYLAYER" || e.linetype == d->layers["BEND"].toObject()["linetype"].toString());
    }
}

// The cut contour of each piece is one closed polyline on CUT, and nothing else is there: every point
// of the outline one of its vertices bit for bit, each curved run drawn by arcs.
void DxfTest::closedContour()
{
    QFETCH(pattern::Pattern, pattern);
    QFETCH(DxfOptions, options);
    const Drawing *d = drawingOf(pattern, options);
    QVERIFY(d);
    const std::vector<Entity> cut = d->onLayer("CUT");
    QCOMPARE(cut.size(), pattern.pieces.size());
    for (std::size_t i = 0; i < cut.size(); ++i) {
        const Entity &e = cut[i];
        const calc::Outline &outline = pattern.pieces[i];
        QCOMPARE(e.type, options.version == DxfVersion::R12 ? "POLYLINE" : "LWPOLYLINE");
        QVERIFY(e.closed);
        QVERIFY2(!same(e.points.front(), e.points.back()), "the first point written again as the last");
        for (const calc::ContourRun &run : outline.contour) {
            for (const Point &p : calc::runPoints(outline, run))
                QVERIFY2(std::ranges::any_of(e.points, [&](Point v) { return same(v, p); }),
                    "a point of the outline is not a vertex");
        }
        const std::size_t arcs = std::ranges::count_if(e.parts, &Part::isArc);
        const std::size_t curves = std::ranges::count_if(outline.contour,
            [](const calc::ContourRun &r) { return r.kind == calc::ContourRun::Kind::Curved; });
        QVERIFY2(arcs >= 2 * curves && arcs > 0, "the curve is not drawn by arcs");
    }
}

// The lines and arcs of each closed polyline, as ezdxf draws them, keep within 0.01 mm of the cut contour
// (its straight runs and the smooth curve of its curved runs) both ways: every point of a part near
// the contour, every point of the contour near a part.
void DxfTest::arcsFollowTheCurve()
{
    QFETCH(pattern::Pattern, pattern);
    QFETCH(DxfOptions, options);
    const Drawing *d = drawingOf(pattern, options);
    QVERIFY(d);
    const std::vector<Entity> cut = d->onLayer("CUT");
    QCOMPARE(cut.size(), pattern.pieces.size());
    for (std::size_t i = 0; i < cut.size(); ++i) {
        const calc::Outline &outline = pattern.pieces[i];
        std::vector<pattern::Bezier> curve;
        std::vector<std::pair<Point, Point>> lines;
        for (const calc::ContourRun &run : outline.contour) {
            const std::vector<Point> points = calc::runPoints(outline, run);
            if (run.kind == calc::ContourRun::Kind::Curved) {
                const std::vector<pattern::Bezier> segments = pattern::smoothCurve(points);
                curve.insert(curve.end(), segments.begin(), segments.end());
            } else {
                for (std::size_t k = 1; k < points.size(); ++k)
                    lines.emplace_back(points[k - 1], points[k]);
            }
        }
        const auto fromContour = [&](Point p) {
            double nearest = curve.empty() ? HUGE_VAL : distanceFromCurve(curve, p);
            for (const auto &[a, b] : lines)
                nearest = std::min(nearest, distanceFromChord(p, a, b));
            return nearest;
        };
        const std::vector<Part> &parts = cut[i].parts;
        constexpr int samples = 16;
        for (const Part &part : parts)
            for (int k = 0; k <= samples; ++k) {
                const Point p = part.at(double(k) / samples);
                QVERIFY2(fromContour(p) <= chordTolerance,
                    qPrintable(
                        QString("a point of the polyline %1 mm off the contour").arg(fromContour(p))));
            }
        const auto fromParts = [&](Point p) {
            double nearest = HUGE_VAL;
            for (const Part &part : parts)
                nearest = std::min(nearest, distanceFromPart(part, p));
            return nearest;
        };
        for (const pattern::Bezier &segment : curve)
            for (int k = 0; k <= samples; ++k) {
                const Point p = pointAt(segment, double(k) / samples);
                QVERIFY2(fromParts(p) <= chordTolerance,
                    qPrintable(QString("a point of the curve %1 mm off the polyline").arg(fromParts(p))));
            }
    }
}

// Each point's name beside the point and, for a point of the cut contour, outside it, off the contour and
// the bend lines inside as the SVG and the PDF put it; the two title lines below the pattern.
void DxfTest::texts()
{
    QFETCH(pattern::Pattern, pattern);
    QFETCH(DxfOptions, options);
    const Drawing *d = drawingOf(pattern, options);
    QVERIFY(d);
    const std::vector<Entity> texts = d->onLayer("TEXT");
    for (const Entity &e : texts) {
        QCOMPARE(e.type, "TEXT");
        // A TrueType font has the Cyrillic of the title; a CAD program without it puts one of its own.
        QVERIFY2(d->styles[e.style].toString().endsWith(".ttf"), qPrintable(e.style));
    }
    const auto named = [&](const QString &text, auto &&where) {
        return std::ranges::any_of(texts, [&](const Entity &e) { return e.text == text && where(e); });
    };
    double bottom = pattern.pieces.front().extent.bottom;
    for (const calc::Outline &outline : pattern.pieces) {
        bottom = std::min(bottom, outline.extent.bottom);
        const std::vector<Point> polygon = patterncases::contourPolygon(outline);
        for (const calc::NamedPoint &p : outline.points)
            QVERIFY2(named(QString::fromStdString(p.name),
                         [&](const Entity &e) {
                             return distance(e.textAt(), pointOf(p)) <= 2 * e.height
                                 && !patterncases::inside(polygon, e.textAt());
                         }),
                qPrintable("no name beside " + QString::fromStdString(p.name) + ", outside the contour"));
    }
    for (const std::string &line : pattern::titleLines(pattern))
        QVERIFY2(named(QString::fromStdString(line),
                     [&](const Entity &e) { return e.points.front().y < bottom; }),
            line.c_str());
}

std::vector<std::pair<Entity, std::vector<Point>>> DxfTest::curvedRuns(
    const pattern::Pattern &pattern, const Drawing &drawing)
{
    std::vector<std::pair<Entity, std::vector<Point>>> runs;
    const std::vector<Entity> cut = drawing.onLayer("CUT");
    std::size_t e = 0;
    for (const calc::Outline &outline : pattern.pieces)
        for (const calc::ContourRun &run : outline.contour) {
            if (run.kind == calc::ContourRun::Kind::Curved && e < cut.size())
                runs.push_back({ cut[e], calc::runPoints(outline, run) });
            ++e;
        }
    return runs;
}

// The spline of a curved run is the shared smooth curve: its control points are the Bézier points
// of smoothCurve(), its fit points the arc points, and ezdxf's own evaluation passes through every
// arc point and along the Bézier segments between them.
void DxfTest::splines()
{
    QFETCH(pattern::Pattern, pattern);
    QFETCH(DxfOptions, options);
    const Drawing *d = drawingOf(pattern, options);
    QVERIFY(d);
    for (const auto &[spline, arc] : curvedRuns(pattern, *d)) {
        QCOMPARE(spline.type, "SPLINE");
        QVERIFY(std::ranges::equal(spline.fit, arc, same));
        const std::vector<pattern::Bezier> segments = pattern::smoothCurve(arc);
        std::vector<Point> control { segments.front().p0 };
        for (const pattern::Bezier &s : segments)
            control.insert(control.end(), { s.p1, s.p2, s.p3 });
        QVERIFY(std::ranges::equal(spline.control, control, same));
        QCOMPARE(spline.knots.size(), control.size() + 4);

        for (const Point &p : arc)
            QVERIFY2(std::ranges::any_of(spline.samples,
                         [&](const auto &s) {
                             return distance({ s[1], s[2] }, p) <= pointTolerance;
                         }),
                "the spline misses an arc point");
        std::vector<double> joints(spline.knots.begin(), spline.knots.end());
        joints.erase(std::unique(joints.begin(), joints.end()), joints.end());
        QCOMPARE(joints.size(), arc.size());
        for (const auto &[t, x, y] : spline.samples) {
            const std::size_t span = std::min<std::size_t>(
                std::upper_bound(joints.begin(), joints.end(), t) - joints.begin() - 1, segments.size() - 1);
            const double local = (t - joints[span]) / (joints[span + 1] - joints[span]);
            QVERIFY(distance({ x, y }, pointAt(segments[span], local)) <= pointTolerance);
        }
    }
}

// R12 draws a curved run as a polyline: through every arc point, each vertex on the smooth curve and
// each chord within 0.01 mm of it.
void DxfTest::r12Curves()
{
    QFETCH(pattern::Pattern, pattern);
    QFETCH(DxfOptions, options);
    const Drawing *d = drawingOf(pattern, options);
    QVERIFY(d);
    for (const auto &[polyline, arc] : curvedRuns(pattern, *d)) {
        QCOMPARE(polyline.type, "POLYLINE");
        const std::vector<pattern::Bezier> segments = pattern::smoothCurve(arc);
        const std::vector<Point> &vertices = polyline.points;
        QVERIFY(same(vertices.front(), arc.front()));
        std::size_t v = 0;
        for (std::size_t s = 0; s < segments.size(); ++s) {
            double previous = 0;
            do {
                QVERIFY2(++v < vertices.size(), "an arc point is not a vertex");
                const double t
                    = same(vertices[v], arc[s + 1]) ? 1 : nearestParameter(segments[s], vertices[v]);
                QVERIFY(distance(pointAt(segments[s], t), vertices[v]) <= pointTolerance);
                QVERIFY(t > previous);
                for (int k = 1; k < 16; ++k) {
                    const Point between = pointAt(segments[s], previous + (t - previous) * k / 16);
                    QVERIFY(distanceFromChord(between, vertices[v - 1], vertices[v]) < chordTolerance);
                }
                previous = t;
            } while (!same(vertices[v], arc[s + 1]));
        }
        QCOMPARE(v, vertices.size() - 1);
    }
}

// A file for a cutting service: the CUT layer alone, one closed polyline a piece, nothing on BEND or
// TEXT and neither layer in the table.
void DxfTest::cutLayerAlone()
{
    QFETCH(pattern::Pattern, pattern);
    QFETCH(DxfOptions, options);
    const Drawing *d = drawingOf(pattern, options);
    QVERIFY(d);
    QVERIFY(!d->layers.contains("BEND"));
    QVERIFY(!d->layers.contains("TEXT"));
    QCOMPARE(d->entities.size(), pattern.pieces.size());
    for (const Entity &e : d->entities) {
        QCOMPARE(e.layer, "CUT");
        QVERIFY(e.closed);
    }
}

// The round edge of the exact development as a CAD reader draws it: ezdxf's points along each piece's
// splines, joined, as long as the piece's half of the circle to 0.01 mm; the chords' pattern is short.
void DxfTest::exactRoundEdge()
{
    calc::Calculation checked;
    QVERIFY(!checked.processAll({}));
    const double halfCircle
        = std::numbers::pi * calc::DiamNeitr(checked.dimensions.Dv, checked.dimensions.S) / 2;
    for (const bool exact : { false, true }) {
        const pattern::Pattern pattern = patterncases::twoPieces({}, exact);
        QFile file(m_dir.filePath(exact ? "exact.dxf" : "chords.dxf"));
        const std::string text = export_::dxfText(pattern, { DxfVersion::R2000, DxfCurve::Spline });
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text.data(), qint64(text.size()));
        file.close();
        QString error;
        const std::optional<Drawing> drawing = dxfreader::read(file.fileName(), error);
        QVERIFY2(drawing, qPrintable(error));
        std::vector<double> lengths;
        for (const Entity &e : drawing->onLayer("CUT")) {
            if (e.type != "SPLINE")
                continue;
            double length = 0;
            for (std::size_t i = 1; i < e.samples.size(); ++i)
                length += distance(
                    { e.samples[i - 1][1], e.samples[i - 1][2] }, { e.samples[i][1], e.samples[i][2] });
            lengths.push_back(length);
        }
        QCOMPARE(lengths.size(), std::size_t(2));
        for (const double length : lengths) {
            if (exact)
                QVERIFY2(
                    std::abs(length - halfCircle) <= 0.01, qPrintable(QString::number(length - halfCircle)));
            else
                QVERIFY2(halfCircle - length > 0.1, qPrintable(QString::number(length - halfCircle)));
        }
    }
}

QTEST_GUILESS_MAIN(DxfTest)
#include "dxf_test.moc"
