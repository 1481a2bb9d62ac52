// Every admitted transition, however thin, square, flat or tall, gives a development whose outline
// keeps the true lengths of the transition in space: every edge of the cut contour and every
// generator line; and none of them raises an arithmetic error.

#include "calc/calculation.h"
#include "calc/floating.h"

#include <QTest>

#include <cmath>
#include <map>
#include <numbers>
#include <random>

using calc::DimensionSet;

namespace {

struct Point3
{
    long double x, y, z;
};

// The transition in space, apart from the construction: the corrected rectangle in the plane z = 0
// centred on the axis, L2 along x, point 0 the middle of the near L2 side at y = -L1/2; the neutral
// circle of the round end at the height H, arc point k (1 to 9) at the angle (k - 1)·π/8 from the
// direction of 0 towards A; the left half the mirror image in x.
std::map<std::string, Point3> transitionInSpace(const calc::Calculation &c)
{
    const long double halfL1 = c.dimensions.L1 / 2.0L, halfL2 = c.dimensions.L2 / 2.0L;
    const long double R = c.neutralDiameter / 2.0L, H = c.dimensions.H;
    std::map<std::string, Point3> points { { "0", { 0, -halfL1, 0 } }, { "A", { halfL2, -halfL1, 0 } },
        { "B", { halfL2, halfL1, 0 } }, { "C", { 0, halfL1, 0 } }, { "A1", { -halfL2, -halfL1, 0 } },
        { "B1", { -halfL2, halfL1, 0 } }, { "C1", { 0, halfL1, 0 } } };
    for (int k = 1; k <= 9; ++k) {
        const long double theta = (k - 1) * std::numbers::pi_v<long double> / 8;
        points[std::to_string(k)] = { R * std::sin(theta), -R * std::cos(theta), H };
        if (k > 1)
            points[std::to_string(k + 10)] = { -R * std::sin(theta), -R * std::cos(theta), H };
    }
    return points;
}

long double distance(const Point3 &a, const Point3 &b)
{
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z));
}

struct Distance
{
    std::string what;
    double flat;
    long double trueLength;
};

// Every edge of the cut contour and every generator line of the outline, flat and in space.
std::vector<Distance> distancesOf(const calc::Calculation &c)
{
    const calc::Outline outline = c.outline();
    const std::map<std::string, Point3> space = transitionInSpace(c);
    std::vector<Distance> lines;
    const auto add = [&](std::size_t i, std::size_t j) {
        const calc::NamedPoint &a = outline.points[i], &b = outline.points[j];
        lines.push_back({ a.name + "–" + b.name, std::hypot(b.x - a.x, b.y - a.y),
            distance(space.at(a.name), space.at(b.name)) });
    };
    for (const calc::ContourRun &run : outline.contour) {
        for (std::size_t i = 1; i < run.points.size(); ++i)
            add(run.points[i - 1], run.points[i]);
    }
    for (const calc::Fan &fan : outline.fans) {
        for (std::size_t i = 0; i < fan.arcPoints.size(); ++i) {
            add(fan.corner, fan.arcPoints[i]);
            lines.push_back({ "true length of " + outline.points[fan.corner].name + "–"
                    + outline.points[fan.arcPoints[i]].name,
                fan.trueLengths[i],
                distance(space.at(outline.points[fan.corner].name),
                    space.at(outline.points[fan.arcPoints[i]].name)) });
        }
    }
    return lines;
}

// An admitted dimension set drawn over the whole working range: sheet 0.1 to 20 mm, sections from
// 2.2·S to several metres, heights from 2·S to 100 times the larger side; a share of square sections
// and of squares as wide as the round section.
DimensionSet drawSet(std::mt19937_64 &random)
{
    const auto logUniform = [&](double low, double high) {
        return std::exp(std::uniform_real_distribution<double>(std::log(low), std::log(high))(random));
    };
    DimensionSet set;
    set.S = logUniform(0.1, 20);
    set.Dv = logUniform(2.2 * set.S * (1 + 1e-15), 5000);
    const int shape = std::uniform_int_distribution<int>(0, 9)(random);
    set.L1 = shape == 0 ? set.Dv : logUniform(set.Dv, std::max(set.Dv, 6000.0) * 1.5);
    set.L2 = shape <= 2 ? set.L1 : logUniform(set.L1, std::max(set.L1, 6000.0) * 2);
    set.H = logUniform(2 * set.S, 100 * set.L2);
    return set;
}

QString describe(const DimensionSet &set)
{
    return QStringLiteral("S=%1 Dv=%2 H=%3 L1=%4 L2=%5")
        .arg(set.S, 0, 'g', 17)
        .arg(set.Dv, 0, 'g', 17)
        .arg(set.H, 0, 'g', 17)
        .arg(set.L1, 0, 'g', 17)
        .arg(set.L2, 0, 'g', 17);
}

} // namespace

Q_DECLARE_METATYPE(calc::DimensionSet)

class TestConstructionProperty : public QObject
{
    Q_OBJECT
private slots:
    void distancesHoldOverTheWorkingRange();
    void distancesHoldOutsideTheGeneralPosition_data();
    void distancesHoldOutsideTheGeneralPosition();
};

static void checkDistances(const DimensionSet &typed)
{
    calc::Calculation c;
    c.dimensions = typed;
    try {
        c.construct();
    } catch (const calc::Error &error) {
        QFAIL(qPrintable(describe(typed) + ": " + error.what()));
    }
    const double tolerance = 1e-7 * std::max(c.points.Lg[1], c.dimensions.L2);
    for (const Distance &line : distancesOf(c)) {
        if (!(std::fabs(line.flat - line.trueLength) <= tolerance))
            QFAIL(qPrintable(describe(typed) + ": " + QString::fromStdString(line.what) + " "
                + QString::number(line.flat, 'g', 17) + " instead of "
                + QString::number(double(line.trueLength), 'g', 17)));
    }
}

void TestConstructionProperty::distancesHoldOverTheWorkingRange()
{
    std::mt19937_64 random(19560101);
    for (int i = 0; i < 50000; ++i) {
        checkDistances(drawSet(random));
        if (QTest::currentTestFailed())
            return;
    }
}

void TestConstructionProperty::distancesHoldOutsideTheGeneralPosition_data()
{
    QTest::addColumn<DimensionSet>("set");
    QTest::newRow("square as wide as the round section") << DimensionSet { 1, 200, 100, 200, 200 };
    QTest::newRow("smallest admitted section")
        << DimensionSet { 0.1, 0.22000000000000003, 0.2, 0.22000000000000003, 0.22000000000000003 };
    QTest::newRow("thick sheet, tight bend") << DimensionSet { 20, 44, 40, 44, 44 };
    QTest::newRow("flat square") << DimensionSet { 0.5, 1000, 1, 1000, 1000 };
    QTest::newRow("tall square") << DimensionSet { 0.5, 1000, 100000, 1000, 1000 };
    QTest::newRow("tall narrow") << DimensionSet { 2.0794855934286387, 86.816539886277681, 7503.455920626946,
        100.4878735584314, 100.4878735584314 };
    QTest::newRow("flat and wide") << DimensionSet { 1, 200, 2, 3000, 6000 };
}

void TestConstructionProperty::distancesHoldOutsideTheGeneralPosition()
{
    QFETCH(DimensionSet, set);
    checkDistances(set);
}

QTEST_GUILESS_MAIN(TestConstructionProperty)
#include "construction_property_test.moc"
