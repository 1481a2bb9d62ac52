#pragma once

// The program's fixed drawings as line data in frame units (x to the right, y downward), and the
// pieces they are described with.

#include <QPolygonF>
#include <QSize>

#include <span>
#include <string_view>
#include <vector>

namespace pictures {

// A drawing ready to paint: thin lines, and arrowheads as black triangles without outline.
struct LineDrawing
{
    QSize frame;
    std::vector<QPolygonF> lines; // open polylines; a closed outline repeats its first point
    std::vector<QPolygonF> arrowheads;
};

struct FramePoint
{
    int x;
    int y;
};

using Polyline = std::span<const FramePoint>;

// A dimension line from one extension line to the other, an arrowhead at each end pointing outward
// with its tip on the extension line.
struct Dimension
{
    FramePoint from;
    FramePoint to;
};

// A lone arrowhead with its tip at `tip`, pointing away from `towardsBase`.
struct Arrow
{
    FramePoint tip;
    FramePoint towardsBase;
};

// A closed polygon of `sides` equal sides standing in for a circle; a vertex lies at each quarter point.
struct Circle
{
    FramePoint centre;
    int radius;
    int sides;
};

// Lettering centred on `centre`; `height` is the height of the characters.
struct Lettering
{
    FramePoint centre;
    int height;
    std::string_view text;
};

struct ArrowheadSize
{
    int length;
    int base;
};

// Everything one drawing shows, as tables.
struct DrawingTables
{
    QSize frame;
    ArrowheadSize arrowhead;
    std::span<const Polyline> lines;
    std::span<const Polyline> smoothCurves; // smooth curves through the listed points
    std::span<const Circle> circles;
    std::span<const Dimension> dimensions;
    std::span<const Arrow> arrows;
    std::span<const Lettering> lettering;
};

// Adds the pieces to a drawing.
void addPolyline(LineDrawing &drawing, const QPolygonF &points);
void addArrowhead(LineDrawing &drawing, QPointF tip, QPointF towardsBase, ArrowheadSize size);
void addDimension(LineDrawing &drawing, const Dimension &dimension, ArrowheadSize size);
void addTables(LineDrawing &drawing, const DrawingTables &tables);
// Lettering of the drawings (lettering.cpp): a plain single-stroke upright style drawn as lines. It knows
// the digits and the letters A, B, C, L, X and Y, which are all the drawings write. Adds the strokes of
// `text.text`, centred on `text.centre`, characters `text.height` tall; a character the style does not
// know is left blank.
void addLettering(LineDrawing &drawing, const Lettering &text);

// A smooth curve through all the given points in order (a Catmull-Rom spline), as a fine polyline.
QPolygonF smoothCurve(const QPolygonF &through);

QPolygonF toPolygon(Polyline points);

} // namespace pictures
