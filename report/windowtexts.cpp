#include "report/windowtexts.h"

#include "report/filetexts.h"
#include "report/format.h"
#include "report/numbertext.h"
#include "report/resulttexts.h"

namespace report {

std::string windowCaption()
{
    return "Прямой переход с прямоугольного сечения на круглое";
}

std::string aboutText()
{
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

std::string settingsNotice()
{
    return joinLines(
        { "Не найден файл Fyr_ini.txt!", "Еще раз прочтите пункт 4а)", "описания работы программы." });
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

std::string saveButtonText(SaveCommand command)
{
    switch (command) {
    case SaveCommand::DevelopmentDxf:
        return "Сохранить DXF…";
    case SaveCommand::DevelopmentSvg:
        return "Сохранить SVG…";
    case SaveCommand::TemplatePdf:
        return "Сохранить PDF…";
    case SaveCommand::CoordinatesCsv:
        break;
    }
    return "Сохранить CSV…";
}

SaveDialogLabels saveDialogLabels()
{
    return { "Папка:", "Имя файла:", "Тип файла:", "Сохранить", "Отмена" };
}

std::string developmentMenuHint()
{
    return joinLines({
        "Меню правой кнопки мыши:",
        "— развертка с параметрами: деления, смещение, шов, части, припуски, лист",
        "— сохранить развертку: DXF, SVG, шаблон 1:1 (PDF), координаты (CSV)",
    });
}

std::string sheetLimitQuestion(std::int64_t pages, const std::string &paper, int limit,
    const std::string &smaller, std::int64_t smallerPages)
{
    std::string text = "Шаблон займет " + pagesOverLimit(pages, paper, limit);
    if (!smaller.empty())
        text += " (на бумаге " + smaller + " — " + std::to_string(smallerPages) + " стр.)";
    return text + " и будет записываться долго. Записать его?";
}

std::string writeAnywayButton()
{
    return "Записать";
}

std::string writeOnPaperButton(const std::string &paper)
{
    return "Записать на " + paper;
}

std::string templateProgressText()
{
    return "Запись шаблона 1:1 в PDF…";
}

std::string savedFileText(const std::string &path)
{
    return "Сохранено: " + path;
}

WindowNames windowNames()
{
    return { "Переход", "Развертка", "Габарит B1, мм", "Габарит B2, мм",
        "Двойной щелчок — описание работы программы" };
}

std::string parametersCommandText()
{
    return "Развертка с параметрами…";
}

ParametersLabels parametersLabels()
{
    ParametersLabels l;
    l.divisions = "Число делений";
    l.offsetAlongL2 = "Смещение по L2, мм";
    l.offsetAlongL1 = "Смещение по L1, мм";
    l.seam = "Шов";
    l.pieces = "Число частей";
    l.exact = "Точная развертка";
    l.seamAllowance = "Припуск на шов, мм";
    l.seamSecondAllowance = "Припуск второй кромки шва, мм";
    l.roundAllowance = "Припуск круглого конца, мм";
    l.rectAllowance = "Припуск прямоугольного конца, мм";
    l.sheet = "Лист, мм";
    l.paper = "Формат бумаги";
    l.rejection = "Причина отказа";
    l.pattern = "Развертка";
    l.bendLines = "Линии гиба";
    l.formedView = "Вид изделия";
    l.stretchOut = "Проверка развертки";
    l.sheetFit = "Раскрой листа";
    l.defaults = "По умолчанию";
    l.lastSave = "Последнее сохранение";
    return l;
}

std::string parametersTitle(const calc::DimensionTexts &texts)
{
    std::string command = parametersCommandText();
    command.resize(command.size() - std::string_view("…").size());
    return command + " — " + patternDimensionsTitle(texts);
}

std::string emptyFieldText(EmptyField field)
{
    switch (field) {
    case EmptyField::Offset:
        return "0";
    case EmptyField::Allowance:
        return "нет";
    case EmptyField::SecondEdge:
        return "как у первой";
    case EmptyField::Sheet:
        break;
    }
    return "нет, например 1250x2500";
}

std::string seamChoiceText(calc::Seam seam)
{
    switch (seam) {
    case calc::Seam::L2Middle:
        return "середина L2";
    case calc::Seam::L1Middle:
        return "середина L1";
    case calc::Seam::Corner:
        break;
    }
    return "угол";
}

std::string formedViewHint()
{
    return "Изделие в сборе. Поворачивается мышью: тяните левой кнопкой; стрелки тоже поворачивают, двойной "
           "щелчок или Home возвращает исходный вид.";
}

PictureLegend pictureLegend()
{
    return { "линия реза", "линия сгиба припуска", "линия гиба", "шов", "стык частей" };
}

namespace {

// A sheet's side in millimetres, whole ones without decimals: "1250", "1250.50".
std::string sheetSide(double mm)
{
    std::string text = numberText(mm, 9, 2);
    return text.ends_with(".00") ? text.substr(0, text.size() - 3) : text;
}

std::string sheetSize(double width, double height)
{
    return sheetSide(width) + " × " + sheetSide(height) + " мм";
}

} // namespace

std::string sheetPlanTitle(double width, double height)
{
    return "Лист " + sheetSize(width, height);
}

std::string sheetPlanCaption(std::size_t piece, std::size_t pieces, bool fits)
{
    return pieceOfText(piece, pieces) + (fits ? "" : ": не помещается");
}

std::string patternPictureDescription(std::size_t pieces, double B1, double B2)
{
    return "Развертка, частей: " + std::to_string(pieces) + "; габариты B1 × B2 = " + numberText(B1, 9, 2)
        + " × " + numberText(B2, 9, 2) + " мм";
}

std::string sheetPlanDescription(double width, double height, std::size_t fitting, std::size_t pieces)
{
    return "; на листе " + sheetSize(width, height) + " помещаются частей: " + std::to_string(fitting)
        + " из " + std::to_string(pieces);
}

std::string formedViewDescription(std::size_t pieces)
{
    const std::string joints = pieces > 1 ? ", стыки частей — красный пунктир" : "";
    return "Изделие в сборе, частей: " + std::to_string(pieces) + "; шов — сплошная красная линия" + joints
        + ".";
}

std::string fieldNotNumber(const std::string &field)
{
    return field + ": введите число; десятичный разделитель — точка или запятая.";
}

namespace {

// " от 0 и меньше 1000000": the bounds a range has, whole millimetres; empty for none.
std::string rangeText(
    std::optional<double> low, bool lowIncluded, std::optional<double> high, bool highIncluded)
{
    std::string range;
    if (low)
        range += (lowIncluded ? " от " : " больше ") + wholeNumberText(*low);
    if (low && high && !highIncluded)
        range += " и";
    if (high)
        range += (highIncluded ? " до " : " меньше ") + wholeNumberText(*high);
    return range;
}

} // namespace

std::string fieldOutOfRange(const std::string &field, std::optional<double> low, bool lowIncluded,
    std::optional<double> high, bool highIncluded)
{
    const std::string range = rangeText(low, lowIncluded, high, highIncluded);
    return field + ": число" + (range.empty() ? std::string(" слишком велико") : range) + ".";
}

std::string fieldDescription(EmptyField empty, std::optional<double> low, bool lowIncluded,
    std::optional<double> high, bool highIncluded)
{
    const std::string value = empty == EmptyField::Sheet
        ? std::string("ширина и высота листа через «x», например 1250x2500")
        : "число" + rangeText(low, lowIncluded, high, highIncluded);
    const std::string none = empty == EmptyField::Sheet ? std::string("нет") : emptyFieldText(empty);
    return value + "; пустое поле — " + none;
}

std::string fieldNotSheetSize(const std::string &field)
{
    return field + ": ширина и высота листа — числа больше 0 мм через «x», например 1250x2500.";
}

std::string fieldFaultName(const std::string &field)
{
    return field + " — ошибка";
}

} // namespace report
