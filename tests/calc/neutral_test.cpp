// The neutral-layer diameter across the ranges of the relative bend radius q and at their boundaries.

#include "calc/neutral.h"

#include <QTest>

class TestNeutral : public QObject
{
    Q_OBJECT
private slots:
    void diameter_data();
    void diameter();
};

void TestNeutral::diameter_data()
{
    QTest::addColumn<double>("S");
    QTest::addColumn<double>("Dv");
    QTest::addColumn<double>("Dn");

    QTest::newRow("initial values, q 199: mean diameter") << 0.5 << 200.0 << 199.5;
    QTest::newRow("q exactly 0.1: linear") << 10.0 << 22.0 << 8.5498;
    QTest::newRow("q exactly 0.8: still linear") << 5.0 << 18.0 << 12.1422;
    // r = 1.8 − 1 is the double nearest 0.8, which lies above 0.8 held in extended precision: q counts
    // as above 0.8 and the cubic applies. In double arithmetic the two would be equal and the linear
    // range would give 2.42844.
    QTest::newRow("q the double nearest 0.8: cubic") << 1.0 << 3.6 << 2.4209376;
    QTest::newRow("q 1: cubic") << 2.0 << 8.0 << 5.6828;
    QTest::newRow("q exactly 4: still cubic") << 1.0 << 10.0 << 8.9356;
    QTest::newRow("q 5: logarithmic") << 1.0 << 12.0 << 10.952901;
    QTest::newRow("q exactly 10: still logarithmic") << 1.0 << 22.0 << 20.998510;
    QTest::newRow("q 10.1: mean diameter") << 1.0 << 22.2 << 21.2;
    QTest::newRow("q just above 0.1: linear") << 1.0 << 2.2 << 0.85498;
}

void TestNeutral::diameter()
{
    QFETCH(double, S);
    QFETCH(double, Dv);
    QFETCH(double, Dn);
    // The expected diameters are rounded to their last written digit; neighbouring ranges differ by far
    // more than that.
    QVERIFY2(std::abs(calc::DiamNeitr(Dv, S) - Dn) < 5e-7,
        qPrintable(QString::number(calc::DiamNeitr(Dv, S), 'g', 17)));
}

QTEST_GUILESS_MAIN(TestNeutral)
#include "neutral_test.moc"
