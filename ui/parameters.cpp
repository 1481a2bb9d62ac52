#include "ui/parameters.h"

#include <utility>

namespace ui {

namespace {

using Field = job::Field;

// The text with blanks trimmed and a decimal comma made the point.
std::string decimal(std::string text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    const std::size_t last = text.find_last_not_of(" \t");
    text = first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
    for (char &c : text) {
        if (c == ',')
            c = '.';
    }
    return text;
}

// The sheet as "WxH": the separators a user types for "by", Latin or Cyrillic, the multiplication
// sign or a star, all made "x".
std::string sheetText(std::string text)
{
    for (const char *by : { "\u00d7", "\u0445", "\u0425", "X", "*" }) {
        for (std::size_t at = text.find(by); at != std::string::npos; at = text.find(by, at + 1))
            text.replace(at, std::char_traits<char>::length(by), "x");
    }
    return decimal(text);
}

} // namespace

std::string readableText(Field field, const std::string &typed)
{
    return field == Field::Sheet ? sheetText(typed) : decimal(typed);
}

std::optional<job::Fault> typedFault(Field field, const std::string &typed)
{
    const std::string text = readableText(field, typed);
    if (text.empty())
        return std::nullopt;
    return job::fieldFault(field, text);
}

std::variant<job::Request, job::Fault> requestOf(
    const calc::DimensionTexts &texts, const ParameterValues &values)
{
    const std::pair<Field, const std::string *> typed[] = { { Field::OffsetX, &values.offsetX },
        { Field::OffsetY, &values.offsetY }, { Field::SeamAllowance, &values.seamAllowance },
        { Field::SeamSecondAllowance, &values.seamSecondAllowance },
        { Field::RoundAllowance, &values.roundAllowance }, { Field::RectAllowance, &values.rectAllowance },
        { Field::Sheet, &values.sheet } };
    for (const auto &[field, text] : typed) {
        if (const std::optional<job::Fault> fault = typedFault(field, *text))
            return *fault;
    }
    const auto given = [](Field field, const std::string &text) {
        std::string readable = readableText(field, text);
        return readable.empty() ? std::nullopt : std::optional<std::string>(std::move(readable));
    };
    job::FieldTexts fields;
    fields.offsetX = given(Field::OffsetX, values.offsetX);
    fields.offsetY = given(Field::OffsetY, values.offsetY);
    const std::string seamFirst = readableText(Field::SeamAllowance, values.seamAllowance);
    const std::string seamSecond = readableText(Field::SeamSecondAllowance, values.seamSecondAllowance);
    if (!seamFirst.empty() || !seamSecond.empty())
        fields.seamAllowance
            = (seamFirst.empty() ? "0" : seamFirst) + (seamSecond.empty() ? "" : ":" + seamSecond);
    fields.roundAllowance = given(Field::RoundAllowance, values.roundAllowance);
    fields.rectAllowance = given(Field::RectAllowance, values.rectAllowance);
    fields.sheet = given(Field::Sheet, values.sheet);

    job::Request request;
    request.texts = texts;
    request.general.divisions = values.divisions;
    request.general.seam = values.seam;
    request.general.pieces = values.pieces;
    request.general.exact = values.exact;
    request.fileOptions.paper = values.paper;
    const std::vector<job::Fault> faults = job::readFields(fields, request);
    if (!faults.empty())
        return faults.front(); // each field's text was judged above, as it is read here
    request.isGeneral = true;
    return request;
}

} // namespace ui
