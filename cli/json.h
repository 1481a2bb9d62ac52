#pragma once

// One JSON object, its values numbers, strings or JSON given as text. Numbers are written in the shortest
// form that reads back to the same double (report::shortest, as std::to_chars writes it); the JSON libraries
// at hand do not guarantee the shortest form.

#include "cli/text.h"
#include "report/shortest.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace json {

class Object
{
public:
    Object &number(std::string_view key, double value)
    {
        writeKey(key);
        writeNumber(value);
        return *this;
    }

    Object &integer(std::string_view key, int value)
    {
        writeKey(key);
        m_text += std::to_string(value);
        return *this;
    }

    Object &numbers(std::string_view key, const std::vector<double> &values)
    {
        writeKey(key);
        m_text += '[';
        for (std::size_t i = 0; i < values.size(); ++i) {
            if (i > 0)
                m_text += ", ";
            writeNumber(values[i]);
        }
        m_text += ']';
        return *this;
    }

    Object &string(std::string_view key, std::string_view value)
    {
        writeKey(key);
        writeString(value);
        return *this;
    }

    // A value that is JSON already: an object or an array of them.
    Object &raw(std::string_view key, std::string_view json)
    {
        writeKey(key);
        m_text += json;
        return *this;
    }

    std::string text() const { return m_text.empty() ? "{}" : m_text + '}'; }

private:
    void writeKey(std::string_view key)
    {
        m_text += m_text.empty() ? "{" : ", ";
        writeString(key);
        m_text += ": ";
    }

    void writeNumber(double value) { m_text += report::shortest(value); }

    // Always valid UTF-8: a byte that starts no UTF-8 sequence becomes U+FFFD; quotes and backslashes
    // are escaped, and so are the control characters and the marks that turn the direction of text.
    void writeString(std::string_view value)
    {
        static constexpr char hex[] = "0123456789abcdef";
        m_text += '"';
        for (std::size_t at = 0; at < value.size();) {
            const std::size_t start = at;
            const std::optional<char32_t> c = cli::nextCodePoint(value, at);
            if (!c) {
                m_text += "\xEF\xBF\xBD";
            } else if (*c == '"' || *c == '\\') {
                m_text += '\\';
                m_text += static_cast<char>(*c);
            } else if (*c == '\r') {
                m_text += "\\r";
            } else if (*c == '\n') {
                m_text += "\\n";
            } else if (cli::isInvisibleControl(*c)) {
                m_text += "\\u";
                for (int shift = 12; shift >= 0; shift -= 4)
                    m_text += hex[(*c >> shift) & 15];
            } else {
                m_text.append(value.substr(start, at - start));
            }
        }
        m_text += '"';
    }

    std::string m_text;
};

// An array of the texts of JSON values.
inline std::string array(const std::vector<std::string> &values)
{
    std::string text = "[";
    for (std::size_t i = 0; i < values.size(); ++i)
        text += (i > 0 ? ", " : "") + values[i];
    return text + ']';
}

} // namespace json
