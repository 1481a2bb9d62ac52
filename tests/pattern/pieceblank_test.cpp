// The blanks of a constructed pattern: a result of their own beside the development, which they leave as
// it was, and the plane's arcs they are built from.

#include "pattern/pieceblank.h"

#include "tests/calc/generalinputs.h"

#include "calc/calculation.h"
#include "calc/general.h"
#include "pattern/plane.h"

#include <QTest>

#include <cmath>
#include <numbers>
#include <stdexcept>

Q_DECLARE_METATYPE(calc::Seam)

namespace {

calc::Development developmentOf(int pieces, calc::Seam seam)
{
    calc::Calculation checked;
    if (checked.processAll({ "1", "200", "290", "300", "400" }))
        throw std::runtime_error("the case's dimensions are rejected");
    return calc::buildGeneral(inputOf(checked.dimensions, 16, 0, 0, seam, pieces));
}

bool samePoints(const calc::Outline &a, const calc::Outline &b)
{
    if (a.points.size() != b.points.size())
        return false;
    for (std::size_t i = 0; i < a.points.size(); ++i)
        if (a.points[i].x != b.points[i].x || a.points[i].y != b.points[i].y)
            return false;
    return true;
}

} // namespace

class PieceBlankTest : public QObject
{
    Q_OBJECT

private slots:
    void layoutBesideDevelopment_data()
    {
        QTest::addColumn<int>("pieces");
        QTest::addColumn<calc::Seam>("seam");
        QTest::newRow("whole, seam on L2") << 1 << calc::Seam::L2Middle;
        QTest::newRow("halves, seam on L1") << 2 << calc::Seam::L1Middle;
        QTest::newRow("quarters, seams at corners") << 4 << calc::Seam::Corner;
    }

    // The development keeps its pieces, size, areas and masses; the layout moves the pieces apart by
    // their blanks, calc::pieceGap between each two, and takes its size and blank area from the blanks.
    void layoutBesideDevelopment()
    {
        QFETCH(int, pieces);
        QFETCH(calc::Seam, seam);
        calc::Development development = developmentOf(pieces, seam);
        const calc::Development before = development;
        const pattern::BlankLayout layout = pattern::addAllowances(development, { 8, 4, 10, 12 });

        QCOMPARE(development.pieces.size(), before.pieces.size());
        for (std::size_t i = 0; i < before.pieces.size(); ++i) {
            QVERIFY(samePoints(development.pieces[i], before.pieces[i]));
            QCOMPARE(development.pieces[i].extent.right, before.pieces[i].extent.right);
        }
        QCOMPARE(development.size.B1, before.size.B1);
        QCOMPARE(development.size.B2, before.size.B2);
        QCOMPARE(development.areas.blankArea, before.areas.blankArea);
        QCOMPARE(development.areas.developmentArea, before.areas.developmentArea);

        QCOMPARE(layout.blanks.size(), before.pieces.size());
        QCOMPARE(layout.pieces.size(), before.pieces.size());
        for (std::size_t i = 1; i < layout.pieces.size(); ++i)
            QVERIFY(
                std::fabs(layout.pieces[i].extent.left - layout.pieces[i - 1].extent.right - calc::pieceGap)
                < 1e-9);
        const calc::Extent all = calc::overallExtent(layout.pieces);
        QCOMPARE(layout.size.B1, all.right - all.left);
        QCOMPARE(layout.size.B2, all.top - all.bottom);
        QVERIFY(layout.size.B1 > before.size.B1 && layout.size.B2 > before.size.B2);
        QVERIFY(layout.areas.developmentArea > before.areas.developmentArea);
        QVERIFY(layout.areas.blankArea > before.areas.blankArea);
        QVERIFY(layout.areas.blankMass[0] > before.areas.blankMass[0]);
    }

    void arcOfBulge_data()
    {
        QTest::addColumn<double>("bulge");
        QTest::addColumn<double>("sweep");
        QTest::addColumn<double>("radius");
        QTest::addColumn<double>("centreY"); // the chord runs from (0, 0) to (10, 0)
        const double pi = std::numbers::pi;
        QTest::newRow("half circle to the left") << 1.0 << pi << 5.0 << 0.0;
        QTest::newRow("half circle to the right") << -1.0 << -pi << 5.0 << 0.0;
        QTest::newRow("quarter circle, centre beyond the chord")
            << std::tan(pi / 8) << pi / 2 << 5 * std::sqrt(2.0) << 5.0;
        QTest::newRow("three quarters, centre on the arc's side")
            << std::tan(3 * pi / 8) << 3 * pi / 2 << 5 * std::sqrt(2.0) << -5.0;
    }

    // The angle, radius and centre an arc takes from its bulge, which DXF gives as tan(angle / 4).
    void arcOfBulge()
    {
        QFETCH(double, bulge);
        QFETCH(double, sweep);
        QFETCH(double, radius);
        QFETCH(double, centreY);
        const pattern::Arc arc { { 0, 0 }, { 10, 0 }, bulge };
        QVERIFY(std::fabs(double(arc.sweep()) - sweep) < 1e-12);
        QVERIFY(std::fabs(double(arc.radius()) - radius) < 1e-12);
        QVERIFY(std::fabs(double(arc.centre().x) - 5) < 1e-12);
        QVERIFY(std::fabs(double(arc.centre().y) - centreY) < 1e-12);
    }

    // A vector of no length keeps no direction: its unit is the zero vector, never NaN, so that a
    // tangent of a degenerate edge stays finite.
    void unitOfZeroVector()
    {
        const pattern::Vector u = pattern::unit({});
        QCOMPARE(double(u.x), 0.0);
        QCOMPARE(double(u.y), 0.0);
        const pattern::Vector v = pattern::unit({ 3, -4 });
        QCOMPARE(double(v.x), 0.6);
        QCOMPARE(double(v.y), -0.8);
    }
};

QTEST_GUILESS_MAIN(PieceBlankTest)
#include "pieceblank_test.moc"
