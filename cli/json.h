#pragma once

// One JSON object, its values numbers, strings or JSON given as text. Numbers are written in the shortest
// form that reads back to the same double (std::to_chars); the JSON libraries at hand do not guarantee the
// shortest form.

#include <charconv>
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

    void writeNumber(double value)
    {
        char buffer[32];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
        m_text.append(buffer, result.ptr);
    }

    // UTF-8 passes through; quotes, backslashes and control characters are escaped.
    void writeString(std::string_view value)
    {
        static constexpr char hex[] = "0123456789abcdef";
        m_text += '"';
        for (const char c : value) {
            const auto byte = static_cast<unsigned char>(c);
            if (c == '"' || c == '\\') {
                m_text += '\\';
                m_text += c;
            } else if (c == '\r') {
                m_text += "\\r";
            } else if (c == '\n') {
                m_text += "\\n";
            } else if (byte < 0x20) {
                m_text += "\\u00";
                m_text += hex[byte >> 4];
                m_text += hex[byte & 15];
            } else {
                m_text += c;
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
