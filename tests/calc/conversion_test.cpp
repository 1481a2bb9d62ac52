// Reading a typed dimension: the accepted syntax, the error texts and the rounding of the value.

#include "calc/conversion.h"

#include <QTest>

#include <cmath>

// Typed texts go through calc::textToNumber, and one of three outcomes is checked: a value, a
// ConvertError or a FloatError. Qt Test calls each _data slot first, then runs the slot of the
// same name once per row, so the column names and types there must match the QFETCH lines.
class TestConversion : public QObject
{
    Q_OBJECT
private slots:
    void readsNumbers_data();
    void readsNumbers();
    void rejectsTexts_data();
    void rejectsTexts();
    void overflowsBeyondDouble_data();
    void overflowsBeyondDouble();
    void roundsThroughExtended();
};

void TestConversion::readsNumbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::newRow("plain") << "0.5" << 0.5;
    QTest::newRow("integer") << "200" << 200.0;
    QTest::newRow("blanks around") << "  12.5  " << 12.5;
    QTest::newRow("plus sign") << "+3" << 3.0;
    QTest::newRow("minus sign") << "-3" << -3.0;
    QTest::newRow("trailing point") << "7." << 7.0;
    QTest::newRow("leading point") << ".25" << 0.25;
    // A point alone counts as a mantissa of zero, so ".", "-." and ".e5" are numbers, while "-"
    // and "e5", which lack even the point, are rejected below.
    QTest::newRow("lone point") << "." << 0.0;
    QTest::newRow("lone point with blanks") << " . " << 0.0;
    QTest::newRow("signed lone point") << "-." << 0.0;
    QTest::newRow("leading zeros") << "0200" << 200.0;
    QTest::newRow("exponent") << "1e3" << 1000.0;
    QTest::newRow("capital exponent with sign") << "1.5E+2" << 150.0;
    QTest::newRow("negative exponent") << "25e-2" << 0.25;
    QTest::newRow("point before exponent") << ".e5" << 0.0;
    QTest::newRow("largest double") << "1.7976931348623157e308" << 1.7976931348623157e308;
    // Too small a value is no error: it becomes zero, unlike too large a value, which raises
    // FloatError.
    QTest::newRow("below extended range reads as zero") << "1e-6000" << 0.0;
    QTest::newRow("huge exponent of zero") << "0e999999999999999999999" << 0.0;
}

void TestConversion::readsNumbers()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    // QCOMPARE on doubles allows a relative difference of about 1e-12, but an expected zero is
    // matched only by a zero, of either sign, as "-." may give.
    QCOMPARE(calc::textToNumber(text.toStdString()), value);
}

void TestConversion::rejectsTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("blanks only") << "   ";
    QTest::newRow("two points") << "1.2.3";
    QTest::newRow("letter") << "12a";
    QTest::newRow("comma") << "1,5";
    QTest::newRow("exponent without mantissa") << "e5";
    QTest::newRow("exponent without digits") << "1e";
    QTest::newRow("exponent sign without digits") << "1e+";
    QTest::newRow("fraction in exponent") << "1e5.5";
    QTest::newRow("blank inside") << "1 2";
    QTest::newRow("blank after sign") << "- 1";
    QTest::newRow("two signs") << "+-1";
    QTest::newRow("sign only") << "-";
    QTest::newRow("infinity word") << "inf";
    QTest::newRow("cyrillic") << "два";
}

void TestConversion::rejectsTexts()
{
    QFETCH(QString, text);
    const std::string typed = text.toStdString();
    try {
        calc::textToNumber(typed);
        // Reached only when nothing was thrown; QFAIL records the failure and leaves the slot. An
        // exception of another type is not caught here and fails the test as well.
        QFAIL("the text was read as a number");
    } catch (const calc::ConvertError &error) {
        // The message quotes the text exactly as typed, blanks included: three blanks give "'   '
        // is not a valid floating point value".
        QCOMPARE(QString::fromStdString(error.what()), "'" + text + "' is not a valid floating point value");
    }
}

void TestConversion::overflowsBeyondDouble_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("just above the double range") << "1.8e308";
    // The extended type reaches about 1.19e4932, so 1e4000 fits it and overflows only on the way
    // to double, while 1e6000 is already too large for the extended type. Both must end in the
    // same error.
    QTest::newRow("within the extended range") << "1e4000";
    QTest::newRow("beyond the extended range") << "1e6000";
    QTest::newRow("negative") << "-1e309";
    // The written exponent, 300, is within a double's range; the digits before it carry the value
    // past 1.8e308.
    QTest::newRow("many digits") << "1000000000000000000000000000000000000e300";
}

void TestConversion::overflowsBeyondDouble()
{
    QFETCH(QString, text);
    try {
        calc::textToNumber(text.toStdString());
        QFAIL("no overflow raised");
    } catch (const calc::FloatError &error) {
        QCOMPARE(error.kind(), calc::FloatError::Overflow);
        QCOMPARE(QString::fromStdString(error.what()), QStringLiteral("Floating point overflow"));
    }
}

void TestConversion::roundsThroughExtended()
{
    // The value is formed in extended precision and rounded to double when stored. This decimal lies a
    // hair above the midpoint between 1 and the next double: read directly into a double it rounds up,
    // but in extended precision it lands exactly on the midpoint, which then rounds to even, to 1.
    const std::string aboveMidpoint = "1.000000000000000111022302462515654042363166809082031250001";
    QCOMPARE(std::strtod(aboveMidpoint.c_str(), nullptr), std::nextafter(1.0, 2.0));
    QCOMPARE(calc::textToNumber(aboveMidpoint), 1.0);
}

QTEST_GUILESS_MAIN(TestConversion)
#include "conversion_test.moc"
