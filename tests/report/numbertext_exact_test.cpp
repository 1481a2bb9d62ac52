// The 18 digits of the number text come from integer arithmetic on the extended value's significand
// wherever 10^(17 − decimal exponent) fits in it, and from printf elsewhere. The integer path has edges
// of its own that random values seldom hit: a value whose 19th digit is an exact 5 (ties go to the even
// 18th digit, as printf has them), the decimal exponent taken from the binary one (one below for values
// just at or above a power of ten), the carry of 99…9 into the next power, and the ends of the range.
// Each is checked against the exact decimal reference with every digit visible.

#include "report/numbertext.h"

#include "decimalreference.h"

#include <QTest>

#include <cmath>
#include <random>
#include <vector>

namespace {

// Precisions and decimals under which the text shows every one of the 18 digits, and the ones the
// program writes with.
const int precisions[] = { 1, 9, 10, 18 };
const int decimalCounts[] = { 0, 2, 3, 4, 30 };

// Exact ties of the eighteenth digit: D · 2^-j with D odd is D · 5^j · 10^-j, whose last digit is 5;
// with D · 5^j of 19 digits that 5 is the nineteenth significant digit.
std::vector<long double> ties(std::mt19937_64 &random)
{
    std::vector<long double> values;
    for (int j = 1; j <= 27; ++j) {
        const long double power = std::pow(5.0L, static_cast<long double>(j));
        const auto low = static_cast<std::uint64_t>(std::ceil(1e18L / power));
        const auto high = static_cast<std::uint64_t>(std::floor(1e19L / power)) - 1;
        std::uniform_int_distribution<std::uint64_t> pick(low, high);
        for (int i = 0; i < 40; ++i)
            values.push_back(std::ldexp(static_cast<long double>(pick(random) | 1), -j));
    }
    return values;
}

// The extended values nearest to each power of ten from 1e-14 to 1e21 and a few steps either side.
std::vector<long double> nearPowersOfTen()
{
    std::vector<long double> values;
    for (int n = -14; n <= 21; ++n) {
        const long double power = std::strtold(("1e" + std::to_string(n)).c_str(), nullptr);
        long double below = power;
        long double above = power;
        values.push_back(power);
        for (int step = 0; step < 4; ++step) {
            below = std::nextafter(below, 0.0L);
            above = std::nextafter(above, HUGE_VALL);
            values.push_back(below);
            values.push_back(above);
        }
    }
    return values;
}

// Values whose 18 digits are all nines, where rounding carries into the next power of ten, and the
// largest and smallest significands at every binary exponent across the integer path and past it.
std::vector<long double> carriesAndBinaryEnds()
{
    std::vector<long double> values;
    for (int n = -12; n <= 20; ++n) {
        const long double nines
            = std::strtold(("9.999999999999999995e" + std::to_string(n)).c_str(), nullptr);
        values.push_back(nines);
        values.push_back(std::nextafter(nines, 0.0L));
    }
    for (int e = -40; e <= 64; ++e) {
        values.push_back(std::ldexp(1.0L, e));
        values.push_back(std::nextafter(std::ldexp(1.0L, e), 0.0L));
    }
    return values;
}

} // namespace

class NumberTextExactTest : public QObject
{
    Q_OBJECT

private slots:
    void agreesWithReference_data();
    void agreesWithReference();
};

void NumberTextExactTest::agreesWithReference_data()
{
    QTest::addColumn<std::vector<long double>>("values");

    std::mt19937_64 random(18);
    QTest::newRow("ties of the eighteenth digit") << ties(random);
    QTest::newRow("near powers of ten") << nearPowersOfTen();
    QTest::newRow("carries and binary ends") << carriesAndBinaryEnds();
}

void NumberTextExactTest::agreesWithReference()
{
    QFETCH(std::vector<long double>, values);

    for (const long double magnitude : values) {
        for (const long double value : { magnitude, -magnitude }) {
            for (const int precision : precisions) {
                for (const int decimals : decimalCounts) {
                    const std::string text = report::numberText(value, precision, decimals);
                    const std::string expected = reference::numberText(value, precision, decimals);
                    if (text != expected) {
                        QFAIL(qPrintable(
                            QStringLiteral("%1 with P = %2, D = %3: %4, expected %5")
                                .arg(QString::asprintf("%.25Lg", value))
                                .arg(precision)
                                .arg(decimals)
                                .arg(QString::fromStdString(text), QString::fromStdString(expected))));
                    }
                }
            }
        }
    }
}

QTEST_GUILESS_MAIN(NumberTextExactTest)
#include "numbertext_exact_test.moc"
