#pragma once

// The texts of a calculation's results and refusals, which every reader meets: fyr-razv's text, the
// parameters dialog and the pattern files show them alike. UTF-8.

#include "calc/dimensions.h"
#include "calc/general.h"
#include "calc/sheetfit.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace report {

// The general construction's choices: "деление на 24, шов в середине L2, смещение X 40.00 мм, Y -25.00
// мм, частей: 2", which fyr-razv's text heads with "Развертка: " and the files' title with
// "Построение: ".
std::string constructionText(const calc::GeneralInput &input);
// Its overall size, a piece's heading, and the label of a list of true lengths.
std::string generalSize(double B1, double B2);
std::string pieceHeading(std::size_t piece);
std::string edgeListLabel(calc::GeneralEdge::Kind kind);

// The two lines of the message that rejects a dimension: the window's message box, fyr-razv's
// refusal.
struct Rejection
{
    std::string_view firstLine;
    std::string_view secondLine;
};
Rejection rejectionOf(calc::Dimension dimension);

// Why the general construction cannot be made of the input: one line, ending with its full stop.
std::string generalRejectionText(calc::GeneralRejection rejection);

// The allowances cut with the pattern, mm, those of 0 left out, and that the size, areas and masses
// include them: "шов 25.00/8.00 мм, круглый конец 10.00 мм, прямоугольный конец 12.00 мм (с надрезами в
// углах); габариты, площади и массы — с припусками", which fyr-razv's text gives as "припуски: …" and
// the files' title as "Припуски: …".
std::string allowanceList(double seamFirst, double seamSecond, double roundEnd, double rectangularEnd);
// Allowances too wide for the pattern's edges: one line, ending with its full stop.
std::string allowanceRejection();
// Allowances asked for a development that reaches beyond `limit` mm, which no file carries, or whose
// size is not a finite number: refused before they are built. "Припуски не построены: размеры развертки
// не вычислены конечными числами или больше 10 км (10000000 мм)."
std::string allowancesBeyondReach(double limit);
// Why no file of a pattern is written when its coordinates are not finite or reach beyond
// `limit` mm: "Файлы развертки не записаны: …".
std::string patternBeyondFiles(double limit);

// Whether piece `piece` (counted from 1) of `pieces` fits the sheet, and turned by how much: "лист 1250
// x 2500 мм: часть 1 помещается, повернутая на 45.37° против часовой стрелки"; one that fits at no
// turn with its size.
std::string sheetFitLine(
    std::size_t piece, std::size_t pieces, double sheetWidth, double sheetHeight, const calc::SheetFit &fit);

// The table of a piece's generator lines: its heading, "линии гиба: длина, мм; угол гиба, град.", and
// one row a line, "  A-1      341.43    12.35", or "рез" in place of the angle for a line that is a cut
// edge and no bend line.
std::string bendTableHeading();
std::string bendTableRow(const std::string &line, double length, std::optional<double> angle);
// The same table's cells where a table shows them in columns: the length "341.43", the angle "12.35"
// or "рез", and the headings of the three columns, "Линия", "Длина, мм", "Угол гиба, град.".
std::string bendLengthCell(double length);
std::string bendAngleCell(std::optional<double> angle);
std::array<std::string, 3> bendTableColumns();

// The stretch-out check of the round edge: its length on the pattern as the files draw it against the
// circle's π·Dn, and the difference.
std::string stretchOutLine(double curvedEdge, double circle);

// Why a file could not be written, for a system error code: in the user's language for the causes a
// user can mend, the system's own text for any other.
std::string failureReason(int error);
// "Не удалось записать файл "<name>": <reason>."
std::string writeFailure(const std::string &fileName, int error);
// The caption of the window's script button, and fyr-razv's line, once the script is written: "Файл
// "<name>"".
std::string writtenFileCaption(const std::string &fileName);

// A template beyond the sheet limit, in the words that fyr-razv's refusal and the window's question
// share: "2753 стр. на бумаге A4, больше предела 500".
std::string pagesOverLimit(std::int64_t pages, const std::string &paper, int limit);

} // namespace report
