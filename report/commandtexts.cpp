#include "report/commandtexts.h"

#include "report/failures.h"
#include "report/resulttexts.h"

namespace report {

std::string windowHeading(int type, const std::string &captionB1, const std::string &captionB2)
{
    return "Развертка типа " + std::to_string(type) + ", габариты B1 x B2 = " + captionB1 + " x " + captionB2
        + " мм";
}

std::string generalHeading(const calc::GeneralInput &input)
{
    return "Развертка: " + constructionText(input);
}

std::string allowancesNote(double seamFirst, double seamSecond, double roundEnd, double rectangularEnd)
{
    return "припуски: " + allowanceList(seamFirst, seamSecond, roundEnd, rectangularEnd);
}

std::string batchFieldCount(std::size_t fields)
{
    return "В строке " + std::to_string(fields)
        + " полей, нужны S,Dv,H,L1,L2 и, по желанию, имя; десятичный разделитель — точка.";
}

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

std::string batchNameLikeEarlier(const std::string &name, const std::string &earlierName, int earlierRow)
{
    return "Имя «" + name + "» не годится для файла: оно отличается от имени «" + earlierName + "» строки "
        + std::to_string(earlierRow)
        + " только заглавными буквами или записью букв, а в Windows и macOS это был бы один файл.";
}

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
    switch (failureOf(error)) {
    case Failure::NotFound:
        reason = "файл не найден";
        break;
    case Failure::NoPermission:
        reason = "нет права на чтение";
        break;
    case Failure::IsFolder:
        reason = "это папка";
        break;
    default:
        reason = failureReason(error);
    }
    return "Не удалось прочитать файл пакета \"" + fileName + "\": " + reason + ".";
}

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
    return (fileName.empty() ? std::string("Результаты пакета направлены в файл его стандартного ввода")
                             : "Результаты пакета направлены в его же входной файл \"" + fileName + "\"")
        + ": пакет читал бы свои результаты как строки без конца. Направьте вывод в другой файл.";
}

namespace {

const char *const unreadRows = " Чтение пакета остановлено, строки после нее не прочитаны.";

} // namespace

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

std::string noOsmodeNote()
{
    return "Нет числа OSMODE (в файле Fyr_ini.txt в папке, а без этого файла в --osmode): последняя строка "
           "сценария пуста, объектные привязки AutoCAD после него останутся выключенными.";
}

std::string leftOutNote(const std::string &options, const std::string &values)
{
    return "Не заданы " + options + ": взяты начальные значения окна " + values + ".";
}

std::string outputFailure(int error)
{
    return "Не удалось вывести результат: " + failureReason(error) + ".";
}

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

std::string sheetLimitRefusal(const std::string &fileName, std::int64_t pages, const std::string &paper,
    int limit, const std::string &smaller, std::int64_t smallerPages)
{
    std::string text = "Шаблон \"" + fileName + "\" не записан: " + pagesOverLimit(pages, paper, limit);
    if (!smaller.empty())
        text += "; на бумаге " + smaller + " — " + std::to_string(smallerPages) + " стр. Укажите --paper "
            + smaller + " или поднимите предел: --max-sheets " + std::to_string(pages) + ".";
    else
        text += ". Поднимите предел: --max-sheets " + std::to_string(pages) + ".";
    return text;
}

} // namespace report
