// How the printed template lies on its tile sheets: the drawing centred in the area the tiles cover,
// neighbouring tiles overlapping by the strip the user glues, and a tile called blank exactly where no
// line of the pattern crosses it, since the user is told that a blank sheet need not be printed.

#include "pattern/drawing.h"
#include "pattern/tiling.h"

#include <QTest>

#include <limits>

namespace {

// A square piece of `side` mm with its lower left corner at (x, y), cut along its edges.
calc::Outline square(double x, double y, double side)
{
    calc::Outline o;
    o.points = { { "0", x, y }, { "A", x + side, y }, { "B", x + side, y + side }, { "C", x, y + side } };
    o.contour = { { calc::ContourRun::Kind::Straight, { 0, 1, 2, 3, 0 }, {} } };
    o.extent = { x, y, x + side, y + side };
    return o;
}

pattern::Pattern patternOf(std::vector<calc::Outline> pieces)
{
    pattern::Pattern p;
    p.pieces = std::move(pieces);
    return p;
}

} // namespace

Q_DECLARE_METATYPE(pattern::Pattern)
Q_DECLARE_METATYPE(pattern::Paper)

class TestTiling : public QObject
{
    Q_OBJECT

private slots:
    void grid_data();
    void grid();
    void blankTiles();
    void tilesAlongAtTheirLimits_data();
    void tilesAlongAtTheirLimits();
    void gridBeyondAnInt();
    void leastTilesAtMostThoseCrossed_data();
    void leastTilesAtMostThoseCrossed();
};

void TestTiling::grid_data()
{
    QTest::addColumn<pattern::Pattern>("pattern");
    QTest::addColumn<pattern::Paper>("paper");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");
    QTest::addColumn<bool>("landscape");
    // 20 mm and its names' room fit one sheet either way: portrait, the first choice.
    QTest::newRow("small, one A4 sheet")
        << patternOf({ square(0, 0, 20) }) << pattern::Paper::A4 << 1 << 1 << false;
    // 1036 mm wide with the room: 6 portrait columns of 180 mm steps, or 4 landscape ones of 267.
    QTest::newRow("wide, A4 landscape")
        << patternOf({ square(0, 0, 20), square(1000, 0, 20) }) << pattern::Paper::A4 << 1 << 4 << true;
    // 616 mm high: 3 portrait rows of 251 mm steps, 4 landscape rows of 164.
    QTest::newRow("tall, A4 portrait")
        << patternOf({ square(0, 0, 20), square(0, 580, 20) }) << pattern::Paper::A4 << 3 << 1 << false;
    // Two portrait A0 columns, or one landscape sheet 1169 mm wide.
    QTest::newRow("wide, one A0 sheet")
        << patternOf({ square(0, 0, 20), square(1000, 0, 20) }) << pattern::Paper::A0 << 1 << 1 << true;
}

// The grid of the fewest sheets; the drawing centred in the covered area, which holds it; each tile
// one step of a tile less the overlap from its neighbour.
void TestTiling::grid()
{
    QFETCH(pattern::Pattern, pattern);
    QFETCH(pattern::Paper, paper);
    QFETCH(int, rows);
    QFETCH(int, columns);
    QFETCH(bool, landscape);
    const pattern::Tiling t = pattern::tilingOf(pattern, paper);
    QCOMPARE(t.grid.rows, rows);
    QCOMPARE(t.grid.columns, columns);
    QCOMPARE(t.grid.landscape, landscape);
    QCOMPARE(t.grid.sheets(), std::int64_t { rows } * columns);

    const calc::Extent drawing = pattern::drawingBounds(pattern, pattern::templateNameRoom);
    const calc::Extent first = t.tile(0, 0), last = t.tile(rows - 1, columns - 1);
    QVERIFY(first.left <= drawing.left && last.right >= drawing.right);
    QVERIFY(last.bottom <= drawing.bottom && first.top >= drawing.top);
    QVERIFY(std::abs((first.left + last.right) - (drawing.left + drawing.right)) < 1e-9);
    QVERIFY(std::abs((first.top + last.bottom) - (drawing.top + drawing.bottom)) < 1e-9);
    for (int column = 1; column < columns; ++column)
        QCOMPARE(t.tile(0, column).left, t.tile(0, column - 1).right - pattern::sheetOverlap);
    for (int row = 1; row < rows; ++row)
        QCOMPARE(t.tile(row, 0).top, t.tile(row - 1, 0).bottom + pattern::sheetOverlap);
    QCOMPARE(first.width(), t.grid.tileWidth);
    QCOMPARE(first.height(), t.grid.tileHeight);
}

// Two squares 1000 mm apart on four landscape A4 tiles: the middle two hold no line. A square wholly
// inside a tile, none of its corners on the tile's edge, still makes it not blank.
void TestTiling::blankTiles()
{
    const pattern::Tiling t
        = pattern::tilingOf(patternOf({ square(0, 0, 20), square(1000, 0, 20) }), pattern::Paper::A4);
    QCOMPARE(t.grid.columns, 4);
    QCOMPARE(t.printed, (std::vector<std::int64_t> { 0, 3 }));
    QCOMPARE(t.blankCount(), std::int64_t { 2 });
    QVERIFY(t.isBlank(0, 1) && !t.isBlank(0, 3));
}

void TestTiling::tilesAlongAtTheirLimits_data()
{
    QTest::addColumn<double>("length");
    QTest::addColumn<int>("tiles");
    const double inf = std::numeric_limits<double>::infinity();
    // A4 portrait: tiles 190 mm wide, 180 mm a step.
    QTest::newRow("nothing") << 0.0 << 1;
    QTest::newRow("negative") << -1e300 << 1;
    QTest::newRow("one tile exactly") << 190.0 << 1;
    QTest::newRow("just over one tile") << 190.001 << 2;
    QTest::newRow("10 km") << 1e7 << 55556;
    QTest::newRow("beyond an int's count") << 1e300 << pattern::maxTilesAlong;
    QTest::newRow("infinite") << inf << pattern::maxTilesAlong;
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << pattern::maxTilesAlong;
}

// A length is counted in tiles as a whole number at any size; one beyond every pattern (the reach of
// the files is 10 km) gets the most tiles instead of the undefined conversion of a huge double.
void TestTiling::tilesAlongAtTheirLimits()
{
    QFETCH(double, length);
    QFETCH(int, tiles);
    QCOMPARE(pattern::tilesAlong(length, pattern::sheetLayout(pattern::Paper::A4, false).tileWidth), tiles);
}

// 20,000 km across each way on A4: the sheets of the grid counted exactly, far beyond an int.
void TestTiling::gridBeyondAnInt()
{
    const pattern::SheetGrid grid = pattern::sheetGrid(2e10, 2e10, pattern::Paper::A4);
    QCOMPARE(grid.sheets(), std::int64_t { grid.rows } * grid.columns);
    QVERIFY(grid.sheets() > std::numeric_limits<int>::max());
    QCOMPARE(grid.sheetIndex(grid.rows - 1, grid.columns - 1), grid.sheets() - 1);
}

void TestTiling::leastTilesAtMostThoseCrossed_data()
{
    QTest::addColumn<pattern::Pattern>("pattern");
    QTest::addColumn<pattern::Paper>("paper");
    QTest::newRow("one small square") << patternOf({ square(0, 0, 20) }) << pattern::Paper::A4;
    QTest::newRow("two squares apart")
        << patternOf({ square(0, 0, 20), square(1000, 0, 20) }) << pattern::Paper::A4;
    QTest::newRow("a tall square") << patternOf({ square(0, 0, 3000) }) << pattern::Paper::A3;
    QTest::newRow("a square just over a tile") << patternOf({ square(0, 0, 190.001) }) << pattern::Paper::A4;
    QTest::newRow("one large, one small")
        << patternOf({ square(0, 0, 5000), square(5020, 0, 100) }) << pattern::Paper::Letter;
}

// The bound that spares tiling a paper never exceeds the tiles the lines do cross, whichever way the
// sheets lie: otherwise a template within the limit would be refused on it.
void TestTiling::leastTilesAtMostThoseCrossed()
{
    QFETCH(pattern::Pattern, pattern);
    QFETCH(pattern::Paper, paper);
    const pattern::Tiling t = pattern::tilingOf(pattern, paper);
    const std::int64_t least = pattern::leastTilesPrinted(pattern, paper);
    QVERIFY2(least >= 1 && least <= std::int64_t(t.printed.size()),
        qPrintable(QStringLiteral("%1 of %2").arg(least).arg(t.printed.size())));
}

QTEST_GUILESS_MAIN(TestTiling)
#include "tiling_test.moc"
