// The DXF group-code writer: each group on two CR LF lines, the code right-aligned in three places; a
// real in the shortest fixed-point text that reads back as the same double, never in exponent form; a
// handle in upper-case hexadecimal; a text in plain ASCII, each character of the Basic Multilingual
// Plane beyond ASCII as \U+XXXX and a byte that starts none as "?". The files the writer makes are
// held byte for byte by the command tests.

#include "export/dxfcodes.h"

#include <QTest>

#include <cfloat>
#include <charconv>
#include <cmath>
#include <string>

using export_::DxfCodes;

namespace {

// The value line of a file of one group.
std::string valueOf(DxfCodes &codes)
{
    const std::string text = codes.take();
    const std::size_t start = text.find("\r\n") + 2;
    return text.substr(start, text.size() - 2 - start);
}

} // namespace

class DxfCodesTest : public QObject
{
    Q_OBJECT

private slots:
    void groupLines();
    void reals_data();
    void reals();
    void handles();
    void texts_data();
    void texts();
};

void DxfCodesTest::groupLines()
{
    DxfCodes codes;
    codes.text(0, "SECTION");
    codes.integer(70, -3);
    codes.handle(330, 0x1F);
    codes.text(1001, "ACAD");
    QCOMPARE(codes.take(), std::string("  0\r\nSECTION\r\n 70\r\n-3\r\n330\r\n1F\r\n1001\r\nACAD\r\n"));
}

void DxfCodesTest::reals_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("integral, no decimal point") << 297.0 << "297";
    QTest::newRow("a tenth, not its binary expansion") << 0.1 << "0.1";
    QTest::newRow("a sum that is not a tenth's double") << 0.1 + 0.2 << "0.30000000000000004";
    QTest::newRow("small, without an exponent") << 1e-7 << "0.0000001";
    QTest::newRow("negative zero keeps its sign") << -0.0 << "-0";
    QTest::newRow("negative") << -5.0 << "-5";
    QTest::newRow("10 km and a micrometre") << 10'000'000.000001 << "10000000.000001";
    QTest::newRow("large, without an exponent") << 1e20 << "100000000000000000000";
    // The longest fixed-point texts of a double still fit the writer's buffer.
    QTest::newRow("largest double, every digit")
        << DBL_MAX
        << QString(
               "179769313486231570814527423731704356798070567525844996598917476803157260780028538760589558"
               "632766878171540458953514382464234321326889464182768467546703537516986049910576551282076245"
               "490090389328944075868508455133942304583236903222948165808559332123348274797826204144723168"
               "738177180919299881250404026184124858368");
    QTest::newRow("smallest subnormal") << 5e-324 << QString("0.") + QString(323, '0') + "5";
}

void DxfCodesTest::reals()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    DxfCodes codes;
    codes.real(10, value);
    const std::string written = valueOf(codes);
    QCOMPARE(QString::fromStdString(written), text);
    double read = 0;
    const auto result = std::from_chars(written.data(), written.data() + written.size(), read);
    QCOMPARE(result.ptr, written.data() + written.size());
    QCOMPARE(std::signbit(read), std::signbit(value));
    QCOMPARE(read, value);

    // numbers() writes each value as real() does.
    codes.numbers({ { 10, value } });
    QCOMPARE(QString::fromStdString(valueOf(codes)), text);
}

void DxfCodesTest::handles()
{
    DxfCodes codes;
    codes.handle(5, 0xFFFF);
    QCOMPARE(valueOf(codes), std::string("FFFF"));
    codes.handle(5, 0xA);
    QCOMPARE(valueOf(codes), std::string("A"));
}

void DxfCodesTest::texts_data()
{
    QTest::addColumn<QByteArray>("utf8");
    QTest::addColumn<QString>("text");
    QTest::newRow("ASCII as it is") << QByteArray("Dv 200, L1 300") << "Dv 200, L1 300";
    QTest::newRow("Cyrillic") << QByteArray("\xD1\x87\xD0\xB0\xD1\x81\xD1\x82\xD1\x8C") // часть
                              << R"(\U+0447\U+0430\U+0441\U+0442\U+044C)";
    QTest::newRow("two-byte sign") << QByteArray("B1 \xC3\x97 B2") << R"(B1 \U+00D7 B2)";
    QTest::newRow("three-byte sign") << QByteArray("\xE2\x88\x85") << R"(\U+2205)";
    QTest::newRow("lone continuation byte") << QByteArray("a\x80z") << "a?z";
    QTest::newRow("sequence cut by a plain letter") << QByteArray("\xD0z") << "?z";
    QTest::newRow("sequence cut by the end") << QByteArray("z\xE2\x88") << "z??";
    // \U+ takes four digits: a character beyond them is no escape of a wrong character.
    QTest::newRow("beyond the Basic Multilingual Plane") << QByteArray("\xF0\x9F\x98\x80") << "????";
}

void DxfCodesTest::texts()
{
    QFETCH(QByteArray, utf8);
    QFETCH(QString, text);
    DxfCodes codes;
    codes.text(1, utf8.toStdString());
    QCOMPARE(QString::fromStdString(valueOf(codes)), text);
}

QTEST_GUILESS_MAIN(DxfCodesTest)
#include "dxfcodes_test.moc"
