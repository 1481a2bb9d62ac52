#include "report/resulttexts.h"

#include "report/failures.h"
#include "report/format.h"
#include "report/numbertext.h"

#include <cmath>

using namespace calc::literals;

namespace report {

namespace {

// The reach of the files, for the messages that refuse a pattern beyond it: "10 км (10000000 мм)".
std::string reachText(double limit)
{
    return wholeNumberText(limit / 1e6_x) + " км (" + wholeNumberText(limit) + " мм)";
}

const char *seamText(calc::Seam seam)
{
    switch (seam) {
    case calc::Seam::L2Middle:
        return "в середине L2";
    case calc::Seam::L1Middle:
        return "в середине L1";
    case calc::Seam::Corner:
        break;
    }
    return "в углу";
}

} // namespace

std::string constructionText(const calc::GeneralInput &in)
{
    return "деление на " + std::to_string(in.divisions) + ", шов " + seamText(in.seam) + ", смещение X "
        + numberText(in.offsetX, 9, 2) + " мм, Y " + numberText(in.offsetY, 9, 2)
        + " мм, частей: " + std::to_string(in.pieces);
}

std::string generalSize(double B1, double B2)
{
    return "габариты B1 x B2 = " + numberText(B1, 9, 2) + " x " + numberText(B2, 9, 2) + " мм";
}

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

std::string generalRejectionText(calc::GeneralRejection rejection)
{
    switch (rejection) {
    case calc::GeneralRejection::DivisionsOutOfRange:
        return "Число делений окружности должно быть от " + std::to_string(calc::fewestDivisions) + " до "
            + std::to_string(calc::mostDivisions) + ".";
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

std::string allowanceList(double seamFirst, double seamSecond, double roundEnd, double rectangularEnd)
{
    std::string list;
    const auto add = [&list](const std::string &item) { list += (list.empty() ? "" : ", ") + item; };
    if (seamFirst != 0 || seamSecond != 0)
        add("шов " + numberText(seamFirst, 9, 2)
            + (seamSecond != seamFirst ? "/" + numberText(seamSecond, 9, 2) : std::string()) + " мм");
    if (roundEnd != 0)
        add("круглый конец " + numberText(roundEnd, 9, 2) + " мм");
    if (rectangularEnd != 0)
        add("прямоугольный конец " + numberText(rectangularEnd, 9, 2) + " мм (с надрезами в углах)");
    return list + "; габариты, площади и массы — с припусками";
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

std::string patternBeyondFiles(double limit)
{
    return "Файлы развертки не записаны: ее размеры не вычислены конечными числами или больше "
        + reachText(limit) + ", чего не вмещают файлы.";
}

std::string sheetFitLine(
    std::size_t piece, std::size_t pieces, double sheetWidth, double sheetHeight, const calc::SheetFit &fit)
{
    const std::string what = pieces > 1 ? "часть " + std::to_string(piece) : std::string("заготовка");
    const auto size = [](double mm) {
        std::string text = numberText(mm, 9, 2);
        return text.ends_with(".00") ? text.substr(0, text.size() - 3) : text;
    };
    const std::string sheet = "лист " + size(sheetWidth) + " x " + size(sheetHeight) + " мм: " + what;
    if (!fit.fits)
        return sheet + " НЕ помещается ни при каком повороте, её размер " + numberText(fit.width, 9, 2)
            + " x " + numberText(fit.height, 9, 2) + " мм";
    if (fit.angle == 0)
        return sheet + " помещается без поворота";
    return sheet + " помещается, повернутая на " + numberText(std::fabs(fit.angle), 9, 2) + "° "
        + (fit.angle > 0 ? "против часовой стрелки" : "по часовой стрелке");
}

std::string bendTableHeading()
{
    return "линии гиба: длина, мм; угол гиба, град.";
}

std::string bendTableRow(const std::string &line, double length, std::optional<double> angle)
{
    // Columns: the line's name from the third character, the length ending at the 20th, the angle at
    // the 30th; a longer text pushes the rest on by a space.
    return padded("  " + line, 10, Align::Left) + padded(bendLengthCell(length), 10, Align::Right)
        + padded(bendAngleCell(angle), 10, Align::Right);
}

std::string bendLengthCell(double length)
{
    return numberText(length, 9, 2);
}

std::string bendAngleCell(std::optional<double> angle)
{
    return angle ? numberText(*angle, 9, 2) : std::string("рез");
}

std::array<std::string, 3> bendTableColumns()
{
    return { "Линия", "Длина, мм", "Угол гиба, град." };
}

std::string stretchOutLine(double curvedEdge, double circle)
{
    return "Проверка развертки: кромка круга на развертке " + numberText(curvedEdge, 9, 2)
        + " мм, π·Dn = " + numberText(circle, 9, 2) + " мм, разница "
        + numberText(calc::Extended(curvedEdge) - circle, 9, 2) + " мм";
}

std::string failureReason(int error)
{
    switch (failureOf(error)) {
    case Failure::NotFound:
        return "папка не найдена";
    case Failure::NotFolder:
        return "это не папка";
    case Failure::NoPermission:
        return "нет права на запись в папку или в файл";
    case Failure::IsFolder:
        return "это имя занято папкой";
    case Failure::NoReader:
        return "канал никто не читает, или устройства нет";
    case Failure::ReaderClosed:
        return "программа, читавшая канал, закрыла его";
    case Failure::LinkLoop:
        return "ссылки на файл замкнуты в петлю";
    case Failure::NoSpace:
        return "на диске нет места";
    case Failure::TooLarge:
        return "превышен допустимый размер файла";
    case Failure::ReadOnly:
        return "диск доступен только для чтения";
    case Failure::NameTooLong:
        return "слишком длинное имя файла";
    case Failure::InputOutput:
        return "ошибка ввода-вывода";
    case Failure::Busy:
        return "файл занят другой программой";
    case Failure::Other:
        break;
    }
    return systemMessage(error);
}

std::string writeFailure(const std::string &fileName, int error)
{
    return "Не удалось записать файл \"" + fileName + "\": " + failureReason(error) + ".";
}

std::string writtenFileCaption(const std::string &fileName)
{
    return "Файл  \"" + fileName + '"';
}

std::string pagesOverLimit(std::int64_t pages, const std::string &paper, int limit)
{
    return std::to_string(pages) + " стр. на бумаге " + paper + ", больше предела " + std::to_string(limit);
}

} // namespace report
