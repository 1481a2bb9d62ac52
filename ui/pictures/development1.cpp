// Development type 1: the arc is a shallow curve sagging from 19 and 9 down to 1; the development
// is widest between C1 and C and highest at arc points 19 and 9.

#include "ui/pictures/development.h"
#include "ui/pictures/drawings.h"

namespace pictures {

namespace {

constexpr int digits = 930; // height of the arc points' numbers
constexpr int letters = 740; // height of the points' and generators' names

constexpr FramePoint widthExtensionLeft[] = { { 5402, 9029 }, { 5402, 17451 } };
constexpr FramePoint widthExtensionRight[] = { { 30322, 9029 }, { 30322, 17451 } };
constexpr FramePoint heightExtensionBottom[] = { { 12730, 12044 }, { 1771, 12044 } };
constexpr FramePoint heightExtensionTop[] = { { 8243, 1827 }, { 1771, 1827 } };

constexpr Polyline lines[]
    = { widthExtensionLeft, widthExtensionRight, heightExtensionBottom, heightExtensionTop };

constexpr Dimension dimensions[] = {
    { { 5402, 16847 }, { 30322, 16847 } }, // overall width B1
    { { 2375, 12044 }, { 2375, 1827 } }, // overall height B2
};

constexpr Lettering lettering[] = {
    { { 17862, 12809 }, digits, "0" },
    { { 19160, 12714 }, letters, "X" },
    { { 17262, 10744 }, letters, "Y" },
    // Arc points, above the arc.
    { { 17862, 3507 }, digits, "1" },
    { { 19243, 3456 }, digits, "2" },
    { { 20538, 3315 }, digits, "3" },
    { { 21804, 3088 }, digits, "4" },
    { { 23094, 2762 }, digits, "5" },
    { { 25179, 2020 }, digits, "7" },
    { { 27179, 1027 }, digits, "9" },
    { { 16481, 3456 }, digits, "12" },
    { { 12630, 2762 }, digits, "15" },
    { { 8545, 1027 }, digits, "19" },
    // Points of the outline.
    { { 22693, 12714 }, letters, "A" },
    { { 13031, 12714 }, letters, "A1" },
    { { 27700, 11250 }, letters, "B" },
    { { 7800, 11250 }, letters, "B1" },
    { { 30900, 8600 }, letters, "C" },
    { { 4600, 8600 }, letters, "C1" },
    // Generators, each name beside its line.
    { { 20500, 9800 }, letters, "L1" },
    { { 18801, 4747 }, letters, "L2" },
    { { 20227, 5129 }, letters, "L3" },
    { { 21278, 4564 }, letters, "L4" },
    { { 22486, 4973 }, letters, "L5" },
    { { 25200, 8500 }, letters, "L5" },
    { { 27950, 5500 }, letters, "L1" },
};

constexpr DevelopmentTables tables{
    .axis = 17862,
    .origin = {17862, 12044},
    .a = {22693, 12044},
    .b = {27320, 10655},
    .c = {30322, 8727},
    .arc = {{{17862, 4307},
             {19243, 4256},
             {20538, 4115},
             {21804, 3888},
             {23094, 3562},
             {24162, 3216},
             {25179, 2820},
             {26175, 2362},
             {27179, 1827}}},
    .xArrowTip = {19762, 12044},
    .yArrowTip = {17862, 10144},
    .details =
        {
            .frame = QSize(32674, 18693),
            .arrowhead = {1208, 403},
            .lines = lines,
            .smoothCurves = {},
            .circles = {},
            .dimensions = dimensions,
            .arrows = {},
            .lettering = lettering,
        },
};

} // namespace

LineDrawing developmentType1Drawing()
{
    return developmentDrawing(tables);
}

} // namespace pictures
