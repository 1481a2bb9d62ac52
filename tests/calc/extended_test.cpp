// The software extended float against the x87 long double it stands for on other targets: the same
// bits from + − × ÷ and the square root, from rounding to double and from reading a decimal; and the
// elementary functions of calc::portable, which give the same bits everywhere, against a 50-digit reference
// and x87's own functions.

#include "calc/extended.h"
#include "calc/softextended.h"

#include <QTest>

#include <boost/multiprecision/cpp_bin_float.hpp>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>

using calc::SoftExtended;
using Reference = boost::multiprecision::cpp_bin_float_50;

namespace {

constexpr int samples = 20000;

// The x87 value of a software one, exactly, through significand and exponent.
long double hardware(const SoftExtended &x)
{
    if (boost::multiprecision::isnan(x))
        return NAN;
    if (boost::multiprecision::isinf(x))
        return x < 0 ? -INFINITY : INFINITY;
    if (x == 0)
        return boost::multiprecision::signbit(x) ? -0.0L : 0.0L;
    int exponent = 0;
    const SoftExtended fraction = frexp(abs(x), &exponent);
    const auto significand = ldexp(fraction, 64).convert_to<std::uint64_t>();
    const long double magnitude = std::ldexp(static_cast<long double>(significand), exponent - 64);
    return x < 0 ? -magnitude : magnitude;
}

SoftExtended software(long double x)
{
    std::uint64_t significand = 0;
    int exponent = 0;
    if (!calc::splitExtended(std::fabs(x), significand, exponent))
        return SoftExtended(x == 0 ? 0 : x); // zero or not finite
    const SoftExtended magnitude = ldexp(SoftExtended(significand), exponent);
    return x < 0 ? SoftExtended(-magnitude) : magnitude;
}

bool sameBits(long double a, long double b)
{
    return (std::isnan(a) && std::isnan(b)) || (a == b && std::signbit(a) == std::signbit(b));
}

QString shown(long double x)
{
    char text[64];
    std::snprintf(text, sizeof text, "%La", x);
    return text;
}

// Units in the last place of the extended value x between x and a reference.
double ulpsFrom(long double x, const Reference &reference)
{
    int exponent = 0;
    std::frexp(x == 0 ? 1.0L : x, &exponent);
    const Reference ulp = ldexp(Reference(1), exponent - 64);
    return static_cast<double>(abs(Reference(x) - reference) / ulp);
}

// Operand families: a random 64-bit significand with an exponent drawn from a range.
struct Family
{
    int lowExponent;
    int highExponent;
    int significandBits; // fewer than 64 make exact ties of products and sums likely
};

long double draw(std::mt19937_64 &random, const Family &f)
{
    std::uint64_t significand = random();
    if (f.significandBits < 64)
        significand = (significand >> (64 - f.significandBits)) | 1;
    significand |= std::uint64_t(1) << (f.significandBits - 1);
    const int exponent = std::uniform_int_distribution<int>(f.lowExponent, f.highExponent)(random);
    const long double magnitude
        = std::ldexp(static_cast<long double>(significand), exponent - f.significandBits);
    return random() & 1 ? -magnitude : magnitude;
}

} // namespace

Q_DECLARE_METATYPE(Family)

class TestExtended : public QObject
{
    Q_OBJECT
private slots:
    void arithmetic_data();
    void arithmetic();
    void tiesOfSums();
    void toDouble_data();
    void toDouble();
    void decimal_data();
    void decimal();
    void decimalMidpoints();
    void literals();
    void logarithm_data();
    void logarithm();
    void functions_data();
    void functions();
    void quickFunctions_data();
    void quickFunctions();
    void remainders();
};

void TestExtended::arithmetic_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<Family>("family");
    const QList<QPair<QString, Family>> families {
        { "ordinary", { -20, 20, 64 } },
        { "short significands, many ties", { -4, 4, 33 } },
        { "far apart, cancelling and absorbed", { -70, 70, 64 } },
        { "huge, overflowing", { 16300, 16383, 64 } },
        { "tiny, kept normal", { -8150, -8100, 64 } },
    };
    for (const QString operation : { "+", "-", "*", "/", "sqrt" })
        for (const auto &[name, family] : families)
            QTest::newRow(qPrintable(operation + " " + name)) << operation << family;
}

// Each operation of the software float rounds its exact result once to 64 bits, ties to even, as the
// x87 unit does; a double rounding or a truncation shows on the ties and in the last bit.
void TestExtended::arithmetic()
{
    QFETCH(QString, operation);
    QFETCH(Family, family);
    std::mt19937_64 random(12345);
    for (int i = 0; i < samples; ++i) {
        const long double a = draw(random, family), b = draw(random, family);
        long double expected = 0;
        SoftExtended got;
        const SoftExtended sa = software(a), sb = software(b);
        if (operation == "+") {
            expected = a + b;
            got = sa + sb;
        } else if (operation == "-") {
            expected = a - b;
            got = sa - sb;
        } else if (operation == "*") {
            expected = a * b;
            got = sa * sb;
        } else if (operation == "/") {
            expected = a / b;
            got = sa / sb;
        } else {
            expected = std::sqrt(std::fabs(a));
            got = sqrt(abs(sa));
        }
        if (std::fpclassify(expected) == FP_SUBNORMAL)
            continue; // the software float has no subnormal values
        QVERIFY2(sameBits(hardware(got), expected),
            qPrintable(shown(a) + " " + operation + " " + shown(b) + ": " + shown(hardware(got)) + ", x87 "
                + shown(expected)));
    }
}

// A sum exactly halfway between two extended values rounds to the even one: half an ulp added to a
// value with an odd and with an even significand.
void TestExtended::tiesOfSums()
{
    for (const long double a :
        { 1.0L + 0x1p-63L, 1.0L + 0x2p-63L, -3.0L - 0x1p-62L, 0x1.fffffffffffffffep+0L }) {
        int exponent = 0;
        std::frexp(a, &exponent);
        const long double half = std::ldexp(1.0L, exponent - 65);
        for (const long double b : { half, -half, 3 * half }) {
            QVERIFY2(sameBits(hardware(software(a) + software(b)), a + b),
                qPrintable(shown(a) + " + " + shown(b)));
        }
    }
}

void TestExtended::toDouble_data()
{
    QTest::addColumn<Family>("family");
    QTest::newRow("ordinary") << Family { -30, 30, 64 };
    QTest::newRow("54 bits, ties at the double's last bit") << Family { -10, 10, 54 };
    QTest::newRow("beyond the double's range") << Family { 1020, 1030, 64 };
    QTest::newRow("near the double's smallest normal") << Family { -1021, -1019, 64 };
}

// A named value is stored by rounding once from the extended value to double, ties to even; beyond the
// double's range it is infinite.
void TestExtended::toDouble()
{
    QFETCH(Family, family);
    std::mt19937_64 random(777);
    for (int i = 0; i < samples; ++i) {
        const long double a = draw(random, family);
        const double expected = static_cast<double>(a);
        const double got = static_cast<double>(software(a));
        QVERIFY2(expected == got || (std::isnan(expected) && std::isnan(got)),
            qPrintable(shown(a) + ": " + QString::number(got, 'g', 17) + ", x87 "
                + QString::number(expected, 'g', 17)));
    }
}

void TestExtended::decimal_data()
{
    QTest::addColumn<int>("digits");
    QTest::addColumn<int>("lowExponent");
    QTest::addColumn<int>("highExponent");
    QTest::newRow("dimensions as typed") << 6 << -4 << 0;
    QTest::newRow("20 digits, more than the type holds") << 20 << -25 << 5;
    QTest::newRow("40 digits") << 40 << -60 << 40;
    QTest::newRow("huge") << 19 << 4900 << 4912;
    QTest::newRow("tiny, still normal") << 19 << -4920 << -4910;
}

// parseExtended reads a decimal as glibc's strtold reads it on x87: the exact value rounded once.
void TestExtended::decimal()
{
    QFETCH(int, digits);
    QFETCH(int, lowExponent);
    QFETCH(int, highExponent);
    std::mt19937_64 random(99);
    for (int i = 0; i < samples; ++i) {
        std::string text;
        for (int d = 0; d < digits; ++d)
            text += char('0' + random() % 10);
        text.insert(1 + random() % digits, ".");
        text += "e" + std::to_string(std::uniform_int_distribution<int>(lowExponent, highExponent)(random));
        long double got = 0;
        QVERIFY(calc::parseExtended(text, got));
        const long double expected = std::strtold(text.c_str(), nullptr);
        QVERIFY2(sameBits(got, expected), qPrintable(QString::fromStdString(text) + ": " + shown(got)));
    }
}

// The exact decimal of the point halfway between two neighbouring extended values rounds to the one
// with the even significand; a digit more or less in its last place decides for the nearer one.
void TestExtended::decimalMidpoints()
{
    using boost::multiprecision::cpp_int;
    std::mt19937_64 random(5);
    for (int i = 0; i < 2000; ++i) {
        const std::uint64_t significand = random() | (std::uint64_t(1) << 63);
        const int exponent = int(random() % 120) - 180; // the value significand · 2^exponent below 1e-1
        // The midpoint (2·significand + 1) · 2^(exponent − 1) = digits · 10^(exponent − 1).
        const cpp_int digits = (2 * cpp_int(significand) + 1) * pow(cpp_int(5), unsigned(1 - exponent));
        const std::string text = digits.str() + "e" + std::to_string(exponent - 1);
        const long double low = std::ldexp(static_cast<long double>(significand), exponent);
        long double got = 0;
        QVERIFY(calc::parseExtended(text, got));
        const long double even = (significand & 1) ? std::nextafter(low, INFINITY) : low;
        QVERIFY2(sameBits(got, even), qPrintable(QString::fromStdString(text)));
        QVERIFY(sameBits(got, std::strtold(text.c_str(), nullptr)));
        long double above = 0;
        QVERIFY(calc::parseExtended(digits.str() + "1e" + std::to_string(exponent - 2), above));
        QVERIFY(sameBits(above, std::nextafter(low, INFINITY)));
    }
}

// An extended literal is the value of the L literal the compiler rounds, whichever type computes.
void TestExtended::literals()
{
    QCOMPARE(calc::literalValue("0.1239"), 0.1239L);
    QCOMPARE(calc::literalValue("1.421"), 1.421L);
    QCOMPARE(calc::literalValue("1e-15"), 1e-15L);
    QCOMPARE(calc::literalValue("0x1.921fb54442d1846ap+1"), 0x1.921fb54442d1846ap+1L);
    QCOMPARE(calc::literalValue("0xc.90fdaa22168c235p-2"), calc::pi);
    long double value = 0;
    QVERIFY(!calc::parseExtended("", value));
    QVERIFY(!calc::parseExtended("1e", value));
    QVERIFY(!calc::parseExtended("1.5x", value));
    QVERIFY(calc::parseExtended("1e99999", value) && std::isinf(value));
    QVERIFY(calc::parseExtended("1e-99999", value) && value == 0);
}

void TestExtended::logarithm_data()
{
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    // The neutral diameter takes the logarithm of q = r / S for 4 < q ≤ 10.
    QTest::newRow("relative bend radius 4 to 10") << 4.0 << 10.0;
    QTest::newRow("near 1, where the logarithm is small") << 0.9 << 1.1;
    QTest::newRow("wide range") << 1e-300 << 1e300;
}

// calc::portable::log is x87's logarithm, FLDLN2 and FYL2X: ln 2 rounded to the extended type times
// log2 q, that product rounded once. It lies within an ulp of logl, which the instruction rounds
// within an ulp itself, and of the true logarithm. Values of q as a dimension gives them.
void TestExtended::logarithm()
{
    QFETCH(double, low);
    QFETCH(double, high);
    std::mt19937_64 random(4711);
    std::uniform_real_distribution<double> uniform(std::log(low), std::log(high));
    const Reference x87Ln2(0xb.17217f7d1cf79acp-4L);
    for (int i = 0; i < samples; ++i) {
        const long double q = i % 2 ? static_cast<long double>(std::exp(uniform(random)))
                                    : static_cast<long double>(std::exp(uniform(random))) * (1 + 0x1p-40L);
        const long double got = calc::portable::log(q);
        const QString where = shown(q) + ": " + shown(got) + ", logl " + shown(std::log(q));
        QVERIFY2(
            ulpsFrom(got, x87Ln2 * log(Reference(q)) / log(Reference(2))) <= 0.5 + 1e-9, qPrintable(where));
        QVERIFY2(ulpsFrom(got, Reference(std::log(q))) <= 1, qPrintable(where));
        QVERIFY2(ulpsFrom(got, log(Reference(q))) <= 1, qPrintable(where));
    }
    QCOMPARE(calc::portable::log(1.0L), 0.0L);
    QVERIFY(std::isnan(calc::portable::log(-1.0L)));
    QVERIFY(std::isinf(calc::portable::log(0.0L)));
}

void TestExtended::functions_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::newRow("sin, a turn and more") << "sin" << -8.0 << 8.0;
    QTest::newRow("sin, small") << "sin" << -1e-3 << 1e-3;
    QTest::newRow("cos, a turn and more") << "cos" << -8.0 << 8.0;
    QTest::newRow("tan, a half turn") << "tan" << -1.5 << 1.5;
    QTest::newRow("atan") << "atan" << -50.0 << 50.0;
    QTest::newRow("atan2, every quadrant") << "atan2" << -10.0 << 10.0;
    QTest::newRow("asin") << "asin" << -1.0 << 1.0;
    QTest::newRow("acos") << "acos" << -1.0 << 1.0;
    QTest::newRow("acos near 1") << "acos" << 0.999 << 1.0;
    QTest::newRow("hypot") << "hypot" << -1e4 << 1e4;
}

// Within half an ulp of the 50-digit value (a hair more where the wider pass could not decide), and
// within an ulp of x87's function.
void TestExtended::functions()
{
    QFETCH(QString, function);
    QFETCH(double, low);
    QFETCH(double, high);
    namespace ext = calc::portable;
    std::mt19937_64 random(31);
    std::uniform_real_distribution<long double> uniform(low, high);
    for (int i = 0; i < samples; ++i) {
        const long double x = uniform(random), y = uniform(random);
        long double got = 0, x87 = 0;
        Reference reference;
        if (function == "sin")
            got = ext::sin(x), x87 = std::sin(x), reference = sin(Reference(x));
        else if (function == "cos")
            got = ext::cos(x), x87 = std::cos(x), reference = cos(Reference(x));
        else if (function == "tan")
            got = ext::tan(x), x87 = std::tan(x), reference = tan(Reference(x));
        else if (function == "atan")
            got = ext::atan(x), x87 = std::atan(x), reference = atan(Reference(x));
        else if (function == "atan2")
            got = ext::atan2(y, x), x87 = std::atan2(y, x), reference = atan2(Reference(y), Reference(x));
        else if (function == "asin")
            got = ext::asin(x), x87 = std::asin(x), reference = asin(Reference(x));
        else if (function == "acos")
            got = ext::acos(x), x87 = std::acos(x), reference = acos(Reference(x));
        else
            got = ext::hypot(x, y), x87 = std::hypot(x, y),
            reference = sqrt(Reference(x) * x + Reference(y) * y);
        const QString where = function + " " + shown(x) + " " + shown(y) + ": " + shown(got);
        QVERIFY2(ulpsFrom(got, reference) <= 0.5 + 1e-9, qPrintable(where));
        QVERIFY2(ulpsFrom(got, Reference(x87)) <= 1, qPrintable(where + ", x87 " + shown(x87)));
    }
    // The angles the construction takes: the axes and the round end's division angles.
    QCOMPARE(ext::atan2(0.0L, -1.0L), calc::pi);
    QCOMPARE(ext::atan2(-0.0L, -1.0L), -calc::pi);
    QCOMPARE(ext::cos(0.0L), 1.0L);
    QCOMPARE(ext::acos(1.0L), 0.0L);
    for (int i = 0; i <= 4; ++i) {
        const long double theta = 2.0L * i * calc::pi / 16;
        QVERIFY(sameBits(ext::sin(theta), std::sin(theta)));
        QVERIFY(sameBits(ext::cos(theta), std::cos(theta)));
    }
}

void TestExtended::quickFunctions_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::newRow("sin and cos, a turn and more") << "sincos" << -8.0 << 8.0;
    QTest::newRow("sin and cos, small") << "sincos" << -1e-3 << 1e-3;
    QTest::newRow("sin and cos, many turns") << "sincos" << -1e4 << 1e4;
    QTest::newRow("atan2, every quadrant") << "atan2" << -10.0 << 10.0;
    QTest::newRow("atan2, one side far the shorter") << "atan2-steep" << -10.0 << 10.0;
    QTest::newRow("hypot") << "hypot" << -1e4 << 1e4;
}

// The quick functions of the geometry: within a few ulps of the 50-digit value, and the exact values
// at the axes.
void TestExtended::quickFunctions()
{
    QFETCH(QString, function);
    QFETCH(double, low);
    QFETCH(double, high);
    std::mt19937_64 random(47);
    std::uniform_real_distribution<long double> uniform(low, high);
    double worst = 0;
    for (int i = 0; i < samples; ++i) {
        const long double x = uniform(random);
        long double y = uniform(random);
        if (function == "atan2-steep")
            y *= 1e-6L;
        const QString where = function + " " + shown(x) + " " + shown(y);
        if (function == "sincos") {
            long double sine = 0, cosine = 0;
            calc::ext::sinCosQuick(x, sine, cosine);
            worst = std::max(
                { worst, ulpsFrom(sine, sin(Reference(x))), ulpsFrom(cosine, cos(Reference(x))) });
        } else if (function == "hypot") {
            worst = std::max(
                worst, ulpsFrom(calc::ext::hypot(x, y), sqrt(Reference(x) * x + Reference(y) * y)));
        } else {
            worst = std::max(worst, ulpsFrom(calc::ext::atan2(y, x), atan2(Reference(y), Reference(x))));
            worst = std::max(worst, ulpsFrom(calc::ext::atan2(x, y), atan2(Reference(x), Reference(y))));
        }
        QVERIFY2(worst <= 4, qPrintable(where + QStringLiteral(": %1 ulp").arg(worst)));
    }
    long double sine = 1, cosine = 0;
    calc::ext::sinCosQuick(0.0L, sine, cosine);
    QVERIFY(sine == 0 && cosine == 1);
    QCOMPARE(calc::ext::atan2(0.0L, -1.0L), calc::pi);
    QCOMPARE(calc::ext::atan2(1.0L, 0.0L), calc::portable::atan2(1.0L, 0.0L));
    QCOMPARE(calc::ext::atan2(-3.0L, -3.0L), calc::portable::atan2(-3.0L, -3.0L));
    QCOMPARE(calc::ext::hypot(3.0L, -4.0L), 5.0L);
}

// The remainder of two extended values is exact: the same as x87's.
void TestExtended::remainders()
{
    std::mt19937_64 random(8);
    std::uniform_real_distribution<long double> uniform(-40, 40);
    for (int i = 0; i < samples; ++i) {
        const long double x = uniform(random), y = i % 3 ? uniform(random) : calc::pi / (1 + i % 2);
        QVERIFY2(
            sameBits(calc::portable::fmod(x, y), std::fmod(x, y)), qPrintable(shown(x) + " " + shown(y)));
        QVERIFY2(sameBits(calc::portable::remainder(x, y), std::remainder(x, y)),
            qPrintable(shown(x) + " " + shown(y)));
    }
}

QTEST_GUILESS_MAIN(TestExtended)
#include "extended_test.moc"
