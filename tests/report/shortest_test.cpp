// The shortest decimal of a double from double-conversion's digits, which targets without a
// floating-point to_chars write, against std::to_chars: the same text for the values the files write
// (millimetres, angles, areas), the turns between fixed and exponent forms, the extremes, and a sweep
// over every binary exponent.

#include "report/shortest.h"

#include <QTest>

#include <charconv>
#include <cmath>
#include <limits>
#include <random>

namespace {

std::string byLibrary(double value, bool fixedOnly)
{
    char text[400];
    const auto result = fixedOnly ? std::to_chars(text, text + sizeof text, value, std::chars_format::fixed)
                                  : std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

} // namespace

class TestShortest : public QObject
{
    Q_OBJECT
private slots:
    void values_data();
    void values();
    void sweep();
};

void TestShortest::values_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("plain");

    QTest::newRow("zero") << 0.0 << "0";
    QTest::newRow("negative zero") << -0.0 << "-0";
    QTest::newRow("whole millimetres") << 1250.0 << "1250";
    QTest::newRow("a point of the pattern") << 306.789039 << "306.789039";
    QTest::newRow("negative offset") << -25.5 << "-25.5";
    QTest::newRow("a tenth, not exact in binary") << 0.1 << "0.1";
    QTest::newRow("seventeen digits") << 0.30000000000000004 << "0.30000000000000004";
    QTest::newRow("fixed as long as the exponent form: fixed") << 0.001 << "0.001";
    QTest::newRow("exponent form shorter") << 0.0001 << "1e-04";
    QTest::newRow("a large whole number stays fixed") << 123456789.0 << "123456789";
    QTest::newRow("beyond: exponent form") << 1e20 << "1e+20";
    QTest::newRow("three-digit exponent") << 1.5e-300 << "1.5e-300";
    QTest::newRow("largest double") << std::numeric_limits<double>::max() << "1.7976931348623157e+308";
    QTest::newRow("smallest subnormal") << std::numeric_limits<double>::denorm_min() << "5e-324";
    QTest::newRow("smallest normal") << std::numeric_limits<double>::min() << "2.2250738585072014e-308";
}

void TestShortest::values()
{
    QFETCH(double, value);
    QFETCH(QString, plain);
    QCOMPARE(QString::fromStdString(report::shortestFromDigits(value, false)), plain);
    QCOMPARE(report::shortestFromDigits(value, false), byLibrary(value, false));
    QCOMPARE(report::shortestFromDigits(value, true), byLibrary(value, true));
    QCOMPARE(report::shortest(value), byLibrary(value, false));
    QCOMPARE(report::shortestFixed(value), byLibrary(value, true));
}

// Random significands at every binary exponent of the normal and subnormal range, both signs, and
// values of a few decimal digits as the files' coordinates have them.
void TestShortest::sweep()
{
    std::mt19937_64 random(20261217);
    std::uniform_int_distribution<std::uint64_t> significand(0, (std::uint64_t(1) << 52) - 1);
    for (int exponent = -1074; exponent <= 1023; ++exponent) {
        for (int i = 0; i < 24; ++i) {
            double value = std::ldexp(1.0 + std::ldexp(double(significand(random)), -52), exponent);
            if (i % 2)
                value = -value;
            for (const bool fixedOnly : { false, true }) {
                if (report::shortestFromDigits(value, fixedOnly) != byLibrary(value, fixedOnly))
                    QFAIL(qPrintable(QString::fromStdString(byLibrary(value, false) + " differs")));
            }
        }
    }
    std::uniform_int_distribution<long long> hundredths(-10'000'000'000LL, 10'000'000'000LL);
    for (int i = 0; i < 100'000; ++i) {
        const double value = double(hundredths(random)) / 100;
        if (report::shortestFromDigits(value, false) != byLibrary(value, false)
            || report::shortestFromDigits(value, true) != byLibrary(value, true))
            QFAIL(qPrintable(QString::fromStdString(byLibrary(value, false) + " differs")));
    }
}

QTEST_APPLESS_MAIN(TestShortest)
#include "shortest_test.moc"
