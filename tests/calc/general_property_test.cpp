// Every general pattern, over offsets, seams, pieces and divisions and the whole working range of the
// dimensions, keeps the true 3-D length of every edge it was laid out with, does not overlap itself,
// has the area of the 3-D triangles it unfolds, and is never made of anything but finite numbers.

#include "calc/calculation.h"
#include "calc/general.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <random>

using calc::Development;
using calc::GeneralInput;
using calc::Outline;
using calc::Seam;

namespace {

double logUniform(std::mt19937_64 &random, double low, double high)
{
    return std::exp(std::uniform_real_distribution<double>(std::log(low), std::log(high))(random));
}

// An admitted transition over the window's whole working range, its round end anywhere within the
// rectangle's plan: a share centred, a share touching a side, the rest spread over the room it has.
GeneralInput drawInput(std::mt19937_64 &random)
{
    GeneralInput in;
    calc::DimensionSet &set = in.dimensions;
    set.S = logUniform(random, 0.1, 20);
    set.Dv = logUniform(random, 2.2 * set.S * (1 + 1e-15), 5000);
    const int shape = std::uniform_int_distribution<int>(0, 9)(random);
    set.L1 = shape == 0 ? set.Dv : logUniform(random, set.Dv, std::max(set.Dv, 6000.0) * 1.5);
    set.L2 = shape <= 2 ? set.L1 : logUniform(random, set.L1, std::max(set.L1, 6000.0) * 2);
    set.H = logUniform(random, 2 * set.S, 100 * set.L2);
    in.seam = static_cast<Seam>(std::uniform_int_distribution<int>(0, 2)(random));
    const int unit = in.seam == Seam::Corner ? 8 : 4;
    in.divisions = unit * std::uniform_int_distribution<int>(8 / unit, 96 / unit)(random);
    constexpr int pieceCounts[] = { 1, 2, 4 };
    in.pieces = pieceCounts[std::uniform_int_distribution<int>(0, 2)(random)];

    // The room the circle has, from the construction's own corrected sides and neutral diameter.
    GeneralInput centred = in;
    const Development probe = calc::buildGeneral(centred);
    const double roomX = std::max(0.0, (probe.corrected.L2 - probe.neutralDiameter) / 2 * (1 - 1e-12));
    const double roomY = std::max(0.0, (probe.corrected.L1 - probe.neutralDiameter) / 2 * (1 - 1e-12));
    const auto offset = [&](double room) {
        switch (std::uniform_int_distribution<int>(0, 5)(random)) {
        case 0:
            return 0.0;
        case 1:
            return room;
        case 2:
            return -room;
        default:
            return std::uniform_real_distribution<double>(-room, room)(random);
        }
    };
    in.offsetX = offset(roomX);
    in.offsetY = offset(roomY);
    return in;
}

QString describe(const GeneralInput &in)
{
    const calc::DimensionSet &s = in.dimensions;
    return QStringLiteral("S=%1 Dv=%2 H=%3 L1=%4 L2=%5 N=%6 ex=%7 ey=%8 seam=%9 pieces=%10")
        .arg(s.S, 0, 'g', 17)
        .arg(s.Dv, 0, 'g', 17)
        .arg(s.H, 0, 'g', 17)
        .arg(s.L1, 0, 'g', 17)
        .arg(s.L2, 0, 'g', 17)
        .arg(in.divisions)
        .arg(in.offsetX, 0, 'g', 17)
        .arg(in.offsetY, 0, 'g', 17)
        .arg(int(in.seam))
        .arg(in.pieces);
}

struct Flat
{
    double x, y;
};

// The closed cut contour of a piece as a polygon, the round edge by its chords.
std::vector<Flat> polygonOf(const Outline &o)
{
    std::vector<Flat> polygon;
    for (const calc::ContourRun &run : o.contour) {
        for (std::size_t i = 0; i + 1 < run.points.size(); ++i)
            polygon.push_back({ o.points[run.points[i]].x, o.points[run.points[i]].y });
    }
    return polygon;
}

double shoelace(const std::vector<Flat> &p)
{
    long double twice = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const Flat &a = p[i];
        const Flat &b = p[(i + 1) % p.size()];
        twice += static_cast<long double>(a.x) * b.y - static_cast<long double>(b.x) * a.y;
    }
    return double(twice / 2);
}

// Twice the signed area of a, b, c beyond the rounding of a pattern of the size: positive to the left.
int side(Flat a, Flat b, Flat c, double tolerance)
{
    const double cross = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    return cross > tolerance ? 1 : cross < -tolerance ? -1 : 0;
}

// The first two edges of the contour that cross each other, if any: a pattern that overlaps itself
// cannot be cut from one sheet.
QString crossingIn(const std::vector<Flat> &p, double size)
{
    const std::size_t n = p.size();
    const double tolerance = 1e-9 * size * size;
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1)
                continue;
            const Flat a = p[i], b = p[(i + 1) % n], c = p[j], d = p[(j + 1) % n];
            if (side(a, b, c, tolerance) * side(a, b, d, tolerance) < 0
                && side(c, d, a, tolerance) * side(c, d, b, tolerance) < 0)
                return QStringLiteral("edges %1 and %2 cross").arg(i).arg(j);
        }
    }
    return {};
}

// The rules every piece keeps; an empty text when it keeps them all.
QString brokenRule(const Development &r)
{
    double size = 0;
    for (const Outline &o : r.pieces)
        size = std::max({ size, o.extent.right - o.extent.left, o.extent.top - o.extent.bottom });
    if (!(size > 0))
        return QStringLiteral("no size");
    double flatArea = 0;
    for (std::size_t k = 0; k < r.pieces.size(); ++k) {
        const Outline &o = r.pieces[k];
        for (const calc::NamedPoint &p : o.points) {
            if (!std::isfinite(p.x) || !std::isfinite(p.y))
                return QStringLiteral("point %1 not finite").arg(QString::fromStdString(p.name));
        }
        for (const calc::Edge &e : o.edges) {
            const calc::NamedPoint &a = o.points[e.from];
            const calc::NamedPoint &b = o.points[e.to];
            const double flat = std::hypot(b.x - a.x, b.y - a.y);
            if (!(std::abs(flat - e.trueLength) <= 1e-9 * size))
                return QStringLiteral("edge %1–%2: %3 instead of %4")
                    .arg(QString::fromStdString(a.name), QString::fromStdString(b.name))
                    .arg(flat, 0, 'g', 17)
                    .arg(e.trueLength, 0, 'g', 17);
        }
        const std::vector<Flat> polygon = polygonOf(o);
        if (const QString crossing = crossingIn(polygon, size); !crossing.isEmpty())
            return QStringLiteral("piece %1: %2").arg(k).arg(crossing);
        flatArea += std::abs(shoelace(polygon));
    }
    if (!(std::abs(flatArea - r.areas.developmentArea) <= 1e-9 * size * size))
        return QStringLiteral("flat area %1, 3-D triangles %2")
            .arg(flatArea, 0, 'g', 17)
            .arg(r.areas.developmentArea, 0, 'g', 17);
    return {};
}

// How far the general pattern of the window's case (concentric, N = 16, seam in the middle of L2, one
// piece) may lie from the window's development, in parts of the development's size. The window lays
// its points by a closed formula that rounds its terms to double: on ordinary transitions (H up to 4·L2,
// a round end of at least a hundredth of L2) that costs it under 3e-10, over the whole working range up
// to several times 1e-8 (very tall pieces, and tiny round ends, where tst_general shows the general
// pattern keeping the exact development).
double windowTolerance(const calc::DimensionSet &set)
{
    return set.H <= 4 * set.L2 && set.Dv >= set.L2 / 100 ? 1e-9 : 1e-7;
}

// The rule the window's case breaks, if any: the window's names, contour and fans exactly, every point
// and every fan's true length within the tolerance.
QString departureFromWindow(const calc::DimensionSet &set)
{
    calc::Calculation window;
    window.dimensions = set;
    window.construct();
    window.measure();
    const Outline expected = window.outline();
    GeneralInput in;
    in.dimensions = set;
    const Development general = calc::buildGeneral(in);
    if (general.pieces.size() != 1)
        return QStringLiteral("%1 pieces").arg(general.pieces.size());
    const Outline &actual = general.pieces.front();
    const double tolerance = windowTolerance(set) * std::max(window.size.B1, window.size.B2);
    if (actual.points.size() != expected.points.size())
        return QStringLiteral("%1 points").arg(actual.points.size());
    for (std::size_t k = 0; k < actual.points.size(); ++k) {
        const calc::NamedPoint &a = actual.points[k];
        const calc::NamedPoint &e = expected.points[k];
        if (a.name != e.name)
            return QStringLiteral("point %1 named %2")
                .arg(QString::fromStdString(e.name), QString::fromStdString(a.name));
        if (!(std::hypot(a.x - e.x, a.y - e.y) <= tolerance))
            return QStringLiteral("point %1 at (%2, %3) instead of (%4, %5)")
                .arg(QString::fromStdString(e.name))
                .arg(a.x, 0, 'g', 17)
                .arg(a.y, 0, 'g', 17)
                .arg(e.x, 0, 'g', 17)
                .arg(e.y, 0, 'g', 17);
    }
    if (actual.contour.size() != expected.contour.size())
        return QStringLiteral("%1 contour runs").arg(actual.contour.size());
    for (std::size_t r = 0; r < actual.contour.size(); ++r) {
        if (actual.contour[r].kind != expected.contour[r].kind
            || actual.contour[r].points != expected.contour[r].points)
            return QStringLiteral("contour run %1").arg(r);
    }
    if (actual.fans.size() != expected.fans.size())
        return QStringLiteral("%1 fans").arg(actual.fans.size());
    for (std::size_t f = 0; f < actual.fans.size(); ++f) {
        const calc::Fan &a = actual.fans[f];
        const calc::Fan &e = expected.fans[f];
        if (a.corner != e.corner || a.arcPoints != e.arcPoints)
            return QStringLiteral("fan %1").arg(f);
        for (std::size_t i = 0; i < a.trueLengths.size(); ++i) {
            if (!(std::abs(a.trueLengths[i] - e.trueLengths[i]) <= tolerance))
                return QStringLiteral("fan %1 line %2: %3 instead of %4")
                    .arg(f)
                    .arg(i)
                    .arg(a.trueLengths[i], 0, 'g', 17)
                    .arg(e.trueLengths[i], 0, 'g', 17);
        }
    }
    const calc::Extent &a = actual.extent;
    const calc::Extent &e = expected.extent;
    if (!(std::max({ std::abs(a.left - e.left), std::abs(a.right - e.right), std::abs(a.bottom - e.bottom),
              std::abs(a.top - e.top) })
            <= tolerance))
        return QStringLiteral("extent");
    return {};
}

} // namespace

Q_DECLARE_METATYPE(calc::DimensionSet)

class TestGeneralProperty : public QObject
{
    Q_OBJECT
private slots:
    void everyPatternKeepsTheModel();
    void windowsCaseIsTheWindowsDevelopment();
    void windowsCaseOutsideTheGeneralPosition_data();
    void windowsCaseOutsideTheGeneralPosition();
};

void TestGeneralProperty::everyPatternKeepsTheModel()
{
    std::mt19937_64 random(19560102);
    for (int i = 0; i < 3000; ++i) {
        const GeneralInput in = drawInput(random);
        QVERIFY2(!calc::checkGeneral(in), qPrintable(describe(in)));
        Development r;
        try {
            r = calc::buildGeneral(in);
        } catch (const std::exception &error) {
            QFAIL(qPrintable(describe(in) + ": " + error.what()));
        }
        if (const QString broken = brokenRule(r); !broken.isEmpty())
            QFAIL(qPrintable(describe(in) + ": " + broken));
    }
}

void TestGeneralProperty::windowsCaseIsTheWindowsDevelopment()
{
    std::mt19937_64 random(19560103);
    for (int i = 0; i < 3000; ++i) {
        GeneralInput in = drawInput(random);
        in = { in.dimensions };
        if (const QString departure = departureFromWindow(in.dimensions); !departure.isEmpty())
            QFAIL(qPrintable(describe(in) + ": " + departure));
    }
}

void TestGeneralProperty::windowsCaseOutsideTheGeneralPosition_data()
{
    QTest::addColumn<calc::DimensionSet>("set");
    QTest::newRow("the window's default") << calc::DimensionSet { 0.5, 200, 290, 300, 400 };
    QTest::newRow("square as wide as the round section") << calc::DimensionSet { 1, 200, 100, 200, 200 };
    QTest::newRow("smallest admitted section")
        << calc::DimensionSet { 0.1, 0.22000000000000003, 0.2, 0.22000000000000003, 0.22000000000000003 };
    QTest::newRow("thick sheet, tight bend") << calc::DimensionSet { 20, 44, 40, 44, 44 };
    QTest::newRow("flat square") << calc::DimensionSet { 0.5, 1000, 1, 1000, 1000 };
    QTest::newRow("tall square") << calc::DimensionSet { 0.5, 1000, 100000, 1000, 1000 };
    QTest::newRow("flat and wide") << calc::DimensionSet { 1, 200, 2, 3000, 6000 };
}

void TestGeneralProperty::windowsCaseOutsideTheGeneralPosition()
{
    QFETCH(calc::DimensionSet, set);
    const QString departure = departureFromWindow(set);
    QVERIFY2(departure.isEmpty(), qPrintable(departure));
}

QTEST_GUILESS_MAIN(TestGeneralProperty)
#include "general_property_test.moc"
