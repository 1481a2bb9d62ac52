#include "export/pdfwriter.h"

#include "report/numbertext.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <set>

namespace export_ {

namespace {

constexpr double pointsPerMm = 72 / 25.4;
constexpr int catalogObject = 1, pagesObject = 2, resourcesObject = 3, infoObject = 4;

// A number of the file by the number-text rule, to `decimals` places, without the zeros at its end.
void appendNumber(std::string &out, double value, int decimals = 4)
{
    const std::size_t start = out.size();
    report::appendNumberText(out, value, 18, decimals);
    if (out.find('.', start) != std::string::npos) {
        while (out.back() == '0')
            out.pop_back();
        if (out.back() == '.')
            out.pop_back();
    }
    if (out.compare(start, std::string::npos, "-0") == 0)
        out.erase(start, 1);
}

std::string number(double value, int decimals = 4)
{
    std::string out;
    appendNumber(out, value, decimals);
    return out;
}

void appendHex(std::string &out, std::uint32_t value, int digits)
{
    static const char hex[] = "0123456789ABCDEF";
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4)
        out += hex[value >> shift & 0xF];
}

// A character in UTF-16, as hex digits.
void appendUtf16(std::string &out, char32_t c)
{
    if (c < 0x10000) {
        appendHex(out, c, 4);
        return;
    }
    c -= 0x10000;
    appendHex(out, 0xD800 + (c >> 10), 4);
    appendHex(out, 0xDC00 + (c & 0x3FF), 4);
}

// The moment SOURCE_DATE_EPOCH names, as a PDF date; none when it is unset or not a count of seconds.
std::string sourceDate()
{
    const char *const epoch = std::getenv("SOURCE_DATE_EPOCH");
    if (epoch == nullptr)
        return {};
    const std::string_view text(epoch);
    long long seconds = -1;
    const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    if (fault != std::errc() || end != text.data() + text.size() || seconds < 0
        || seconds >= 253402300800LL) // the year 10000
        return {};
    using namespace std::chrono;
    const sys_seconds moment { std::chrono::seconds(seconds) };
    const sys_days day = floor<days>(moment);
    const year_month_day date(day);
    const hh_mm_ss time(moment - day);
    char out[32];
    std::snprintf(out, sizeof out, "D:%04d%02u%02u%02d%02d%02lldZ", int(date.year()), unsigned(date.month()),
        unsigned(date.day()), int(time.hours().count()), int(time.minutes().count()),
        static_cast<long long>(time.seconds().count()));
    return out;
}

} // namespace

PdfPage::PdfPage(PdfDocument &document)
    : m_document(document)
{
    // Millimetres from the top left corner, y down.
    m_content = number(pointsPerMm, 10) + " 0 0 " + number(-pointsPerMm, 10) + " 0 "
        + number(document.m_height * pointsPerMm) + " cm\n";
}

void PdfPage::save()
{
    m_content += "q\n";
    m_alphas.push_back(m_alphas.back());
}

void PdfPage::restore()
{
    m_content += "Q\n";
    if (m_alphas.size() > 1)
        m_alphas.pop_back();
}

void PdfPage::setColour(const PdfColour &colour)
{
    std::string rgb;
    for (const double value : { colour.red, colour.green, colour.blue }) {
        appendNumber(rgb, value);
        rgb += ' ';
    }
    m_content += rgb + "RG " + rgb + "rg\n";
    if (colour.alpha != m_alphas.back()) {
        m_content += '/' + m_document.alphaState(colour.alpha) + " gs\n";
        m_alphas.back() = colour.alpha;
    }
}

void PdfPage::setLineWidth(double width)
{
    appendNumber(m_content, width);
    m_content += " w\n";
}

void PdfPage::setDash(std::initializer_list<double> pattern, double offset)
{
    m_content += '[';
    for (const double length : pattern) {
        if (m_content.back() != '[')
            m_content += ' ';
        appendNumber(m_content, length);
    }
    m_content += "] ";
    appendNumber(m_content, offset);
    m_content += " d\n";
}

void PdfPage::setCap(Cap cap)
{
    m_content += cap == Cap::Round ? "1 J\n" : "0 J\n";
}

void PdfPage::setJoin(Join join)
{
    m_content += join == Join::Round ? "1 j\n" : "0 j\n";
}

void PdfPage::point(calc::Point p)
{
    appendNumber(m_content, p.x);
    m_content += ' ';
    appendNumber(m_content, p.y);
    m_content += ' ';
}

void PdfPage::moveTo(calc::Point p)
{
    point(p);
    m_content += "m\n";
}

void PdfPage::lineTo(calc::Point p)
{
    point(p);
    m_content += "l\n";
}

void PdfPage::curveTo(calc::Point c1, calc::Point c2, calc::Point to)
{
    point(c1);
    point(c2);
    point(to);
    m_content += "c\n";
}

void PdfPage::close()
{
    m_content += "h\n";
}

void PdfPage::rectangle(double x, double y, double width, double height)
{
    point({ x, y });
    point({ width, height });
    m_content += "re\n";
}

void PdfPage::stroke()
{
    m_content += "S\n";
}

void PdfPage::fill()
{
    m_content += "f\n";
}

void PdfPage::clip()
{
    m_content += "W n\n";
}

void PdfPage::text(calc::Point baseline, std::string_view text, double size, FontFace face)
{
    // The text matrix turns the glyphs upright again in the page's y-down space.
    m_content += face == FontFace::Bold ? "BT /B 1 Tf " : "BT /R 1 Tf ";
    appendNumber(m_content, size);
    m_content += " 0 0 ";
    appendNumber(m_content, -size);
    m_content += ' ';
    point(baseline);
    m_content += "Tm <";
    const TrueTypeFont &font = templateFont(face);
    std::map<std::uint16_t, char32_t> &used = m_document.m_glyphs[face == FontFace::Bold ? 1 : 0];
    for (const char32_t c : characters(text)) {
        const std::uint16_t glyph = font.glyph(c);
        used.emplace(glyph, c);
        appendHex(m_content, glyph, 4);
    }
    m_content += "> Tj ET\n";
}

PdfDocument::PdfDocument(double width, double height, std::string title)
    : m_width(width)
    , m_height(height)
    , m_title(std::move(title))
    , m_offsets(infoObject, 0)
{
    // The binary bytes of the second line tell a transfer that the file is not text.
    m_bytes = "%PDF-1.7\n%\xE2\xE3\xCF\xD3\n";
}

int PdfDocument::newObject()
{
    m_offsets.push_back(m_bytes.size());
    const int object = int(m_offsets.size());
    m_bytes += std::to_string(object) + " 0 obj\n";
    return object;
}

int PdfDocument::stream(std::string_view dictionary, std::string_view data)
{
    const int object = newObject();
    m_bytes += "<< " + std::string(dictionary) + (dictionary.empty() ? "" : " ") + "/Length "
        + std::to_string(data.size()) + " >>\nstream\n";
    m_bytes += data;
    m_bytes += "\nendstream\nendobj\n";
    return object;
}

std::string PdfDocument::alphaState(double alpha)
{
    const std::string name = "A" + number(alpha, 3);
    m_alphas.emplace(name, "<< /CA " + number(alpha, 3) + " /ca " + number(alpha, 3) + " >>");
    return name;
}

void PdfDocument::add(const PdfPage &page)
{
    const int content = stream("", page.m_content);
    const int object = newObject();
    m_bytes += "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + number(m_width * pointsPerMm) + ' '
        + number(m_height * pointsPerMm) + "] /Resources 3 0 R /Contents " + std::to_string(content)
        + " 0 R >>\nendobj\n";
    m_pages.push_back(object);
}

std::string PdfDocument::finish()
{
    std::string fonts;
    for (const FontFace face : { FontFace::Regular, FontFace::Bold })
        if (!m_glyphs[face == FontFace::Bold ? 1 : 0].empty())
            fonts += (face == FontFace::Bold ? " /B " : " /R ") + std::to_string(writeFont(face)) + " 0 R";
    const auto begin = [&](int object) {
        m_offsets[std::size_t(object) - 1] = m_bytes.size();
        m_bytes += std::to_string(object) + " 0 obj\n";
    };
    begin(resourcesObject);
    m_bytes += "<< /Font <<" + fonts + " >> /ExtGState <<";
    for (const auto &[name, state] : m_alphas)
        m_bytes += " /" + name + ' ' + state;
    m_bytes += " >> >>\nendobj\n";
    begin(pagesObject);
    m_bytes += "<< /Type /Pages /Kids [";
    for (const int page : m_pages)
        m_bytes += std::to_string(page) + " 0 R ";
    m_bytes += "] /Count " + std::to_string(m_pages.size()) + " >>\nendobj\n";
    begin(catalogObject);
    m_bytes += "<< /Type /Catalog /Pages 2 0 R >>\nendobj\n";
    begin(infoObject);
    std::string title = "FEFF";
    for (const char32_t c : characters(m_title))
        appendUtf16(title, c);
    m_bytes += "<< /Title <" + title + "> /Producer (Fyr_QORVELTANS)";
    if (const std::string date = sourceDate(); !date.empty())
        m_bytes += " /CreationDate (" + date + ')';
    m_bytes += " >>\nendobj\n";

    const std::size_t xref = m_bytes.size();
    m_bytes += "xref\n0 " + std::to_string(m_offsets.size() + 1) + "\n0000000000 65535 f \n";
    for (const std::size_t offset : m_offsets) {
        const std::string digits = std::to_string(offset);
        m_bytes += std::string(10 - std::min<std::size_t>(10, digits.size()), '0') + digits + " 00000 n \n";
    }
    m_bytes += "trailer\n<< /Size " + std::to_string(m_offsets.size() + 1)
        + " /Root 1 0 R /Info 4 0 R >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
    return std::move(m_bytes);
}

// The font as a Type 0 font of one descendant, a CIDFontType2 whose character codes are the glyph
// numbers (Identity-H, CIDToGIDMap Identity), with the widths of the glyphs used and their characters.
int PdfDocument::writeFont(FontFace face)
{
    const TrueTypeFont &font = templateFont(face);
    const std::map<std::uint16_t, char32_t> &used = m_glyphs[face == FontFace::Bold ? 1 : 0];
    std::set<std::uint16_t> glyphs;
    // The subset's tag, six capitals, from the glyphs it holds: the same glyphs give the same name.
    std::uint32_t hash = 2166136261u;
    for (const auto &[glyph, character] : used) {
        glyphs.insert(glyph);
        hash = (hash ^ glyph) * 16777619u;
    }
    std::string name;
    for (int i = 0; i < 6; ++i, hash /= 26)
        name += char('A' + hash % 26);
    name += '+' + std::string(templateFontName(face));
    const auto units = [&](int value) { return number(1000.0 * value / font.unitsPerEm(), 2); };

    const std::string file = font.subset(glyphs);
    const int fontFile = stream("/Length1 " + std::to_string(file.size()), file);
    const int descriptor = newObject();
    m_bytes += "<< /Type /FontDescriptor /FontName /" + name + " /Flags 32 /FontBBox ["
        + units(font.box()[0]) + ' ' + units(font.box()[1]) + ' ' + units(font.box()[2]) + ' '
        + units(font.box()[3]) + "] /ItalicAngle 0 /Ascent " + units(font.ascent()) + " /Descent "
        + units(font.descent()) + " /CapHeight " + units(font.capHeight()) + " /StemV "
        + (face == FontFace::Bold ? "140" : "80") + " /FontFile2 " + std::to_string(fontFile)
        + " 0 R >>\nendobj\n";

    // The widths, each run of glyphs of consecutive numbers in one array.
    std::string widths;
    int last = -2;
    for (const std::uint16_t glyph : glyphs) {
        widths += glyph == last + 1 ? " " : (last < 0 ? "" : "] ") + std::to_string(glyph) + " [";
        widths += units(font.advance(glyph));
        last = glyph;
    }
    const int cidFont = newObject();
    m_bytes += "<< /Type /Font /Subtype /CIDFontType2 /BaseFont /" + name
        + " /CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >> /FontDescriptor "
        + std::to_string(descriptor) + " 0 R /CIDToGIDMap /Identity /W [" + widths + "]] >>\nendobj\n";

    std::string cmap = "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n/CIDSystemInfo "
                       "<< /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n/CMapName "
                       "/Adobe-Identity-UCS def\n/CMapType 2 def\n1 begincodespacerange\n<0000> "
                       "<FFFF>\nendcodespacerange\n";
    std::vector<std::pair<std::uint16_t, char32_t>> pairs(used.begin(), used.end());
    for (std::size_t first = 0; first < pairs.size(); first += 100) {
        const std::size_t end = std::min(pairs.size(), first + 100);
        cmap += std::to_string(end - first) + " beginbfchar\n";
        for (std::size_t i = first; i < end; ++i) {
            cmap += '<';
            appendHex(cmap, pairs[i].first, 4);
            cmap += "> <";
            appendUtf16(cmap, pairs[i].second);
            cmap += ">\n";
        }
        cmap += "endbfchar\n";
    }
    cmap += "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend";
    const int toUnicode = stream("", cmap);

    const int type0 = newObject();
    m_bytes += "<< /Type /Font /Subtype /Type0 /BaseFont /" + name
        + " /Encoding /Identity-H /DescendantFonts [" + std::to_string(cidFont) + " 0 R] /ToUnicode "
        + std::to_string(toUnicode) + " 0 R >>\nendobj\n";
    return type0;
}

} // namespace export_
