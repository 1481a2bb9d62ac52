#include "export/dxfcodes.h"

#include "report/shortest.h"

#include <cstdio>

namespace export_ {

void DxfCodes::group(int code, std::string_view value)
{
    char codeText[16];
    std::snprintf(codeText, sizeof codeText, "%3d\r\n", code);
    m_text += codeText;
    m_text += value;
    m_text += "\r\n";
}

void DxfCodes::text(int code, std::string_view utf8)
{
    group(code, dxfAscii(utf8));
}

void DxfCodes::real(int code, double value)
{
    group(code, report::shortestFixed(value));
}

void DxfCodes::integer(int code, int value)
{
    group(code, std::to_string(value));
}

void DxfCodes::handle(int code, unsigned value)
{
    char text[16];
    std::snprintf(text, sizeof text, "%X", value);
    group(code, text);
}

void DxfCodes::numbers(std::initializer_list<std::pair<int, double>> groups)
{
    for (const auto &[code, value] : groups)
        real(code, value);
}

std::string dxfAscii(std::string_view utf8)
{
    std::string text;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        if (byte < 0x80) {
            text += char(byte);
            ++i;
            continue;
        }
        const int length = byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
        char32_t code = byte & (length == 3 ? 0x0F : 0x1F);
        bool valid = length > 1 && byte < 0xF0 && i + length <= utf8.size();
        for (int k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(utf8[i + k]);
            valid = (next & 0xC0) == 0x80;
            code = code << 6 | (next & 0x3F);
        }
        char escape[16];
        std::snprintf(escape, sizeof escape, "\\U+%04X", unsigned(code));
        text += valid ? escape : "?";
        i += valid ? length : 1;
    }
    return text;
}

} // namespace export_
