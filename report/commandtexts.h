#pragma once

// The texts that fyr-razv alone writes: the headings of its text, its notes, the messages of a batch
// and of a run cut short. UTF-8, one line each.

#include "calc/generalinput.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace report {

// The headings of fyr-razv's text of a transition: the window's development, "Развертка типа 1,
// габариты B1 x B2 = 1028.13 x 460.46 мм"; the general construction, "Развертка: деление на 24, …".
std::string windowHeading(int type, const std::string &captionB1, const std::string &captionB2);
std::string generalHeading(const calc::GeneralInput &input);
// The allowances of the pattern: "припуски: шов 25.00/8.00 мм, …; габариты, площади и массы — с
// припусками".
std::string allowancesNote(double seamFirst, double seamSecond, double roundEnd, double rectangularEnd);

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

// fyr-razv's text or JSON could not be written to standard output (a full disk, say).
std::string outputFailure(int error);

// What an unforeseen failure cut short, and why: memory ran out, or another failure, which `detail`
// names in the words of the library that met it (empty where there are none).
enum class Interrupted { Calculation, Files, Row, Batch, Run };
std::string interruptedBy(Interrupted what, bool outOfMemory, const std::string &detail);

// A template beyond the sheet limit, refused: "Шаблон "x.pdf" не записан: 2753 стр. на бумаге A4,
// больше предела 500; на бумаге A1 — 190 стр. Укажите --paper A1 или поднимите предел: --max-sheets
// 2753." `smaller` names the smallest paper on which it keeps to the limit, with its pages, or is empty
// where none does.
std::string sheetLimitRefusal(const std::string &fileName, std::int64_t pages, const std::string &paper,
    int limit, const std::string &smaller, std::int64_t smallerPages);

} // namespace report
