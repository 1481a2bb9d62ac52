#pragma once

// Reading a script back as text: its lines and its point lines.

#include "calc/construction.h"

#include <charconv>
#include <optional>
#include <string>
#include <vector>

namespace scripttest {

// The lines of a text in which every line ends with CR LF; nullopt when any CR or LF stands apart
// or bytes follow the last line end.
inline std::optional<std::vector<std::string>> linesOf(const std::string &text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        if (end == std::string::npos)
            return std::nullopt;
        lines.push_back(text.substr(start, end - start));
        if (lines.back().find_first_of("\r\n") != std::string::npos)
            return std::nullopt;
        start = end + 2;
    }
    return lines;
}

// A point line "x,y": two decimal numbers and a comma, nothing else.
inline std::optional<calc::Point> parsePoint(const std::string &text)
{
    const std::size_t comma = text.find(',');
    if (comma == std::string::npos)
        return std::nullopt;
    calc::Point point;
    const char *end = text.data() + text.size();
    const auto x = std::from_chars(text.data(), text.data() + comma, point.x);
    const auto y = std::from_chars(text.data() + comma + 1, end, point.y);
    if (x.ec != std::errc() || x.ptr != text.data() + comma || y.ec != std::errc() || y.ptr != end)
        return std::nullopt;
    return point;
}

} // namespace scripttest
