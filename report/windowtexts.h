#pragma once

// The texts of the window and of the dialogs it opens, beyond the labels of the window's own layout:
// its caption, help and About, its notices and messages, the development picture's menu and hint, and
// the parameters dialog's labels and refusals. UTF-8; multi-line texts separate their lines by a single
// carriage return, with none after the last line.

#include "calc/dimensions.h"
#include "calc/generalinput.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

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

// The commands of the development picture's context menu, one for each pattern file it saves.
enum class SaveCommand { DevelopmentDxf, DevelopmentSvg, TemplatePdf, CoordinatesCsv };
// "Сохранить развертку в DXF…", "Сохранить развертку в SVG…", "Сохранить шаблон 1:1 в PDF…",
// "Сохранить координаты в CSV…": each ends with the ellipsis of a command that asks for a file first.
std::string saveCommandText(SaveCommand command);
// The parameters dialog's buttons for the same files: "Сохранить DXF…", "Сохранить SVG…", "Сохранить
// PDF…", "Сохранить CSV…".
std::string saveButtonText(SaveCommand command);

// The labels of the save dialog that these commands open, in the user's language whatever the toolkit's:
// "Папка:", "Имя файла:", "Тип файла:" and the buttons "Сохранить", "Отмена".
struct SaveDialogLabels
{
    std::string folder, fileName, fileType, save, cancel;
};
SaveDialogLabels saveDialogLabels();

// The development picture's hint, a line for each kind of command its menu offers.
std::string developmentMenuHint();
// A file written, told with its full path: "Сохранено: /home/user/200x290x300x400x0.5.dxf".
std::string savedFileText(const std::string &path);

// What a screen reader calls the window's pictures and overall sizes, which show no name of their own,
// and what it says of the transition's picture: "Переход", "Развертка", "Габарит B1, мм", "Габарит
// B2, мм", "Двойной щелчок — описание работы программы".
struct WindowNames
{
    std::string transition, development, sizeB1, sizeB2, transitionHint;
};
WindowNames windowNames();

// A template beyond the sheet limit, asked about: "Шаблон займет 2753 стр. на бумаге A4, больше предела
// 500 (на бумаге A1 — 190 стр.) и будет записываться долго. Записать его?", with "Записать" and
// "Отмена". `smaller` names the smallest paper on which it keeps to the limit, with its pages, or is
// empty where none does.
std::string sheetLimitQuestion(std::int64_t pages, const std::string &paper, int limit,
    const std::string &smaller, std::int64_t smallerPages);
std::string writeAnywayButton();
// The button that writes it on the smaller paper instead: "Записать на A1".
std::string writeOnPaperButton(const std::string &paper);
// The progress of a template being written, cancelled by the save dialog's "Отмена": "Запись шаблона
// 1:1 в PDF…".
std::string templateProgressText();

// The parameters dialog: the menu command that opens it, "Развертка с параметрами…", whose words
// without the ellipsis are its title.
std::string parametersCommandText();
// Its labels, which a screen reader reads as the names of the controls they label, and the names of
// what it shows.
struct ParametersLabels
{
    std::string divisions, offsetAlongL2, offsetAlongL1, seam, pieces, exact;
    std::string seamAllowance, seamSecondAllowance, roundAllowance, rectAllowance, sheet, paper;
    std::string rejection, pattern, bendLines, formedView, stretchOut, sheetFit;
    std::string defaults, lastSave; // the button that resets every value; the line of the last file saved
};
ParametersLabels parametersLabels();
// The dialog's title, naming the transition: "Развертка с параметрами — Dv 200, H 290, L1 300, L2 400
// мм; толщина S 0.5 мм".
std::string parametersTitle(const calc::DimensionTexts &texts);
// What an empty field stands for: no allowance ("нет"), the first edge's width ("как у первой"), no
// sheet ("нет, например 1250x2500"); an offset of "0".
enum class EmptyField { Offset, Allowance, SecondEdge, Sheet };
std::string emptyFieldText(EmptyField field);
// The seam's choices: "середина L2", "середина L1", "угол".
std::string seamChoiceText(calc::Seam seam);
// The hint of the formed piece's view: how it is turned.
std::string formedViewHint();
// The legends of the dialog's pictures: the pattern's lines, "линия реза", "линия сгиба припуска",
// "линия гиба"; the formed piece's cut lines, "шов" and "стык частей".
struct PictureLegend
{
    std::string cut, fold, bend, seam, split;
};
PictureLegend pictureLegend();
// The sheet the pattern's picture lays its pieces on, "Лист 1250 × 2500 мм", and the caption of each
// piece's sheet, its mark, "часть 1 из 2", or for a piece that fits the sheet at no turn "часть 2 из 2:
// не помещается".
std::string sheetPlanTitle(double width, double height);
std::string sheetPlanCaption(std::size_t piece, std::size_t pieces, bool fits);
// What a screen reader says of the pictures beyond their names. The pattern: "Развертка, частей: 2;
// габариты B1 × B2 = 1430.32 × 605.02 мм", and where a sheet is given "; на листе 1250 × 2500 мм
// помещаются частей: 2 из 2". The formed piece, before the view's hint: "Изделие в сборе, частей: 2;
// шов — сплошная красная линия, стыки частей — красный пунктир.", without the joints for one piece.
std::string patternPictureDescription(std::size_t pieces, double B1, double B2);
std::string sheetPlanDescription(double width, double height, std::size_t fitting, std::size_t pieces);
std::string formedViewDescription(std::size_t pieces);
// The dialog's refusal of the value typed into one of its fields, told beside the field and named by its
// label: "Смещение по L2, мм: введите число; десятичный разделитель — точка или запятая.",
// "Припуск на шов, мм: число от 0 и меньше 1000000." (a bound the range lacks is left out; without
// either, "число слишком велико"), "Лист, мм: ширина и высота листа — числа больше 0 мм через «x»,
// например 1250x2500."
std::string fieldNotNumber(const std::string &field);
std::string fieldOutOfRange(const std::string &field, std::optional<double> low, bool lowIncluded,
    std::optional<double> high, bool highIncluded);
std::string fieldNotSheetSize(const std::string &field);
// What a screen reader says of a field beyond its name: what it takes and what it stands for while
// empty, "число от 0 и меньше 1000000; пустое поле — нет"; for the sheet "ширина и высота листа через
// «x», например 1250x2500; пустое поле — нет".
std::string fieldDescription(EmptyField empty, std::optional<double> low, bool lowIncluded,
    std::optional<double> high, bool highIncluded);
// The name a screen reader gives the refusal beside a field: "Смещение по L2, мм — ошибка".
std::string fieldFaultName(const std::string &field);

} // namespace report
