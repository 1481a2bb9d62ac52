#include "report/filetexts.h"

#include "report/numbertext.h"
#include "report/resulttexts.h"

using namespace calc::literals;

namespace report {

std::string patternDimensionsTitle(const calc::DimensionTexts &t)
{
    return "Dv " + t.Dv + ", H " + t.H + ", L1 " + t.L1 + ", L2 " + t.L2 + " мм; толщина S " + t.S + " мм";
}

std::string patternSizeTitle(double B1, double B2)
{
    return "Габариты B1 × B2 = " + numberText(B1, 9, 2) + " × " + numberText(B2, 9, 2) + " мм";
}

std::string constructionTitle(const calc::GeneralInput &input)
{
    return "Построение: " + constructionText(input);
}

std::string allowancesTitle(double seamFirst, double seamSecond, double roundEnd, double rectangularEnd)
{
    return "Припуски: " + allowanceList(seamFirst, seamSecond, roundEnd, rectangularEnd);
}

std::string pieceOfText(std::size_t piece, std::size_t pieces)
{
    return "часть " + std::to_string(piece) + " из " + std::to_string(pieces);
}

std::string outsideViewText()
{
    return "вид снаружи";
}

std::vector<std::vector<std::string>> pieceLabelLayouts(
    const calc::DimensionTexts &t, std::size_t piece, std::size_t pieces)
{
    const std::string round = "Dv " + t.Dv + ", H " + t.H + ",";
    const std::string sides = "L1 " + t.L1 + ", L2 " + t.L2 + " мм";
    const std::string thickness = "толщина S " + t.S + " мм";
    const std::string part = pieceOfText(piece, pieces);
    return { { round + " " + sides + "; " + thickness, part + ", " + outsideViewText() },
        { round + " " + sides, thickness, part, outsideViewText() },
        { round, sides, thickness, part, outsideViewText() } };
}

std::string marksLine(std::size_t pieces)
{
    const std::string which = pieces == 1 ? "" : " каждой";
    const std::string more = pieces == 1 ? "" : " …";
    return "Частей: " + std::to_string(pieces) + ", метка внутри контура" + which + " («"
        + pieceOfText(1, pieces) + "»" + more + "); чертеж — " + outsideViewText();
}

namespace {

// Counts and sheet numbers are whole and exact: written in plain digits, since the number-text rule,
// meant for measured values, ends even a whole number with its decimal point ("3.").
std::string whole(std::int64_t value)
{
    return std::to_string(value);
}

// Square metres to three decimals, as the reference text gives them.
std::string squareMetres(double squareMillimetres)
{
    return numberText(squareMillimetres / 1000000.0_x, 9, 3);
}

} // namespace

std::string sheetLabel(int row, std::int64_t sheet, std::int64_t sheets)
{
    return "ряд " + whole(row) + ", лист " + whole(sheet) + " из " + whole(sheets);
}

std::string columnLabel(int column, int columns)
{
    return "столбец " + whole(column) + " из " + whole(columns);
}

std::string scaleCheckText()
{
    return "Проверьте масштаб: 100 мм";
}

std::string areasLine(double blankArea, double developmentArea)
{
    return "Площадь заготовки " + squareMetres(blankArea) + " кв. м; площадь развертки "
        + squareMetres(developmentArea) + " кв. м";
}

std::string overviewLabel()
{
    return "Общий вид";
}

std::string tilingLine(int rows, int columns, int overlap)
{
    return "Шаблон 1:1 — листов: " + whole(std::int64_t { rows } * columns) + " (рядов: " + whole(rows)
        + ", столбцов: " + whole(columns) + "), перекрытие соседних листов " + whole(overlap) + " мм";
}

std::string blankSheetsLine(std::int64_t blankSheets)
{
    return "Листы без линий (серые номера) в файл не вошли: " + whole(blankSheets);
}

std::string pageNote(int page)
{
    return "стр. " + whole(page);
}

std::string pageListHeading()
{
    return "Листы на страницах файла:";
}

std::string pageRun(std::int64_t firstSheet, std::int64_t lastSheet, int firstPage)
{
    if (firstSheet == lastSheet)
        return "лист " + whole(firstSheet) + " — стр. " + whole(firstPage);
    return "листы " + whole(firstSheet) + "–" + whole(lastSheet) + " — стр. " + whole(firstPage) + "–"
        + whole(firstPage + lastSheet - firstSheet);
}

std::string rowPagesHeading()
{
    return "Ряды на страницах файла:";
}

std::string rowPages(int row, int firstPage, int lastPage)
{
    return "ряд " + whole(row) + " — стр. " + whole(firstPage)
        + (lastPage > firstPage ? "–" + whole(lastPage) : std::string());
}

std::string overviewScale(int n)
{
    return "масштаб 1:" + whole(n);
}

} // namespace report
