/*
 * Checks how report::numberText writes a value for a given precision and count of decimals. Fixed
 * rows pin the text of chosen edge cases, first for values parsed at extended precision and then
 * for values that were doubles beforehand. After that, draw makes random values of four kinds, and
 * each text is compared with the one from reference::numberText. The fixed rows state the rule
 * independently of that reference, so a change to the rule has to be made in the rows, the
 * reference and the program together.
 */
#include "report/numbertext.h"

#include "decimalreference.h"

#include <QTest>

#include <cmath>
#include <cstdlib>
#include <random>

namespace {

// The nearest extended value to a decimal written in a test table, as a `long double` literal is.
long double extended(const QByteArray &decimal)
{
    // Parsing straight to long double matters: by way of double, 1.005 would fall below the tie
    // and the row expecting 1.01 would fail. The end of the parsed text is not looked at, so table
    // entries have to be plain decimals.
    return std::strtold(decimal.constData(), nullptr);
}

enum class Sample { Significands, DecimalHalves, NearPowerOfPrecision, StoredDoubles };

// A value from the kind of sample, with a precision and a count of decimals to write it with.
struct Draw
{
    long double value = 0;
    int precision = 9;
    int decimals = 2;
};

// Each call takes several numbers from the generator, so adding or removing one changes every
// later draw for the same seed.
Draw draw(Sample sample, std::mt19937_64 &random)
{
    const auto between
        = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    Draw d;
    // One draw in four takes a precision from 1 to 15; the others take 9 or 10.
    d.precision = between(0, 3) == 0 ? between(1, 15) : between(9, 10);
    d.decimals = between(0, 5);
    const long double sign = between(0, 1) == 0 ? -1.0L : 1.0L;
    switch (sample) {
    case Sample::Significands: // every 64-bit significand, from far below a decimal to past 10^15
        // Setting the top bit puts the significand in [2^63, 2^64), so the scale alone fixes the
        // size: with e from -110 to 50 the magnitude lies between 2^(e-1) and 2^e, at most about
        // 1.1·10^15.
        d.value
            = sign * std::ldexp(static_cast<long double>(random() | (1ULL << 63)), between(-110, 50) - 64);
        break;
    case Sample::DecimalHalves: { // a 5 just past the kept decimals, sometimes followed by more digits
        // The modulus is 10^0 to 10^10, so it is at least 1, and the whole part has at most ten
        // digits.
        QByteArray text
            = QByteArray::number(random() % static_cast<quint64>(std::pow(10.0, between(0, 10))));
        text += '.';
        // The number of digits before the 5 does not depend on d.decimals; a tie at the last kept
        // decimal arises when the two agree, as for 12.345 with two decimals.
        for (int i = between(0, 6); i > 0; --i)
            text += char('0' + between(0, 9));
        text += '5';
        // The count is zero or negative in 7 of 13 cases, and then the 5 stays the last digit.
        for (int i = between(-6, 6); i > 0; --i)
            text += char('0' + between(0, 9));
        d.value = sign * extended(text);
        break;
    }
    case Sample::NearPowerOfPrecision: { // around 10^P, where the scientific form begins
        const long double power = std::pow(10.0L, static_cast<long double>(d.precision));
        // The offset runs from amounts too small to change the power up to 1000. For P = 9,
        // 1000·2^-60 is lost in the addition and leaves exactly 10^9; for P = 1, 10 - 1000 gives
        // -990, so the value may also change sign here.
        d.value
            = sign * (power + std::ldexp(static_cast<long double>(between(-1000, 1000)), between(-60, 0)));
        break;
    }
    case Sample::StoredDoubles: // values as the construction stores them
        // The cast to double rounds to 53 bits before the value is widened again, so its 18 digits
        // are those of a double. Magnitudes stay at or below 2^34.
        d.value
            = sign * static_cast<double>(std::ldexp(static_cast<long double>(random()), between(-90, -30)));
        break;
    }
    return d;
}

} // namespace

// Has to stand at global scope after the enum, because it specializes a Qt template; it lets
// Sample be used as a test data column.
Q_DECLARE_METATYPE(Sample)

class NumberTextTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds the rows of a slot by the suffix _data and runs the slot once for each row.
    void edgeCases_data();
    void edgeCases();
    void roundedToDoubleFirst_data();
    void roundedToDoubleFirst();
    void agreesWithExactDecimalExpansion_data();
    void agreesWithExactDecimalExpansion();
};

void NumberTextTest::edgeCases_data()
{
    // The value is kept as text so that no double rounds it before extended() reads it.
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<int>("precision");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("text");

    QTest::newRow("tie rounds half away from zero") << QByteArray("0.125") << 9 << 2 << "0.13";
    QTest::newRow("negative tie rounds away from zero") << QByteArray("-0.125") << 9 << 2 << "-0.13";
    QTest::newRow("whole value keeps its decimals") << QByteArray("2") << 9 << 3 << "2.000";
    QTest::newRow("half of four decimals") << QByteArray("0.5") << 10 << 4 << "0.5000";
    QTest::newRow("zero") << QByteArray("0") << 9 << 2 << "0.00";
    QTest::newRow("negative zero has no sign") << QByteArray("-0") << 10 << 4 << "0.0000";
    QTest::newRow("first digit kept rounds to zero") << QByteArray("0.004") << 9 << 2 << "0.00";
    QTest::newRow("first digit kept rounds up") << QByteArray("0.006") << 9 << 2 << "0.01";
    QTest::newRow("below every kept digit") << QByteArray("0.0004") << 9 << 2 << "0.00";
    QTest::newRow("mass below half a gram") << QByteArray("0.000499") << 9 << 3 << "0.000";
    QTest::newRow("negative rounding to zero has no sign") << QByteArray("-0.00004") << 10 << 4 << "0.0000";
    QTest::newRow("negative half unit rounds away") << QByteArray("-0.00005") << 10 << 4 << "-0.0001";
    QTest::newRow("leading zeros of a small value") << QByteArray("0.00123") << 10 << 4 << "0.0012";
    QTest::newRow("carry adds an integer digit") << QByteArray("9.9999") << 9 << 2 << "10.00";
    QTest::newRow("negative carry") << QByteArray("-9.9999") << 9 << 2 << "-10.00";
    QTest::newRow("carry out of the decimals") << QByteArray("0.999") << 9 << 2 << "1.00";
    QTest::newRow("negative four decimals") << QByteArray("-12.34567") << 10 << 4 << "-12.3457";
    // Ten digits reach only three decimals here, 1234567.891, and the fourth is filled with 0, not
    // with the 3 that rounding to four decimals would give.
    QTest::newRow("digits past the precision are zeros")
        << QByteArray("1234567.89126") << 10 << 4 << "1234567.8910";
    QTest::newRow("integer digits past the precision are zeros")
        << QByteArray("123456789.87") << 9 << 2 << "123456790.00";
    QTest::newRow("largest fixed value") << QByteArray("999999999") << 9 << 2 << "999999999.00";
    // At 10^P the form changes: trailing zeros of the significand are dropped, and the exponent is
    // padded with zeros to as many digits as there are decimals, E09 for two and E0010 for four. A
    // longer exponent is written whole.
    QTest::newRow("power of the precision is scientific") << QByteArray("1e9") << 9 << 2 << "1E09";
    QTest::newRow("scientific with further digits")
        << QByteArray("12345678901") << 10 << 4 << "1.23456789E0010";
    // The form depends on the rounded value: 9999999999.99 is below 10^10 but rounds up to it at
    // ten digits.
    QTest::newRow("carry into the scientific form") << QByteArray("9999999999.99") << 10 << 4 << "1E0010";
    QTest::newRow("carry into the scientific form at nine")
        << QByteArray("999999999.995") << 9 << 2 << "1E09";
    QTest::newRow("scientific exponent with two digits") << QByteArray("1.5e9") << 9 << 2 << "1.5E09";
    QTest::newRow("scientific exponent with three digits") << QByteArray("1.5e9") << 9 << 3 << "1.5E009";
    QTest::newRow("negative scientific") << QByteArray("-1.5e9") << 9 << 2 << "-1.5E09";
    QTest::newRow("scientific exponent wider than the decimals")
        << QByteArray("1.5e123") << 9 << 2 << "1.5E123";

    // The extended value nearest to 1.005 lies above it by less than the eighteenth digit, so its
    // expansion is 1.00500000000000000 and rounds up; the double nearest to 1.005 lies below it.
    QTest::newRow("extended tie above the double") << QByteArray("1.005") << 9 << 2 << "1.01";
    // Only 18 digits take part: the value just below 0.125 reads 0.125000000000000000 to 18 digits
    // and so rounds as the tie, although the value itself is nearer 0.12.
    QTest::newRow("eighteen digits make the tie")
        << QByteArray("0.12499999999999999999") << 9 << 2 << "0.13";
    QTest::newRow("eighteen digits below the tie") << QByteArray("0.124999999999999999") << 9 << 2 << "0.12";
}

void NumberTextTest::edgeCases()
{
    QFETCH(QByteArray, value);
    QFETCH(int, precision);
    QFETCH(int, decimals);
    QFETCH(QString, text);

    QCOMPARE(QString::fromStdString(report::numberText(extended(value), precision, decimals)), text);
}

void NumberTextTest::roundedToDoubleFirst_data()
{
    // The column is double on purpose: 1.005 gives 1.00 here, but 1.01 in edgeCases, where it is
    // read as extended.
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");

    // A double is written from its own 18 digits: 1.005 as a double is 1.00499999999999989….
    QTest::newRow("double below the tie") << 1.005 << "1.00";
    QTest::newRow("double exactly the tie") << 0.125 << "0.13";
}

void NumberTextTest::roundedToDoubleFirst()
{
    QFETCH(double, value);
    QFETCH(QString, text);

    QCOMPARE(QString::fromStdString(report::numberText(value, 9, 2)), text);
}

void NumberTextTest::agreesWithExactDecimalExpansion_data()
{
    QTest::addColumn<Sample>("sample");
    // Fixed seeds repeat the same draws on every run, and each row starts its own generator, so a
    // row run alone sees the same values.
    QTest::addColumn<quint64>("seed");

    QTest::newRow("random significands") << Sample::Significands << quint64(1);
    QTest::newRow("decimal halves") << Sample::DecimalHalves << quint64(2);
    QTest::newRow("near the power of the precision") << Sample::NearPowerOfPrecision << quint64(3);
    QTest::newRow("stored doubles") << Sample::StoredDoubles << quint64(4);
}

// The rule formulated a second way (exact expansion, integer scaling) must give the same text.
void NumberTextTest::agreesWithExactDecimalExpansion()
{
    QFETCH(Sample, sample);
    QFETCH(quint64, seed);

    std::mt19937_64 random(seed);
    for (int i = 0; i < 20000; ++i) {
        const Draw d = draw(sample, random);
        const std::string text = report::numberText(d.value, d.precision, d.decimals);
        const std::string expected = reference::numberText(d.value, d.precision, d.decimals);
        if (text != expected) {
            // QFAIL leaves the slot at the first difference. Its 25 significant digits are more
            // than the 21 needed to identify an extended value, so the number can be copied into
            // edgeCases_data as a new row.
            QFAIL(qPrintable(QStringLiteral("%1 with P = %2, D = %3: %4, expected %5")
                                 .arg(QString::asprintf("%.25Lg", d.value))
                                 .arg(d.precision)
                                 .arg(d.decimals)
                                 .arg(QString::fromStdString(text), QString::fromStdString(expected))));
        }
    }
}

QTEST_GUILESS_MAIN(NumberTextTest)
#include "numbertext_test.moc"
