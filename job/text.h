#pragma once

// Texts a user typed, as a message may quote them: shown whole, with what a terminal would hide
// escaped, and cut where they run long.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace job {

// The code point of the UTF-8 sequence at `at`, and `at` moved past it; nothing for a byte that starts
// no valid sequence (stray, overlong, a surrogate, beyond U+10FFFF, cut short), and `at` moved by one.
std::optional<char32_t> nextCodePoint(std::string_view text, std::size_t &at);

// Control characters (C0, DEL, C1) and the marks that turn the direction of text: these change what a
// terminal or an editor shows without being seen themselves.
bool isInvisibleControl(char32_t c);

// The text as a terminal may show it: each invisible control written as \xHH (below U+0100) or \uHHHH,
// each byte that is not UTF-8 as \xHH, everything else unchanged.
std::string visibleText(std::string_view text);

// The longest piece of an unreadable text that a message repeats; a longer one is cut with "…".
inline constexpr std::size_t echoedTextLength = 200;

// The text as it stood, cut after echoedTextLength characters (UTF-8) with "…".
std::string echoed(const std::string &text);

} // namespace job
