// The construction of the development: the two worked transitions, the circle intersection in and
// outside the general position, the development type, and what an arithmetic error leaves behind.

#include "calc/construction.h"
#include "calc/floating.h"

#include <QTest>

#include <cmath>
#include <cstring>

using calc::DimensionSet;
using calc::Point;
using calc::PointSet;

namespace {

struct Expected
{
    double L1, L2;
    std::array<double, 6> Lg;
    double Hord, XA;
    std::array<Point, 10> arc;
    Point B, C;
    int type;
    double B1, B2;
};

// The worked values are given to three decimals.
bool near(double actual, double expected)
{
    return std::abs(actual - expected) <= 0.0005;
}

} // namespace

Q_DECLARE_METATYPE(calc::DimensionSet)
Q_DECLARE_METATYPE(Expected)

class TestConstruction : public QObject
{
    Q_OBJECT
private slots:
    void workedTransitions_data();
    void workedTransitions();
    void intersection_data();
    void intersection();
    void concentricCirclesHaveNoIntersection();
    void typeAtEqualityIsTwo();
    void correctionDoesNotAccumulate();
    void errorLeavesEarlierValuesNewAndLaterOld();
    void steepGeneralPositionSetIsBuilt();
};

void TestConstruction::workedTransitions_data()
{
    QTest::addColumn<DimensionSet>("set");
    QTest::addColumn<Expected>("expected");

    QTest::newRow("initial values, type 1")
        << DimensionSet { 0.5, 200, 290, 300, 400 }
        << Expected { 299.695, 399.695, { 0, 355.737, 336.997, 327.281, 328.890, 341.429 }, 38.921, 199.848,
               { { { 0, 0 }, { 0, 294.295 }, { 38.880, 296.068 }, { 77.105, 303.392 }, { 113.442, 317.337 },
                   { 146.858, 337.292 }, { 177.072, 361.826 }, { 202.643, 391.168 }, { 222.644, 424.555 },
                   { 237.657, 460.464 } } },
               { 445.460, 171.731 }, { 514.067, 359.433 }, 1, 1028.134, 460.464 };
    QTest::newRow("low transition, type 2")
        << DimensionSet { 1, 200, 50, 300, 400 }
        << Expected { 299.390, 399.390, { 0, 211.891, 178.767, 159.759, 163.012, 186.943 }, 38.823, 199.695,
               { { { 0, 0 }, { 0, 70.849 }, { 38.340, 76.955 }, { 72.096, 96.132 }, { 96.584, 126.257 },
                   { 108.518, 163.201 }, { 106.697, 201.981 }, { 90.972, 237.477 }, { 63.431, 264.839 },
                   { 28.038, 280.793 } } },
               { 239.326, 296.755 }, { 46.629, 349.159 }, 2, 478.652, 349.159 };
}

void TestConstruction::workedTransitions()
{
    QFETCH(DimensionSet, set);
    QFETCH(Expected, expected);
    PointSet p;
    calc::OverallSize size;
    calc::buildDevelopment(set, p);
    calc::setOverallSize(p, size);

    QVERIFY(near(set.L1, expected.L1));
    QVERIFY(near(set.L2, expected.L2));
    for (int i = 1; i <= 5; ++i)
        QVERIFY2(near(p.Lg[i], expected.Lg[i]), qPrintable(QStringLiteral("Lg[%1]").arg(i)));
    QVERIFY(near(p.Hord, expected.Hord));
    QVERIFY(near(p.XA, expected.XA));
    QCOMPARE(p.YA, 0.0);
    QCOMPARE(p.X[1], 0.0);
    for (int k = 1; k <= 9; ++k) {
        QVERIFY2(near(p.X[k], expected.arc[k].x) && near(p.Y[k], expected.arc[k].y),
            qPrintable(QStringLiteral("arc point %1 at %2, %3").arg(k).arg(p.X[k]).arg(p.Y[k])));
    }
    QVERIFY(near(p.XB, expected.B.x) && near(p.YB, expected.B.y));
    QVERIFY(near(p.XC, expected.C.x) && near(p.YC, expected.C.y));
    QCOMPARE(calc::developmentType(p), expected.type);
    QVERIFY(near(size.B1, expected.B1));
    QVERIFY(near(size.B2, expected.B2));
}

void TestConstruction::intersection_data()
{
    QTest::addColumn<QList<double>>("circles"); // r1, x1, y1, r2, x2, y2
    QTest::addColumn<Point>("expected");

    // In the general position the point with the larger y is the one clockwise of the second centre.
    QTest::newRow("general, symmetric") << QList<double> { 5, 3, 0, 5, -3, 0 } << Point { 0, 4 };
    QTest::newRow("general, slanting")
        << QList<double> { 5, 4, 1, std::sqrt(50.0), 0, -2 } << Point { 1, 5 };
    // Exchanged, the first centre lies to the left: clockwise of the second centre is now below.
    QTest::newRow("exchanged symmetric") << QList<double> { 5, -3, 0, 5, 3, 0 } << Point { 0, -4 };
    QTest::newRow("exchanged slanting")
        << QList<double> { std::sqrt(50.0), 0, -2, 5, 4, 1 } << Point { 7, -3 };
    QTest::newRow("one above the other") << QList<double> { 5, 0, 0, 5, 0, 6 } << Point { 4, 3 };
    QTest::newRow("one below the other") << QList<double> { 5, 0, 6, 5, 0, 0 } << Point { -4, 3 };
    QTest::newRow("tangent") << QList<double> { 2, 0, 0, 3, 5, 0 } << Point { 2, 0 };
}

void TestConstruction::intersection()
{
    QFETCH(QList<double>, circles);
    QFETCH(Point, expected);
    const Point found
        = calc::TochkaPeresech(circles[0], circles[1], circles[2], circles[3], circles[4], circles[5]);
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
    QCOMPARE(calc::developmentType(p), 2);
    calc::OverallSize size;
    calc::setOverallSize(p, size);
    QCOMPARE(size.B1, 200.0);
    QCOMPARE(size.B2, 300.0);
    p.XC = std::nextafter(100.0, 200.0);
    QCOMPARE(calc::developmentType(p), 1);
}

void TestConstruction::correctionDoesNotAccumulate()
{
    // Every Calculate stores the typed sides anew, so building again from the same texts gives the
    // same development to the last bit.
    const calc::DimensionTexts typed;
    DimensionSet set;
    PointSet first, second;
    QVERIFY(!calc::processDimensions(set, typed));
    calc::buildDevelopment(set, first);
    const double correctedL1 = set.L1;
    QVERIFY(!calc::processDimensions(set, typed));
    calc::buildDevelopment(set, second);
    QCOMPARE(set.L1, correctedL1);
    QVERIFY(std::memcmp(&first, &second, sizeof first) == 0);
}

void TestConstruction::errorLeavesEarlierValuesNewAndLaterOld()
{
    // The generators of a transition this tall exceed the double range: the point set keeps the
    // previous construction's values from Lg[1] on.
    DimensionSet set { 1, 1e308, 1.79e308, 1e308, 1e308 };
    PointSet p;
    p.Lg.fill(-1);
    p.Hord = -1;
    try {
        calc::buildDevelopment(set, p);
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
    DimensionSet set { 2.0794855934286387, 86.816539886277681, 7503.455920626946, 100.4878735584314,
        100.4878735584314 };
    PointSet p;
    calc::buildDevelopment(set, p);
    for (int k = 2; k <= 5; ++k) {
        QVERIFY(std::abs(std::hypot(p.X[k] - p.XA, p.Y[k] - p.YA) - p.Lg[k]) < 1e-7 * p.Lg[1]);
        QVERIFY(std::abs(std::hypot(p.X[k] - p.X[k - 1], p.Y[k] - p.Y[k - 1]) - p.Hord) < 1e-7 * p.Lg[1]);
    }
}

QTEST_GUILESS_MAIN(TestConstruction)
#include "tst_construction.moc"
