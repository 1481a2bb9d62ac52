// The single-stroke lettering of the drawings, declared with the other pieces in linedrawing.h.

#include "ui/pictures/linedrawing.h"

#include <array>

namespace pictures {

namespace {

// Characters are drawn on a grid 12 tall, y downward, each as wide as its shape; the pen lifts at `up`.
struct GridPoint
{
    signed char x;
    signed char y;
};

constexpr int gridHeight = 12;
constexpr int gridGap = 3; // between one character and the next
constexpr GridPoint up { -1, -1 };

struct Glyph
{
    char character;
    int width;
    std::span<const GridPoint> strokes;
};

constexpr GridPoint zero[]
    = { { 2, 0 }, { 4, 0 }, { 6, 2 }, { 6, 10 }, { 4, 12 }, { 2, 12 }, { 0, 10 }, { 0, 2 }, { 2, 0 } };
constexpr GridPoint one[] = { { 0, 2 }, { 3, 0 }, { 3, 12 } };
constexpr GridPoint two[] = { { 0, 2 }, { 2, 0 }, { 4, 0 }, { 6, 2 }, { 6, 4 }, { 0, 12 }, { 6, 12 } };
constexpr GridPoint three[] = { { 0, 2 }, { 2, 0 }, { 4, 0 }, { 6, 2 }, { 6, 4 }, { 4, 6 }, { 2, 6 }, up,
    { 4, 6 }, { 6, 8 }, { 6, 10 }, { 4, 12 }, { 2, 12 }, { 0, 10 } };
constexpr GridPoint four[] = { { 5, 12 }, { 5, 0 }, { 0, 8 }, { 6, 8 } };
constexpr GridPoint five[]
    = { { 6, 0 }, { 0, 0 }, { 0, 5 }, { 4, 5 }, { 6, 7 }, { 6, 10 }, { 4, 12 }, { 2, 12 }, { 0, 10 } };
constexpr GridPoint six[] = { { 6, 2 }, { 4, 0 }, { 2, 0 }, { 0, 2 }, { 0, 10 }, { 2, 12 }, { 4, 12 },
    { 6, 10 }, { 6, 8 }, { 4, 6 }, { 2, 6 }, { 0, 8 } };
constexpr GridPoint seven[] = { { 0, 0 }, { 6, 0 }, { 2, 12 } };
constexpr GridPoint eight[] = { { 2, 6 }, { 0, 4 }, { 0, 2 }, { 2, 0 }, { 4, 0 }, { 6, 2 }, { 6, 4 },
    { 4, 6 }, { 2, 6 }, { 0, 8 }, { 0, 10 }, { 2, 12 }, { 4, 12 }, { 6, 10 }, { 6, 8 }, { 4, 6 } };
constexpr GridPoint nine[] = { { 0, 10 }, { 2, 12 }, { 4, 12 }, { 6, 10 }, { 6, 2 }, { 4, 0 }, { 2, 0 },
    { 0, 2 }, { 0, 4 }, { 2, 6 }, { 4, 6 }, { 6, 4 } };
constexpr GridPoint letterA[] = { { 0, 12 }, { 4, 0 }, { 8, 12 }, up, { 1, 9 }, { 7, 9 } };
constexpr GridPoint letterB[] = { { 0, 12 }, { 0, 0 }, { 5, 0 }, { 7, 2 }, { 7, 4 }, { 5, 6 }, { 0, 6 }, up,
    { 5, 6 }, { 7, 8 }, { 7, 10 }, { 5, 12 }, { 0, 12 } };
constexpr GridPoint letterC[]
    = { { 7, 2 }, { 5, 0 }, { 2, 0 }, { 0, 2 }, { 0, 10 }, { 2, 12 }, { 5, 12 }, { 7, 10 } };
constexpr GridPoint letterL[] = { { 0, 0 }, { 0, 12 }, { 6, 12 } };
constexpr GridPoint letterX[] = { { 0, 0 }, { 8, 12 }, up, { 8, 0 }, { 0, 12 } };
constexpr GridPoint letterY[] = { { 0, 0 }, { 4, 6 }, { 8, 0 }, up, { 4, 6 }, { 4, 12 } };

constexpr std::array glyphs {
    Glyph { '0', 6, zero },
    Glyph { '1', 3, one },
    Glyph { '2', 6, two },
    Glyph { '3', 6, three },
    Glyph { '4', 6, four },
    Glyph { '5', 6, five },
    Glyph { '6', 6, six },
    Glyph { '7', 6, seven },
    Glyph { '8', 6, eight },
    Glyph { '9', 6, nine },
    Glyph { 'A', 8, letterA },
    Glyph { 'B', 7, letterB },
    Glyph { 'C', 7, letterC },
    Glyph { 'L', 6, letterL },
    Glyph { 'X', 8, letterX },
    Glyph { 'Y', 8, letterY },
};

// A character the style does not know takes the room of a digit.
constexpr Glyph blank { ' ', 6, {} };

const Glyph &glyphOf(char character)
{
    for (const Glyph &glyph : glyphs)
        if (glyph.character == character)
            return glyph;
    return blank;
}

void addGlyph(LineDrawing &drawing, std::span<const GridPoint> strokes, QPointF topLeft, double unit)
{
    QPolygonF stroke;
    for (const GridPoint point : strokes) {
        if (point.x == up.x && point.y == up.y) {
            if (stroke.size() > 1)
                addPolyline(drawing, stroke);
            stroke.clear();
            continue;
        }
        stroke << topLeft + QPointF(point.x, point.y) * unit;
    }
    if (stroke.size() > 1)
        addPolyline(drawing, stroke);
}

} // namespace

void addLettering(LineDrawing &drawing, const Lettering &text)
{
    const double unit = double(text.height) / gridHeight;
    int width = -gridGap;
    for (const char character : text.text)
        width += glyphOf(character).width + gridGap;
    QPointF topLeft(text.centre.x - width * unit / 2, text.centre.y - text.height / 2.0);
    for (const char character : text.text) {
        const Glyph &glyph = glyphOf(character);
        addGlyph(drawing, glyph.strokes, topLeft, unit);
        topLeft.rx() += (glyph.width + gridGap) * unit;
    }
}

} // namespace pictures
