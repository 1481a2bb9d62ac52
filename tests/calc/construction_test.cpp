// The construction of the development: the two worked transitions, the circle intersection in and
// outside the general position, the development type, and what an arithmetic error leaves behind.

#include "workedexamples.h"

#include "calc/calculation.h"
#include "calc/floating.h"

#include <QTest>

#include <cmath>
#include <cstring>

using calc::DimensionSet;
using calc::Point;
using calc::PointSet;

namespace {

// The worked values are given to three decimals.
bool near(double actual, double expected)
{
    return std::abs(actual - expected) <= 0.0005;
}

// A circle of radius r about (x, y).
struct Circle
{
    double r, x, y;
};

// The construction as Calculate runs it, from a stored dimension set.
calc::Calculation constructed(const DimensionSet &set)
{
    calc::Calculation c;
    c.dimensions = set;
    c.construct();
    return c;
}

} // namespace

Q_DECLARE_METATYPE(Circle)

class TestConstruction : public QObject
{
    Q_OBJECT
private slots:
    void workedTransitions();
    void intersection_data();
    void intersection();
    void concentricCirclesHaveNoIntersection();
    void typeAtEqualityIsTwo();
    void correctionDoesNotAccumulate();
    void errorLeavesEarlierValuesNewAndLaterOld();
    void steepGeneralPositionSetIsBuilt();
};

void TestConstruction::workedTransitions()
{
    for (const worked::Example *example : worked::examples) {
        const worked::Example &e = *example;
        calc::Calculation c = constructed(e.set);
        c.measure();
        const calc::PointSet &p = c.points;

        QVERIFY2(near(c.dimensions.L1, e.correctedL1), e.name);
        QVERIFY2(near(c.dimensions.L2, e.correctedL2), e.name);
        for (int i = 1; i <= 5; ++i)
            QVERIFY2(near(p.Lg[i], e.Lg[i]), qPrintable(QStringLiteral("%1: Lg[%2]").arg(e.name).arg(i)));
        QVERIFY2(near(p.Hord, e.Hord), e.name);
        QVERIFY2(near(p.XA, e.XA), e.name);
        QCOMPARE(p.YA, 0.0);
        QCOMPARE(p.X[1], 0.0);
        for (int k = 1; k <= 9; ++k) {
            QVERIFY2(near(p.X[k], e.arc[k].x) && near(p.Y[k], e.arc[k].y),
                qPrintable(QStringLiteral("%1: arc point %2 at %3, %4")
                               .arg(e.name)
                               .arg(k)
                               .arg(p.X[k])
                               .arg(p.Y[k])));
        }
        QVERIFY2(near(p.XB, e.B.x) && near(p.YB, e.B.y), e.name);
        QVERIFY2(near(p.XC, e.C.x) && near(p.YC, e.C.y), e.name);
        QCOMPARE(c.type, e.type);
        QVERIFY2(near(c.size.B1, e.B1), e.name);
        QVERIFY2(near(c.size.B2, e.B2), e.name);
    }
}

void TestConstruction::intersection_data()
{
    QTest::addColumn<Circle>("first");
    QTest::addColumn<Circle>("second");
    QTest::addColumn<Point>("expected");

    // In the general position the point with the larger y is the one clockwise of the second centre.
    QTest::newRow("general, symmetric") << Circle { 5, 3, 0 } << Circle { 5, -3, 0 } << Point { 0, 4 };
    QTest::newRow("general, slanting")
        << Circle { 5, 4, 1 } << Circle { std::sqrt(50.0), 0, -2 } << Point { 1, 5 };
    // Exchanged, the first centre lies to the left: clockwise of the second centre is now below.
    QTest::newRow("exchanged symmetric") << Circle { 5, -3, 0 } << Circle { 5, 3, 0 } << Point { 0, -4 };
    QTest::newRow("exchanged slanting")
        << Circle { std::sqrt(50.0), 0, -2 } << Circle { 5, 4, 1 } << Point { 7, -3 };
    QTest::newRow("one above the other") << Circle { 5, 0, 0 } << Circle { 5, 0, 6 } << Point { 4, 3 };
    QTest::newRow("one below the other") << Circle { 5, 0, 6 } << Circle { 5, 0, 0 } << Point { -4, 3 };
    QTest::newRow("tangent") << Circle { 2, 0, 0 } << Circle { 3, 5, 0 } << Point { 2, 0 };
}

void TestConstruction::intersection()
{
    QFETCH(Circle, first);
    QFETCH(Circle, second);
    QFETCH(Point, expected);
    const Point found = calc::TochkaPeresech(first.r, first.x, first.y, second.r, second.x, second.y);
    QVERIFY2(std::abs(found.x - expected.x) < 1e-12 && std::abs(found.y - expected.y) < 1e-12,
        qPrintable(QStringLiteral("%1, %2").arg(found.x).arg(found.y)));
}

void TestConstruction::concentricCirclesHaveNoIntersection()
{
    try {
        calc::TochkaPeresech(5, 1, 1, 3, 1, 1);
        QFAIL("no error raised");
    } catch (const calc::FloatError &error) {
        QCOMPARE(error.kind(), calc::FloatError::InvalidOperation);
        QCOMPARE(QString::fromStdString(error.what()), QStringLiteral("Invalid floating point operation"));
    }
    QVERIFY_THROWS_EXCEPTION(calc::FloatError, calc::TochkaPeresech(1, 0, 0, 1, 5, 0)); // apart
}

void TestConstruction::typeAtEqualityIsTwo()
{
    PointSet p;
    p.XB = 100;
    p.YB = 50;
    p.XC = 100;
    p.YC = 300;
    p.Y[9] = 200;
    QCOMPARE(calc::developmentType(p), calc::DevelopmentType::Inward);
    calc::OverallSize size;
    calc::setOverallSize(p, size);
    QCOMPARE(size.B1, 200.0);
    QCOMPARE(size.B2, 300.0);
    p.XC = std::nextafter(100.0, 200.0);
    QCOMPARE(calc::developmentType(p), calc::DevelopmentType::Outward);
}

void TestConstruction::correctionDoesNotAccumulate()
{
    // Every Calculate stores the typed sides anew, so building again from the same texts gives the
    // same development to the last bit.
    const calc::DimensionTexts typed;
    calc::Calculation c;
    QVERIFY(!c.processAll(typed));
    c.construct();
    const PointSet first = c.points;
    const double correctedL1 = c.dimensions.L1;
    QVERIFY(!c.processAll(typed));
    c.construct();
    QCOMPARE(c.dimensions.L1, correctedL1);
    QVERIFY(std::memcmp(&first, &c.points, sizeof first) == 0);
}

void TestConstruction::errorLeavesEarlierValuesNewAndLaterOld()
{
    // The generators of a transition this tall exceed the double range: the point set keeps the
    // previous construction's values from Lg[1] on.
    calc::Calculation c;
    c.dimensions = { 1, 1e308, 1.79e308, 1e308, 1e308 };
    PointSet &p = c.points;
    p.Lg.fill(-1);
    p.Hord = -1;
    try {
        c.construct();
        QFAIL("no error raised");
    } catch (const calc::FloatError &error) {
        QCOMPARE(error.kind(), calc::FloatError::Overflow);
    }
    QCOMPARE(p.Lg[1], -1.0);
    QCOMPARE(p.Hord, -1.0);

    // An overall width beyond the double range leaves both B1 and B2 as they were.
    p.XB = 1;
    p.XC = 1e308;
    calc::OverallSize size { 5, 6 };
    QVERIFY_THROWS_EXCEPTION(calc::FloatError, calc::setOverallSize(p, size));
    QCOMPARE(size.B1, 5.0);
    QCOMPARE(size.B2, 6.0);
}

void TestConstruction::steepGeneralPositionSetIsBuilt()
{
    // A tall transition whose arc points stand nearly above corner A: the closed formula of the general
    // position, rounding its terms to double, found no intersection here. The construction must build it
    // and keep every distance.
    const calc::Calculation c = constructed(
        { 2.0794855934286387, 86.816539886277681, 7503.455920626946, 100.4878735584314, 100.4878735584314 });
    const PointSet &p = c.points;
    for (int k = 2; k <= 5; ++k) {
        QVERIFY(std::abs(std::hypot(p.X[k] - p.XA, p.Y[k] - p.YA) - p.Lg[k]) < 1e-7 * p.Lg[1]);
        QVERIFY(std::abs(std::hypot(p.X[k] - p.X[k - 1], p.Y[k] - p.Y[k - 1]) - p.Hord) < 1e-7 * p.Lg[1]);
    }
}

QTEST_GUILESS_MAIN(TestConstruction)
#include "construction_test.moc"
