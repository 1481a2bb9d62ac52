#include "calc/conversion.h"

#include <algorithm>
#include <charconv>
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

// Decimal exponent of the leading significant digit, saturated far beyond any representable range.
long long leadingExponent(const NumberParts &parts)
{
    constexpr long long far = 1'000'000'000;
    long long exponent = 0;
    for (const char c : parts.exponentDigits)
        exponent = std::min(far, exponent * 10 + (c - '0'));
    if (parts.exponentNegative)
        exponent = -exponent;
    const std::string_view integer = parts.integerDigits.substr(
        std::min(parts.integerDigits.find_first_not_of('0'), parts.integerDigits.size()));
    if (!integer.empty())
        return exponent + static_cast<long long>(integer.size());
    const std::size_t zeros
        = std::min(parts.fractionDigits.find_first_not_of('0'), parts.fractionDigits.size());
    return exponent - static_cast<long long>(zeros);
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

    long double magnitude = 0;
    const auto [end, error] = std::from_chars(normal.data(), normal.data() + normal.size(), magnitude);
    if (error == std::errc::result_out_of_range) {
        if (leadingExponent(parts) > 0)
            throw FloatError(FloatError::Overflow);
        magnitude = 0; // below the smallest extended value: nothing of it survives
    } else if (error != std::errc() || end != normal.data() + normal.size()) {
        throw ConvertError(text);
    }
    return store(parts.negative ? -magnitude : magnitude);
}

} // namespace calc
