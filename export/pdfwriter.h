#pragma once

// A small PDF writer for the printed template: pages of vector paths (move, line, cubic curve, close;
// stroked with a width, a colour and a dash, or filled) and text in the template's font, embedded as
// a subset of the glyphs the document shows with their widths and the characters they stand for, so
// that a reader copies and searches the text. Its bytes depend on what is drawn alone: no date but
// the one SOURCE_DATE_EPOCH gives, no random identifier, the same on every target.
//
// A page draws in millimetres from its top left corner, x to the right and y down, as the template is
// laid out. Each page is written out as soon as it is done: a document of many pages holds one page's
// drawing at a time.

#include "calc/geometry.h"
#include "export/templatefont.h"

#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace export_ {

class PdfDocument;

struct PdfColour
{
    double red = 0, green = 0, blue = 0;
    double alpha = 1; // 1 opaque
};

class PdfPage
{
public:
    explicit PdfPage(PdfDocument &document);

    // The state below, the clip included, kept by save and given back by the restore that matches it.
    void save();
    void restore();
    // The colour of strokes, fills and text alike.
    void setColour(const PdfColour &colour);
    void setLineWidth(double width);
    // Lengths of the dashes and the gaps between them along each stroke, mm, starting `offset` into
    // the pattern; none for a solid line.
    void setDash(std::initializer_list<double> pattern, double offset = 0);
    enum class Cap { Butt, Round };
    void setCap(Cap cap);
    enum class Join { Miter, Round };
    void setJoin(Join join);

    void moveTo(calc::Point p);
    void lineTo(calc::Point p);
    void curveTo(calc::Point c1, calc::Point c2, calc::Point to);
    void close();
    void rectangle(double x, double y, double width, double height);
    // Each ends the path.
    void stroke();
    void fill();
    void clip(); // to the path, within the clip already in force

    // A line of text from the start of its baseline.
    void text(calc::Point baseline, std::string_view text, double size, FontFace face = FontFace::Regular);

private:
    friend class PdfDocument;
    void point(calc::Point p);

    PdfDocument &m_document;
    std::string m_content;
    std::vector<double> m_alphas { 1 }; // the alpha in force, one for each save
};

class PdfDocument
{
public:
    // Every page `width` × `height` mm; the title goes into the document's information.
    PdfDocument(double width, double height, std::string title);

    // Writes the page out; its drawing may be dropped afterwards.
    void add(const PdfPage &page);
    // The whole file, once every page is added.
    std::string finish();

private:
    friend class PdfPage;
    int newObject(); // begins the next object and gives its number
    int stream(std::string_view dictionary, std::string_view data); // a whole stream object
    std::string alphaState(double alpha);
    int writeFont(FontFace face);

    double m_width, m_height;
    std::string m_title;
    std::string m_bytes;
    std::vector<std::size_t> m_offsets; // of each object, by its number less one
    std::vector<int> m_pages; // their objects
    std::map<std::uint16_t, char32_t> m_glyphs[2]; // used of each face, with the character each shows
    std::map<std::string, std::string> m_alphas; // the graphics states of the alphas used, by name
};

} // namespace export_
