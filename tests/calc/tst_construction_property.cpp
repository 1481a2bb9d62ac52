// Every admitted transition, however thin, square, flat or tall, gives a development whose points keep
// the true lengths they were laid out with, and none of them raises an arithmetic error.

#include "calc/construction.h"
#include "calc/floating.h"

#include <QTest>

#include <cmath>
#include <random>

using calc::DimensionSet;
using calc::PointSet;

namespace {

// One length rule of the development: the distance measured between two laid-out points beside the
// length it was laid out with.
struct Distance
{
    const char *what;
    double actual;
    double expected;
};

// Takes the set as buildDevelopment leaves it, since that call shortens L1 and L2 in place (300
// becomes 299.695 for S = 0.5); the sides as typed would not match the points.
std::vector<Distance> distancesOf(const DimensionSet &corrected, const PointSet &p)
{
    const auto between
        = [](double x1, double y1, double x2, double y2) { return std::hypot(x2 - x1, y2 - y1); };
    std::vector<Distance> rules;
    for (int k = 2; k <= 5; ++k) {
        rules.push_back({ "A to arc point", between(p.XA, p.YA, p.X[k], p.Y[k]), p.Lg[k] });
        rules.push_back({ "chord", between(p.X[k - 1], p.Y[k - 1], p.X[k], p.Y[k]), p.Hord });
    }
    rules.push_back({ "A to B", between(p.XA, p.YA, p.XB, p.YB), corrected.L1 });
    rules.push_back({ "B to arc point 5", between(p.XB, p.YB, p.X[5], p.Y[5]), p.Lg[5] });
    // Around B the generators come back in reverse order: arc point 6 lies at Lg[4] and point 9 at
    // Lg[1].
    for (int k = 6; k <= 9; ++k) {
        rules.push_back({ "B to arc point", between(p.XB, p.YB, p.X[k], p.Y[k]), p.Lg[10 - k] });
        rules.push_back({ "chord", between(p.X[k - 1], p.Y[k - 1], p.X[k], p.Y[k]), p.Hord });
    }
    rules.push_back({ "B to C", between(p.XB, p.YB, p.XC, p.YC), corrected.L2 / 2 });
    // Arc point 1 has x = 0, so Y[1] is its height above the origin; the closing edge at C has
    // that same length.
    rules.push_back({ "C to arc point 9", between(p.XC, p.YC, p.X[9], p.Y[9]), p.Y[1] });
    return rules;
}

// An admitted dimension set drawn over the whole working range: sheet 0.1 to 20 mm, sections from
// 2.2·S to several metres, heights from 2·S to 100 times the larger side; a share of square sections
// and of squares as wide as the round section.
DimensionSet drawSet(std::mt19937_64 &random)
{
    // Uniform in the logarithm, so 0.1 to 1 comes up as often as 1 to 10. Both bounds must be
    // positive.
    const auto logUniform = [&](double low, double high) {
        return std::exp(std::uniform_real_distribution<double>(std::log(low), std::log(high))(random));
    };
    DimensionSet set;
    set.S = logUniform(0.1, 20);
    // The tiny factor lifts the lower bound a few last-place units above 2.2·S, room for the
    // rounding in log and exp.
    set.Dv = logUniform(2.2 * set.S * (1 + 1e-15), 5000);
    // Of ten shapes, 0 makes L1 = Dv and L2 = L1, and 1 and 2 make only L2 = L1: three sets in ten
    // are square.
    const int shape = std::uniform_int_distribution<int>(0, 9)(random);
    set.L1 = shape == 0 ? set.Dv : logUniform(set.Dv, std::max(set.Dv, 6000.0) * 1.5);
    set.L2 = shape <= 2 ? set.L1 : logUniform(set.L1, std::max(set.L1, 6000.0) * 2);
    set.H = logUniform(2 * set.S, 100 * set.L2);
    return set;
}

// Seventeen significant digits give back the same double, so a failing set can be copied into a
// data row.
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

// QFAIL returns from this function only, so a caller that loops must ask currentTestFailed()
// itself.
static void checkDistances(const DimensionSet &typed)
{
    // Built on a copy, so that messages show the sides as typed.
    DimensionSet set = typed;
    PointSet p;
    try {
        calc::buildDevelopment(set, p);
    } catch (const calc::Error &error) {
        QFAIL(qPrintable(describe(typed) + ": " + error.what()));
    }
    // Relative to the transition's size: about 4e-5 where L2 = 399.695 exceeds Lg[1] = 355.737.
    const double tolerance = 1e-7 * std::max(p.Lg[1], set.L2);
    for (const Distance &rule : distancesOf(set, p)) {
        // Negated so that a NaN distance fails too.
        if (!(std::abs(rule.actual - rule.expected) <= tolerance))
            QFAIL(qPrintable(describe(typed) + ": " + rule.what + " " + QString::number(rule.actual, 'g', 17)
                + " instead of " + QString::number(rule.expected, 'g', 17)));
    }
}

void TestConstructionProperty::distancesHoldOverTheWorkingRange()
{
    // A fixed seed repeats the same sets on each run with the same standard library.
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
    // 0.22000000000000003 is what 2.2 · 0.1 gives in double; the height is 2·S.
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
#include "tst_construction_property.moc"
