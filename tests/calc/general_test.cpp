// The general construction against values worked out without it, its rejections, and the layout of a
// pattern in two pieces. The worked values come from tests/calc/general_reference.py, which unfolds the
// 3-D model in 60-digit decimals by a method of its own; its header says how to run it.

#include "calc/general.h"
#include "generalinputs.h"
#include "report/resulttexts.h"

#include <QTest>

#include <cmath>
#include <limits>
#include <set>
#include <stdexcept>

using calc::GeneralInput;
using calc::GeneralRejection;
using calc::Seam;

// Lets the test tables carry the type: addColumn stores each cell through Qt's meta-type system
// and QFETCH reads it back. The macro has to stand at global scope, outside the namespace below.
Q_DECLARE_METATYPE(calc::GeneralInput)
Q_DECLARE_METATYPE(std::optional<calc::GeneralRejection>)

namespace {

// Returns the first point whose name matches exactly, or null when there is none, so it also
// serves to check that a point is absent. The pointer leads into the outline's own vector and must
// not outlive it.
const calc::NamedPoint *find(const calc::Outline &o, const std::string &name)
{
    for (const calc::NamedPoint &p : o.points) {
        if (p.name == name)
            return &p;
    }
    return nullptr;
}

// Every pinned point of the piece within the tolerance of its worked value.
void checkPinned(const calc::Outline &o, const std::vector<Pinned> &pinned, double tolerance)
{
    for (const Pinned &p : pinned) {
        const calc::NamedPoint *point = find(o, p.name);
        // A missing point ends the helper before the pointer is used. The macro returns from this
        // helper only: the failure is recorded, but the calling test goes on to its next
        // statement.
        QVERIFY2(point, p.name);
        // Written as a negated "within", so that a NaN coordinate, for which every comparison is
        // false, fails instead of passing. The tolerance applies to x and y separately.
        if (!(std::abs(point->x - p.x) <= tolerance && std::abs(point->y - p.y) <= tolerance))
            QFAIL(qPrintable(QStringLiteral("%1 at (%2, %3) instead of (%4, %5)")
                                 .arg(p.name)
                                 .arg(point->x, 0, 'f', 7)
                                 .arg(point->y, 0, 'f', 7)
                                 .arg(p.x, 0, 'f', 7)
                                 .arg(p.y, 0, 'f', 7)));
    }
}

} // namespace

// QtTest runs each private slot as a test, except those ending in _data: they fill the table for
// the slot of the same name, which then runs once per row.
class TestGeneral : public QObject
{
    Q_OBJECT
private slots:
    void rejections_data();
    void rejections();
    void constructionRefusesWhatCannotBeBuilt();
    void workedOffCentreCases_data();
    void workedOffCentreCases();
    void keepsTheDevelopmentWhereTheWindowsFormulaLosesIt();
    void twoPiecesAreTheHalvesSetApart();
    void namesAreUniqueInEveryPiece_data();
    void namesAreUniqueInEveryPiece();
};

void TestGeneral::rejections_data()
{
    QTest::addColumn<GeneralInput>("input");
    QTest::addColumn<std::optional<GeneralRejection>>("expected");
    // The window's default: L2 corrected to 399.695…, L1 to 299.695…, Dn = 199.5: room ±100.097…
    // along L2 and ±50.097… along L1.
    const calc::DimensionSet set { 0.5, 200, 290, 300, 400 };
    // Columns are matched by order and exact type, so the parameter types here must stay those of
    // the two addColumn calls. A plain GeneralRejection turns into the optional on the way in.
    const auto row = [&](const char *name, GeneralInput in, std::optional<GeneralRejection> expected) {
        QTest::newRow(name) << in << expected;
    };
    // An empty optional marks input that must be accepted, and which rejections() therefore also
    // builds.
    const std::optional<GeneralRejection> none;
    row("the window's case", inputOf(set, 16, 0, 0, Seam::L2Middle), none);
    row("fewest divisions", inputOf(set, 8, 0, 0, Seam::L1Middle), none);
    row("most divisions", inputOf(set, 96, 0, 0, Seam::Corner, 2), none);
    // 4, 100 and -16 are all multiples of four, so these rows can fail on the range alone.
    row("4 divisions", inputOf(set, 4, 0, 0, Seam::L2Middle), GeneralRejection::DivisionsOutOfRange);
    row("100 divisions", inputOf(set, 100, 0, 0, Seam::L2Middle), GeneralRejection::DivisionsOutOfRange);
    row("negative divisions", inputOf(set, -16, 0, 0, Seam::L2Middle),
        GeneralRejection::DivisionsOutOfRange);
    row("10 divisions", inputOf(set, 10, 0, 0, Seam::L2Middle),
        GeneralRejection::DivisionsNotMultipleOfFour);
    // 90 breaks both the rule of four and the corner seam's rule of eight; the rule of four is the
    // one to be reported.
    row("90 divisions", inputOf(set, 90, 0, 0, Seam::Corner), GeneralRejection::DivisionsNotMultipleOfFour);
    row("12 divisions, seam in the middle of L1", inputOf(set, 12, 0, 0, Seam::L1Middle), none);
    // 12 is a multiple of four but not of eight: the row above admits it with the seam in the
    // middle of a side, while a corner seam refuses it.
    row("12 divisions, seam at a corner", inputOf(set, 12, 0, 0, Seam::Corner),
        GeneralRejection::CornerSeamDivisions);
    row("no pieces", inputOf(set, 16, 0, 0, Seam::L2Middle, 0), GeneralRejection::PiecesOutOfRange);
    row("three pieces", inputOf(set, 16, 0, 0, Seam::L2Middle, 3), GeneralRejection::PiecesOutOfRange);
    row("four pieces", inputOf(set, 16, 0, 0, Seam::L1Middle, 4), none);
    row("five pieces", inputOf(set, 16, 0, 0, Seam::Corner, 5), GeneralRejection::PiecesOutOfRange);
    // Pairs of rows close in on the limit: 100.09 lies just inside the room of 100.097…, (399.695…
    // − 199.5) / 2, and 100.1 just outside. The signs differ, so both directions are tried.
    row("circle touching an L1 side", inputOf(set, 16, -100.09, 0, Seam::L2Middle), none);
    row("circle beyond an L1 side", inputOf(set, 16, 100.1, 0, Seam::L2Middle),
        GeneralRejection::OffsetAlongL2);
    row("circle touching an L2 side", inputOf(set, 16, 0, 50.09, Seam::Corner), none);
    row("circle beyond an L2 side", inputOf(set, 16, 0, -50.1, Seam::L1Middle),
        GeneralRejection::OffsetAlongL1);
    // Both offsets are too large here, which fixes the order of the checks: along L2 comes before
    // along L1.
    row("circle beyond two sides", inputOf(set, 16, 200, 200, Seam::L2Middle),
        GeneralRejection::OffsetAlongL2);
    // A check of the form "offset > room" would let NaN through, since that comparison is false.
    row("offset not a number", inputOf(set, 16, 0, std::numeric_limits<double>::quiet_NaN(), Seam::L2Middle),
        GeneralRejection::OffsetAlongL1);
    row("infinite offset", inputOf(set, 16, std::numeric_limits<double>::infinity(), 0, Seam::L2Middle),
        GeneralRejection::OffsetAlongL2);
}

void TestGeneral::rejections()
{
    QFETCH(GeneralInput, input);
    QFETCH(std::optional<GeneralRejection>, expected);
    const std::optional<GeneralRejection> actual = calc::checkGeneral(input);
    QCOMPARE(actual.has_value(), expected.has_value());
    // Accepted input must also build, with as many pieces as were asked for.
    if (!expected) {
        const calc::Development r = calc::buildGeneral(input);
        QCOMPARE(int(r.pieces.size()), input.pieces);
        return;
    }
    // Reading through the optional is sound here: expected holds a value, and the comparison above
    // has shown that actual does too.
    QCOMPARE(int(*actual), int(*expected));
    // Each rejection has a message of its own, a sentence in the user's language.
    const std::string text = report::generalRejectionText(*actual);
    QVERIFY(text.size() > 20 && text.back() == '.');
    // Walks the enumerators by number from 0 to OffsetAlongL1, so a rejection numbered after that
    // one needs this bound moved.
    for (int other = 0; other <= int(GeneralRejection::OffsetAlongL1); ++other) {
        if (other != int(*actual))
            QVERIFY(report::generalRejectionText(GeneralRejection(other)) != text);
    }
}

// buildGeneral has to refuse bad input by itself, without a prior call of checkGeneral. The three
// inputs break the corner seam's rule of eight, the rule of four and the piece count.
void TestGeneral::constructionRefusesWhatCannotBeBuilt()
{
    const calc::DimensionSet set { 0.5, 200, 290, 300, 400 };
    QVERIFY_THROWS_EXCEPTION(
        std::invalid_argument, calc::buildGeneral(inputOf(set, 12, 0, 0, Seam::Corner)));
    QVERIFY_THROWS_EXCEPTION(
        std::invalid_argument, calc::buildGeneral(inputOf(set, 18, 0, 0, Seam::L2Middle)));
    QVERIFY_THROWS_EXCEPTION(
        std::invalid_argument, calc::buildGeneral(inputOf(set, 16, 0, 0, Seam::L2Middle, 3)));
}

void TestGeneral::workedOffCentreCases_data()
{
    QTest::addColumn<GeneralInput>("input");
    QTest::addColumn<std::vector<Pinned>>("pinned");
    QTest::addColumn<double>("area");
    // Point 1 lies above the base line at the offset along L2, x = 60. Its y is a slant length:
    // the plan distance from side to circle is 149.695 − 30 − 99.5 = 20.195, and hypot(290,
    // 20.195) = 290.702.
    QTest::newRow("seam in the middle of L2, N = 16")
        << inputOf({ 1, 200, 290, 300, 400 }, 16, 60, -30, Seam::L2Middle)
        << std::vector<Pinned> { { "0", 0, 0 }, { "A", 199.6951, 0 }, { "B", 481.1017, 102.1994 },
               { "C", 608.8160, 255.7155 }, { "A1", -199.6951, 0 }, { "B1", -433.3169, 187.2305 },
               { "C1", -448.1327, 386.3752 }, { "1", 60.0000, 290.7023 }, { "5", 212.2600, 316.0454 },
               { "9", 339.1379, 402.0198 }, { "12", 21.1949, 291.8790 }, { "15", -85.9075, 333.3793 },
               { "19", -152.5293, 468.5329 } }
        << 310934.79;
    // With the seam on an L1 side the offsets change roles: the one along L1 places point 1, with
    // its sign reversed (20 gives x = -20), and the one along L2 sets its distance from the base
    // line.
    QTest::newRow("seam in the middle of L1, N = 12")
        << inputOf({ 0.8, 250, 200, 320, 500 }, 12, 100, 20, Seam::L1Middle)
        << std::vector<Pinned> { { "0", 0, 0 }, { "A", 159.7560, 0 }, { "B", 383.5424, 446.5781 },
               { "C", 359.4338, 604.5045 }, { "A1", -159.7560, 0 }, { "B1", -423.6252, 424.1290 },
               { "C1", -439.8941, 583.0545 }, { "1", -20.0000, 301.1565 }, { "4", 130.9696, 405.6388 },
               { "7", 157.1483, 593.8559 }, { "14", -174.2118, 402.9268 }, { "17", -237.3294, 583.6861 } }
        << 280466.92;
    QTest::newRow("seam at a corner, N = 24")
        << inputOf({ 1.5, 300, 350, 420, 600 }, 24, -80, 40, Seam::Corner)
        << std::vector<Pinned> { { "0", 0, 0 }, { "A", 577.8123, 158.2276 }, { "C", 741.7759, 543.9066 },
               { "A1", -394.2665, 142.0785 }, { "C1", -824.5448, 558.9281 }, { "1", 0, 395.2664 },
               { "7", 220.3876, 459.1684 }, { "13", 309.6163, 666.0324 }, { "102", -38.7105, 399.6869 },
               { "107", -218.4666, 471.7584 }, { "113", -382.1993, 636.4337 } }
        << 562673.71;
}

void TestGeneral::workedOffCentreCases()
{
    QFETCH(GeneralInput, input);
    QFETCH(std::vector<Pinned>, pinned);
    QFETCH(double, area);
    const calc::Development r = calc::buildGeneral(input);
    QCOMPARE(r.pieces.size(), std::size_t(1));
    // The pinned values are rounded to four decimals, so 0.01 leaves ample room for that rounding.
    checkPinned(r.pieces.front(), pinned, 0.01);
    QVERIFY2(std::abs(r.areas.developmentArea - area) <= 0.01,
        qPrintable(QString::number(r.areas.developmentArea, 'f', 4)));
}

// A round end 1/4800 of L2 on a piece 3.9·L2 tall: the window's closed formula puts arc point 9
// 5.5e-5 mm (1.4e-9 of the size) off the development, the laying along and across each line keeps it
// within a micrometre of the 60-digit reference.
void TestGeneral::keepsTheDevelopmentWhereTheWindowsFormulaLosesIt()
{
    // The dimensions are given to 17 digits so that they reproduce the exact doubles of this case.
    const calc::Development r
        = calc::buildGeneral(inputOf({ 0.46388404693775054, 2.5406934726610069, 38255.628987650853,
                                         4.5718413917697953, 9745.3813008468223 },
            16, 0, 0, Seam::L2Middle));
    QCOMPARE(r.neutralDiameter, 2.0276725973821179);
    // The limit of 1e-6 is far below the 5.5e-5 by which the closed formula misses point 9, so a
    // return to that formula fails here. With no offset, the points of the two sides mirror each
    // other.
    checkPinned(r.pieces.front(),
        { { "A", 4872.5491893, 0 }, { "B", 4876.8037294, 0.5419567 }, { "C", 9593.7493163, 1222.0819409 },
            { "1", 0, 38255.6290044 }, { "2", 0.3955781, 38255.6299746 }, { "5", 1.5795366, 38255.7010807 },
            { "9", 3.1267006, 38256.0272933 }, { "19", -3.1267006, 38256.0272933 },
            { "C1", -9593.7493163, 1222.0819409 } },
        1e-6);
}

// Two pieces are the two halves of the pattern in one piece, the right one in its place, the left one
// moved 20 mm to the right of it, each closed along the split line 0–1.
void TestGeneral::twoPiecesAreTheHalvesSetApart()
{
    // The same input as the worked corner-seam case, so its pinned values serve for the halves
    // too.
    const GeneralInput whole = inputOf({ 1.5, 300, 350, 420, 600 }, 24, -80, 40, Seam::Corner);
    GeneralInput halves = whole;
    halves.pieces = 2;
    const calc::Development r = calc::buildGeneral(halves);
    QCOMPARE(r.pieces.size(), std::size_t(2));
    // From the worked values: the right half reaches x = 741.7759 at C, the left one -824.5448 at C1.
    const double shift = 741.7759 + 20 + 824.5448;
    checkPinned(r.pieces[0],
        { { "0", 0, 0 }, { "A", 577.8123, 158.2276 }, { "C", 741.7759, 543.9066 }, { "1", 0, 395.2664 },
            { "13", 309.6163, 666.0324 } },
        0.01);
    // The shift is 1586.3207, which puts C1 at x = 761.7759, 20 to the right of C. Points 0 and 1
    // appear in both halves, since each keeps its own copy of the split line.
    checkPinned(r.pieces[1],
        { { "0", shift, 0 }, { "A1", shift - 394.2665, 142.0785 }, { "C1", shift - 824.5448, 558.9281 },
            { "1", shift, 395.2664 }, { "113", shift - 382.1993, 636.4337 } },
        0.01);
    QVERIFY(!find(r.pieces[0], "A1") && !find(r.pieces[1], "A"));
    // Each half closes along the split line: its contour ends at 0 and goes back to 1.
    for (const calc::Outline &piece : r.pieces) {
        const calc::ContourRun &last = piece.contour.back();
        // The last run ends with the step from 0 back to the very index the first run starts from,
        // so the contour closes without a duplicate point.
        QCOMPARE(piece.points[last.points[last.points.size() - 2]].name, std::string("0"));
        QCOMPARE(last.points.back(), piece.contour.front().points.front());
    }
    // Cut apart, the halves keep the area of the whole.
    QCOMPARE(r.areas.developmentArea, calc::buildGeneral(whole).areas.developmentArea);
    // B1 spans both pieces together with the gap between them.
    QCOMPARE(r.size.B1, r.pieces[1].extent.right - r.pieces[0].extent.left);
}

// Large N is where numbers could meet. In the pinned cases the left side's numbers are the right
// side's plus 10 at N = 16 (9 and 19) but plus 100 at N = 24 (13 and 113), where plus 10 would
// give 13 twice.
void TestGeneral::namesAreUniqueInEveryPiece_data()
{
    QTest::addColumn<GeneralInput>("input");
    const calc::DimensionSet set { 1, 200, 290, 300, 400 };
    QTest::newRow("N = 96, seam in the middle of L2") << inputOf(set, 96, 10, 10, Seam::L2Middle);
    QTest::newRow("N = 20, seam in the middle of L1, halves") << inputOf(set, 20, 10, 10, Seam::L1Middle, 2);
    QTest::newRow("N = 8, seam at a corner") << inputOf(set, 8, 10, 10, Seam::Corner);
    QTest::newRow("N = 88, seam at a corner, halves") << inputOf(set, 88, 10, 10, Seam::Corner, 2);
    QTest::newRow("N = 96, seam in the middle of L2, quarters")
        << inputOf(set, 96, 10, 10, Seam::L2Middle, 4);
    QTest::newRow("N = 8, seam in the middle of L1, quarters") << inputOf(set, 8, 10, 10, Seam::L1Middle, 4);
    QTest::newRow("N = 8, seam at a corner, quarters") << inputOf(set, 8, 10, 10, Seam::Corner, 4);
}

void TestGeneral::namesAreUniqueInEveryPiece()
{
    QFETCH(GeneralInput, input);
    const calc::Development r = calc::buildGeneral(input);
    for (const calc::Outline &piece : r.pieces) {
        // A new set for each piece: names need to be unique only within a piece, as the ends of a
        // split line recur in its neighbour.
        std::set<std::string> names;
        for (const calc::NamedPoint &p : piece.points)
            QVERIFY2(names.insert(p.name).second, p.name.c_str());
        // Every point lies on the cut contour.
        std::set<std::size_t> onContour;
        for (const calc::ContourRun &run : piece.contour)
            onContour.insert(run.points.begin(), run.points.end());
        // The set counts a point shared by two runs once, so equal sizes mean that no point is
        // left off the contour.
        QCOMPARE(onContour.size(), piece.points.size());
    }
}

// Runs the tests without a GUI application, so no display is needed. The moc include has to follow
// the class, because its Q_OBJECT is in a source file.
QTEST_GUILESS_MAIN(TestGeneral)
#include "general_test.moc"
