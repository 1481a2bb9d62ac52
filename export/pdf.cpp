#include "export/pdf.h"

#include "export/bendtable.h"
#include "export/pdfwriter.h"
#include "export/templatedrawing.h"
#include "export/templatesheets.h"
#include "pattern/bendrows.h"
#include "pattern/drawing.h"
#include "pattern/tiling.h"
#include "report/filetexts.h"
#include "report/resulttexts.h"

#include <algorithm>
#include <cmath>

namespace export_ {

using namespace pdftemplate;

namespace {

constexpr double headerHeight = 36; // mm at the top of the first sheet's margin box: the title
// The header's baselines, one font size and this much of it apart: its lines read as separate facts.
constexpr double headerLineStep = 1.45;
// The header's sizes, mm, line by line, the last for every line after: the title's two lines first
// and largest, then the areas, then the tiling and the blank sheets, which only the printer needs.
constexpr double headerSizes[] = { 5, 5, 4, 3.5, 3.5 };

// The runs of tiles printed on pages one after another, for the first sheet's list of pages. The tiles
// printed are numbered from page 2, after the first sheet.
std::vector<std::string> pageList(const pattern::Tiling &tiling)
{
    const std::vector<std::int64_t> &printed = tiling.printed;
    std::vector<std::string> runs;
    for (std::size_t first = 0; first < printed.size();) {
        std::size_t last = first;
        while (last + 1 < printed.size() && printed[last + 1] == printed[last] + 1)
            ++last;
        runs.push_back(report::pageRun(printed[first] + 1, printed[last] + 1, int(first) + 2));
        first = last + 1;
    }
    return runs;
}

// The pages by row, for a first sheet without room for every run: the tiles a row prints are pages one
// after another.
std::vector<std::string> rowPageList(const pattern::Tiling &tiling)
{
    const std::vector<std::int64_t> &printed = tiling.printed;
    std::vector<std::string> rows;
    for (std::size_t first = 0; first < printed.size();) {
        const std::int64_t row = printed[first] / tiling.grid.columns;
        std::size_t last = first;
        while (last + 1 < printed.size() && printed[last + 1] / tiling.grid.columns == row)
            ++last;
        rows.push_back(report::rowPages(int(row) + 1, int(first) + 2, int(last) + 2));
        first = last + 1;
    }
    return rows;
}

// A list under its heading in lines that fit `width` at `size`, each broken after an item's "; ". The
// items are measured once, at unit size: the width of a text grows with its size.
struct ListLayout
{
    std::vector<std::string> lines;
    double size = 0;
};
ListLayout listLines(
    const std::string &heading, const std::vector<std::string> &items, double width, double room)
{
    std::vector<std::string> texts { heading };
    for (std::size_t i = 0; i < items.size(); ++i)
        texts.push_back(items[i] + (i + 1 < items.size() ? ";" : ""));
    std::vector<double> widths;
    for (const std::string &text : texts)
        widths.push_back(textWidth(text, 1));
    const double space = textWidth("a a", 1) - textWidth("aa", 1);
    constexpr double largest = 3, smallest = 1.2; // mm
    ListLayout layout;
    for (double size = largest;; size = std::max(smallest, size * 0.9)) {
        layout = { { texts.front() }, size };
        double used = widths.front() * size;
        for (std::size_t i = 1; i < texts.size(); ++i) {
            const double joined = used + (space + widths[i]) * size;
            if (joined <= width * 0.98) {
                layout.lines.back() += " " + texts[i];
                used = joined;
            } else {
                layout.lines.push_back(texts[i]);
                used = widths[i] * size;
            }
        }
        if (double(layout.lines.size()) * size * 1.3 <= room || size == smallest)
            return layout;
    }
}

// The list of the pages under the header, as small as it must be to leave the drawing of the grid at
// least half of the margin box: the runs of sheets, else the rows, else as many lines of the rows as
// there is room for. Returns the baseline of its last line.
double drawPageList(PdfPage &page, const pattern::Tiling &tiling, double baseline)
{
    const pattern::SheetGrid &grid = tiling.grid;
    const double room = grid.tileHeight / 2 - (baseline - pattern::sheetMargin);
    const auto fits
        = [&](const ListLayout &layout) { return double(layout.lines.size()) * layout.size * 1.3 <= room; };
    ListLayout layout = listLines(report::pageListHeading(), pageList(tiling), grid.tileWidth, room);
    if (!fits(layout))
        layout = listLines(report::rowPagesHeading(), rowPageList(tiling), grid.tileWidth, room);
    const std::size_t most = std::max<std::size_t>(1, std::size_t(room / (layout.size * 1.3)));
    if (layout.lines.size() > most) {
        layout.lines.resize(most);
        layout.lines.back() += " …";
    }
    const std::vector<std::string> &lines = layout.lines;
    const double size = layout.size;
    page.save();
    page.setColour({ 0, 0, 0 });
    for (const std::string &line : lines) {
        baseline += size * 1.3;
        showText(page, { pattern::sheetMargin, baseline }, line, size);
    }
    page.restore();
    return baseline;
}

// The scale of the first sheet's drawing, 1:n: the whole n that fits `fit`, the largest scale at which
// the grid fits its place, so that the scale the sheet states is the one it draws at. Never enlarged.
int overviewDenominator(double fit)
{
    constexpr double slack = 1e-9;
    return std::max(1, int(std::ceil(1 / fit - slack)));
}

void drawOverview(PdfPage &page, const pattern::Pattern &pattern, const pattern::Tiling &tiling)
{
    const pattern::SheetGrid &grid = tiling.grid;
    std::vector<std::string> header = pattern::titleLines(pattern);
    header.push_back(report::areasLine(pattern.blankArea, pattern.developmentArea));
    header.push_back(report::marksLine(pattern.pieces.size()));
    if (pattern.neutralDiameter > 0) {
        const pattern::StretchOut check = pattern::stretchOutOf(pattern.pieces, pattern.neutralDiameter);
        header.push_back(report::stretchOutLine(check.curvedEdge, check.circle));
    }
    header.push_back(report::tilingLine(grid.rows, grid.columns, int(pattern::sheetOverlap)));
    if (tiling.blankCount() > 0)
        header.push_back(report::blankSheetsLine(tiling.blankCount()));
    double baseline = pattern::sheetMargin;
    page.save();
    page.setColour({ 0, 0, 0 });
    for (std::size_t i = 0; i < header.size(); ++i) {
        const double size = fittedSize(header[i], headerSizes[std::min(i, std::size(headerSizes) - 1)],
            grid.tileWidth, i < 2 ? FontFace::Bold : FontFace::Regular);
        baseline += size * headerLineStep;
        showText(page, { pattern::sheetMargin, baseline }, header[i], size, Anchor::Start,
            i < 2 ? FontFace::Bold : FontFace::Regular);
    }
    page.restore();
    baseline = drawPageList(page, tiling, baseline);

    // The covered area scaled to fit the rest of the margin box, never enlarged, centred in it.
    const double areaTop = std::max(pattern::sheetMargin + headerHeight, baseline + 3);
    Box area { pattern::sheetMargin, areaTop, grid.tileWidth,
        grid.tileHeight + pattern::sheetMargin - areaTop - 2 };
    // The bend table at the right, in at most its share of the width; the drawing beside it.
    const std::vector<report::BendRow> rows = pattern::bendRows(pattern);
    if (!rows.empty()) {
        constexpr double tableShare = 0.45, gap = 4; // mm between the table and the drawing
        const BendTableLayout table = bendTableLayout(rows, tableShare * area.width, area.height);
        drawBendTable(page, rows, table, area.x + area.width - table.width, area.y);
        // A table wider than its share at its smallest text still leaves the drawing a third.
        area.width = std::max(area.width - table.width - gap, area.width / 3);
    }
    const int denominator = overviewDenominator(
        std::min({ 1.0, area.width / grid.coveredWidth(), area.height / grid.coveredHeight() }));
    const double scale = 1.0 / denominator;
    const double offsetX = area.x + (area.width - scale * grid.coveredWidth()) / 2;
    const double offsetY = area.y + (area.height - scale * grid.coveredHeight()) / 2;
    const Placement place { scale, tiling.left - offsetX / scale, tiling.top + offsetY / scale };
    // The grid first, so that the pattern's lines and names stay on top of it.
    drawGrid(page, tiling, place);
    drawPattern(page, strokesOf(pattern, scale, overviewNameSize), place, overviewNameSize,
        { 0, 0, grid.sheetWidth, grid.sheetHeight }, everywhere);
    drawFooter(page, pattern, grid, report::overviewLabel(), report::overviewScale(denominator));
}

} // namespace

pattern::SheetGrid templateGrid(const pattern::Pattern &pattern, pattern::Paper paper)
{
    return pattern::tilingOf(pattern, paper).grid;
}

std::vector<int> templatePages(const pattern::Pattern &pattern, pattern::Paper paper)
{
    const pattern::Tiling tiling = pattern::tilingOf(pattern, paper);
    std::vector<int> pages(std::size_t(tiling.grid.sheets()), 0);
    for (std::size_t i = 0; i < tiling.printed.size(); ++i)
        pages[std::size_t(tiling.printed[i])] = int(i) + 2;
    return pages;
}

std::int64_t templatePageCount(const pattern::Pattern &pattern, pattern::Paper paper)
{
    return 1 + std::int64_t(pattern::tilingOf(pattern, paper).printed.size());
}

std::optional<pattern::Paper> smallestPaperWithin(const pattern::Pattern &pattern, std::int64_t limit)
{
    std::vector<pattern::Paper> papers { pattern::Paper::A4, pattern::Paper::A3, pattern::Paper::A2,
        pattern::Paper::A1, pattern::Paper::A0, pattern::Paper::Letter };
    const auto area = [](pattern::Paper paper) {
        return pattern::paperSize(paper).width * pattern::paperSize(paper).height;
    };
    std::sort(
        papers.begin(), papers.end(), [&](pattern::Paper a, pattern::Paper b) { return area(a) < area(b); });
    // A paper whose fewest pages are already beyond the limit is not tiled.
    for (const pattern::Paper paper : papers)
        if (1 + pattern::leastTilesPrinted(pattern, paper) <= limit
            && templatePageCount(pattern, paper) <= limit)
            return paper;
    return std::nullopt;
}

std::string paperName(pattern::Paper paper)
{
    for (const auto &[key, value] : pattern::paperKeys) {
        if (value == paper)
            return std::string(key);
    }
    return {};
}

std::string pdfTemplate(
    const pattern::Pattern &pattern, pattern::Paper paper, const TemplateProgress &progress)
{
    const pattern::Tiling tiling = pattern::tilingOf(pattern, paper);
    const pattern::SheetGrid &grid = tiling.grid;
    const int pageCount = 1 + int(tiling.printed.size());
    const std::vector<std::string> title = pattern::titleLines(pattern);
    PdfDocument document(grid.sheetWidth, grid.sheetHeight, title.empty() ? std::string() : title.front());

    bool stopped = false;
    const auto pageDone = [&](int page) {
        stopped = progress && !progress(page, pageCount);
        return !stopped;
    };
    {
        PdfPage overview(document);
        drawOverview(overview, pattern, tiling);
        document.add(overview);
    }
    const std::vector<PieceStrokes> strokes = strokesOf(pattern, 1, tileNameSize);
    if (pageDone(1))
        for (std::size_t i = 0; i < tiling.printed.size() && !stopped; ++i) {
            const int number = int(i) + 2;
            const int row = int(tiling.printed[i] / grid.columns),
                      column = int(tiling.printed[i] % grid.columns);
            PdfPage page(document);
            drawTileSheet(page, pattern, strokes, tiling, row, column, number);
            document.add(page);
            pageDone(number);
        }
    return stopped ? std::string() : document.finish();
}

} // namespace export_
