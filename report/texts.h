#pragma once

// Every text the user reads beyond the window's own labels: captions, help, About, notices, the
// messages that reject a dimension and those that tell why a file could not be written. UTF-8;
// multi-line texts separate their lines by a single carriage return, with none after the last line.

#include "calc/dimensions.h"
#include "calc/general.h"
#include "calc/sheetfit.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace report {

// The window's caption, the program's title.
std::string windowCaption();

// The About text: 14 lines.
std::string aboutText();

// The help text, the program's manual: 43 lines of at most 96 characters, items 1. to 6. with their
// sub-items а) to д). The notice about a missing settings file refers to item 4 а).
std::string helpText();

// The notice shown once in a run when the settings file is missing.
std::string settingsNotice();

// fyr-razv's texts of a transition: the window's development, "Развертка типа 1, габариты B1 x B2 =
// 1028.13 x 460.46 мм"; the general construction's choices, "деление на 24, шов в середине L2,
// смещение X 40.00 мм, Y -25.00 мм, частей: 2", as the heading of its text ("Развертка: …") and as
// the title line of its pattern files ("Построение: …"); its overall size; a piece's heading; and the
// label of a list of true lengths.
std::string windowHeading(int type, const std::string &captionB1, const std::string &captionB2);
std::string generalHeading(const calc::GeneralInput &input);
std::string constructionTitle(const calc::GeneralInput &input);
std::string generalSize(double B1, double B2);
std::string pieceHeading(std::size_t piece);
std::string edgeListLabel(calc::GeneralEdge::Kind kind);
// The allowances cut with the pattern, mm, those of 0 left out, and that the size, areas and masses
// include them: "припуски: шов 25.00/8.00 мм, круглый конец 10.00 мм, прямоугольный конец 12.00 мм (с
// надрезами в углах); габариты, площади и массы — с припусками".
std::string allowancesNote(double seamFirst, double seamSecond, double roundEnd, double rectangularEnd);
// The same as a title line of the pattern files: "Припуски: шов 25.00/8.00 мм, …".
std::string allowancesTitle(double seamFirst, double seamSecond, double roundEnd, double rectangularEnd);
// Allowances too wide for the pattern's edges: one line, ending with its full stop.
std::string allowanceRejection();
// Allowances asked for a development that reaches beyond `limit` mm, which no file carries, or whose
// size is not a finite number: refused before they are built. "Припуски не построены: размеры развертки
// не вычислены конечными числами или больше 10 км (10000000 мм)."
std::string allowancesBeyondReach(double limit);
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

// The parameters dialog's refusal of the value typed into one of its fields, the field named by its
// label: "Смещение по L2, мм: введите число; десятичный разделитель — точка или запятая.",
// "Припуск на шов, мм: число от 0 и меньше 1000000." (a bound the range lacks is left out; without
// either, "число слишком велико"), "Лист, мм: ширина и высота листа — числа больше 0 мм через «x»,
// например 1250x2500."
std::string fieldNotNumber(const std::string &field);
std::string fieldOutOfRange(const std::string &field, std::optional<double> low, bool lowIncluded,
    std::optional<double> high, bool highIncluded);
std::string fieldNotSheetSize(const std::string &field);

// fyr-razv's messages of a batch row that cannot be read, and its progress line.
std::string batchFieldCount(std::size_t fields);
std::string batchNumericName(const std::string &name);
std::string batchFileName(const std::string &name);
std::string batchProgress(int done, int all);
// The progress line of a batch whose rows in all are not known before the end, such as standard input.
std::string batchProgressSoFar(int done);
// Why a row's name makes no file name that every system of the shop opens, the name shown as a
// terminal may show it.
enum class FileNameFault { Reserved, Character, Control, TrailingSpaceOrDot, NotUtf8 };
std::string batchNameFault(const std::string &name, FileNameFault fault);
// A row's name that differs from the name of an earlier row (`earlierRow` counted from 1) only in the
// case of its letters or in how its accented letters are written: Windows and macOS make one file of
// the two.
std::string batchNameLikeEarlier(const std::string &name, const std::string &earlierName, int earlierRow);
// A row whose file would replace a file the batch must keep: its input, the file its results go to, or
// the file of an earlier row (`earlierRow` counted from 1 as the result rows are).
enum class KeptFile { Input, Results, EarlierRow };
std::string batchKeptFile(const std::string &fileName, KeptFile kept, int earlierRow = 0);
// The batch itself cannot be read: a system error code, or anything but a regular file.
std::string batchInputFailure(const std::string &fileName, int error);
std::string batchInputNotFile(const std::string &fileName);
// The results could not be written (standard output on a full disk, say): the batch stops.
std::string batchResultsFailure(int error);
// Standard output is the batch's input file itself (`fileName`, empty for standard input): the batch
// would read its own results as rows without end, and is refused.
std::string batchOutputIsInput(const std::string &fileName);
// The batch's input read no further, the rows after the place told left unread: a field of more than
// `limit` bytes that began on `line` (`quoted`: the quote that opened there), a row of more than
// `limit` fields on `line`, or a quote opened on `line` and still open at the end of the input.
std::string batchLongField(int line, bool quoted, std::size_t limit);
std::string batchManyFields(int line, std::size_t limit);
std::string batchOpenQuote(int line);
// The folder of --out-dir cannot take the files: missing, or not a folder.
std::string outDirFailure(const std::string &folder, int error);

// fyr-razv's notes on stderr: a script written without a restore value, and the dimensions that took
// the window's initial texts (`options` such as "--S, --H", `values` such as "S 0.5, H 290").
std::string noOsmodeNote();
std::string leftOutNote(const std::string &options, const std::string &values);

// The two lines of the message that rejects a dimension.
struct Rejection
{
    std::string_view firstLine;
    std::string_view secondLine;
};
Rejection rejectionOf(calc::Dimension dimension);

// Why the general construction cannot be made of the input: one line, ending with its full stop.
std::string generalRejectionText(calc::GeneralRejection rejection);

// Why a file could not be written, for a system error code: in the user's language for the causes a
// user can mend, the system's own text for any other.
std::string failureReason(int error);

// "Не удалось записать файл "<name>": <reason>."
std::string writeFailure(const std::string &fileName, int error);
// fyr-razv's text or JSON could not be written to standard output (a full disk, say).
std::string outputFailure(int error);

// What an unforeseen failure cut short, and why: memory ran out, or another failure, which `detail`
// names in the words of the library that met it (empty where there are none).
enum class Interrupted { Calculation, Files, Row, Batch, Run };
std::string interruptedBy(Interrupted what, bool outOfMemory, const std::string &detail);

// Why no file of a pattern is written when its coordinates are not finite or reach beyond
// `limit` mm: "Файлы развертки не записаны: …".
std::string patternBeyondFiles(double limit);

// The caption of the script button once the file is written: "Файл  "<name>"".
std::string writtenFileCaption(const std::string &fileName);

// The commands of the development picture's context menu, one for each pattern file it saves.
enum class SaveCommand { DevelopmentDxf, DevelopmentSvg, TemplatePdf, CoordinatesCsv };
// "Сохранить развертку в DXF…", "Сохранить развертку в SVG…", "Сохранить шаблон 1:1 в PDF…",
// "Сохранить координаты в CSV…": each ends with the ellipsis of a command that asks for a file first.
std::string saveCommandText(SaveCommand command);

// The labels of the save dialog that these commands open, in the user's language whatever the toolkit's:
// "Папка:", "Имя файла:", "Тип файла:" and the buttons "Сохранить", "Отмена".
struct SaveDialogLabels
{
    std::string folder, fileName, fileType, save, cancel;
};
SaveDialogLabels saveDialogLabels();

// The title of every pattern file: the five dimensions as typed with the thickness, then the overall
// size; report::constructionTitle adds a third line for the general construction.
//   "Dv 200, H 290, L1 300, L2 400 мм; толщина S 0.5 мм"
//   "Габариты B1 × B2 = 1028.13 × 460.46 мм"
std::string patternDimensionsTitle(const calc::DimensionTexts &texts);
std::string patternSizeTitle(double B1, double B2);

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
// The sheet limit of a template, a number of pages. `paper` names the paper the template was asked
// on; `smaller` the smallest paper on which it keeps to the limit, with its pages, or is empty where
// none does.
//   fyr-razv, refusing: "Шаблон "x.pdf" не записан: 2753 стр. на бумаге A4, больше предела 500; на
//   бумаге A1 — 190 стр. Укажите --paper A1 или поднимите предел: --max-sheets 2753."
//   the window, asking: "Шаблон займет 2753 стр. на бумаге A4, больше предела 500 (на бумаге A1 —
//   190 стр.) и будет записываться долго. Записать его?", with "Записать" and "Отмена".
std::string sheetLimitRefusal(const std::string &fileName, std::int64_t pages, const std::string &paper,
    int limit, const std::string &smaller, std::int64_t smallerPages);
std::string sheetLimitQuestion(std::int64_t pages, const std::string &paper, int limit,
    const std::string &smaller, std::int64_t smallerPages);
std::string writeAnywayButton();
// The progress of a template being written, cancelled by the save dialog's "Отмена": "Запись шаблона
// 1:1 в PDF…".
std::string templateProgressText();

} // namespace report
