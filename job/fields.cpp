#include "job/fields.h"

#include "calc/conversion.h"

#include <charconv>
#include <limits>

namespace job {

namespace {

using Kind = Fault::Kind;

constexpr double mostDouble = std::numeric_limits<double>::max();
// An allowance no sheet could carry: a kilometre and beyond.
constexpr double allowanceLimit = 1e6;

bool readWholeNumber(const std::string &text, int &value)
{
    const char *const end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end && !text.empty();
}

// Reads one millimetre value of `field` into `value`, or adds its fault.
void readInto(Field field, const std::string &text, double &value, std::vector<Fault> &faults)
{
    const Range range = rangeOf(field);
    const std::variant<double, Kind> read = readMillimetres(text, range);
    if (const Kind *kind = std::get_if<Kind>(&read))
        faults.push_back({ field, *kind, range });
    else
        value = std::get<double>(read);
}

void readAllowances(const FieldTexts &texts, pattern::AllowanceWidths &w, std::vector<Fault> &faults)
{
    if (texts.seamAllowance) {
        const std::size_t colon = texts.seamAllowance->find(':');
        readInto(Field::SeamAllowance, texts.seamAllowance->substr(0, colon), w.seamFirst, faults);
        w.seamSecond = w.seamFirst;
        if (colon != std::string::npos)
            readInto(
                Field::SeamSecondAllowance, texts.seamAllowance->substr(colon + 1), w.seamSecond, faults);
    }
    if (texts.roundAllowance)
        readInto(Field::RoundAllowance, *texts.roundAllowance, w.roundEnd, faults);
    if (texts.rectAllowance)
        readInto(Field::RectAllowance, *texts.rectAllowance, w.rectangularEnd, faults);
}

// The sheet "WxH": a side that is no number makes the whole no sheet size; a side beyond the double
// range or not above 0 is out of range.
void readSheet(
    const std::string &text, std::optional<std::pair<double, double>> &sheet, std::vector<Fault> &faults)
{
    const Range range = rangeOf(Field::Sheet);
    const std::size_t x = text.find_first_of("xX");
    if (x == std::string::npos) {
        faults.push_back({ Field::Sheet, Kind::NotSheetSize, range });
        return;
    }
    const std::variant<double, Kind> width = readMillimetres(text.substr(0, x), range);
    const std::variant<double, Kind> height = readMillimetres(text.substr(x + 1), range);
    for (const Kind kind : { Kind::NotNumber, Kind::Overflow, Kind::OutOfRange }) {
        for (const auto *side : { &width, &height }) {
            if (const Kind *fault = std::get_if<Kind>(side); fault && *fault == kind) {
                faults.push_back(
                    { Field::Sheet, kind == Kind::NotNumber ? Kind::NotSheetSize : kind, range });
                return;
            }
        }
    }
    sheet = { std::get<double>(width), std::get<double>(height) };
}

} // namespace

bool Range::contains(double value) const
{
    return (lowIncluded ? value >= low : value > low) && (highIncluded ? value <= high : value < high);
}

Range rangeOf(Field field)
{
    switch (field) {
    case Field::OffsetX:
    case Field::OffsetY:
        return { -mostDouble, mostDouble };
    case Field::SeamAllowance:
    case Field::SeamSecondAllowance:
    case Field::RoundAllowance:
    case Field::RectAllowance:
        return { 0, allowanceLimit, true, false };
    case Field::Sheet:
        return { 0, mostDouble, false, true };
    case Field::Divisions:
    case Field::Pieces:
        break;
    case Field::MaxSheets:
        return { 1, std::numeric_limits<int>::max() };
    }
    return { std::numeric_limits<int>::min(), std::numeric_limits<int>::max() };
}

std::variant<double, Fault::Kind> readMillimetres(const std::string &text, const Range &range)
{
    if (!calc::isNumberText(text))
        return Kind::NotNumber;
    double value = 0;
    try {
        value = calc::textToNumber(text);
    } catch (const calc::Error &) {
        return Kind::Overflow; // the only error of a text that reads as a number
    }
    if (!range.contains(value))
        return Kind::OutOfRange;
    return value;
}

std::vector<Fault> readFields(const FieldTexts &texts, Request &request)
{
    std::vector<Fault> faults;
    calc::GeneralInput &general = request.general;
    const auto whole = [&faults](Field field, const std::optional<std::string> &text, int &value) {
        if (text && !(readWholeNumber(*text, value) && rangeOf(field).contains(value)))
            faults.push_back({ field, Kind::NotWholeNumber, rangeOf(field) });
    };
    whole(Field::Divisions, texts.divisions, general.divisions);
    whole(Field::Pieces, texts.pieces, general.pieces);
    whole(Field::MaxSheets, texts.maxSheets, request.maxSheets);
    if (texts.offsetX)
        readInto(Field::OffsetX, *texts.offsetX, general.offsetX, faults);
    if (texts.offsetY)
        readInto(Field::OffsetY, *texts.offsetY, general.offsetY, faults);
    readAllowances(texts, request.allowances, faults);
    if (texts.sheet)
        readSheet(*texts.sheet, request.sheet, faults);
    return faults;
}

std::optional<Fault> fieldFault(Field field, const std::string &text)
{
    FieldTexts texts;
    switch (field) {
    case Field::Divisions:
        texts.divisions = text;
        break;
    case Field::Pieces:
        texts.pieces = text;
        break;
    case Field::MaxSheets:
        texts.maxSheets = text;
        break;
    case Field::OffsetX:
        texts.offsetX = text;
        break;
    case Field::OffsetY:
        texts.offsetY = text;
        break;
    case Field::SeamAllowance:
        // One edge's width alone: a colon would give the other edge's too.
        if (text.find(':') != std::string::npos)
            return Fault { field, Fault::Kind::NotNumber, rangeOf(field) };
        texts.seamAllowance = text;
        break;
    case Field::SeamSecondAllowance:
        if (text.find(':') != std::string::npos)
            return Fault { field, Fault::Kind::NotNumber, rangeOf(field) };
        texts.seamAllowance = "0:" + text;
        break;
    case Field::RoundAllowance:
        texts.roundAllowance = text;
        break;
    case Field::RectAllowance:
        texts.rectAllowance = text;
        break;
    case Field::Sheet:
        texts.sheet = text;
        break;
    }
    Request request;
    const std::vector<Fault> faults = readFields(texts, request);
    return faults.empty() ? std::nullopt : std::optional<Fault>(faults.front());
}

} // namespace job
