#include "export/svg.h"

#include "calc/floating.h"
#include "pattern/drawing.h"
#include "pattern/path.h"
#include "pattern/piecelabel.h"
#include "pattern/plane.h"
#include "report/numbertext.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace export_ {

namespace {

constexpr double pageMargin = 5; // mm around the drawing
constexpr double nameSize = 3.5; // mm, the height of a point's name
constexpr double nameDistance = 1.5; // mm from the point to its name
constexpr double nameRoom = 10; // mm beside the pattern that the names may take
constexpr double capitalHeight = 0.73; // of the font size, for Liberation Sans
constexpr double titleSize = 5; // mm
constexpr double titleStep = 7; // mm from one title line to the next
constexpr double cutWidth = 0.3; // mm
constexpr double bendWidth = 0.15; // mm

// Every number of the file, lengths in mm, by the number-text rule to 1e-4 mm.
std::string number(double value)
{
    return report::numberText(value, 18, 4);
}

std::string point(calc::Point p)
{
    return number(p.x) + ' ' + number(-p.y);
}

std::string escaped(const std::string &text)
{
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// A generous width of a line of text for the page size: 0.6 of its height for each character.
double textWidth(const std::string &text, double size)
{
    const auto characters
        = std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; });
    return 0.6 * size * double(characters);
}

// A path's data: M, L, C and Z, y turned down.
class SvgPath final : public pattern::PathSink
{
public:
    void moveTo(calc::Point p) override { m_d += (m_d.empty() ? "M " : " M ") + point(p); }
    void lineTo(calc::Point p) override { m_d += " L " + point(p); }
    void curveTo(const pattern::Bezier &s) override
    {
        m_d += " C " + point(s.p1) + ' ' + point(s.p2) + ' ' + point(s.p3);
    }
    // y turned down turns the sense: a counter-clockwise arc goes the negative way of the drawing, sweep 0.
    void arcTo(calc::Point from, calc::Point to, double bulge) override
    {
        const double radius = calc::store(pattern::Arc { from, to, bulge }.radius());
        m_d += " A " + number(radius) + ' ' + number(radius) + " 0 " + (std::fabs(bulge) > 1 ? '1' : '0')
            + ' ' + (bulge > 0 ? '0' : '1') + ' ' + point(to);
    }
    void close() override { m_d += " Z"; }
    const std::string &data() const { return m_d; }

private:
    std::string m_d;
};

// The closed cut contour of one piece as one path.
std::string contourPath(const pattern::Pattern &pattern, std::size_t piece)
{
    SvgPath path;
    pattern::walkCut(pattern, piece, path);
    return path.data();
}

std::string pathElement(const std::string &d)
{
    return "    <path fill=\"none\" d=\"" + d + "\"/>\n";
}

std::string textElement(calc::Point at, const std::string &anchor, double size, const std::string &text)
{
    return "    <text x=\"" + number(at.x) + "\" y=\"" + number(-at.y) + "\" font-size=\"" + number(size)
        + "\" text-anchor=\"" + anchor + "\">" + escaped(text) + "</text>\n";
}

std::string nameElement(const calc::Outline &piece, std::size_t index)
{
    const pattern::LabelPlace place = pattern::labelPlace(piece, index, nameDistance);
    const char *anchor = place.anchor == pattern::LabelPlace::Anchor::Start ? "start"
        : place.anchor == pattern::LabelPlace::Anchor::End                  ? "end"
                                                                            : "middle";
    return textElement(place.baseline(capitalHeight * nameSize), anchor, nameSize, piece.points[index].name);
}

// The attributes that make a group a layer of that name in Inkscape, which keeps it apart there.
std::string layer(std::string_view name)
{
    return " inkscape:groupmode=\"layer\" inkscape:label=\"" + std::string(name) + '"';
}

} // namespace

std::string svgText(const pattern::Pattern &pattern)
{
    const calc::Extent drawing = pattern::drawingBounds(pattern, nameRoom);
    const std::vector<std::string> title = pattern::titleLines(pattern);
    double titleWidth = 0;
    for (const std::string &line : title)
        titleWidth = std::max(titleWidth, textWidth(line, titleSize));
    const double titleHeight = titleStep * double(title.size());

    const double left = drawing.left - pageMargin;
    const double top = drawing.top + titleHeight + pageMargin;
    const double width = std::max(drawing.width(), titleWidth) + 2 * pageMargin;
    const double height = drawing.height() + titleHeight + 2 * pageMargin;

    std::string svg
        = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
          "<svg xmlns=\"http://www.w3.org/2000/svg\"\n"
          "     xmlns:inkscape=\"http://www.inkscape.org/namespaces/inkscape\" version=\"1.1\" width=\""
        + number(width) + "mm\" height=\"" + number(height) + "mm\" viewBox=\"" + number(left) + ' '
        + number(-top) + ' ' + number(width) + ' ' + number(height) + "\">\n";
    svg += "  <title>" + escaped(title.empty() ? std::string() : title.front()) + "</title>\n";

    svg += "  <g id=\"CUT\"" + layer("CUT") + " stroke=\"#000000\" stroke-width=\"" + number(cutWidth)
        + "\" stroke-linejoin=\"round\">\n";
    for (std::size_t i = 0; i < pattern.pieces.size(); ++i)
        svg += pathElement(contourPath(pattern, i));
    svg += "  </g>\n";

    svg += "  <g id=\"BEND\"" + layer("BEND") + " stroke=\"#0000C0\" stroke-width=\"" + number(bendWidth)
        + "\" stroke-dasharray=\"4 2\">\n";
    for (const calc::Outline &piece : pattern.pieces)
        for (const calc::Fan &fan : piece.fans) {
            // Each fan one path of separate lines from its corner.
            SvgPath path;
            pattern::walkFan(piece, fan, path);
            svg += pathElement(path.data());
        }
    for (const pattern::Blank &blank : pattern.blanks) {
        SvgPath path;
        pattern::walkFolds(blank, path);
        if (!path.data().empty())
            svg += pathElement(path.data());
    }
    svg += "  </g>\n";

    svg += "  <g id=\"TEXT\"" + layer("TEXT")
        + " font-family=\"Liberation Sans, Arial, sans-serif\" fill=\"#000000\">\n";
    for (std::size_t i = 0; i < title.size(); ++i) {
        const double baseline = drawing.top + titleHeight - titleSize - titleStep * double(i);
        svg += textElement({ drawing.left, baseline }, "start", titleSize, title[i]);
    }
    for (std::size_t p = 0; p < pattern.pieces.size(); ++p) {
        const calc::Outline &piece = pattern.pieces[p];
        for (std::size_t i = 0; i < piece.points.size(); ++i)
            svg += nameElement(piece, i);
        const pattern::PieceLabel label
            = pattern::pieceLabel(pattern, p, capitalHeight * nameSize, nameDistance);
        for (std::size_t i = 0; i < label.lines.size(); ++i)
            svg += textElement(
                label.baseline(i), "start", label.size / pattern::labelCapHeight, label.lines[i]);
    }
    svg += "  </g>\n</svg>\n";
    return svg;
}

} // namespace export_
