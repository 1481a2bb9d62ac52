// Development type 2: the arc is most of a circle, open at the top between 19 and 9; the development
// is widest between B1 and B and highest at C1 and C.

#include "ui/pictures/development.h"
#include "ui/pictures/drawings.h"

namespace pictures {

namespace {

constexpr int digits = 970; // height of the arc points' numbers
constexpr int letters = 780; // height of the points' and generators' names

constexpr FramePoint widthExtensionLeft[] = { { 6077, 9226 }, { 6077, 18027 } };
constexpr FramePoint widthExtensionRight[] = { { 30129, 9226 }, { 30129, 18027 } };
constexpr FramePoint heightExtensionBottom[] = { { 13749, 14397 }, { 2299, 14397 } };
constexpr FramePoint heightExtensionTop[] = { { 11104, 2580 }, { 2299, 2580 } };

constexpr Polyline lines[]
    = { widthExtensionLeft, widthExtensionRight, heightExtensionBottom, heightExtensionTop };

constexpr Dimension dimensions[] = {
    { { 6077, 17396 }, { 30129, 17396 } }, // overall width B1
    { { 2930, 14397 }, { 2930, 2580 } }, // overall height B2
};

constexpr Lettering lettering[] = {
    { { 18103, 15200 }, digits, "0" },
    { { 19450, 15100 }, letters, "X" },
    { { 17500, 13350 }, letters, "Y" },
    // Arc points, inside the arc's opening.
    { { 18103, 11424 }, digits, "1" },
    { { 20191, 10923 }, digits, "2" },
    { { 21230, 10290 }, digits, "3" },
    { { 22086, 9472 }, digits, "4" },
    { { 22711, 8630 }, digits, "5" },
    { { 23407, 6441 }, digits, "7" },
    { { 22906, 4001 }, digits, "9" },
    { { 16068, 10810 }, digits, "12" },
    { { 13698, 8532 }, digits, "15" },
    { { 13546, 4124 }, digits, "19" },
    // Points of the outline.
    { { 27378, 15100 }, letters, "A" },
    { { 8828, 15100 }, letters, "A1" },
    { { 30800, 8891 }, letters, "B" },
    { { 5200, 8891 }, letters, "B1" },
    { { 25500, 1900 }, letters, "C" },
    { { 10600, 1900 }, letters, "C1" },
    // Generators, each name beside its line.
    { { 19958, 13488 }, letters, "L1" },
    { { 20273, 12168 }, letters, "L2" },
    { { 21667, 11524 }, letters, "L3" },
    { { 22700, 10795 }, letters, "L4" },
    { { 25200, 10000 }, letters, "L5" },
    { { 24600, 8330 }, letters, "L5" },
    { { 25399, 4326 }, letters, "L1" },
};

constexpr DevelopmentTables tables{
    .axis = 18103,
    .origin = {18103, 14397},
    .a = {27378, 14397},
    .b = {30129, 8891},
    .c = {25103, 2580},
    .arc = {{{18103, 12124},
             {20505, 11604},
             {21700, 10875},
             {22660, 9915},
             {23296, 8913},
             {23780, 7531},
             {23907, 6445},
             {23823, 5320},
             {23331, 3789}}},
    .xArrowTip = {20100, 14397},
    .yArrowTip = {18103, 12600},
    .details =
        {
            .frame = QSize(32674, 18693),
            .arrowhead = {1262, 421},
            .lines = lines,
            .smoothCurves = {},
            .circles = {},
            .dimensions = dimensions,
            .arrows = {},
            .lettering = lettering,
        },
};

} // namespace

LineDrawing developmentType2Drawing()
{
    return developmentDrawing(tables);
}

} // namespace pictures
