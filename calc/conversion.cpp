#include "calc/conversion.h"

#include <algorithm>
#include <string>

namespace calc {

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The parts of a number text once its syntax has been accepted.
struct NumberParts
{
    bool negative = false;
    std::string_view integerDigits;
    std::string_view fractionDigits;
    bool exponentNegative = false;
    std::string_view exponentDigits;
};

bool parse(std::string_view text, NumberParts &parts)
{
    std::size_t i = 0;
    const auto takeDigits = [&] {
        const std::size_t from = i;
        while (i < text.size() && isDigit(text[i]))
            ++i;
        return text.substr(from, i - from);
    };
    while (i < text.size() && text[i] == ' ')
        ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        parts.negative = text[i++] == '-';
    parts.integerDigits = takeDigits();
    bool point = false;
    if (i < text.size() && text[i] == '.') {
        point = true;
        ++i;
        parts.fractionDigits = takeDigits();
    }
    if (!point && parts.integerDigits.empty())
        return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            parts.exponentNegative = text[i++] == '-';
        parts.exponentDigits = takeDigits();
        if (parts.exponentDigits.empty())
            return false;
    }
    while (i < text.size() && text[i] == ' ')
        ++i;
    return i == text.size();
}

bool allZero(std::string_view digits)
{
    return digits.find_first_not_of('0') == std::string_view::npos;
}

} // namespace

ConvertError::ConvertError(std::string_view text)
    : Error(message(text))
    , m_text(text)
{ }

std::string ConvertError::message(std::string_view shown)
{
    return "'" + std::string(shown) + "' is not a valid floating point value";
}

bool isNumberText(std::string_view text)
{
    NumberParts parts;
    return parse(text, parts);
}

double textToNumber(std::string_view text)
{
    NumberParts parts;
    if (!parse(text, parts))
        throw ConvertError(text);
    if (allZero(parts.integerDigits) && allZero(parts.fractionDigits))
        return 0.0;

    std::string normal;
    normal.append(parts.integerDigits.empty() ? "0" : parts.integerDigits);
    normal.append(".").append(parts.fractionDigits.empty() ? "0" : parts.fractionDigits);
    normal.append(parts.exponentNegative ? "e-" : "e")
        .append(parts.exponentDigits.empty() ? "0" : parts.exponentDigits);

    // Rounded once to the extended type, then to the double stored: as the extended arithmetic reads it.
    Extended magnitude = 0;
    if (!parseExtended(normal, magnitude))
        throw ConvertError(text);
    if (ext::isinf(magnitude))
        throw FloatError(FloatError::Overflow);
    return store(parts.negative ? -magnitude : magnitude);
}

} // namespace calc
