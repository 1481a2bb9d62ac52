#pragma once

// The texts inside the pattern files: their title lines, the marks of each piece, and the sheets of a
// printed 1:1 template. UTF-8, one line each.

#include "calc/dimensions.h"
#include "calc/generalinput.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace report {

// The title of every pattern file: the five dimensions as typed with the thickness, then the overall
// size; for the general construction a third line with its choices, and one with the allowances.
//   "Dv 200, H 290, L1 300, L2 400 мм; толщина S 0.5 мм"
//   "Габариты B1 × B2 = 1028.13 × 460.46 мм"
//   "Построение: деление на 24, шов в середине L2, смещение X 40.00 мм, Y -25.00 мм, частей: 2"
//   "Припуски: шов 25.00/8.00 мм, …; габариты, площади и массы — с припусками"
std::string patternDimensionsTitle(const calc::DimensionTexts &texts);
std::string patternSizeTitle(double B1, double B2);
std::string constructionTitle(const calc::GeneralInput &input);
std::string allowancesTitle(double seamFirst, double seamSecond, double roundEnd, double rectangularEnd);

// The marks of a piece of a pattern: "часть 1 из 2", "вид снаружи" (the drawing shows the face that is
// outside once formed). One piece is "часть 1 из 1": the fitter sees that no other piece belongs to it.
std::string pieceOfText(std::size_t piece, std::size_t pieces);
std::string outsideViewText();
// The label inside a piece's outline, its lines arranged three ways, from wide to narrow, each holding
// the dimensions as the title gives them, the thickness, the piece and the view:
//   "Dv 200, H 290, L1 300, L2 400 мм; толщина S 0.5 мм" / "часть 1 из 2, вид снаружи"
//   "Dv 200, H 290, L1 300, L2 400 мм" / "толщина S 0.5 мм" / "часть 1 из 2" / "вид снаружи"
//   "Dv 200, H 290," / "L1 300, L2 400 мм" / "толщина S 0.5 мм" / "часть 1 из 2" / "вид снаружи"
std::vector<std::vector<std::string>> pieceLabelLayouts(
    const calc::DimensionTexts &texts, std::size_t piece, std::size_t pieces);
// The first sheet's line on the marks: "Частей: 2, метка внутри контура каждой («часть 1 из 2» …);
// чертеж — вид снаружи"; for one piece "Частей: 1, метка внутри контура («часть 1 из 1»); …".
std::string marksLine(std::size_t pieces);

// The texts of a printed 1:1 template.
// The label of one tile sheet, by its row and its number among all tile sheets: "ряд 2, лист 3 из 6".
std::string sheetLabel(int row, std::int64_t sheet, std::int64_t sheets);
// Its column among the columns of the grid: "столбец 1 из 2".
std::string columnLabel(int column, int columns);
// The words beside the 100 mm bar on every sheet: "Проверьте масштаб: 100 мм".
std::string scaleCheckText();
// The areas of the blank and of the development, given in mm², in square metres:
// "Площадь заготовки 0.473 кв. м; площадь развертки 0.296 кв. м".
std::string areasLine(double blankArea, double developmentArea);
// The footer of the first sheet: "Общий вид".
std::string overviewLabel();
// Under the title of the first sheet: how the template is tiled.
// "Шаблон 1:1 — листов: 6 (рядов: 2, столбцов: 3), перекрытие соседних листов 10 мм"
std::string tilingLine(int rows, int columns, int overlapMm);
// Below it, where some tile sheets carry no line of the pattern and are left out of the file: "Листы
// без линий (серые номера) в файл не вошли: 150".
std::string blankSheetsLine(std::int64_t blankSheets);
// The page of the file that prints a tile sheet, after its label: "стр. 4".
std::string pageNote(int page);
// The list of the pages that print the tile sheets, its heading and one run of sheets numbered one
// after another, on pages one after another: "Листы на страницах файла:", "листы 2–5 — стр. 2–5",
// "лист 9 — стр. 6".
std::string pageListHeading();
std::string pageRun(std::int64_t firstSheet, std::int64_t lastSheet, int firstPage);
// The same by row, where the runs are too many for the first sheet: "Ряды на страницах файла:",
// "ряд 3 — стр. 6–11", "ряд 4 — стр. 12".
std::string rowPagesHeading();
std::string rowPages(int row, int firstPage, int lastPage);
// The scale of the first sheet's drawing, 1:n, in its footer: "масштаб 1:12".
std::string overviewScale(int n);

} // namespace report
