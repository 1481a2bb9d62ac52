/*
 * Parses a TrueType font held in memory and writes smaller font files that carry only chosen
 * glyphs. The constructor checks the table directory, metrics, glyph offsets and character map up
 * front and throws on malformed input, so that later lookups can index the stored arrays. A caller
 * maps characters with glyph, measures them with advance and hands the glyph numbers it used to
 * subset. The subset keeps those numbers but has no cmap, so text set with it must refer to glyphs
 * by number.
 */
#include "export/truetype.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <stdexcept>

namespace export_ {

namespace {

// Being noreturn lets table end with this call and no return value.
[[noreturn]] void malformed(const char *what)
{
    throw std::runtime_error(std::string("TrueType font: ") + what);
}

// Big-endian numbers at an offset of a table, checked against its end.
std::uint32_t read(std::string_view data, std::size_t offset, int bytes)
{
    // u16, s16 and u32 all come through here, so a truncated table throws instead of being read
    // past its end.
    if (offset + std::size_t(bytes) > data.size())
        malformed("a table ends early");
    std::uint32_t value = 0;
    // The cast to an unsigned byte keeps a char of 0x80 or more from sign-extending over the bytes
    // already gathered: 01 80 gives 0x0180 = 384.
    for (int i = 0; i < bytes; ++i)
        value = value << 8 | std::uint8_t(data[offset + std::size_t(i)]);
    return value;
}

std::uint16_t u16(std::string_view data, std::size_t offset)
{
    return std::uint16_t(read(data, offset, 2));
}

std::int16_t s16(std::string_view data, std::size_t offset)
{
    return std::int16_t(u16(data, offset));
}

std::uint32_t u32(std::string_view data, std::size_t offset)
{
    return read(data, offset, 4);
}

void put16(std::string &out, std::uint32_t value)
{
    out += char(value >> 8 & 0xFF);
    out += char(value & 0xFF);
}

void put32(std::string &out, std::uint32_t value)
{
    put16(out, value >> 16);
    put16(out, value & 0xFFFF);
}

// Overwrites two bytes in place with no bounds check, so the offset must lie inside the data.
void set16(std::string &data, std::size_t offset, std::uint32_t value)
{
    data[offset] = char(value >> 8 & 0xFF);
    data[offset + 1] = char(value & 0xFF);
}

void set32(std::string &data, std::size_t offset, std::uint32_t value)
{
    set16(data, offset, value >> 16);
    set16(data, offset + 2, value & 0xFFFF);
}

// The sum of a table's 32-bit words, its end padded with zeros, as the table directory records it.
std::uint32_t checksum(std::string_view data)
{
    // The sum wraps modulo 2^32, as the format defines it. Bytes 01 00 00 00 02 make the words
    // 0x01000000 and 0x02000000, sum 0x03000000.
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i < data.size(); i += 4) {
        std::uint32_t word = 0;
        for (std::size_t k = 0; k < 4; ++k)
            word = word << 8 | (i + k < data.size() ? std::uint8_t(data[i + k]) : 0);
        sum += word;
    }
    return sum;
}

// The glyphs a composite glyph is made of. Each component: flags, glyph, two arguments of one or two
// bytes each, then a scale of none, one, two or four numbers.
std::vector<std::uint16_t> components(std::string_view glyph)
{
    std::vector<std::uint16_t> parts;
    // A negative contour count marks a composite; simple and empty glyphs have no parts. The
    // component records follow the 10-byte glyph header.
    if (glyph.size() < 10 || s16(glyph, 0) >= 0)
        return parts;
    constexpr std::uint16_t wordArguments = 0x1, scale = 0x8, moreComponents = 0x20, xyScale = 0x40,
                            matrix = 0x80;
    std::size_t at = 10;
    // Starting with the flag set makes the loop read the first record; after that each record's
    // own flags tell its length and whether another follows. Word arguments with an xy scale take
    // 4 + 4 + 4 = 12 bytes.
    for (std::uint16_t flags = moreComponents; flags & moreComponents;) {
        flags = u16(glyph, at);
        parts.push_back(u16(glyph, at + 2));
        at += 4 + (flags & wordArguments ? 4 : 2);
        at += flags & scale ? 2 : flags & xyScale ? 4 : flags & matrix ? 8 : 0;
    }
    return parts;
}

} // namespace

TrueTypeFont::TrueTypeFont(std::string_view bytes)
    : m_bytes(bytes)
{
    const std::uint32_t version = u32(bytes, 0);
    if (version != 0x00010000 && version != 0x74727565) // 1.0, or 'true' of old Apple fonts
        malformed("not a TrueType file");
    const int tableCount = u16(bytes, 4);
    for (int i = 0; i < tableCount; ++i) {
        const std::size_t record = 12 + 16 * std::size_t(i);
        const std::uint32_t offset = u32(bytes, record + 8), length = u32(bytes, record + 12);
        // Comparing the length with what remains after the offset avoids a 32-bit sum that could
        // wrap round and pass.
        if (offset > bytes.size() || length > bytes.size() - offset)
            malformed("a table lies beyond the file");
        Table entry {};
        std::memcpy(entry.tag, bytes.data() + record, 4);
        entry.data = bytes.substr(offset, length);
        m_tables.push_back(entry);
    }

    const std::string_view head = table("head"), hhea = table("hhea"), maxp = table("maxp");
    m_unitsPerEm = u16(head, 18);
    if (m_unitsPerEm == 0)
        malformed("no units per em");
    for (int i = 0; i < 4; ++i)
        m_box[i] = s16(head, 36 + 2 * std::size_t(i));
    const bool longOffsets = s16(head, 50) == 1;
    m_ascent = s16(hhea, 4);
    m_descent = s16(hhea, 6);
    m_metricCount = u16(hhea, 34);
    m_glyphCount = u16(maxp, 4);
    m_hmtx = table("hmtx");
    // The first m_metricCount glyphs have four bytes each, advance and side bearing; the rest have
    // a two-byte bearing only. At least one full entry must exist, since advance falls back on the
    // last.
    if (m_metricCount == 0 || m_metricCount > m_glyphCount
        || m_hmtx.size() < 4 * std::size_t(m_metricCount) + 2 * std::size_t(m_glyphCount - m_metricCount))
        malformed("horizontal metrics do not match the glyphs");
    const std::string_view os2 = table("OS/2");
    // The capital height exists only from version 2 of this table on; without it the ascent stands
    // in.
    m_capHeight = os2.size() >= 90 && u16(os2, 0) >= 2 ? s16(os2, 88) : m_ascent;

    const std::string_view loca = table("loca");
    const std::size_t glyfSize = table("glyf").size();
    // There is one offset more than there are glyphs, so that glyph g spans m_offsets[g] to
    // m_offsets[g + 1], equal for an empty glyph. Rising order keeps that length from going
    // negative. Short offsets are stored halved.
    for (int g = 0; g <= m_glyphCount; ++g) {
        const std::uint32_t offset
            = longOffsets ? u32(loca, 4 * std::size_t(g)) : 2 * std::uint32_t(u16(loca, 2 * std::size_t(g)));
        if (offset > glyfSize || (g > 0 && offset < m_offsets.back()))
            malformed("glyph offsets out of order");
        m_offsets.push_back(offset);
    }

    // The Windows Unicode cmap of format 4: segments of characters, each mapped by a delta or through
    // the glyph array that follows the segments.
    const std::string_view cmap = table("cmap");
    std::string_view format4;
    for (int i = 0, n = u16(cmap, 2); i < n && format4.empty(); ++i) {
        const std::size_t record = 4 + 8 * std::size_t(i);
        const std::uint32_t offset = u32(cmap, record + 4);
        if (u16(cmap, record) == 3 && u16(cmap, record + 2) == 1 && offset < cmap.size()
            && u16(cmap, offset) == 4)
            format4
                = cmap.substr(offset, std::min<std::size_t>(u16(cmap, offset + 2), cmap.size() - offset));
    }
    if (format4.empty())
        malformed("no Unicode cmap of format 4");
    m_glyphs.assign(0x10000, 0);
    const std::size_t segments = u16(format4, 6) / 2;
    // The four arrays lie one after another, with two padding bytes after the first. Three
    // segments put them at 14, 22, 28 and 34.
    const std::size_t ends = 14, starts = ends + 2 * segments + 2, deltas = starts + 2 * segments,
                      ranges = deltas + 2 * segments;
    for (std::size_t s = 0; s < segments; ++s) {
        const std::uint32_t end = u16(format4, ends + 2 * s), start = u16(format4, starts + 2 * s);
        const std::uint16_t delta = u16(format4, deltas + 2 * s);
        const std::size_t rangeAt = ranges + 2 * s, range = u16(format4, rangeAt);
        // The segment ending at 0xFFFF closes the list and is passed over. Delta is added modulo
        // 65536: 65 with delta 65507 gives glyph 36. A nonzero range counts bytes from its own
        // position in the table, hence rangeAt in the sum.
        for (std::uint32_t c = start; c <= end && end != 0xFFFF; ++c) {
            std::uint16_t g = 0;
            if (range == 0)
                g = std::uint16_t(c + delta);
            else if (const std::uint16_t listed = u16(format4, rangeAt + range + 2 * (c - start));
                     listed != 0)
                g = std::uint16_t(listed + delta);
            m_glyphs[c] = g < m_glyphCount ? g : 0;
        }
    }
}

std::string_view TrueTypeFont::table(const char *tag) const
{
    for (const Table &t : m_tables)
        if (std::memcmp(t.tag, tag, 4) == 0)
            return t.data;
    // These tables are optional and come back empty, which subset relies on to leave them out; any
    // other missing table throws.
    if (std::strcmp(tag, "OS/2") == 0 || std::strcmp(tag, "cvt ") == 0 || std::strcmp(tag, "fpgm") == 0
        || std::strcmp(tag, "prep") == 0)
        return {};
    malformed((std::string("no table ") + tag).c_str());
}

// Characters above U+FFFF and those the font lacks give glyph 0, the missing-glyph shape.
std::uint16_t TrueTypeFont::glyph(char32_t character) const
{
    return character < m_glyphs.size() ? m_glyphs[character] : 0;
}

int TrueTypeFont::advance(std::uint16_t glyph) const
{
    // Glyphs past the last full entry share its advance, which is how the format shortens runs of
    // equal widths.
    const int metric = std::min<int>(glyph, m_metricCount - 1);
    return u16(m_hmtx, 4 * std::size_t(metric));
}

std::string TrueTypeFont::subset(const std::set<std::uint16_t> &glyphs) const
{
    const std::string_view glyf = table("glyf");
    const auto glyphData
        = [&](std::uint16_t g) { return glyf.substr(m_offsets[g], m_offsets[g + 1] - m_offsets[g]); };
    // Collects the glyphs together with the parts of composites, nested ones included. A glyph
    // already kept is not expanded again, so the loop ends even if composites refer to each other.
    // Glyph 0 is added first, so the set is never empty.
    std::set<std::uint16_t> kept;
    std::vector<std::uint16_t> pending(glyphs.begin(), glyphs.end());
    pending.push_back(0);
    while (!pending.empty()) {
        const std::uint16_t g = pending.back();
        pending.pop_back();
        if (g >= m_glyphCount || !kept.insert(g).second)
            continue;
        for (const std::uint16_t part : components(glyphData(g)))
            pending.push_back(part);
    }
    // The glyphs after the last one kept are left out; the others keep their numbers.
    const int count = *kept.rbegin() + 1;

    std::string newGlyf, newLoca;
    for (int g = 0; g < count; ++g) {
        // A glyph that is not kept gets the same offset as its successor, which reads as an empty
        // outline.
        put32(newLoca, std::uint32_t(newGlyf.size()));
        if (kept.contains(std::uint16_t(g))) {
            newGlyf += glyphData(std::uint16_t(g));
            newGlyf.resize((newGlyf.size() + 3) / 4 * 4, '\0');
        }
    }
    put32(newLoca, std::uint32_t(newGlyf.size()));

    const int metrics = std::min(count, m_metricCount);
    const std::string_view hmtx = m_hmtx;
    std::string newHmtx(hmtx.substr(0, 4 * std::size_t(metrics)));
    // Here metrics equals m_metricCount, so the bearings start right after the full entries. With
    // 100 entries and 130 glyphs the table takes 400 + 60 bytes.
    if (count > metrics)
        newHmtx += hmtx.substr(4 * std::size_t(m_metricCount), 2 * std::size_t(count - metrics));
    std::string newHead(table("head")), newHhea(table("hhea")), newMaxp(table("maxp"));
    set32(newHead, 8, 0); // checkSumAdjustment, set once the whole file is known
    set16(newHead, 50, 1); // long glyph offsets
    set16(newHhea, 34, std::uint32_t(metrics));
    set16(newMaxp, 4, std::uint32_t(count));

    // The table directory in the order of the tags, each table at a 4-byte boundary.
    const std::array<std::pair<const char *, std::string>, 9> tables { {
        { "cvt ", std::string(table("cvt ")) },
        { "fpgm", std::string(table("fpgm")) },
        { "glyf", newGlyf },
        { "head", newHead },
        { "hhea", newHhea },
        { "hmtx", newHmtx },
        { "loca", newLoca },
        { "maxp", newMaxp },
        { "prep", std::string(table("prep")) },
    } };
    std::uint16_t present = 0;
    for (const auto &t : tables)
        present += t.second.empty() ? 0 : 1;
    // The header's search fields need the largest power of two not above the table count. Nine
    // tables give 8 and 3, written as 128, 3 and 144 - 128 = 16.
    std::uint16_t power = 1, log = 0;
    while (power * 2 <= present)
        power *= 2, ++log;
    std::string out;
    put32(out, 0x00010000);
    put16(out, present);
    put16(out, power * 16u);
    put16(out, log);
    put16(out, present * 16u - power * 16u);
    // Data begins after the 12-byte header and 16 bytes per directory record. These offsets hold
    // only while the loop that appends the data keeps the same order and padding.
    std::size_t offset = 12 + 16 * std::size_t(present), headAt = 0;
    for (const auto &[tag, data] : tables) {
        if (data.empty())
            continue;
        out.append(tag, 4);
        put32(out, checksum(data));
        put32(out, std::uint32_t(offset));
        put32(out, std::uint32_t(data.size()));
        if (std::strcmp(tag, "head") == 0)
            headAt = offset;
        offset += (data.size() + 3) / 4 * 4;
    }
    for (const auto &t : tables) {
        out += t.second;
        out.resize((out.size() + 3) / 4 * 4, '\0');
    }
    // Has to come last: the sum covers the finished file with this field still zero. The
    // subtraction wraps modulo 2^32, so that the whole file then sums to the constant.
    set32(out, headAt + 8, 0xB1B0AFBA - checksum(out));
    return out;
}

} // namespace export_
