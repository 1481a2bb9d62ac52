// The five checks of Calculate: their order, their bounds in extended precision, what each stop leaves
// stored, and the credit trigger.

#include "calc/conversion.h"
#include "calc/dimensions.h"
#include "report/resulttexts.h"

#include <QTest>

using calc::Dimension;
using calc::DimensionSet;
using calc::DimensionTexts;

// QTest::addColumn and QFETCH carry these types through QVariant, which needs them declared as
// metatypes, outside any namespace.
Q_DECLARE_METATYPE(calc::Dimension)
Q_DECLARE_METATYPE(calc::DimensionTexts)

namespace {

// Stands for "no dimension rejected" in the int column, so it must differ from the int value of
// every Dimension.
constexpr int admitted = -1;

// The texts are given as S, Dv, H, L1, L2, but H is judged last, after both sides; keep this in
// mind when reading the rows with several failures.
DimensionTexts texts(const char *S, const char *Dv, const char *H, const char *L1, const char *L2)
{
    return { S, Dv, H, L1, L2 };
}

} // namespace

// Typed texts go through calc::processDimensions, which converts, stores and tests one dimension
// after another and returns the first one rejected, or nothing. The slots look at that result and
// at what the DimensionSet holds afterwards, also when a conversion throws midway; creditSum
// passes the filled set on to calc::isCreditSum.
class TestDimensions : public QObject
{
    Q_OBJECT
private slots:
    void checks_data();
    void checks();
    void messages_data();
    void messages();
    void boundsUseValuesOfThisCalculate();
    void stopLeavesLaterValuesAsTheyWere();
    void conversionErrorKeepsThatValue();
    void overflowKeepsThatValue();
    void creditSum_data();
    void creditSum();
};

void TestDimensions::checks_data()
{
    QTest::addColumn<DimensionTexts>("typed");
    QTest::addColumn<int>("rejected");

    QTest::newRow("initial texts") << texts("0.5", "200", "290", "300", "400") << admitted;
    QTest::newRow("thinnest sheet") << texts("0.1", "200", "290", "300", "400") << admitted;
    QTest::newRow("sheet too thin") << texts("0.09", "200", "290", "300", "400") << int(Dimension::S);
    QTest::newRow("lone point is zero") << texts(".", "200", "290", "300", "400") << int(Dimension::S);
    // Three bounds met exactly at once, all inclusive: L1 equals Dv at 200, L2 equals L1, and H is
    // 1.
    QTest::newRow("smaller side equal to diameter, square, lowest")
        << texts("0.5", "200", "1", "200", "200") << admitted;
    QTest::newRow("smaller side below diameter")
        << texts("0.5", "200", "290", "199.9", "400") << int(Dimension::L1);
    QTest::newRow("larger side below smaller")
        << texts("0.5", "200", "290", "300", "299") << int(Dimension::L2);
    QTest::newRow("too low") << texts("0.5", "200", "0.99", "300", "400") << int(Dimension::H);
    // S, L1, L2 and H are all out of bounds here, yet only S, the first tested, is reported.
    QTest::newRow("only the first failure") << texts("0.05", "200", "0", "100", "50") << int(Dimension::S);
    // S = 1 passes and asks for a diameter of at least 2.2, so 2 is rejected before the sides and
    // the height are looked at.
    QTest::newRow("second of several failures") << texts("1", "2", "0", "1", "0") << int(Dimension::Dv);

    // 2.2·S is formed in extended precision from the stored S and compared with the stored Dv: the
    // outcome at equality depends on which side of the typed decimal each of them lies.
    QTest::newRow("Dv = 2.2·S passes for S 0.5") << texts("0.5", "1.1", "1", "1.1", "1.1") << admitted;
    // The double nearest 2.2 lies slightly above 2.2, so the stored Dv is not below the bound; the
    // same holds for 1.1 in the row before.
    QTest::newRow("Dv = 2.2·S passes for S 1") << texts("1", "2.2", "2", "2.2", "2.2") << admitted;
    // The double of 0.1 lies about 5.6e-18 above 0.1, which puts 2.2·S about 1.2e-17 above 0.22,
    // while the stored 0.22 is only about 1.1e-18 above it: Dv falls short.
    QTest::newRow("Dv = 2.2·S fails for S 0.1") << texts("0.1", "0.22", "1", "1", "1") << int(Dimension::Dv);
    // Here S = 3 is exact, but the double nearest 6.6 lies below 6.6, so the stored Dv misses the
    // bound.
    QTest::newRow("Dv = 2.2·S fails for S 3") << texts("3", "6.6", "6", "6.6", "6.6") << int(Dimension::Dv);
}

void TestDimensions::checks()
{
    QFETCH(DimensionTexts, typed);
    QFETCH(int, rejected);
    DimensionSet set;
    const std::optional<Dimension> result = calc::processDimensions(set, typed);
    // An empty result means all five dimensions passed.
    QCOMPARE(result ? int(*result) : admitted, rejected);
}

void TestDimensions::messages_data()
{
    QTest::addColumn<Dimension>("dimension");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::newRow("S") << Dimension::S << "Толщина материала"
                       << "должна быть не менее 0.1 мм!";
    QTest::newRow("Dv") << Dimension::Dv << "Необходимо увеличить диаметр"
                        << "круглого сечения!";
    QTest::newRow("L1") << Dimension::L1 << "Необходимо увеличить меньшую сторону"
                        << "прямоугольного сечения!";
    QTest::newRow("L2") << Dimension::L2 << "Необходимо увеличить большую сторону"
                        << "прямоугольного сечения!";
    QTest::newRow("H") << Dimension::H << "Необходимо увеличить"
                       << "высоту перехода!";
}

void TestDimensions::messages()
{
    QFETCH(Dimension, dimension);
    QFETCH(QString, first);
    QFETCH(QString, second);
    const report::Rejection rejection = report::rejectionOf(dimension);
    // The length is passed along with the pointer, so the text need not end in a zero byte.
    QCOMPARE(QString::fromUtf8(rejection.firstLine.data(), rejection.firstLine.size()), first);
    QCOMPARE(QString::fromUtf8(rejection.secondLine.data(), rejection.secondLine.size()), second);
}

void TestDimensions::boundsUseValuesOfThisCalculate()
{
    // A previous calculation left a thick sheet; the diameter is judged against the sheet just typed.
    DimensionSet set { 10, 300, 300, 300, 300 };
    // Judged against the old sheet of 10, the diameter would have to be 22 and 1.1 would be
    // rejected; against 0.5 the bound is 1.1.
    QVERIFY(!calc::processDimensions(set, texts("0.5", "1.1", "1", "1.1", "1.1")));
    QCOMPARE(set.S, 0.5);
}

void TestDimensions::stopLeavesLaterValuesAsTheyWere()
{
    // The sevens mark what was not written: any 7 left afterwards shows a value the calculation
    // never stored.
    DimensionSet set { 7, 7, 7, 7, 7 };
    QVERIFY(calc::processDimensions(set, texts("0.5", "200", "290", "150", "400")) == Dimension::L1);
    QCOMPARE(set.S, 0.5);
    QCOMPARE(set.Dv, 200.0);
    QCOMPARE(set.L1, 150.0); // stored before it was tested
    QCOMPARE(set.L2, 7.0);
    QCOMPARE(set.H, 7.0);
}

void TestDimensions::conversionErrorKeepsThatValue()
{
    DimensionSet set { 7, 7, 7, 7, 7 };
    // The empty text throws before Dv is assigned, and S, already stored, is not rolled back.
    QVERIFY_THROWS_EXCEPTION(
        calc::ConvertError, calc::processDimensions(set, texts("0.5", "", "290", "300", "400")));
    QCOMPARE(set.S, 0.5);
    QCOMPARE(set.Dv, 7.0);
    QCOMPARE(set.L1, 7.0);
}

void TestDimensions::overflowKeepsThatValue()
{
    DimensionSet set { 7, 7, 7, 7, 7 };
    // 1e400 fits the extended type but not a double, so H throws before it is stored. L2 already
    // holds 400, which shows that the height comes after both sides.
    QVERIFY_THROWS_EXCEPTION(
        calc::FloatError, calc::processDimensions(set, texts("0.5", "200", "1e400", "300", "400")));
    QCOMPARE(set.L2, 400.0);
    QCOMPARE(set.H, 7.0);
}

void TestDimensions::creditSum_data()
{
    QTest::addColumn<DimensionTexts>("typed");
    QTest::addColumn<bool>("credit");
    QTest::newRow("initial texts, 1190.5") << texts("0.5", "200", "290", "300", "400") << false;
    // 1 + 200 + 1055 + 300 + 400 = 1956; the next row adds 1 to H and no longer triggers the
    // credit.
    QTest::newRow("exactly 1956") << texts("1", "200", "1055", "300", "400") << true;
    QTest::newRow("1957") << texts("1", "200", "1056", "300", "400") << false;
    // The decimals add up to 1956, but the stored doubles of 0.1 and 100.9 do not: the sum formed in
    // extended precision misses 1956, so the calculation runs.
    QTest::newRow("decimals summing to 1956") << texts("0.1", "100.9", "700", "555", "600") << false;
}

void TestDimensions::creditSum()
{
    QFETCH(DimensionTexts, typed);
    QFETCH(bool, credit);
    DimensionSet set;
    // This call fills the set that isCreditSum adds up, so it must come first and admit all five
    // values.
    QVERIFY(!calc::processDimensions(set, typed));
    QCOMPARE(calc::isCreditSum(set), credit);
}

QTEST_GUILESS_MAIN(TestDimensions)
#include "dimensions_test.moc"
