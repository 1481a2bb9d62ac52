#include "cli/text.h"

#include <utf8proc.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <memory>

namespace cli {

namespace {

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
