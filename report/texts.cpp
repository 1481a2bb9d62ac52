/*
 * Builds the Russian UTF-8 texts that the program shows or writes: the window's captions and help,
 * calculation results and refusals, batch messages, and the labels of the pattern files and the
 * 1:1 template. Each function turns its arguments into a finished string and keeps no state
 * between calls, so they can be called in any order. Measured values go through numberText, while
 * counts and page numbers go through std::to_string. Where two places must say the same thing, a
 * helper in an unnamed namespace holds the shared words and the public functions add their own
 * opening or ending. Functions that report a system error take their reason from failureReason.
 */
#include "report/texts.h"

#include "report/numbertext.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <initializer_list>
#include <system_error>

using namespace calc::literals;

namespace report {

namespace {

// Puts a carriage return between the lines and none after the last, so a caller that appends more
// text must add its own separator. An empty list gives an empty string.
std::string joinLines(std::initializer_list<const char *> lines)
{
    std::string joined;
    bool first = true;
    for (const char *line : lines) {
        if (!first)
            joined += '\r';
        joined += line;
        first = false;
    }
    return joined;
}

// A whole number as numberText writes it to no decimals, without the point that rule leaves after the
// units: "10", not "10.".
std::string wholeNumberText(calc::Extended value)
{
    // The point is removed only if it is there, so the result stays right for a text that
    // numberText ends otherwise.
    std::string text = numberText(value, 15, 0);
    if (text.ends_with('.'))
        text.pop_back();
    return text;
}

// The reach of the files, for the messages that refuse a pattern beyond it: "10 км (10000000 мм)".
std::string reachText(double limit)
{
    // The limit comes in millimetres and a kilometre has 1000000 of them: 10000000 / 1000000 gives
    // 10, hence "10 км (10000000 мм)". A limit that is not a whole number of kilometres would lose
    // its fraction in the first figure.
    return wholeNumberText(limit / 1e6_x) + " км (" + wholeNumberText(limit) + " мм)";
}

} // namespace

std::string windowCaption()
{
    return "Прямой переход с прямоугольного сечения на круглое";
}

std::string aboutText()
{
    // The title quotes windowCaption instead of repeating its words, so a change of the caption
    // reaches this text too. The two carriage returns around it are written by hand because
    // joinLines separates only the lines of its own list.
    const std::string title = '"' + windowCaption() + "\".";
    return "Программа Fyr_QORVELTANS\r" + title + '\r'
        + joinLines({
            "Авторы программы - разработчики Fyr_QORVELTANS.",
            "Все права на программу принадлежат ее авторам.",
            "Программа распространяется бесплатно. Ее можно свободно использовать,",
            "копировать и передавать другим лицам только без изменений и вместе",
            "с файлом Fyr_ini.txt. Продажа программы и внесение в нее изменений",
            "без согласия авторов не допускаются.",
            "Программа предоставляется \"как есть\". Авторы не несут ответственности",
            "за любой ущерб, прямой или косвенный, возникший в результате",
            "использования программы. Перед раскроем металла проверяйте",
            "полученные размеры по чертежу.",
            "При двойном щелчке (double click) по изображению перехода",
            "появится окно с описанием работы программы.",
        });
}

// The numbering inside this text is referred to from outside it: settingsNotice sends the user to
// item 4а), the step about opening Fyr_ini.txt. Renumbering the items means changing that notice
// as well.
std::string helpText()
{
    return joinLines({
        "Программа рассчитывает данные, достаточные для разметки или вычерчивания развертки прямого",
        "перехода с прямоугольного сечения на круглое. Диаметр круглого сечения не больше любой",
        "из сторон прямоугольного сечения. Развертка не содержит припусков на фальцевые швы, сварку,",
        "резку материала и т.п.",
        "1. Запустите программу, введите размеры, определяющие переход.",
        "2. По окончании ввода нажмите кнопку \"Рассчитать развертку\". После этого введенные данные",
        "изменить уже нельзя. Если при вводе допущены ошибки, появятся сообщения с пояснениями:",
        "исправьте данные в соответствии с сообщением и снова нажмите кнопку",
        "\"Рассчитать развертку\".",
        "3. Появится изображение развертки с ее габаритными размерами, станут доступны кнопки \"Файл",
        "развертки \"по точкам\"\" и \"Новый расчет развертки\". Под изображением показаны рабочие",
        "размеры, достаточные для вычерчивания или разметки развертки засечками радиусов, а также",
        "справочные данные о площади и массе прямоугольной заготовки и самой развертки для стали,",
        "алюминия и меди.",
        "4. При нажатии кнопки \"Файл развертки \"по точкам\"\" в папке с исполняемым файлом программы",
        "создается файл с расширением .scr, имя которого затем можно прочитать на кнопке. Если",
        "запустить этот файл в открытом окне AutoCAD в пространстве модели (Model) через меню",
        "Tools/Run Script..., то в текущем слое будет построена развертка перехода.",
        "Точка 0 развертки при этом совпадает с началом координат чертежа.",
        "Внимание. Перед использованием файла сценария для построения развертки необходимо",
        "выполнить настройку программы:",
        " а) откройте текстовый файл Fyr_ini.txt простым текстовым редактором, например Блокнотом",
        " (Notepad), но не редактором Word. Файл находится в папке программы; не удаляйте его",
        " и переносите вместе с программой;",
        " б) наберите в командной строке AutoCAD команду \"_osmode\" и нажмите клавишу Enter;",
        " в) в командной строке появится запрос \"Enter new value for OSMODE <...>:\". Число в угловых",
        " скобках (здесь показано многоточием) обозначает набор объектных привязок (Object Snap),",
        " настроенный пользователем на данном компьютере;",
        " г) введите это число вместо числа, записанного в файле Fyr_ini.txt, сохраните и закройте",
        " файл. После этого программа будет соблюдать набор объектных привязок пользователя.",
        " При изменении пользователем набора объектных привязок действия по пунктам а) - г)",
        " нужно повторить;",
        " д) нажмите клавишу Esc, чтобы выйти из запроса AutoCAD на ввод набора объектных привязок.",
        " Примечание. Число 15359, записанное в поставляемом с программой файле Fyr_ini.txt,",
        " обозначает набор всех объектных привязок AutoCAD 2005.",
        "5. При нажатии кнопки \"Новый расчет развертки\" программа переходит в состояние ввода",
        " данных для нового расчета.",
        "6. Файл сценария может служить также для разметки развертки \"по точкам\":",
        " а) откройте файл в любом текстовом редакторе или распечатайте его;",
        " б) система координат прямоугольная: ноль находится в середине нижней кромки заготовки",
        " развертки без припусков, ось X направлена вправо (влево - отрицательные значения),",
        " ось Y направлена вверх;",
        " в) в файле сценария содержится вся информация, необходимая для построения развертки.",
    });
}

// Names item 4а) of helpText, so the two texts have to keep the same numbering.
std::string settingsNotice()
{
    return joinLines(
        { "Не найден файл Fyr_ini.txt!", "Еще раз прочтите пункт 4а)", "описания работы программы." });
}

namespace {

const char *seamText(calc::Seam seam)
{
    switch (seam) {
    case calc::Seam::L2Middle:
        return "в середине L2";
    case calc::Seam::L1Middle:
        return "в середине L1";
    // The last kind leaves the switch and is answered by the return below it, so the function
    // returns a text on every path. With no default label, a compiler that checks switches over
    // enumerations can still point out a newly added kind; the other enumeration switches here are
    // built alike.
    case calc::Seam::Corner:
        break;
    }
    return "в углу";
}

// The shared body of generalHeading and constructionTitle, which differ only in the word before
// it. It starts in lower case and has no full stop because it continues their line. Offsets keep
// their sign and two decimals; divisions and pieces are counts and are written plainly.
std::string construction(const calc::GeneralInput &in)
{
    return "деление на " + std::to_string(in.divisions) + ", шов " + seamText(in.seam) + ", смещение X "
        + numberText(in.offsetX, 9, 2) + " мм, Y " + numberText(in.offsetY, 9, 2)
        + " мм, частей: " + std::to_string(in.pieces);
}

} // namespace

// The two sizes arrive as ready texts and are inserted as they are, unlike generalSize, which
// formats numbers itself. The caller therefore decides their decimals.
std::string windowHeading(int type, const std::string &captionB1, const std::string &captionB2)
{
    return "Развертка типа " + std::to_string(type) + ", габариты B1 x B2 = " + captionB1 + " x " + captionB2
        + " мм";
}

std::string generalHeading(const calc::GeneralInput &input)
{
    return "Развертка: " + construction(input);
}

std::string constructionTitle(const calc::GeneralInput &input)
{
    return "Построение: " + construction(input);
}

std::string generalSize(double B1, double B2)
{
    return "габариты B1 x B2 = " + numberText(B1, 9, 2) + " x " + numberText(B2, 9, 2) + " мм";
}

// Prints the number as given, so the caller passes a piece counted from 1, not an index from 0.
std::string pieceHeading(std::size_t piece)
{
    return "Часть " + std::to_string(piece) + ":";
}

std::string edgeListLabel(calc::GeneralEdge::Kind kind)
{
    switch (kind) {
    case calc::GeneralEdge::Kind::Generator:
        return "образующие";
    case calc::GeneralEdge::Kind::Side:
        return "стороны";
    case calc::GeneralEdge::Kind::Chord:
        break;
    }
    return "хорды";
}

std::string bendTableHeading()
{
    return "линии гиба: длина, мм; угол гиба, град.";
}

std::string bendTableRow(const std::string &line, double length, std::optional<double> angle)
{
    // Columns: the line's name from the third character, the length ending at the 20th, the angle at
    // the 30th; a longer text pushes the rest on by a space.
    const auto padded = [](std::string text, std::size_t width, bool right) {
        // Counts characters, not bytes: in UTF-8 each byte after the first of a character has the
        // form 10xxxxxx, and those are skipped. "рез" takes 6 bytes but counts as 3 characters, so
        // it gets 7 spaces in a column of 10; counting bytes would give it 4 and break the
        // alignment with the numeric rows.
        const std::size_t characters = std::size_t(std::count_if(text.begin(), text.end(),
            [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
        // A text that fills or exceeds its column still gets one space, so neighbouring cells
        // never run together. It also keeps the subtraction from wrapping round, since both
        // numbers are unsigned.
        const std::string spaces(characters < width ? width - characters : 1, ' ');
        return right ? spaces + text : text + spaces;
    };
    // The name is padded on its right and the numbers on their left. For the line A-1 the first
    // cell is "  A-1", 5 characters, followed by 5 spaces; a name of 8 characters already fills
    // the 10 with its indent and moves the rest of the row by one.
    std::string row = padded("  " + line, 10, false) + padded(bendLengthCell(length), 10, true);
    return row + padded(bendAngleCell(angle), 10, true);
}

std::string bendLengthCell(double length)
{
    return numberText(length, 9, 2);
}

// An absent angle marks a line that is cut and not bent. An angle of 0 is a value like any other
// and is printed as a number, so callers must not use 0 to mean a cut edge.
std::string bendAngleCell(std::optional<double> angle)
{
    return angle ? numberText(*angle, 9, 2) : std::string("рез");
}

std::array<std::string, 3> bendTableColumns()
{
    return { "Линия", "Длина, мм", "Угол гиба, град." };
}

// The difference is the pattern's edge minus the circle, negative when the edge is shorter. It is
// taken from the unrounded values, with one of them converted to calc::Extended first so that the
// subtraction is done in that type. The printed difference may therefore not match, in its last
// digit, the one obtained from the two printed lengths.
std::string stretchOutLine(double curvedEdge, double circle)
{
    return "Проверка развертки: кромка круга на развертке " + numberText(curvedEdge, 9, 2)
        + " мм, π·Dn = " + numberText(circle, 9, 2) + " мм, разница "
        + numberText(calc::Extended(curvedEdge) - circle, 9, 2) + " мм";
}

std::string fieldNotNumber(const std::string &field)
{
    return field + ": введите число; десятичный разделитель — точка или запятая.";
}

// Composes the allowed range from whichever bounds exist, each worded by whether it belongs to the
// range. Bounds 8 and 96, both included, give "число от 8 до 96."; 0 and 10, both excluded, give
// "число больше 0 и меньше 10.".
std::string fieldOutOfRange(const std::string &field, std::optional<double> low, bool lowIncluded,
    std::optional<double> high, bool highIncluded)
{
    // The bounds are whole millimetres, written as numberText writes them to no decimals, without its
    // point: "1000000".
    const auto bound = [](double value) {
        std::string text = numberText(value, 15, 0);
        if (text.ends_with('.'))
            text.pop_back();
        return text;
    };
    std::string range;
    if (low)
        range += (lowIncluded ? " от " : " больше ") + bound(*low);
    // The conjunction is needed only before "меньше"; "до" follows the lower bound directly, as in
    // "больше 0 до 1000000".
    if (low && high && !highIncluded)
        range += " и";
    if (high)
        range += (highIncluded ? " до " : " меньше ") + bound(*high);
    // With neither bound given there is no range to name, and the message says that the number is
    // too large.
    return field + ": число" + (range.empty() ? std::string(" слишком велико") : range) + ".";
}

std::string fieldNotSheetSize(const std::string &field)
{
    return field + ": ширина и высота листа — числа больше 0 мм через «x», например 1250x2500.";
}

namespace {

// The shared body of allowancesNote and allowancesTitle, which differ only in the case of their
// first letter. With all four allowances at 0 there are no items and the text begins at its
// semicolon, so it is meant for a pattern that has at least one.
std::string allowanceList(double seamFirst, double seamSecond, double roundEnd, double rectangularEnd)
{
    std::string list;
    // The separator goes before an item and only when the list already holds one, so leaving out
    // any of the allowances produces no stray comma.
    const auto add = [&list](const std::string &item) { list += (list.empty() ? "" : ", ") + item; };
    // The two seam edges form one item. Equal widths are written once, "шов 25.00 мм"; different
    // ones as a pair, "шов 25.00/8.00 мм". If only one of them is 0 the pair keeps it,
    // "0.00/8.00", so that it stays clear which edge has the allowance.
    if (seamFirst != 0 || seamSecond != 0)
        add("шов " + numberText(seamFirst, 9, 2)
            + (seamSecond != seamFirst ? "/" + numberText(seamSecond, 9, 2) : std::string()) + " мм");
    if (roundEnd != 0)
        add("круглый конец " + numberText(roundEnd, 9, 2) + " мм");
    if (rectangularEnd != 0)
        add("прямоугольный конец " + numberText(rectangularEnd, 9, 2) + " мм (с надрезами в углах)");
    return list + "; габариты, площади и массы — с припусками";
}

} // namespace

std::string allowancesNote(double seamFirst, double seamSecond, double roundEnd, double rectangularEnd)
{
    return "припуски: " + allowanceList(seamFirst, seamSecond, roundEnd, rectangularEnd);
}

std::string allowancesTitle(double seamFirst, double seamSecond, double roundEnd, double rectangularEnd)
{
    return "Припуски: " + allowanceList(seamFirst, seamSecond, roundEnd, rectangularEnd);
}

std::string allowanceRejection()
{
    return "Припуски не умещаются: они шире, чем позволяют кромки выкройки.";
}

std::string allowancesBeyondReach(double limit)
{
    return "Припуски не построены: размеры развертки не вычислены конечными числами или больше "
        + reachText(limit) + ".";
}

// Works through the cases in order: no fit at any turn, a fit as it lies, a fit when turned. The
// angle is looked at only once fit.fits is true, and the piece's own size is printed only when it
// does not fit.
std::string sheetFitLine(
    std::size_t piece, std::size_t pieces, double sheetWidth, double sheetHeight, const calc::SheetFit &fit)
{
    // The piece number matters only when there are several; a pattern in one piece is called the
    // blank, and its number is not used.
    const std::string what = pieces > 1 ? "часть " + std::to_string(piece) : std::string("заготовка");
    const auto size = [](double mm) {
        std::string text = numberText(mm, 9, 2);
        // Drops the decimals only when both are zero: "1250.00" becomes "1250", while "1250.50"
        // stays whole. The three characters cut are the point and the two zeros.
        return text.ends_with(".00") ? text.substr(0, text.size() - 3) : text;
    };
    const std::string sheet = "лист " + size(sheetWidth) + " x " + size(sheetHeight) + " мм: " + what;
    if (!fit.fits)
        return sheet + " НЕ помещается ни при каком повороте, её размер " + numberText(fit.width, 9, 2)
            + " x " + numberText(fit.height, 9, 2) + " мм";
    // Only an angle of exactly 0 counts as no turn; a tiny one is still reported as a turn with
    // its direction.
    if (fit.angle == 0)
        return sheet + " помещается без поворота";
    // The sign of the angle is told by the words, positive being counter-clockwise, so the number
    // itself is printed without it: -45.37 reads "45.37° по часовой стрелке".
    return sheet + " помещается, повернутая на " + numberText(std::fabs(fit.angle), 9, 2) + "° "
        + (fit.angle > 0 ? "против часовой стрелки" : "по часовой стрелке");
}

std::string batchFieldCount(std::size_t fields)
{
    return "В строке " + std::to_string(fields)
        + " полей, нужны S,Dv,H,L1,L2 и, по желанию, имя; десятичный разделитель — точка.";
}

// A decimal comma splits one number into two fields. The row "0,7,200,300,400,500", meant to start
// with 0.7, has six fields instead of five, and its last number lands where the name belongs. That
// is why the message asks about a comma and why a name may not be a single number.
std::string batchNumericName(const std::string &name)
{
    return "Шестое поле «" + name
        + "» — число: не стоит ли в одном из чисел запятая вместо точки? Имя не может быть одним числом.";
}

std::string batchFileName(const std::string &name)
{
    return "Имя «" + name + "» не годится для имени файла в папке.";
}

std::string batchProgress(int done, int all)
{
    return "fyr-razv: строк обработано " + std::to_string(done) + " из " + std::to_string(all);
}

std::string batchProgressSoFar(int done)
{
    return "fyr-razv: строк обработано " + std::to_string(done);
}

// Each reason completes the same opening, which ends with a colon, so the reasons start in lower
// case or with a device name and bring their own full stop.
std::string batchNameFault(const std::string &name, FileNameFault fault)
{
    const std::string start = "Имя «" + name + "» не годится для файла, который откроют и в Windows: ";
    switch (fault) {
    case FileNameFault::Reserved:
        return start
            + "CON, PRN, AUX, NUL, CONIN$, CONOUT$, COM1–COM9, COM¹–COM³, LPT1–LPT9 и LPT¹–LPT³ там имена "
              "устройств.";
    case FileNameFault::Character:
        return start + "в имени файла нельзя знаки < > : \" / \\ | ? *.";
    case FileNameFault::Control:
        return start + "в нем управляющий знак или знак смены направления текста.";
    case FileNameFault::NotUtf8:
        return start + "в нем байты, которые не составляют текста UTF-8.";
    case FileNameFault::TrailingSpaceOrDot:
        break;
    }
    return start + "имя не может кончаться пробелом или точкой.";
}

// Names both the earlier name and its row, because the two names can look the same to the reader
// when they differ only in how the letters are encoded.
std::string batchNameLikeEarlier(const std::string &name, const std::string &earlierName, int earlierRow)
{
    return "Имя «" + name + "» не годится для файла: оно отличается от имени «" + earlierName + "» строки "
        + std::to_string(earlierRow)
        + " только заглавными буквами или записью букв, а в Windows и macOS это был бы один файл.";
}

// The earlierRow argument is used only for KeptFile::EarlierRow; for the batch's input and results
// files its value does not matter.
std::string batchKeptFile(const std::string &fileName, KeptFile kept, int earlierRow)
{
    const std::string start = "Файл \"" + fileName + "\" не записан: ";
    switch (kept) {
    case KeptFile::Input:
        return start + "это входной файл пакета.";
    case KeptFile::Results:
        return start + "в него идут результаты пакета.";
    case KeptFile::EarlierRow:
        break;
    }
    return start + "его уже записала строка " + std::to_string(earlierRow) + " этого пакета.";
}

std::string batchInputFailure(const std::string &fileName, int error)
{
    std::string reason;
    // These codes are worded here because failureReason speaks of writing: for ENOENT it says that
    // the folder is not found, and for EACCES that there is no right to write. When reading, the
    // same codes mean a missing file and no right to read. The remaining codes share its wording.
    switch (error) {
    case ENOENT:
        reason = "файл не найден";
        break;
    case EACCES:
    case EPERM:
        reason = "нет права на чтение";
        break;
    case EISDIR:
        reason = "это папка";
        break;
    default:
        reason = failureReason(error);
    }
    return "Не удалось прочитать файл пакета \"" + fileName + "\": " + reason + ".";
}

// For an input that is no regular file there is no error code to explain, so the message offers
// the way that works instead: a pipe is fed to standard input with "--batch -".
std::string batchInputNotFile(const std::string &fileName)
{
    return "Не удалось прочитать файл пакета \"" + fileName
        + "\": это не обычный файл; канал подают на стандартный ввод: --batch -.";
}

std::string batchResultsFailure(int error)
{
    return "Не удалось записать результаты пакета: " + failureReason(error) + ". Пакет остановлен.";
}

std::string batchOutputIsInput(const std::string &fileName)
{
    // An empty file name stands for standard input, which has no name to quote. The ending is
    // shared, and the brackets round the choice keep it attached to both openings.
    return (fileName.empty() ? std::string("Результаты пакета направлены в файл его стандартного ввода")
                             : "Результаты пакета направлены в его же входной файл \"" + fileName + "\"")
        + ": пакет читал бы свои результаты как строки без конца. Направьте вывод в другой файл.";
}

namespace {

// Starts with a space because it follows a finished sentence in batchLongField and
// batchManyFields. batchOpenQuote does without it: there the file has been read to its end, and
// only the row with the quote is left uncalculated.
const char *const unreadRows = " Чтение пакета остановлено, строки после нее не прочитаны.";

} // namespace

// For a quoted field the line is the one where the quotes open, since such a field can run over
// many lines and its start is where the user has to look. For an unquoted field it is the line
// that holds it.
std::string batchLongField(int line, bool quoted, std::size_t limit)
{
    if (quoted)
        return "Поле в кавычках, открытых в строке " + std::to_string(line) + ", длиннее "
            + std::to_string(limit) + " байт: видимо, кавычка не закрыта." + unreadRows;
    return "Поле в строке " + std::to_string(line) + " длиннее " + std::to_string(limit)
        + " байт: это не строка пакета." + unreadRows;
}

std::string batchManyFields(int line, std::size_t limit)
{
    return "В строке " + std::to_string(line) + " больше " + std::to_string(limit)
        + " полей: это не строка пакета." + unreadRows;
}

std::string batchOpenQuote(int line)
{
    return "Кавычка, открытая в строке " + std::to_string(line)
        + ", не закрыта до конца файла: все строки после нее стали бы одним полем. "
          "Строка с ней не рассчитана.";
}

std::string outDirFailure(const std::string &folder, int error)
{
    return "Папка для файлов \"" + folder + "\": " + failureReason(error) + ".";
}

// States the order of the sources: --osmode counts only when the folder has no Fyr_ini.txt. A
// change of that order has to be made in this text too.
std::string noOsmodeNote()
{
    return "Нет числа OSMODE (в файле Fyr_ini.txt в папке, а без этого файла в --osmode): последняя строка "
           "сценария пуста, объектные привязки AutoCAD после него останутся выключенными.";
}

// Both arguments are ready lists that the caller has joined; they should name the options and
// their values in the same order, as nothing else in the sentence pairs them.
std::string leftOutNote(const std::string &options, const std::string &values)
{
    return "Не заданы " + options + ": взяты начальные значения окна " + values + ".";
}

// The lines are returned as views of string literals, which live as long as the program. A line
// composed at run time could not be returned this way: its string would be gone before the caller
// read the view.
Rejection rejectionOf(calc::Dimension dimension)
{
    switch (dimension) {
    case calc::Dimension::S:
        return { "Толщина материала", "должна быть не менее 0.1 мм!" };
    case calc::Dimension::Dv:
        return { "Необходимо увеличить диаметр", "круглого сечения!" };
    case calc::Dimension::L1:
        return { "Необходимо увеличить меньшую сторону", "прямоугольного сечения!" };
    case calc::Dimension::L2:
        return { "Необходимо увеличить большую сторону", "прямоугольного сечения!" };
    case calc::Dimension::H:
        break;
    }
    return { "Необходимо увеличить", "высоту перехода!" };
}

// The limits are written into the sentences and not taken from calc, so a change of the permitted
// divisions, pieces or seams there has to be repeated here. For example, 12 divisions are a
// multiple of 4 but not of 8, and so are refused only with the seam in a corner.
std::string generalRejectionText(calc::GeneralRejection rejection)
{
    switch (rejection) {
    case calc::GeneralRejection::DivisionsOutOfRange:
        return "Число делений окружности должно быть от 8 до 96.";
    case calc::GeneralRejection::DivisionsNotMultipleOfFour:
        return "Число делений окружности должно быть кратно 4.";
    case calc::GeneralRejection::CornerSeamDivisions:
        return "При шве в углу число делений окружности должно быть кратно 8: одна из точек деления должна "
               "лежать напротив угла.";
    case calc::GeneralRejection::PiecesOutOfRange:
        return "Развертка делается из одной части, из двух половин или из четырех четвертей.";
    case calc::GeneralRejection::OffsetAlongL2:
        return "Смещение круглого сечения вдоль большей стороны выводит его за пределы прямоугольного "
               "сечения.";
    case calc::GeneralRejection::OffsetAlongL1:
        break;
    }
    return "Смещение круглого сечения вдоль меньшей стороны выводит его за пределы прямоугольного сечения.";
}

// Takes an errno value, not a native Windows error code. The reason comes without a full stop
// because the callers place it inside their own sentences and close them.
std::string failureReason(int error)
{
    switch (error) {
    // Opening a file for writing normally creates it, so "no such file" points to a missing folder
    // and not to the file.
    case ENOENT:
        return "папка не найдена";
    case ENOTDIR:
        return "это не папка";
    case EACCES:
    case EPERM:
        return "нет права на запись в папку или в файл";
    case EISDIR:
        return "это имя занято папкой";
    case ENXIO:
        return "канал никто не читает, или устройства нет";
    case EPIPE:
        return "программа, читавшая канал, закрыла его";
    case ELOOP:
        return "ссылки на файл замкнуты в петлю";
    case ENOSPC:
    case EDQUOT:
        return "на диске нет места";
    case EFBIG:
        return "превышен допустимый размер файла";
    case EROFS:
        return "диск доступен только для чтения";
    case ENAMETOOLONG:
        return "слишком длинное имя файла";
    case EIO:
        return "ошибка ввода-вывода";
    case EBUSY:
    case ETXTBSY:
        return "файл занят другой программой";
    default:
        // The system's text for the code, which may be in another language than the rest of the
        // message.
        return std::generic_category().message(error);
    }
}

std::string writeFailure(const std::string &fileName, int error)
{
    return "Не удалось записать файл \"" + fileName + "\": " + failureReason(error) + ".";
}

std::string outputFailure(int error)
{
    return "Не удалось вывести результат: " + failureReason(error) + ".";
}

// The opening tells what was stopped and the ending why. Lack of memory takes precedence, and
// detail is then ignored; otherwise detail is added in brackets, or left out with its brackets
// when empty.
std::string interruptedBy(Interrupted what, bool outOfMemory, const std::string &detail)
{
    std::string text;
    switch (what) {
    case Interrupted::Calculation:
        text = "Расчет прерван: ";
        break;
    case Interrupted::Files:
        text = "Запись файлов прервана: ";
        break;
    case Interrupted::Row:
        text = "Строка не обработана: ";
        break;
    case Interrupted::Batch:
        text = "Пакет остановлен: ";
        break;
    case Interrupted::Run:
        text = "fyr-razv остановлен: ";
        break;
    }
    if (outOfMemory)
        return text + "не хватило памяти.";
    return text + "непредвиденная ошибка" + (detail.empty() ? "" : " (" + detail + ")") + ".";
}

std::string patternBeyondFiles(double limit)
{
    return "Файлы развертки не записаны: ее размеры не вычислены конечными числами или больше "
        + reachText(limit) + ", чего не вмещают файлы.";
}

std::string writtenFileCaption(const std::string &fileName)
{
    return "Файл  \"" + fileName + '"';
}

std::string saveCommandText(SaveCommand command)
{
    switch (command) {
    case SaveCommand::DevelopmentDxf:
        return "Сохранить развертку в DXF…";
    case SaveCommand::DevelopmentSvg:
        return "Сохранить развертку в SVG…";
    case SaveCommand::TemplatePdf:
        return "Сохранить шаблон 1:1 в PDF…";
    case SaveCommand::CoordinatesCsv:
        break;
    }
    return "Сохранить координаты в CSV…";
}

SaveDialogLabels saveDialogLabels()
{
    // The labels are matched to the members of SaveDialogLabels by position alone, so reordering
    // either side would put words on the wrong controls without any compile error.
    return { "Папка:", "Имя файла:", "Тип файла:", "Сохранить", "Отмена" };
}

std::string patternDimensionsTitle(const calc::DimensionTexts &t)
{
    return "Dv " + t.Dv + ", H " + t.H + ", L1 " + t.L1 + ", L2 " + t.L2 + " мм; толщина S " + t.S + " мм";
}

std::string patternSizeTitle(double B1, double B2)
{
    return "Габариты B1 × B2 = " + numberText(B1, 9, 2) + " × " + numberText(B2, 9, 2) + " мм";
}

std::string pieceOfText(std::size_t piece, std::size_t pieces)
{
    return "часть " + std::to_string(piece) + " из " + std::to_string(pieces);
}

std::string outsideViewText()
{
    return "вид снаружи";
}

// Gives the same information in three layouts of 2, 4 and 5 lines, from the widest to the
// narrowest. Their order is part of the result: each next one breaks the text into more, shorter
// lines.
std::vector<std::vector<std::string>> pieceLabelLayouts(
    const calc::DimensionTexts &t, std::size_t piece, std::size_t pieces)
{
    // The comma at the end is kept in each layout because the sides always come next, on the same
    // line or the one below, and the unit after them serves all four dimensions.
    const std::string round = "Dv " + t.Dv + ", H " + t.H + ",";
    const std::string sides = "L1 " + t.L1 + ", L2 " + t.L2 + " мм";
    const std::string thickness = "толщина S " + t.S + " мм";
    const std::string part = pieceOfText(piece, pieces);
    return { { round + " " + sides + "; " + thickness, part + ", " + outsideViewText() },
        { round + " " + sides, thickness, part, outsideViewText() },
        { round, sides, thickness, part, outsideViewText() } };
}

// For one piece the line quotes the full label, "«часть 1 из 1»". For several it quotes the first
// as a sample and adds an ellipsis for the others: "метка внутри контура каждой («часть 1 из 2»
// …)".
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
    // A square metre has 1000000 square millimetres: a blank of 1250 x 2500 mm is 3125000 of them,
    // written as 3.125.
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
    // One factor is widened to 64 bits before the multiplication, because the product of two ints
    // can overflow: 50000 rows by 50000 columns make 2500000000, beyond a 32-bit int.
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

// Describes sheets that follow one another on pages that follow one another, so only the first
// page is needed and the last is worked out. Sheets 5 to 9 starting on page 3 end on page 3 + 9 -
// 5 = 7: "листы 5–9 — стр. 3–7". A sheet left out of the file must end the run, or the pages after
// it would be wrong.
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

// A row on a single page gets one number; the range is written only when the last page is greater
// than the first.
std::string rowPages(int row, int firstPage, int lastPage)
{
    return "ряд " + whole(row) + " — стр. " + whole(firstPage)
        + (lastPage > firstPage ? "–" + whole(lastPage) : std::string());
}

std::string overviewScale(int n)
{
    return "масштаб 1:" + whole(n);
}

namespace {

// "2753 стр. на бумаге A4, больше предела 500"
std::string overLimit(std::int64_t pages, const std::string &paper, int limit)
{
    return whole(pages) + " стр. на бумаге " + paper + ", больше предела " + whole(limit);
}

} // namespace

std::string sheetLimitRefusal(const std::string &fileName, std::int64_t pages, const std::string &paper,
    int limit, const std::string &smaller, std::int64_t smallerPages)
{
    std::string text = "Шаблон \"" + fileName + "\" не записан: " + overLimit(pages, paper, limit);
    // An empty name in smaller means there is no other paper to suggest, and smallerPages is then
    // not read. The limit proposed for --max-sheets is the exact number of pages on the paper
    // already chosen, not on the suggested one.
    if (!smaller.empty())
        text += "; на бумаге " + smaller + " — " + whole(smallerPages) + " стр. Укажите --paper " + smaller
            + " или поднимите предел: --max-sheets " + whole(pages) + ".";
    else
        text += ". Поднимите предел: --max-sheets " + whole(pages) + ".";
    return text;
}

// The window's counterpart of sheetLimitRefusal: it asks instead of refusing, so it names the
// other paper in brackets but no command-line options.
std::string sheetLimitQuestion(std::int64_t pages, const std::string &paper, int limit,
    const std::string &smaller, std::int64_t smallerPages)
{
    std::string text = "Шаблон займет " + overLimit(pages, paper, limit);
    if (!smaller.empty())
        text += " (на бумаге " + smaller + " — " + whole(smallerPages) + " стр.)";
    return text + " и будет записываться долго. Записать его?";
}

std::string writeAnywayButton()
{
    return "Записать";
}

std::string templateProgressText()
{
    return "Запись шаблона 1:1 в PDF…";
}

} // namespace report
