#pragma once

// The groups a DXF file is made of, as text: each group its code right-aligned in three places on a
// line, then its value on the next, every line ended by CR LF. The writer keeps them in a string, for
// every file is written whole, by a temporary file and a rename.

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace export_ {

class DxfCodes
{
public:
    // A text, in plain ASCII: a character beyond ASCII is written as \U+XXXX, which CAD reads whatever
    // its code page.
    void text(int code, std::string_view utf8);
    // The shortest fixed-point text that reads back as the same double: a point written twice, as the
    // end of one run and the start of the next, is written alike and read back alike.
    void real(int code, double value);
    void integer(int code, int value);
    // An object's handle, or a reference to one, in upper-case hexadecimal.
    void handle(int code, unsigned value);
    // Numbers, integers and reals alike, each as real() writes it: an integer's text is its digits.
    void numbers(std::initializer_list<std::pair<int, double>> groups);

    std::string take() { return std::move(m_text); }

private:
    void group(int code, std::string_view value);

    std::string m_text;
};

// UTF-8 as plain ASCII: each character of the Basic Multilingual Plane beyond ASCII as \U+XXXX, and
// a byte that starts no such character, which no text of a pattern holds, as "?".
std::string dxfAscii(std::string_view utf8);

} // namespace export_
