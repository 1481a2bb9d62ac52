// The CSV of a pattern read back: every point of the outline in drawing order by its name, to four
// decimals, then every generator line with its true length; names numbered by piece when there are
// several.

#include "patterncases.h"

#include "export/csv.h"
#include "report/numbertext.h"

#include <QRegularExpression>
#include <QTest>

#include <set>

Q_DECLARE_METATYPE(calc::DimensionTexts)
Q_DECLARE_METATYPE(calc::DevelopmentType)
Q_DECLARE_METATYPE(pattern::Pattern)

namespace {

// A written value is within half a unit of its fourth decimal of the value.
constexpr double writtenTolerance = 0.5e-4 + 1e-9;

struct Row
{
    QString name;
    std::vector<double> values;
};

// The rows of a section, between its header line and the next header or the end.
std::vector<Row> sectionOf(const QStringList &lines, const QString &header, const QString &nextHeader)
{
    std::vector<Row> rows;
    const qsizetype start = lines.indexOf(header);
    if (start < 0)
        return rows;
    static const QRegularExpression number(R"(^-?\d+\.\d{4}$)");
    for (qsizetype i = start + 1; i < lines.size() && lines[i] != nextHeader; ++i) {
        const QStringList fields = lines[i].split(',');
        Row row { fields.front(), {} };
        for (qsizetype f = 1; f < fields.size(); ++f)
            row.values.push_back(number.match(fields[f]).hasMatch() ? fields[f].toDouble() : qQNaN());
        rows.push_back(row);
    }
    return rows;
}

QStringList linesOf(const std::string &text)
{
    QStringList lines = QString::fromStdString(text).split('\n');
    lines.removeLast(); // after the last line end
    return lines;
}

} // namespace

class CsvTest : public QObject
{
    Q_OBJECT

private slots:
    void points_data();
    void points();
    void twoPieces();
    void semicolons_data();
    void semicolons();
    void namesHoldingTheSeparator_data();
    void namesHoldingTheSeparator();
};

void CsvTest::points_data()
{
    QTest::addColumn<calc::DimensionTexts>("texts");
    QTest::addColumn<calc::DevelopmentType>("type");
    for (const patterncases::Case &c : patterncases::cases())
        QTest::newRow(c.name.c_str()) << c.texts << c.type;
}

// One piece: its plain names; each coordinate and each true length to four decimals.
void CsvTest::points()
{
    QFETCH(calc::DimensionTexts, texts);
    QFETCH(calc::DevelopmentType, type);
    const calc::Calculation calculation = patterncases::calculationOf(texts);
    QCOMPARE(calculation.type, type); // the cases draw both types
    const pattern::Pattern pattern = pattern::patternOf(calculation, texts);
    const calc::Outline &outline = pattern.pieces.front();
    const std::string text = export_::csvText(pattern);
    QVERIFY(text.ends_with('\n'));
    QVERIFY(text.find('\r') == std::string::npos);
    const QStringList lines = linesOf(text);
    QCOMPARE(lines.front(), "point,x,y");

    const std::vector<Row> points = sectionOf(lines, "point,x,y", "line,length");
    QCOMPARE(points.size(), outline.points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        const calc::NamedPoint &p = outline.points[i];
        QCOMPARE(points[i].name, QString::fromStdString(p.name));
        QCOMPARE(points[i].values.size(), 2u);
        QVERIFY2(std::fabs(points[i].values[0] - p.x) <= writtenTolerance, qPrintable(lines[int(i) + 1]));
        QVERIFY2(std::fabs(points[i].values[1] - p.y) <= writtenTolerance, qPrintable(lines[int(i) + 1]));
    }

    const std::vector<Row> generators = sectionOf(lines, "line,length", {});
    std::size_t g = 0;
    for (const calc::Fan &fan : outline.fans)
        for (std::size_t k = 0; k < fan.arcPoints.size(); ++k, ++g) {
            QVERIFY(g < generators.size());
            const std::string name
                = outline.points[fan.corner].name + "-" + outline.points[fan.arcPoints[k]].name;
            QCOMPARE(generators[g].name, QString::fromStdString(name));
            QCOMPARE(generators[g].values.size(), 1u);
            QVERIFY2(
                std::fabs(generators[g].values[0] - fan.trueLengths[k]) <= writtenTolerance, name.c_str());
        }
    QCOMPARE(generators.size(), g);
    QCOMPARE(1 + points.size() + 1 + generators.size(), std::size_t(lines.size()));
}

// Two pieces: each name prefixed by its piece's number, so that all of them stay unique.
void CsvTest::twoPieces()
{
    const pattern::Pattern pattern = patterncases::twoPieces({});
    const QStringList lines = linesOf(export_::csvText(pattern));
    // The general construction gives each bend line's angle: a third column.
    const std::vector<Row> points = sectionOf(lines, "point,x,y", "line,length,angle");
    const std::vector<Row> generators = sectionOf(lines, "line,length,angle", {});
    const std::size_t perPiece = pattern.pieces.front().points.size();
    QCOMPARE(points.size(), 2 * perPiece);
    std::set<QString> names;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const std::size_t piece = i / perPiece;
        const calc::NamedPoint &p = pattern.pieces[piece].points[i % perPiece];
        QCOMPARE(points[i].name, QString::number(piece + 1) + ":" + QString::fromStdString(p.name));
        QVERIFY(std::fabs(points[i].values[0] - p.x) <= writtenTolerance);
        names.insert(points[i].name);
    }
    QCOMPARE(names.size(), points.size());
    QVERIFY(generators.front().name.startsWith("1:"));
    QVERIFY(generators.back().name.startsWith("2:"));
    std::size_t g = 0;
    for (const calc::Outline &piece : pattern.pieces)
        for (const calc::Fan &fan : piece.fans)
            for (std::size_t k = 0; k < fan.arcPoints.size(); ++k, ++g) {
                QVERIFY(g < generators.size());
                QCOMPARE(generators[g].values.size(), 2u);
                QVERIFY(std::fabs(generators[g].values[1] - fan.bendAngles[k]) <= writtenTolerance);
            }
    QCOMPARE(generators.size(), g);
}

void CsvTest::semicolons_data()
{
    QTest::addColumn<pattern::Pattern>("pattern");
    for (const patterncases::Case &c : patterncases::cases())
        QTest::newRow(c.name.c_str()) << patterncases::patternOf(c.texts);
    QTest::newRow("two pieces") << patterncases::twoPieces({});
}

// With ';' between the fields, as spreadsheets with a decimal comma read them: the same lines, the
// same names and the same numbers, each with a decimal comma, and no "." or "," anywhere else.
void CsvTest::semicolons()
{
    QFETCH(pattern::Pattern, pattern);
    const QStringList commas = linesOf(export_::csvText(pattern));
    const QStringList semicolons = linesOf(export_::csvText(pattern, ';'));
    QCOMPARE(semicolons.size(), commas.size());
    QCOMPARE(semicolons.front(), "point;x;y");
    QVERIFY(semicolons.contains("line;length") || semicolons.contains("line;length;angle"));
    static const QRegularExpression decimalComma(R"(^-?\d+,\d{4}$)");
    for (qsizetype i = 0; i < commas.size(); ++i) {
        const QStringList expected = commas[i].split(',');
        const QStringList fields = semicolons[i].split(';');
        QCOMPARE(fields.size(), expected.size());
        QCOMPARE(fields.front(), expected.front());
        QVERIFY2(!fields.front().contains(',') && !fields.front().contains('.'), qPrintable(semicolons[i]));
        for (qsizetype f = 1; f < fields.size(); ++f) {
            if (i == 0 || expected[f] == "length" || expected[f] == "angle")
                continue; // a header
            if (expected[f].isEmpty())
                continue; // a cut edge's angle, which it has none of
            QVERIFY2(decimalComma.match(fields[f]).hasMatch(), qPrintable(semicolons[i]));
            QCOMPARE(QString(fields[f]).replace(',', '.'), expected[f]);
        }
    }
}

void CsvTest::namesHoldingTheSeparator_data()
{
    QTest::addColumn<char>("separator");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("field"); // as the point's line starts

    QTest::newRow("; between the fields, ; in the name")
        << ';' << QByteArray("x;=1+2") << QByteArray("\"x;=1+2\"");
    QTest::newRow(", between the fields, , in the name")
        << ',' << QByteArray("a,b") << QByteArray("\"a,b\"");
    QTest::newRow("; in the name of a , file") << ',' << QByteArray("x;1") << QByteArray("x;1");
    QTest::newRow(", in the name of a ; file") << ';' << QByteArray("a,b") << QByteArray("a,b");
    QTest::newRow("a quote doubled") << ',' << QByteArray("q\"t") << QByteArray("\"q\"\"t\"");
    QTest::newRow("a line break") << ';' << QByteArray("a\nb") << QByteArray("\"a\nb\"");
    QTest::newRow("a carriage return") << ',' << QByteArray("a\rb") << QByteArray("\"a\rb\"");
}

// A name holding the separator in use, a quote or a line break is one field in double quotes, as
// RFC 4180 has it, with either separator: written bare it made two fields or two lines.
void CsvTest::namesHoldingTheSeparator()
{
    QFETCH(char, separator);
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, field);
    pattern::Pattern pattern = patterncases::patternOf(patterncases::cases().front().texts);
    pattern.pieces.front().points.front().name = name.toStdString();
    const QByteArray text = QByteArray::fromStdString(export_::csvText(pattern, separator));
    const QByteArray header = QByteArray("point") + separator + "x" + separator + "y\n";
    QVERIFY(text.startsWith(header));
    QVERIFY2(text.mid(header.size()).startsWith(field + separator), text.left(80).constData());
}

QTEST_GUILESS_MAIN(CsvTest)
#include "csv_test.moc"
