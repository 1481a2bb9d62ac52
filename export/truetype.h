#pragma once

// A TrueType font read from its file's bytes, as far as a PDF needs it: the glyph of a character (the
// Unicode cmap of format 4), each glyph's advance (hmtx), the font's box and heights (head, hhea,
// OS/2), and a subset of it that keeps only the glyphs a document shows, with the components of the
// composite ones, as a TrueType file of its own. Glyphs keep their numbers in the subset, so that a
// document may name them by the same numbers in the whole font and in the subset.

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace export_ {

class TrueTypeFont
{
public:
    // Throws std::runtime_error when the bytes are not a TrueType font with a Unicode cmap of format 4.
    // The bytes are not copied: they must outlive the font.
    explicit TrueTypeFont(std::string_view bytes);

    // The glyph of a character; 0, the font's missing glyph, for one it has none of.
    std::uint16_t glyph(char32_t character) const;
    // How far the glyph moves the pen, in font units.
    int advance(std::uint16_t glyph) const;

    int unitsPerEm() const { return m_unitsPerEm; }
    int ascent() const { return m_ascent; }
    int descent() const { return m_descent; }
    int capHeight() const { return m_capHeight; }
    // xMin, yMin, xMax, yMax of all glyphs, font units.
    const int (&box() const)[4] { return m_box; }

    // A TrueType file with the glyphs given, glyph 0 and the components of every composite glyph among
    // them; every other glyph is left empty. Its tables are those a PDF reader takes from an embedded
    // font: glyf, loca, head, hhea, hmtx, maxp and the hinting (cvt, fpgm, prep).
    std::string subset(const std::set<std::uint16_t> &glyphs) const;

private:
    std::string_view table(const char *tag) const;

    std::string_view m_bytes;
    struct Table
    {
        char tag[4];
        std::string_view data;
    };
    std::vector<Table> m_tables;
    std::string_view m_hmtx;
    std::vector<std::uint16_t> m_glyphs; // by character, the Basic Multilingual Plane
    std::vector<std::uint32_t> m_offsets; // of each glyph in glyf, and the end of the last
    int m_glyphCount = 0;
    int m_metricCount = 0; // hhea's numberOfHMetrics
    int m_unitsPerEm = 1000;
    int m_ascent = 0, m_descent = 0, m_capHeight = 0;
    int m_box[4] = {};
};

} // namespace export_
