// The 57 lines of the script: their layout, the number texts of the points, the zoom window and the
// restore value.

#include "scriptlines.h"
#include "workedexamples.h"

#include "export/script.h"
#include "report/numbertext.h"

#include <QTest>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

Q_DECLARE_METATYPE(calc::DimensionSet)
Q_DECLARE_METATYPE(calc::PointSet)

using scripttest::linesOf;
using scripttest::parsePoint;

namespace {

constexpr int lineCount = 57;

calc::PointSet develop(const calc::DimensionSet &set)
{
    calc::Calculation c;
    c.dimensions = set;
    c.construct();
    return c.points;
}

std::string script(const calc::PointSet &points, std::string_view osmode = "15359")
{
    return export_::scriptText(calc::developmentOutline(points), osmode);
}

std::vector<std::string> scriptLines(const calc::PointSet &points, std::string_view osmode = "15359")
{
    std::optional<std::vector<std::string>> lines = linesOf(script(points, osmode));
    return lines ? *lines : std::vector<std::string>();
}

// Line n of the script as the user numbers them, from 1.
const std::string &line(const std::vector<std::string> &lines, int n)
{
    return lines.at(n - 1);
}

std::string pointText(long double x, long double y)
{
    return report::numberText(x, 10, 4) + "," + report::numberText(y, 10, 4);
}

void addExampleRows()
{
    QTest::addColumn<calc::DimensionSet>("set");
    for (const worked::Example *example : worked::examples)
        QTest::newRow(example->name) << example->set;
}

} // namespace

class ScriptTextTest : public QObject
{
    Q_OBJECT

private slots:
    void layout_data() { addExampleRows(); }
    void layout();
    void pointLines_data() { addExampleRows(); }
    void pointLines();
    void publishedCoordinates_data();
    void publishedCoordinates();
    void mirrorOfArcPointOne_data() { addExampleRows(); }
    void mirrorOfArcPointOne();
    void zoomWindow_data();
    void zoomWindow();
    void zoomWindowEnclosesDevelopment_data() { addExampleRows(); }
    void zoomWindowEnclosesDevelopment();
    void restoreValue_data();
    void restoreValue();
};

void ScriptTextTest::layout()
{
    QFETCH(calc::DimensionSet, set);

    const std::string text = script(develop(set));
    const std::optional<std::vector<std::string>> lines = linesOf(text);
    QVERIFY2(lines, "every line ends with CR LF and nothing follows the last");
    QCOMPARE(int(lines->size()), lineCount);
    QVERIFY(text.ends_with("_osmode\r\n15359\r\n"));

    const std::vector<std::pair<int, std::string>> fixedLines {
        { 1, "_osmode" },
        { 2, "0" },
        { 3, "_spline" },
        { 13, "" },
        { 14, "" },
        { 15, "" },
        { 16, "_pline" },
        { 17, "@" },
        { 21, "0,0" },
        { 26, "" },
        { 27, "_spline" },
        { 28, "@" },
        { 38, "" },
        { 39, "" },
        { 40, "" },
        { 41, "_pline" },
        { 51, "" },
        { 52, "_zoom" },
        { 53, "_w" },
        { 56, "_osmode" },
        { 57, "15359" },
    };
    for (const auto &[n, expected] : fixedLines)
        QVERIFY2(line(*lines, n) == expected,
            qPrintable(QString("line %1: %2").arg(n).arg(line(*lines, n).c_str())));
}

// Each point line is the number text of its point, precision 10 and four decimals, mirrored points
// with the negated x.
void ScriptTextTest::pointLines()
{
    QFETCH(calc::DimensionSet, set);

    const calc::PointSet p = develop(set);
    const std::vector<std::string> lines = scriptLines(p);
    QCOMPARE(int(lines.size()), lineCount);

    struct PointLine
    {
        int line;
        double x, y;
        bool mirrored;
    };
    std::vector<PointLine> expected;
    for (int k = 1; k <= 9; ++k) {
        expected.push_back({ 3 + k, p.X[k], p.Y[k], false });
        expected.push_back({ 38 - k, p.X[k], p.Y[k], true });
    }
    const std::vector<PointLine> others {
        { 18, p.XC, p.YC, false },
        { 19, p.XB, p.YB, false },
        { 20, p.XA, p.YA, false },
        { 22, p.XA, p.YA, true },
        { 23, p.XB, p.YB, true },
        { 24, p.XC, p.YC, true },
        { 25, p.X[9], p.Y[9], true },
        { 42, p.X[9], p.Y[9], false },
        { 43, p.XB, p.YB, false },
        { 44, p.X[5], p.Y[5], false },
        { 45, p.XA, p.YA, false },
        { 46, p.X[1], p.Y[1], false },
        { 47, p.XA, p.YA, true },
        { 48, p.X[5], p.Y[5], true },
        { 49, p.XB, p.YB, true },
        { 50, p.X[9], p.Y[9], true },
    };
    expected.insert(expected.end(), others.begin(), others.end());
    for (const PointLine &e : expected) {
        const long double x = e.mirrored ? -static_cast<long double>(e.x) : e.x;
        QVERIFY2(line(lines, e.line) == pointText(x, e.y), qPrintable(QString("line %1").arg(e.line)));
    }
}

void ScriptTextTest::publishedCoordinates_data()
{
    QTest::addColumn<calc::DimensionSet>("set");
    QTest::addColumn<int>("line");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");

    for (const worked::Example *example : worked::examples) {
        const worked::Example &e = *example;
        for (int k = 1; k <= 9; ++k)
            QTest::addRow("%s, arc point %d", e.name, k) << e.set << 3 + k << e.arc[k].x << e.arc[k].y;
        QTest::addRow("%s, C", e.name) << e.set << 18 << e.C.x << e.C.y;
        QTest::addRow("%s, B", e.name) << e.set << 19 << e.B.x << e.B.y;
        QTest::addRow("%s, A", e.name) << e.set << 20 << e.XA << 0.0;
        QTest::addRow("%s, B1", e.name) << e.set << 23 << -e.B.x << e.B.y;
    }
}

// The construction's published values, given to three decimals.
void ScriptTextTest::publishedCoordinates()
{
    QFETCH(calc::DimensionSet, set);
    QFETCH(int, line);
    QFETCH(double, x);
    QFETCH(double, y);

    const std::vector<std::string> lines = scriptLines(develop(set));
    QCOMPARE(int(lines.size()), lineCount);
    const std::optional<calc::Point> point = parsePoint(::line(lines, line));
    QVERIFY(point);
    QVERIFY2(std::fabs(point->x - x) <= 0.00055 && std::fabs(point->y - y) <= 0.00055,
        ::line(lines, line).c_str());
}

// The x of the mirror of arc point 1 is -0, written without sign like the x of arc point 1.
void ScriptTextTest::mirrorOfArcPointOne()
{
    QFETCH(calc::DimensionSet, set);

    const std::vector<std::string> lines = scriptLines(develop(set));
    QCOMPARE(int(lines.size()), lineCount);
    QVERIFY(line(lines, 4).starts_with("0.0000,"));
    QCOMPARE(line(lines, 37), line(lines, 4));
}

void ScriptTextTest::zoomWindow_data()
{
    QTest::addColumn<calc::PointSet>("points");
    QTest::addColumn<QString>("firstCorner");
    QTest::addColumn<QString>("secondCorner");

    calc::PointSet p;
    p.Y[9] = 400.75;
    p.YC = 300.5;
    p.XB = 100.25;

    p.XC = 120.5;
    QTest::newRow("type 1: C right of B, up to arc point 9") << p << "-130.5000,-10.0000"
                                                             << "130.5000,410.7500";
    p.XC = p.XB;
    QTest::newRow("C straight above B gives type 2") << p << "-110.2500,-10.0000"
                                                     << "110.2500,310.5000";
    p.XC = 90;
    QTest::newRow("type 2: C left of B, up to C") << p << "-110.2500,-10.0000"
                                                  << "110.2500,310.5000";

    // Each corner is worked out in double arithmetic, one rounding. Formed in extended precision and
    // then stored, 10 plus this x of B (0.00085000000000068…) would be rounded twice and land on the
    // double below 10.00085 instead of the one above it, written 10.0008.
    p.XB = 0x1.bda5119ce2001p-11;
    p.XC = 0;
    p.YC = p.XB;
    QTest::newRow("corners in double precision") << p << "-10.0009,-10.0000"
                                                 << "10.0009,10.0009";
}

void ScriptTextTest::zoomWindow()
{
    QFETCH(calc::PointSet, points);
    QFETCH(QString, firstCorner);
    QFETCH(QString, secondCorner);

    const std::vector<std::string> lines = scriptLines(points);
    QCOMPARE(int(lines.size()), lineCount);
    QCOMPARE(QString::fromStdString(line(lines, 54)), firstCorner);
    QCOMPARE(QString::fromStdString(line(lines, 55)), secondCorner);
}

// The window reaches 10 mm beyond the leftmost, rightmost and highest point of the development and
// 10 mm below its bottom edge.
void ScriptTextTest::zoomWindowEnclosesDevelopment()
{
    QFETCH(calc::DimensionSet, set);

    const std::vector<std::string> lines = scriptLines(develop(set));
    QCOMPARE(int(lines.size()), lineCount);
    double left = 0, right = 0, top = 0;
    for (int n = 4; n <= 50; ++n) {
        if (const std::optional<calc::Point> point = parsePoint(line(lines, n))) {
            left = std::min(left, point->x);
            right = std::max(right, point->x);
            top = std::max(top, point->y);
        }
    }
    const std::optional<calc::Point> first = parsePoint(line(lines, 54));
    const std::optional<calc::Point> second = parsePoint(line(lines, 55));
    QVERIFY(first && second);
    QVERIFY(std::fabs(first->x - (left - 10)) <= 1e-4);
    QCOMPARE(first->y, -10.0);
    QVERIFY(std::fabs(second->x - (right + 10)) <= 1e-4);
    QVERIFY(std::fabs(second->y - (top + 10)) <= 1e-4);
}

void ScriptTextTest::restoreValue_data()
{
    QTest::addColumn<QByteArray>("osmode");

    QTest::newRow("shipped value") << QByteArray("15359");
    QTest::newRow("empty value") << QByteArray();
    QTest::newRow("leading blank") << QByteArray(" 1535");
    QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF"
                                                   "153");
}

// The restore value is the last line byte for byte; an empty one leaves an empty last line.
void ScriptTextTest::restoreValue()
{
    QFETCH(QByteArray, osmode);

    const std::string text = script(develop(worked::type1.set), osmode.toStdString());
    QVERIFY(text.ends_with("\r\n_osmode\r\n" + osmode.toStdString() + "\r\n"));
    const std::optional<std::vector<std::string>> lines = linesOf(text);
    QVERIFY(lines);
    QCOMPARE(int(lines->size()), lineCount);
}

QTEST_GUILESS_MAIN(ScriptTextTest)
#include "script_text_test.moc"
