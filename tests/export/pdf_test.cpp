// The printed template: the tiling rule by a table, then the PDF file read back by poppler's tools as
// a printer sees it: the paper and the page count, the fonts embedded, the labels of the sheets, the
// list of pages against the grid, and the check bar and the pattern measured in the pixels of a
// 300 dpi rendering, which must be 1:1.

#include "patterncases.h"
#include "tests/files.h"

#include "export/pdf.h"
#include "pattern/drawing.h"
#include "pattern/sheetgrid.h"
#include "pattern/tiling.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

Q_DECLARE_METATYPE(calc::DimensionTexts)
Q_DECLARE_METATYPE(pattern::Pattern)
Q_DECLARE_METATYPE(pattern::Paper)

namespace {

constexpr double pointsPerMm = 72 / 25.4;
constexpr int dpi = 300;
constexpr double mmPerPixel = 25.4 / dpi;

// The output of a poppler tool; empty, with a failure recorded, when it cannot run.
QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(120000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString pageText(const QString &pdf, int page)
{
    const QString text = run(
        "pdftotext", { "-f", QString::number(page), "-l", QString::number(page), "-layout", pdf, "-" });
    return text.simplified();
}

// Every page's text, one string a page: pdftotext ends each page with a form feed.
QStringList pageTexts(const QString &pdf)
{
    QStringList pages = run("pdftotext", { "-enc", "UTF-8", pdf, "-" }).split(QChar('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    for (QString &page : pages)
        page = page.simplified();
    return pages;
}

// One page rendered in grey at 300 dpi: a PGM file, read as rows of bytes.
struct Raster
{
    int width = 0;
    int height = 0;
    QByteArray pixels;

    int at(int x, int y) const { return quint8(pixels[qsizetype(y) * width + x]); }
};

Raster readRaster(const QString &pgm)
{
    QFile file(pgm);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray data = file.readAll();
    // "P5" width height 255, each followed by one white space, then the bytes.
    static const QRegularExpression header(QStringLiteral("^P5\\s+(\\d+)\\s+(\\d+)\\s+255\\s"));
    const QRegularExpressionMatch m = header.match(QString::fromLatin1(data.left(64)));
    if (!m.hasMatch())
        return {};
    Raster raster { m.captured(1).toInt(), m.captured(2).toInt(), data.mid(m.capturedLength()) };
    if (raster.pixels.size() != qsizetype(raster.width) * raster.height)
        return {};
    return raster;
}

Raster render(const QString &pdf, int page, const QString &folder, int resolution = dpi)
{
    const QString prefix = folder + "/page";
    run("pdftoppm",
        { "-r", QString::number(resolution), "-gray", "-singlefile", "-f", QString::number(page), "-l",
            QString::number(page), pdf, prefix });
    return readRaster(prefix + ".pgm");
}

// Every page, by one run of pdftoppm: it numbers its files with as many digits as the last page has.
std::vector<Raster> renderAll(const QString &pdf, int pages, const QString &folder, int resolution)
{
    const QString prefix = folder + "/all";
    run("pdftoppm", { "-r", QString::number(resolution), "-gray", pdf, prefix });
    std::vector<Raster> rasters;
    const int digits = int(QString::number(pages).size());
    for (int page = 1; page <= pages; ++page)
        rasters.push_back(
            readRaster(QStringLiteral("%1-%2.pgm").arg(prefix).arg(page, digits, 10, QChar('0'))));
    return rasters;
}

// The longest horizontal run of pixels darker than `threshold` within rows [top, bottom), measured
// with its soft edges: each pixel counts by its darkness, so the length is good to a fraction of a
// pixel. In mm.
double longestRun(const Raster &r, int top, int bottom, int threshold)
{
    int bestRow = -1, bestStart = 0, bestEnd = 0;
    for (int y = std::max(0, top); y < std::min(bottom, r.height); ++y)
        for (int x = 0; x < r.width;) {
            if (r.at(x, y) >= threshold) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < r.width && r.at(x, y) < threshold)
                ++x;
            if (x - start > bestEnd - bestStart) {
                bestRow = y;
                bestStart = start;
                bestEnd = x;
            }
        }
    if (bestRow < 0)
        return 0;
    double darkness = 0;
    for (int x = std::max(0, bestStart - 2); x < std::min(r.width, bestEnd + 2); ++x)
        darkness += (255 - r.at(x, bestRow)) / 255.0;
    return darkness * mmPerPixel;
}

// The check bar lies below the tiles, in the footer of every sheet, and nothing there is as long. The
// grey frame of the tile just above it is left out by the band and by the threshold: the bar is black.
double checkBarLength(const Raster &r, const pattern::SheetGrid &grid)
{
    const double footerTop = grid.sheetHeight - pattern::sheetMargin - pattern::footerHeight;
    const int top = int((footerTop + 1) / mmPerPixel);
    const int bottom = int((grid.sheetHeight - pattern::sheetMargin) / mmPerPixel) + 1;
    return longestRun(r, top, bottom, 64);
}

// A tile of the grid in the pattern's coordinates, as the template lays them: the covered area centred
// on the drawing, which leaves 8 mm beside the pattern for the names.
calc::Extent tileOf(const pattern::Pattern &pattern, const pattern::SheetGrid &grid, int row, int column)
{
    const calc::Extent drawing = pattern::drawingBounds(pattern, 8);
    const double left = (drawing.left + drawing.right - grid.coveredWidth()) / 2
        + column * (grid.tileWidth - pattern::sheetOverlap);
    const double top = (drawing.bottom + drawing.top + grid.coveredHeight()) / 2
        - row * (grid.tileHeight - pattern::sheetOverlap);
    return { left, top - grid.tileHeight, left + grid.tileWidth, top };
}

} // namespace

class TestPdf : public QObject
{
    Q_OBJECT

private slots:
    void sheetGrid_data();
    void sheetGrid();
    void templateFile_data();
    void templateFile();
    void overviewTexts();
    void pageList_data();
    void pageList();
    void pageListByRows();
    void tilesDrawTheirLines_data();
    void tilesDrawTheirLines();
    void sheetLimit();
    void progressAndStop();
    void patternAtFullSize();
};

void TestPdf::sheetGrid_data()
{
    // An A4 sheet prints a tile of 190 × 261 mm upright and of 277 × 174 mm across (10 mm margins and
    // the 16 mm footer); neighbouring tiles overlap by 10 mm, so n tiles cover n · (tile − 10) + 10.
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::addColumn<pattern::Paper>("paper");
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");
    using pattern::Paper;
    QTest::newRow("small pattern on one sheet") << 100.0 << 80.0 << Paper::A4 << false << 1 << 1;
    QTest::newRow("nothing to draw takes one sheet") << 0.0 << 0.0 << Paper::A4 << false << 1 << 1;
    QTest::newRow("exact fit at the edge of one sheet") << 190.0 << 261.0 << Paper::A4 << false << 1 << 1;
    QTest::newRow("a millimetre wider takes a second") << 191.0 << 261.0 << Paper::A4 << false << 1 << 2;
    QTest::newRow("wide pattern fits one sheet across") << 270.0 << 170.0 << Paper::A4 << true << 1 << 1;
    QTest::newRow("exact fit of two columns") << 370.0 << 261.0 << Paper::A4 << false << 1 << 2;
    QTest::newRow("just over two columns") << 370.01 << 261.0 << Paper::A4 << false << 1 << 3;
    QTest::newRow("tall pattern stays upright") << 180.0 << 600.0 << Paper::A4 << false << 3 << 1;
    QTest::newRow("equal counts stay upright") << 1044.0 << 476.0 << Paper::A4 << false << 2 << 6;
    // Upright 28 × 10 = 280 sheets, across 19 × 16 = 304.
    QTest::newRow("many sheets, fewest upright") << 5000.0 << 2500.0 << Paper::A4 << false << 10 << 28;
    // Upright 15 × 7 = 105 sheets, across 10 × 10 = 100.
    QTest::newRow("many sheets, fewest across") << 2600.0 << 1600.0 << Paper::A4 << true << 10 << 10;
    QTest::newRow("A3 across") << 390.0 << 240.0 << Paper::A3 << true << 1 << 1;
    QTest::newRow("Letter, exact fit") << 195.9 << 243.4 << Paper::Letter << false << 1 << 1;
    QTest::newRow("A0, two columns") << 822.0 << 1100.0 << Paper::A0 << false << 1 << 2;
}

void TestPdf::sheetGrid()
{
    QFETCH(double, width);
    QFETCH(double, height);
    QFETCH(pattern::Paper, paper);
    QFETCH(bool, landscape);
    QFETCH(int, rows);
    QFETCH(int, columns);
    const pattern::SheetGrid grid = pattern::sheetGrid(width, height, paper);
    QCOMPARE(grid.landscape, landscape);
    QCOMPARE(grid.rows, rows);
    QCOMPARE(grid.columns, columns);
    QVERIFY(grid.coveredWidth() >= width - 1e-6);
    QVERIFY(grid.coveredHeight() >= height - 1e-6);
    const pattern::PaperSize upright = pattern::paperSize(paper);
    QCOMPARE(grid.sheetWidth, landscape ? upright.height : upright.width);
    QCOMPARE(grid.sheetHeight, landscape ? upright.width : upright.height);
}

void TestPdf::templateFile_data()
{
    QTest::addColumn<pattern::Pattern>("pattern");
    QTest::addColumn<pattern::Paper>("paper");
    QTest::addColumn<int>("sheets"); // tile sheets, 0 where the grid alone decides
    using pattern::Paper;
    using namespace patterncases;
    const auto pattern = [](const calc::DimensionTexts &texts) { return build(texts).pattern; };
    QTest::newRow("window's initial texts, type 1, A4") << pattern(initialTexts()) << Paper::A4 << 0;
    QTest::newRow("low transition, type 2, A4") << pattern(inwardTexts()) << Paper::A4 << 0;
    QTest::newRow("square section, A3") << pattern(squareTexts()) << Paper::A3 << 0;
    QTest::newRow("type 1 on Letter") << pattern(outwardTexts()) << Paper::Letter << 0;
    QTest::newRow("large pattern, many A4 sheets") << pattern(largeTexts()) << Paper::A4 << 0;
    QTest::newRow("small pattern, one A4 sheet") << pattern(smallTexts()) << Paper::A4 << 1;
    QTest::newRow("small pattern, one A0 sheet") << pattern(smallTexts()) << Paper::A0 << 1;
    QTest::newRow("off-centre, two pieces, A3") << twoPieces(initialTexts()) << Paper::A3 << 0;
}

void TestPdf::templateFile()
{
    QFETCH(pattern::Pattern, pattern);
    QFETCH(pattern::Paper, paper);
    QFETCH(int, sheets);
    const pattern::SheetGrid grid = pattern::tilingOf(pattern, paper).grid;
    if (sheets > 0)
        QCOMPARE(grid.sheets(), std::int64_t { sheets });
    // The tile sheets printed: those left out carry no line (pageList).
    const std::vector<int> pages = export_::templatePages(pattern, paper);
    const int count = int(std::count_if(pages.begin(), pages.end(), [](int page) { return page > 0; }));
    QCOMPARE(export_::templatePageCount(pattern, paper), std::int64_t { 1 + count });
    const int firstSheet = int(std::find(pages.begin(), pages.end(), 2) - pages.begin()) + 1;
    const int lastSheet = int(std::find(pages.begin(), pages.end(), 1 + count) - pages.begin()) + 1;

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString pdf = folder.filePath("template.pdf");
    testfiles::putFile(pdf, QByteArray::fromStdString(export_::pdfTemplate(pattern, paper)));

    // Every page the size of the paper, lying as the grid lies.
    const QString info = run("pdfinfo", { "-f", "1", "-l", QString::number(1 + count), pdf });
    QVERIFY2(!info.isEmpty(), "pdfinfo (Debian poppler-utils) did not run");
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(1 + count))),
        qPrintable(info.left(400)));
    static const QRegularExpression pageSize(
        QStringLiteral("Page\\s+\\d+ size:\\s+([\\d.]+) x ([\\d.]+) pts"));
    int sized = 0;
    for (const QRegularExpressionMatch &m : pageSize.globalMatch(info)) {
        QVERIFY2(std::fabs(m.captured(1).toDouble() - grid.sheetWidth * pointsPerMm) < 0.01,
            qPrintable(m.captured()));
        QVERIFY2(std::fabs(m.captured(2).toDouble() - grid.sheetHeight * pointsPerMm) < 0.01,
            qPrintable(m.captured()));
        ++sized;
    }
    QCOMPARE(sized, 1 + count);

    // Its text in Liberation Sans, regular and bold, each embedded as a subset (a tag of six capitals
    // before its name) with the characters its glyphs stand for, so that no printer substitutes it.
    const QString fonts = run("pdffonts", { pdf });
    static const QRegularExpression fontRow(
        QStringLiteral("^[A-Z]{6}\\+(LiberationSans(?:-Bold)?)\\s+"
                       "CID TrueType\\s+Identity-H\\s+yes\\s+yes\\s+yes\\s"),
        QRegularExpression::MultilineOption);
    QStringList faces;
    for (const QRegularExpressionMatch &m : fontRow.globalMatch(fonts))
        faces.append(m.captured(1));
    QCOMPARE(faces, QStringList({ "LiberationSans", "LiberationSans-Bold" }));
    QCOMPARE(fonts.count(QChar('\n')), 2 + 2); // the heading, its rule and the two fonts

    // The first and the last tile sheet by their labels.
    const QString first = pageText(pdf, 2);
    QVERIFY2(first.contains(QStringLiteral("ряд %1, лист %2 из %3, стр. 2")
                                .arg((firstSheet - 1) / grid.columns + 1)
                                .arg(firstSheet)
                                .arg(grid.sheets())),
        qPrintable(first));
    QVERIFY2(first.contains(QStringLiteral("Проверьте масштаб: 100 мм")), qPrintable(first));
    const QString last = pageText(pdf, 1 + count);
    QVERIFY2(last.contains(QStringLiteral("ряд %1, лист %2 из %3, стр. %4")
                               .arg((lastSheet - 1) / grid.columns + 1)
                               .arg(lastSheet)
                               .arg(grid.sheets())
                               .arg(1 + count)),
        qPrintable(last));
    QVERIFY2(pageText(pdf, 1).contains(QStringLiteral("Проверьте масштаб: 100 мм")), "first sheet");

    // The check bar of a tile sheet and of the first sheet prints 100 mm long.
    for (const int page : { 2, 1 }) {
        const Raster raster = render(pdf, page, folder.path());
        QVERIFY2(raster.width > 0, "pdftoppm (Debian poppler-utils) did not render the page");
        QVERIFY(std::abs(raster.width - qRound(grid.sheetWidth / mmPerPixel)) <= 1);
        const double length = checkBarLength(raster, grid);
        QVERIFY2(std::fabs(length - 100) <= 0.2,
            qPrintable(QStringLiteral("page %1: %2 mm").arg(page).arg(length)));
    }
}

void TestPdf::overviewTexts()
{
    // The first sheet of the window's initial pattern: the title, the areas in square metres by the
    // number-text rule, and the tiling.
    const pattern::Pattern pattern = patterncases::build(patterncases::initialTexts()).pattern;
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString pdf = folder.filePath("template.pdf");
    testfiles::putFile(pdf, QByteArray::fromStdString(export_::pdfTemplate(pattern)));

    const QString overview = pageText(pdf, 1);
    for (const char *line :
        { "Dv 200, H 290, L1 300, L2 400 мм; толщина S 0.5 мм", "Габариты B1 × B2 = 1028.13 × 460.46 мм",
            "Площадь заготовки 0.473 кв. м; площадь развертки 0.308 кв. м",
            "Шаблон 1:1 — листов: 12 (рядов: 2, столбцов: 6), перекрытие соседних листов 10 мм",
            "Листы на страницах файла: листы 1–12 — стр. 2–13", "Общий вид масштаб 1:6" })
        QVERIFY2(overview.contains(QString::fromUtf8(line)), line);
    QVERIFY2(!overview.contains(QStringLiteral("не вошли")), qPrintable(overview));
}

void TestPdf::pageList_data()
{
    QTest::addColumn<pattern::Pattern>("pattern");
    QTest::addColumn<pattern::Paper>("paper");
    QTest::addColumn<bool>("leavesOut");
    using pattern::Paper;
    using namespace patterncases;
    const auto pattern = [](const calc::DimensionTexts &texts) { return build(texts).pattern; };
    QTest::newRow("window's initial texts, every sheet printed")
        << pattern(initialTexts()) << Paper::A4 << false;
    QTest::newRow("large pattern, sheets left out") << pattern(largeTexts()) << Paper::A4 << true;
    QTest::newRow("large pattern across A3") << pattern(largeTexts()) << Paper::A3 << true;
    QTest::newRow("off-centre, two pieces, Letter") << twoPieces(initialTexts()) << Paper::Letter << false;
}

// The sheets left out are exactly those that no line crosses; the first sheet lists the page of every
// printed sheet, and each printed sheet's label names its place in the grid and its own page.
void TestPdf::pageList()
{
    QFETCH(pattern::Pattern, pattern);
    QFETCH(pattern::Paper, paper);
    QFETCH(bool, leavesOut);
    const pattern::SheetGrid grid = export_::templateGrid(pattern, paper);
    const std::vector<int> pages = export_::templatePages(pattern, paper);
    QCOMPARE(std::int64_t(pages.size()), grid.sheets());

    // Each tile told by linesCross, which follows every line.
    int expectedPage = 1, leftOut = 0;
    for (int row = 0; row < grid.rows; ++row)
        for (int column = 0; column < grid.columns; ++column) {
            const bool crossed = pattern::linesCross(pattern, tileOf(pattern, grid, row, column));
            const int page = pages[std::size_t(row * grid.columns + column)];
            QVERIFY2(page == (crossed ? ++expectedPage : 0),
                qPrintable(
                    QStringLiteral("row %1, column %2: page %3").arg(row + 1).arg(column + 1).arg(page)));
            leftOut += crossed ? 0 : 1;
        }
    QCOMPARE(leftOut > 0, leavesOut);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString pdf = folder.filePath("template.pdf");
    testfiles::putFile(pdf, QByteArray::fromStdString(export_::pdfTemplate(pattern, paper)));
    const QStringList texts = pageTexts(pdf);
    QCOMPARE(texts.size(), expectedPage);

    // The first sheet: the grid, the number left out, and the list of runs of sheets and their pages.
    const QString &overview = texts.front();
    QVERIFY2(overview.contains(QStringLiteral("(рядов: %1, столбцов: %2)").arg(grid.rows).arg(grid.columns)),
        qPrintable(overview.left(600)));
    QCOMPARE(
        overview.contains(QStringLiteral("Листы без линий (серые номера) в файл не вошли: %1").arg(leftOut)),
        leavesOut);
    std::vector<int> listed(pages.size(), 0);
    static const QRegularExpression run(
        QStringLiteral("лист(?:ы)? (\\d+)(?:–(\\d+))? — стр\\. (\\d+)(?:–(\\d+))?"));
    for (const QRegularExpressionMatch &m : run.globalMatch(overview)) {
        const int firstSheet = m.captured(1).toInt(), firstPage = m.captured(3).toInt();
        const int lastSheet = m.captured(2).isEmpty() ? firstSheet : m.captured(2).toInt();
        const int lastPage = m.captured(4).isEmpty() ? firstPage : m.captured(4).toInt();
        QVERIFY2(lastSheet - firstSheet == lastPage - firstPage, qPrintable(m.captured()));
        QVERIFY2(firstSheet >= 1 && lastSheet <= grid.sheets(), qPrintable(m.captured()));
        for (int sheet = firstSheet; sheet <= lastSheet; ++sheet) {
            QVERIFY2(listed[std::size_t(sheet - 1)] == 0, qPrintable(m.captured()));
            listed[std::size_t(sheet - 1)] = firstPage + sheet - firstSheet;
        }
    }
    QVERIFY(listed == pages);

    // Each tile sheet's label: its row, its number in the grid and the page it is.
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (pages[i] == 0)
            continue;
        const int row = int(i) / grid.columns + 1, column = int(i) % grid.columns + 1;
        const QString &text = texts[pages[i] - 1];
        QVERIFY2(text.contains(QStringLiteral("ряд %1, лист %2 из %3, стр. %4")
                                   .arg(row)
                                   .arg(i + 1)
                                   .arg(grid.sheets())
                                   .arg(pages[i])),
            qPrintable(text.left(300)));
        QVERIFY2(text.contains(QStringLiteral("столбец %1 из %2").arg(column).arg(grid.columns)),
            qPrintable(text.left(300)));
    }
}

// A template of so many runs of sheets that the first sheet has no room for them lists the pages by
// row: each row that prints a sheet, from its first page to its last, in order.
void TestPdf::pageListByRows()
{
    const pattern::Pattern huge = patterncases::build({ "6", "20000", "30000", "30000", "30000" }).pattern;
    const pattern::SheetGrid grid = export_::templateGrid(huge, pattern::Paper::A4);
    const std::vector<int> pages = export_::templatePages(huge, pattern::Paper::A4);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString pdf = folder.filePath("template.pdf");
    testfiles::putFile(pdf, QByteArray::fromStdString(export_::pdfTemplate(huge, pattern::Paper::A4)));
    const QString overview = pageText(pdf, 1);
    QVERIFY2(overview.contains(QStringLiteral("Ряды на страницах файла:")), qPrintable(overview.left(600)));
    QVERIFY2(
        !overview.contains(QStringLiteral("Листы на страницах файла:")), qPrintable(overview.left(600)));

    QStringList expected;
    for (int row = 0; row < grid.rows; ++row) {
        const auto begin = pages.begin() + row * grid.columns, end = begin + grid.columns;
        const auto first = std::find_if(begin, end, [](int page) { return page > 0; });
        if (first == end)
            continue;
        const int last = *std::max_element(begin, end);
        expected.append(last > *first
                ? QStringLiteral("ряд %1 — стр. %2–%3").arg(row + 1).arg(*first).arg(last)
                : QStringLiteral("ряд %1 — стр. %2").arg(row + 1).arg(*first));
    }
    static const QRegularExpression entry(QStringLiteral("ряд \\d+ — стр\\. \\d+(?:–\\d+)?"));
    QStringList listed;
    for (const QRegularExpressionMatch &m : entry.globalMatch(overview))
        listed.append(m.captured());
    QVERIFY(listed.size() > 10);
    // All of them, or as many as there is room for and the mark of the rest.
    QCOMPARE(listed, expected.mid(0, listed.size()));
    QCOMPARE(overview.contains(QStringLiteral("…")), listed.size() < expected.size());
}

void TestPdf::tilesDrawTheirLines_data()
{
    QTest::addColumn<pattern::Pattern>("pattern");
    QTest::addColumn<pattern::Paper>("paper");
    using namespace patterncases;
    QTest::newRow("large pattern, A4") << build(largeTexts()).pattern << pattern::Paper::A4;
    QTest::newRow("off-centre, two pieces, Letter") << twoPieces(initialTexts()) << pattern::Paper::Letter;
}

// Each tile sheet draws only what lies on it, and all of that: rendered at 150 dpi, its tile is dark
// wherever the cut contour passes (sampled every 2 mm, a millimetre and more inside the tile), and
// along each bend line's part in it the dashes cover about two thirds (3 mm dash, 1.5 mm gap).
void TestPdf::tilesDrawTheirLines()
{
    QFETCH(pattern::Pattern, pattern);
    QFETCH(pattern::Paper, paper);
    const pattern::SheetGrid grid = export_::templateGrid(pattern, paper);
    const std::vector<int> pages = export_::templatePages(pattern, paper);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString pdf = folder.filePath("template.pdf");
    testfiles::putFile(pdf, QByteArray::fromStdString(export_::pdfTemplate(pattern, paper)));

    constexpr int resolution = 150;
    constexpr double mmPerDot = 25.4 / resolution;
    const std::vector<Raster> rasters
        = renderAll(pdf, export_::templatePageCount(pattern, paper), folder.path(), resolution);
    int contourSamples = 0, bendParts = 0;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (pages[i] == 0)
            continue;
        const int row = int(i) / grid.columns, column = int(i) % grid.columns;
        const calc::Extent tile = tileOf(pattern, grid, row, column);
        const Raster &raster = rasters[std::size_t(pages[i] - 1)];
        QVERIFY2(raster.width > 0, "pdftoppm (Debian poppler-utils) did not render the page");
        const auto inside = [&](calc::Point p) {
            return p.x > tile.left + 1 && p.x < tile.right - 1 && p.y > tile.bottom + 1
                && p.y < tile.top - 1;
        };
        // The darkest pixel within 0.2 mm of a point of the pattern.
        const auto darkest = [&](calc::Point p) {
            const int x = int((pattern::sheetMargin + p.x - tile.left) / mmPerDot);
            const int y = int((pattern::sheetMargin + tile.top - p.y) / mmPerDot);
            int value = 255;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    value = std::min(value, raster.at(x + dx, y + dy));
            return value;
        };
        const QString where
            = QStringLiteral("page %1, row %2, column %3").arg(pages[i]).arg(row + 1).arg(column + 1);
        for (const calc::Outline &piece : pattern.pieces) {
            for (const calc::ContourRun &run : piece.contour) {
                const std::vector<calc::Point> points = calc::runPoints(piece, run);
                const std::vector<calc::Point> line = run.kind == calc::ContourRun::Kind::Curved
                    ? pattern::flatten(pattern::smoothCurve(points), 0.01)
                    : points;
                for (std::size_t k = 1; k < line.size(); ++k) {
                    const calc::Point a = line[k - 1], b = line[k];
                    const int steps = std::max(1, int(std::hypot(b.x - a.x, b.y - a.y) / 2));
                    for (int t = 0; t <= steps; ++t) {
                        const calc::Point p { a.x + (b.x - a.x) * t / steps, a.y + (b.y - a.y) * t / steps };
                        if (!inside(p))
                            continue;
                        ++contourSamples;
                        QVERIFY2(darkest(p) < 100,
                            qPrintable(where + QStringLiteral(": contour at %1, %2").arg(p.x).arg(p.y)));
                    }
                }
            }
            for (const calc::Fan &fan : piece.fans) {
                const calc::Point a { piece.points[fan.corner].x, piece.points[fan.corner].y };
                for (const std::size_t k : fan.arcPoints) {
                    const calc::Point b { piece.points[k].x, piece.points[k].y };
                    const int steps = int(std::hypot(b.x - a.x, b.y - a.y) / 0.25);
                    int within = 0, dark = 0;
                    for (int t = 0; t <= steps; ++t) {
                        const calc::Point p { a.x + (b.x - a.x) * t / steps, a.y + (b.y - a.y) * t / steps };
                        if (!inside(p))
                            continue;
                        ++within;
                        dark += darkest(p) < 200 ? 1 : 0;
                    }
                    if (within < 120) // 30 mm at least, for a fair share of dashes
                        continue;
                    ++bendParts;
                    QVERIFY2(dark > within / 2,
                        qPrintable(where
                            + QStringLiteral(": bend line to %1, %2 of %3 samples dark")
                                  .arg(piece.points[k].name.c_str())
                                  .arg(dark)
                                  .arg(within)));
                }
            }
        }
    }
    QVERIFY(contourSamples > 100);
    QVERIFY(bendParts > 5);
}

// The pages against a limit: the smallest paper, by its area, on which the template keeps to it.
void TestPdf::sheetLimit()
{
    using pattern::Paper;
    const pattern::Pattern large = patterncases::build(patterncases::largeTexts()).pattern;
    std::map<Paper, int> pages;
    for (const Paper paper : { Paper::Letter, Paper::A4, Paper::A3, Paper::A2, Paper::A1, Paper::A0 })
        pages[paper] = export_::templatePageCount(large, paper);
    QVERIFY(pages[Paper::A4] > pages[Paper::A3]);
    QVERIFY(pages[Paper::A1] > pages[Paper::A0]);
    QCOMPARE(export_::smallestPaperWithin(large, 10000), std::optional(Paper::Letter));
    QCOMPARE(export_::smallestPaperWithin(large, pages[Paper::A4]),
        std::optional(pages[Paper::Letter] <= pages[Paper::A4] ? Paper::Letter : Paper::A4));
    QCOMPARE(export_::smallestPaperWithin(large, pages[Paper::A3]), std::optional(Paper::A3));
    QCOMPARE(export_::smallestPaperWithin(large, pages[Paper::A3] - 1), std::optional(Paper::A2));
    QCOMPARE(export_::smallestPaperWithin(large, pages[Paper::A0]), std::optional(Paper::A0));
    QCOMPARE(export_::smallestPaperWithin(large, pages[Paper::A0] - 1), std::nullopt);
    QCOMPARE(export_::paperName(Paper::A1), std::string("A1"));
    QCOMPARE(export_::paperName(Paper::Letter), std::string("Letter"));
}

// The progress is told once a page, in order, up to the page count; a stop ends the work at once and
// gives no file.
void TestPdf::progressAndStop()
{
    const pattern::Pattern large = patterncases::build(patterncases::largeTexts()).pattern;
    const int total = export_::templatePageCount(large, pattern::Paper::A4);
    QVERIFY(total > 10);
    std::vector<int> told;
    const std::string whole = export_::pdfTemplate(large, pattern::Paper::A4, [&](int done, int all) {
        told.push_back(done);
        return all == total;
    });
    QVERIFY(whole.starts_with("%PDF-"));
    QCOMPARE(int(told.size()), total);
    for (std::size_t i = 0; i < told.size(); ++i)
        QCOMPARE(told[i], int(i) + 1);

    int calls = 0;
    const std::string stopped
        = export_::pdfTemplate(large, pattern::Paper::A4, [&](int done, int) { return ++calls, done < 5; });
    QVERIFY(stopped.empty());
    QCOMPARE(calls, 5);
}

void TestPdf::patternAtFullSize()
{
    // The small pattern fits one tile; its bottom edge A1 – 0 – A is the longest black line there and
    // is 2 · XA long. A row of pixels through the line also takes in the strokes of the edges that meet
    // it at A and A1, rising at the angle φ: up to (w / sin φ + w / tan φ) / 2 at each end for a line
    // w wide, more at the line's upper side.
    const pattern::Pattern pattern = patterncases::build(patterncases::smallTexts()).pattern;
    const calc::Outline &piece = pattern.pieces.front();
    const auto named = [&piece](const char *name) {
        return *std::find_if(
            piece.points.begin(), piece.points.end(), [name](auto &p) { return p.name == name; });
    };
    const calc::NamedPoint A = named("A"), B = named("B");
    QCOMPARE(A.y, 0.0);
    QCOMPARE(named("A1").x, -A.x);
    const double rise = std::atan2(B.y - A.y, B.x - A.x);
    constexpr double cutWidth = 0.3;
    const double joins = cutWidth / std::sin(rise) + cutWidth / std::tan(rise);
    const pattern::SheetGrid grid = pattern::tilingOf(pattern, pattern::Paper::A4).grid;
    QCOMPARE(grid.sheets(), std::int64_t { 1 });

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString pdf = folder.filePath("template.pdf");
    testfiles::putFile(pdf, QByteArray::fromStdString(export_::pdfTemplate(pattern)));

    const Raster raster = render(pdf, 2, folder.path());
    QVERIFY(raster.width > 0);
    const int tileTop = int(pattern::sheetMargin / mmPerPixel) + 2;
    const int tileBottom = int((pattern::sheetMargin + grid.tileHeight) / mmPerPixel) - 2;
    // Darker than the grey of the tile's frame.
    const double length = longestRun(raster, tileTop, tileBottom, 80);
    // Within a tenth of a millimetre, for the soft edges of the pixels.
    QVERIFY2(length >= 2 * A.x - 0.1 && length <= 2 * A.x + joins + 0.1,
        qPrintable(QStringLiteral("%1 mm, 2 · XA = %2 mm").arg(length).arg(2 * A.x)));
}

QTEST_GUILESS_MAIN(TestPdf)
#include "pdf_test.moc"
