#include "report/format.h"

#include "report/numbertext.h"

#include <algorithm>

namespace report {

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

std::string wholeNumberText(calc::Extended value)
{
    std::string text = numberText(value, 15, 0);
    if (text.ends_with('.'))
        text.pop_back();
    return text;
}

std::string padded(const std::string &text, std::size_t width, Align align)
{
    const auto characters = std::size_t(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
    const std::string spaces(characters < width ? width - characters : 1, ' ');
    return align == Align::Right ? spaces + text : text + spaces;
}

} // namespace report
