// The one reading of a request's typed values: every millimetre value judged by its syntax and its
// field's range together, so that the window and fyr-razv refuse alike, and each fault naming its
// field, its kind and the range.

#include "job/fields.h"

#include <QtTest>

#include <limits>

using job::Fault;
using job::Field;
using Kind = Fault::Kind;

Q_DECLARE_METATYPE(job::Field)
Q_DECLARE_METATYPE(job::Fault::Kind)

class FieldsTest : public QObject
{
    Q_OBJECT

private slots:
    void readMillimetres_data();
    void readMillimetres();
    void faults_data();
    void faults();
    void valuesRead();
    void everyFaultInOrder();
};

void FieldsTest::readMillimetres_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("kind"); // -1 where the value reads
    QTest::addColumn<double>("value");

    const int reads = -1;
    QTest::newRow("a number") << "12.5" << reads << 12.5;
    QTest::newRow("blanks around") << " 12 " << reads << 12.0;
    QTest::newRow("minus zero") << "-0" << reads << 0.0;
    // Below the smallest double nothing of the value survives: it reads as 0, not as a fault.
    QTest::newRow("1e-400") << "1e-400" << reads << 0.0;
    QTest::newRow("empty") << "" << int(Kind::NotNumber) << 0.0;
    QTest::newRow("letters") << "abc" << int(Kind::NotNumber) << 0.0;
    QTest::newRow("a decimal comma") << "1,5" << int(Kind::NotNumber) << 0.0;
    // Extended precision holds 1e400 and 1e309; the double each value is stored as does not.
    QTest::newRow("1e400") << "1e400" << int(Kind::Overflow) << 0.0;
    QTest::newRow("1e309") << "1e309" << int(Kind::Overflow) << 0.0;
    QTest::newRow("-1e309") << "-1e309" << int(Kind::Overflow) << 0.0;
    QTest::newRow("310 digits") << QString(310, QLatin1Char('9')) << int(Kind::Overflow) << 0.0;
    QTest::newRow("below the range") << "-1" << int(Kind::OutOfRange) << 0.0;
    QTest::newRow("the excluded bound") << "1e6" << int(Kind::OutOfRange) << 0.0;
    QTest::newRow("just within") << "999999.99" << reads << 999999.99;
}

// Read against an allowance's range, from 0 and below a kilometre.
void FieldsTest::readMillimetres()
{
    QFETCH(QString, text);
    QFETCH(int, kind);
    QFETCH(double, value);
    const std::variant<double, Kind> read
        = job::readMillimetres(text.toStdString(), job::rangeOf(Field::RoundAllowance));
    if (kind < 0) {
        QVERIFY(std::holds_alternative<double>(read));
        QCOMPARE(std::get<double>(read), value);
    } else {
        QVERIFY(std::holds_alternative<Kind>(read));
        QCOMPARE(int(std::get<Kind>(read)), kind);
    }
}

void FieldsTest::faults_data()
{
    QTest::addColumn<Field>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<Kind>("kind");

    const Kind none = Kind::NotNumber;
    QTest::newRow("offset: far off, read (the construction refuses it)")
        << Field::OffsetX << "1e300" << false << none;
    QTest::newRow("offset: negative") << Field::OffsetY << "-40" << false << none;
    QTest::newRow("offset: beyond a double") << Field::OffsetY << "-1e309" << true << Kind::Overflow;
    QTest::newRow("allowance: zero") << Field::SeamAllowance << "0" << false << none;
    QTest::newRow("allowance: negative") << Field::RectAllowance << "-3" << true << Kind::OutOfRange;
    QTest::newRow("allowance: a kilometre") << Field::RoundAllowance << "1e6" << true << Kind::OutOfRange;
    QTest::newRow("allowance: beyond a double")
        << Field::RoundAllowance << "1e400" << true << Kind::Overflow;
    QTest::newRow("allowance: a colon in one edge's width")
        << Field::SeamAllowance << "5:3" << true << Kind::NotNumber;
    QTest::newRow("second edge: negative") << Field::SeamSecondAllowance << "-1" << true << Kind::OutOfRange;
    QTest::newRow("sheet: read") << Field::Sheet << "1250X2500" << false << none;
    QTest::newRow("sheet: one side") << Field::Sheet << "1250" << true << Kind::NotSheetSize;
    QTest::newRow("sheet: a side no number") << Field::Sheet << "1250xabc" << true << Kind::NotSheetSize;
    QTest::newRow("sheet: a side of 0") << Field::Sheet << "0x2500" << true << Kind::OutOfRange;
    QTest::newRow("sheet: a side beyond a double") << Field::Sheet << "1e400x2500" << true << Kind::Overflow;
    QTest::newRow("divisions: whole") << Field::Divisions << "24" << false << none;
    QTest::newRow("divisions: a fraction") << Field::Divisions << "24.5" << true << Kind::NotWholeNumber;
    QTest::newRow("pieces: blanks") << Field::Pieces << " 2" << true << Kind::NotWholeNumber;
    QTest::newRow("pages: none") << Field::MaxSheets << "0" << true << Kind::NotWholeNumber;
}

// Each field's verdict, and a fault's field and range as the field's own.
void FieldsTest::faults()
{
    QFETCH(Field, field);
    QFETCH(QString, text);
    QFETCH(bool, refused);
    QFETCH(Kind, kind);
    const std::optional<Fault> fault = job::fieldFault(field, text.toStdString());
    QCOMPARE(fault.has_value(), refused);
    if (!fault)
        return;
    QCOMPARE(fault->field, field);
    QCOMPARE(fault->kind, kind);
    const job::Range range = job::rangeOf(field);
    QCOMPARE(fault->range.low, range.low);
    QCOMPARE(fault->range.high, range.high);
    QCOMPARE(fault->range.lowIncluded, range.lowIncluded);
    QCOMPARE(fault->range.highIncluded, range.highIncluded);
}

// The values read land where the calculation takes them; a seam allowance of one width gives both
// edges that width, and those left out keep the request's defaults.
void FieldsTest::valuesRead()
{
    job::FieldTexts texts;
    texts.divisions = "24";
    texts.offsetX = "40";
    texts.offsetY = "-25.5";
    texts.seamAllowance = "10";
    texts.rectAllowance = "12";
    texts.sheet = "1250x2500";
    job::Request request;
    QVERIFY(job::readFields(texts, request).empty());
    QCOMPARE(request.general.divisions, 24);
    QCOMPARE(request.general.pieces, 1);
    QCOMPARE(request.general.offsetX, 40.0);
    QCOMPARE(request.general.offsetY, -25.5);
    QCOMPARE(request.allowances.seamFirst, 10.0);
    QCOMPARE(request.allowances.seamSecond, 10.0);
    QCOMPARE(request.allowances.roundEnd, 0.0);
    QCOMPARE(request.allowances.rectangularEnd, 12.0);
    QVERIFY(request.sheet);
    QCOMPARE(request.sheet->first, 1250.0);
    QCOMPARE(request.sheet->second, 2500.0);
    QCOMPARE(request.maxSheets, export_::templatePageLimit);
    QVERIFY(job::asksGeneral(request));
}

// Every fault comes back in the order of the fields, so that a front end tells the one it puts first.
void FieldsTest::everyFaultInOrder()
{
    job::FieldTexts texts;
    texts.pieces = "two";
    texts.offsetX = "1e400";
    texts.seamAllowance = "5:-1";
    texts.sheet = "0x0";
    job::Request request;
    const std::vector<Fault> faults = job::readFields(texts, request);
    QCOMPARE(faults.size(), std::size_t(4));
    QCOMPARE(faults[0].field, Field::Pieces);
    QCOMPARE(faults[1].field, Field::OffsetX);
    QCOMPARE(faults[2].field, Field::SeamSecondAllowance);
    QCOMPARE(faults[3].field, Field::Sheet);
    QCOMPARE(faults[3].kind, Kind::OutOfRange);
}

QTEST_GUILESS_MAIN(FieldsTest)
#include "fields_test.moc"
