/*
 * Serves the template's two embedded faces and measures text with them. textWidth decodes UTF-8
 * through characters, looks each character up in the chosen face and adds up the advances in whole
 * font units.
 */
#include "export/templatefont.h"

#include "export/fontdata.h"

namespace export_ {

const TrueTypeFont &templateFont(FontFace face)
{
    // Both faces are parsed on the first call, whichever is asked for, and then live until the
    // program ends, so the returned reference stays valid.
    static const TrueTypeFont regular(fontdata::regular());
    static const TrueTypeFont bold(fontdata::bold());
    return face == FontFace::Bold ? bold : regular;
}

const char *templateFontName(FontFace face)
{
    return face == FontFace::Bold ? "LiberationSans-Bold" : "LiberationSans";
}

std::u32string characters(std::string_view text)
{
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = std::uint8_t(text[i]);
        const int length = byte < 0x80 ? 1
            : byte >> 5 == 0x6         ? 2
            : byte >> 4 == 0xE         ? 3
            : byte >> 3 == 0x1E        ? 4
                                       : 0;
        char32_t c = length == 1 ? byte
            : length == 2        ? byte & 0x1F
            : length == 3        ? byte & 0x0F
                                 : byte & 0x07;
        bool whole = length > 0 && i + std::size_t(length) <= text.size();
        for (int k = 1; whole && k < length; ++k) {
            const auto next = std::uint8_t(text[i + std::size_t(k)]);
            whole = next >> 6 == 0x2;
            c = c << 6 | (next & 0x3F);
        }
        // A broken sequence costs one byte, so decoding resumes at the very next one. C3 A9 gives
        // 3 << 6 | 0x29 = U+00E9.
        out += whole ? c : U'\uFFFD';
        i += whole ? std::size_t(length) : 1;
    }
    return out;
}

double textWidth(std::string_view text, double size, FontFace face)
{
    const TrueTypeFont &font = templateFont(face);
    long long units = 0;
    for (const char32_t c : characters(text))
        units += font.advance(font.glyph(c));
    // Dividing once, after the integer sum, keeps rounding errors from building up along the text.
    return size * double(units) / font.unitsPerEm();
}

} // namespace export_
