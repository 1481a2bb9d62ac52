// The exact development of a corner's cone against tests/calc/cone_reference.py, which finds each flat
// angle as the limit of ever finer triangulations in 60-digit decimals (its header says how to run it).

#include "calc/cone.h"

#include <QTest>

#include <array>
#include <cmath>
#include <numbers>

using calc::cone::Cone;

Q_DECLARE_METATYPE(calc::cone::Cone)

namespace {

constexpr double pi = std::numbers::pi;

// The large transition (neutral Ø999.5, 1600 × 1200, H 800) seen from its corner at (800, −600).
constexpr Cone largeCorner { 800, -600, -800, 499.75 };

// The angle between the rulings to two points of the circle in space: what one triangle lays.
double spaceAngle(const Cone &c, double a0, double a1)
{
    const auto ruling = [&](double a) {
        return std::array { c.radius * std::sin(a) - c.dx, -c.radius * std::cos(a) - c.dy, -c.dz };
    };
    const auto u = ruling(a0), v = ruling(a1);
    const double dot = u[0] * v[0] + u[1] * v[1] + u[2] * v[2];
    return std::acos(dot / std::hypot(u[0], u[1], u[2]) / std::hypot(v[0], v[1], v[2]));
}

} // namespace

class ConeTest : public QObject
{
    Q_OBJECT

private slots:
    void matchesTheFineTriangulationsLimit_data();
    void matchesTheFineTriangulationsLimit();
    void addsUpAlongTheCircleAndExceedsTheChords();
};

void ConeTest::matchesTheFineTriangulationsLimit_data()
{
    QTest::addColumn<Cone>("cone");
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("to");
    QTest::addColumn<double>("ruling");
    QTest::addColumn<double>("angle");

    QTest::newRow("large transition, a corner's quarter")
        << largeCorner << pi / 2 << pi << 1044.1025153211728511945 << 0.43857174271650098142688;
    QTest::newRow("large transition, one division")
        << largeCorner << pi / 2 << pi / 2 + pi / 8 << 1044.1025153211728511945 << 0.13208681515559084741611;
    QTest::newRow("off-centre, a far corner")
        << Cone { -280, 190, -290, 99.5 } << -pi / 2 << 0.0 << 390.87114244978485073839
        << 0.26026662221893348014599;
    QTest::newRow("low and wide")
        << Cone { 600, 400, -40, 150 } << 0.0 << pi / 2 << 814.92330927517345127520 << 0.12874569562802276638999;
    QTest::newRow("tall and narrow")
        << Cone { 60, 60, -3000, 50 } << pi / 4 << 3 * pi / 4 << 3001.6162312993978078259
        << 0.026168459052559426670388;
    QTest::newRow("walked clockwise")
        << largeCorner << pi << pi / 2 << 1577.7991198184893807306 << -0.43857174271650098142688;
}

void ConeTest::matchesTheFineTriangulationsLimit()
{
    QFETCH(Cone, cone);
    QFETCH(double, from);
    QFETCH(double, to);
    QFETCH(double, ruling);
    QFETCH(double, angle);

    // Both to within a few units of the double's last place.
    QVERIFY2(std::abs(calc::cone::rulingLength(cone, from) - ruling) <= 4e-16 * ruling,
        qPrintable(QString::number(calc::cone::rulingLength(cone, from), 'g', 17)));
    const double developed = calc::cone::developedAngle(cone, from, to);
    QVERIFY2(std::abs(developed - angle) <= 8e-16 * std::abs(angle), qPrintable(QString::number(developed, 'g', 17)));
}

void ConeTest::addsUpAlongTheCircleAndExceedsTheChords()
{
    // A quarter in four divisions: the divisions' angles add up to the quarter's, and each exceeds
    // the angle its triangle spans in space, which is why triangulation lays the round edge short.
    const double quarter = calc::cone::developedAngle(largeCorner, pi / 2, pi);
    double sum = 0;
    for (int k = 0; k < 4; ++k) {
        const double a0 = pi / 2 + k * pi / 8, a1 = pi / 2 + (k + 1) * pi / 8;
        const double division = calc::cone::developedAngle(largeCorner, a0, a1);
        QVERIFY2(division > spaceAngle(largeCorner, a0, a1), qPrintable(QString::number(k)));
        sum += division;
    }
    QVERIFY(std::abs(sum - quarter) <= 4e-16);
    QCOMPARE(calc::cone::developedAngle(largeCorner, 1.0, 1.0), 0.0);
}

QTEST_GUILESS_MAIN(ConeTest)
#include "cone_test.moc"
