#include "cli/text.h"

#include <utf8proc.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <memory>

namespace cli {

namespace {

constexpr char hexDigits[] = "0123456789abcdef";

void appendHex(std::string &out, std::string_view prefix, unsigned value, int digits)
{
    out += prefix;
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4)
        out += hexDigits[(value >> shift) & 15];
}

bool isDeviceName(std::string_view stem)
{
    std::string upper(stem);
    std::transform(upper.begin(), upper.end(), upper.begin(),
        [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    // Windows also ignores blanks before the extension: "CON .txt" is the console too.
    while (!upper.empty() && upper.back() == ' ')
        upper.pop_back();
    if (upper == "CON" || upper == "PRN" || upper == "AUX" || upper == "NUL" || upper == "CONIN$"
        || upper == "CONOUT$")
        return true;
    if (!upper.starts_with("COM") && !upper.starts_with("LPT"))
        return false;
    const std::string_view number = std::string_view(upper).substr(3);
    // The serial and parallel ports 1 to 9, and 1 to 3 written as superscript digits (¹ ² ³), which
    // Windows takes for the same ports.
    return (number.size() == 1 && number[0] >= '1' && number[0] <= '9') || number == "¹" || number == "²"
        || number == "³";
}

struct Freer
{
    void operator()(utf8proc_uint8_t *text) const { std::free(text); }
};

} // namespace

std::optional<char32_t> nextCodePoint(std::string_view text, std::size_t &at)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80) {
        ++at;
        return lead;
    }
    int length = 0;
    char32_t c = 0;
    char32_t least = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        c = lead & 0x1F;
        least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        c = lead & 0x0F;
        least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        c = lead & 0x07;
        least = 0x10000;
    }
    if (length == 0 || at + length > text.size()) {
        ++at;
        return std::nullopt;
    }
    for (int i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) {
            ++at;
            return std::nullopt;
        }
        c = (c << 6) | (byte(at + i) & 0x3F);
    }
    if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        ++at;
        return std::nullopt;
    }
    at += length;
    return c;
}

bool isInvisibleControl(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x061C || c == 0x200E || c == 0x200F
        || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

std::string visibleText(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t start = at;
        const std::optional<char32_t> c = nextCodePoint(text, at);
        if (!c)
            appendHex(out, "\\x", static_cast<unsigned char>(text[start]), 2);
        else if (!isInvisibleControl(*c))
            out.append(text.substr(start, at - start));
        else if (*c < 0x100)
            appendHex(out, "\\x", *c, 2);
        else
            appendHex(out, "\\u", *c, 4);
    }
    return out;
}

bool startsLikeFormula(std::string_view text)
{
    return !text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos;
}

std::optional<report::FileNameFault> portableNameFault(std::string_view name)
{
    for (std::size_t at = 0; at < name.size();) {
        const std::optional<char32_t> c = nextCodePoint(name, at);
        if (!c)
            return report::FileNameFault::NotUtf8;
        if (isInvisibleControl(*c))
            return report::FileNameFault::Control;
    }
    if (name.find_first_of("<>:\"\\|?*") != std::string_view::npos)
        return report::FileNameFault::Character;
    if (!name.empty() && (name.back() == ' ' || name.back() == '.'))
        return report::FileNameFault::TrailingSpaceOrDot;
    if (isDeviceName(name.substr(0, name.find('.'))))
        return report::FileNameFault::Reserved;
    return std::nullopt;
}

std::string foldedName(std::string_view name)
{
    utf8proc_uint8_t *folded = nullptr;
    const utf8proc_ssize_t length = utf8proc_map(reinterpret_cast<const utf8proc_uint8_t *>(name.data()),
        static_cast<utf8proc_ssize_t>(name.size()), &folded,
        static_cast<utf8proc_option_t>(UTF8PROC_STABLE | UTF8PROC_COMPOSE | UTF8PROC_CASEFOLD));
    const std::unique_ptr<utf8proc_uint8_t, Freer> owner(folded);
    if (length < 0)
        return std::string(name);
    return std::string(reinterpret_cast<const char *>(folded), static_cast<std::size_t>(length));
}

} // namespace cli
