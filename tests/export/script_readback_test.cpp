// A script read back from its point lines reproduces the development: the distances of the
// triangulation hold to the four decimals written, and the outline closes.

#include "scriptlines.h"

#include "export/script.h"

#include <QTest>

#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

Q_DECLARE_METATYPE(calc::DimensionSet)

using scripttest::linesOf;
using scripttest::parsePoint;

namespace {

// Each coordinate is written to 1e-4, so it is within half of that, and a distance between two
// written points within √2 · 1e-4.
constexpr double distanceTolerance = 1.5e-4;

double distance(calc::Point a, calc::Point b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

bool samePoint(calc::Point a, calc::Point b)
{
    return a.x == b.x && a.y == b.y;
}

// The points of a script as AutoCAD takes them, "@" standing for the last point entered.
class ScriptReader
{
public:
    explicit ScriptReader(const std::string &text)
        : m_lines(linesOf(text).value_or(std::vector<std::string>()))
    { }

    int lineCount() const { return int(m_lines.size()); }
    const std::string &text(int n) const { return m_lines.at(n - 1); }

    // The point of line n; "@" is the point of the nearest point line above.
    calc::Point point(int n) const
    {
        if (text(n) == "@")
            return point(lastPointAbove(n));
        const std::optional<calc::Point> p = parsePoint(text(n));
        if (!p)
            throw std::runtime_error("line " + std::to_string(n) + " is no point: " + text(n));
        return *p;
    }

private:
    int lastPointAbove(int n) const
    {
        while (!parsePoint(text(--n)))
            ;
        return n;
    }

    std::vector<std::string> m_lines;
};

// The fixed points of one half: arc points 1 to 9, A, B and C, and point 0.
struct Half
{
    calc::Point arc[10];
    calc::Point A, B, C, zero;
};

Half rightHalf(const ScriptReader &script)
{
    Half h;
    for (int k = 1; k <= 9; ++k)
        h.arc[k] = script.point(3 + k);
    h.C = script.point(18);
    h.B = script.point(19);
    h.A = script.point(20);
    h.zero = script.point(21);
    return h;
}

Half leftHalf(const ScriptReader &script)
{
    Half h;
    for (int k = 1; k <= 9; ++k)
        h.arc[k] = script.point(38 - k);
    h.A = script.point(22);
    h.B = script.point(23);
    h.C = script.point(24);
    h.zero = script.point(21);
    return h;
}

class Checker
{
public:
    void distance(const QString &what, calc::Point a, calc::Point b, double expected, double tolerance)
    {
        const double actual = ::distance(a, b);
        if (!(std::fabs(actual - expected) <= tolerance))
            m_failures
                << QString("%1: %2 instead of %3").arg(what).arg(actual, 0, 'f', 6).arg(expected, 0, 'f', 6);
    }
    void check(const QString &what, bool holds)
    {
        if (!holds)
            m_failures << what;
    }
    QString failures() const { return m_failures.join("; "); }

private:
    QStringList m_failures;
};

// The triangulation of one half: the fans at A and B and the cut at C.
void checkHalf(
    Checker &c, const QString &side, const Half &h, const calc::PointSet &p, const calc::DimensionSet &set)
{
    for (int k = 2; k <= 5; ++k) {
        c.distance(side + QString(" A-%1").arg(k), h.A, h.arc[k], p.Lg[k], distanceTolerance);
        c.distance(
            side + QString(" %1-%2").arg(k - 1).arg(k), h.arc[k - 1], h.arc[k], p.Hord, distanceTolerance);
    }
    c.distance(side + " A-B", h.A, h.B, set.L1, distanceTolerance);
    c.distance(side + " B-5", h.B, h.arc[5], p.Lg[5], distanceTolerance);
    for (int k = 6; k <= 9; ++k) {
        c.distance(side + QString(" B-%1").arg(k), h.B, h.arc[k], p.Lg[10 - k], distanceTolerance);
        c.distance(
            side + QString(" %1-%2").arg(k - 1).arg(k), h.arc[k - 1], h.arc[k], p.Hord, distanceTolerance);
    }
    c.distance(side + " B-C", h.B, h.C, set.L2 / 2, distanceTolerance);
    c.distance(
        side + " C-9 against 0-1", h.C, h.arc[9], ::distance(h.zero, h.arc[1]), 2 * distanceTolerance);
    c.check(side + " A on the bottom edge", h.A.y == 0);
}

} // namespace

class ScriptReadbackTest : public QObject
{
    Q_OBJECT

private slots:
    void development_data();
    void development();
};

void ScriptReadbackTest::development_data()
{
    QTest::addColumn<calc::DimensionSet>("set");

    QTest::newRow("type 1: 0.5, 200, 290, 300, 400") << calc::DimensionSet { 0.5, 200, 290, 300, 400 };
    QTest::newRow("type 2: 1, 200, 50, 300, 400") << calc::DimensionSet { 1, 200, 50, 300, 400 };
    QTest::newRow("large: 3, 1000, 700, 1200, 2500") << calc::DimensionSet { 3, 1000, 700, 1200, 2500 };
    QTest::newRow("small: 0.1, 10, 5, 12, 15") << calc::DimensionSet { 0.1, 10, 5, 12, 15 };
}

void ScriptReadbackTest::development()
{
    QFETCH(calc::DimensionSet, set);

    calc::PointSet points;
    calc::buildDevelopment(set, points);
    const ScriptReader script(export_::scriptText(points, "15359"));
    QCOMPARE(script.lineCount(), 57);

    Checker c;
    const Half right = rightHalf(script);
    const Half left = leftHalf(script);
    checkHalf(c, "right", right, points, set);
    checkHalf(c, "left", left, points, set);
    for (int k = 1; k <= 9; ++k)
        c.check(QString("mirror of arc point %1").arg(k),
            left.arc[k].x == -right.arc[k].x && left.arc[k].y == right.arc[k].y);
    c.check("point 0 at the origin", samePoint(right.zero, { 0, 0 }));

    // The outline: right spline 1 to 9, polyline from 9 over C, B, A, 0, A1, B1, C1 to 19, left
    // spline from 19 to the mirror of 1, which is arc point 1 again.
    std::vector<calc::Point> outline;
    for (int n : { 4, 5, 6, 7, 8, 9, 10, 11, 12, 17, 18, 19, 20, 21, 22, 23, 24, 25, 28, 29, 30, 31, 32, 33,
             34, 35, 36, 37 })
        outline.push_back(script.point(n));
    c.check("outline closes", samePoint(outline.front(), outline.back()));
    c.check("polyline starts at arc point 9", samePoint(script.point(17), right.arc[9]));
    c.check("left spline starts at arc point 19", samePoint(script.point(28), left.arc[9]));

    // The outer generators of the four fans, joined into one polyline.
    const std::vector<int> generatorLines { 42, 43, 44, 45, 46, 47, 48, 49, 50 };
    const std::vector<calc::Point> generatorEnds { right.arc[9], right.B, right.arc[5], right.A,
        right.arc[1], left.A, left.arc[5], left.B, left.arc[9] };
    const double lengths[8] { points.Lg[1], points.Lg[5], points.Lg[5], points.Lg[1], points.Lg[1],
        points.Lg[5], points.Lg[5], points.Lg[1] };
    for (int i = 0; i < 9; ++i)
        c.check(QString("line %1 on the outline").arg(generatorLines[i]),
            samePoint(script.point(generatorLines[i]), generatorEnds[i]));
    for (int i = 0; i < 8; ++i)
        c.distance(QString("generator %1").arg(i + 1), generatorEnds[i], generatorEnds[i + 1], lengths[i],
            distanceTolerance);

    QVERIFY2(c.failures().isEmpty(), qPrintable(c.failures()));
}

QTEST_GUILESS_MAIN(ScriptReadbackTest)
#include "script_readback_test.moc"
