// The transition picture: front view above, plan view below, on one vertical axis at x = 16711.
// The front view's top edge is the round section seen edge-on, its bottom edge the rectangle's longer
// side; the plan view shows the rectangle, the circle and the triangulation between them.

#include "ui/pictures/drawings.h"

namespace pictures {

namespace {

constexpr FramePoint frontOutline[]
    = { { 14628, 2281 }, { 18795, 2281 }, { 20879, 7182 }, { 12544, 7182 }, { 14628, 2281 } };

// Dash-dot centre line of the front view; the dot is a dash one or two pixels long.
constexpr FramePoint frontAxisUpper[] = { { 16711, 2281 }, { 16711, 4106 } };
constexpr FramePoint frontAxisDot[] = { { 16711, 4672 }, { 16711, 4792 } };
constexpr FramePoint frontAxisLower[] = { { 16711, 5357 }, { 16711, 7182 } };

constexpr FramePoint diameterExtensionLeft[] = { { 14628, 2151 }, { 14628, 561 } };
constexpr FramePoint diameterExtensionRight[] = { { 18795, 2151 }, { 18795, 561 } };
constexpr FramePoint heightExtensionTop[] = { { 14497, 2281 }, { 10408, 2281 } };
constexpr FramePoint heightExtensionBottom[] = { { 12414, 7182 }, { 10408, 7182 } };

// Wall-thickness detail at the lower right corner: the inner face of the sheet, the hatching of the
// cut wall at 45 degrees, and the break curve that ends the detail.
constexpr FramePoint innerFace[] = { { 20062, 5793 }, { 20652, 7182 } };
constexpr FramePoint hatch1[] = { { 20133, 5960 }, { 20292, 5801 } };
constexpr FramePoint hatch2[] = { { 20226, 6180 }, { 20385, 6021 } };
constexpr FramePoint hatch3[] = { { 20422, 6640 }, { 20581, 6481 } };
constexpr FramePoint hatch4[] = { { 20507, 6840 }, { 20666, 6681 } };
constexpr FramePoint hatch5[] = { { 20592, 7040 }, { 20751, 6881 } };
constexpr FramePoint breakCurve[] = { { 20204, 5595 }, { 20062, 5793 }, { 19950, 6150 }, { 19930, 6520 },
    { 19990, 6900 }, { 20149, 7182 } };
constexpr FramePoint thicknessLine[] = { { 21891, 5692 }, { 18968, 7037 } };

constexpr FramePoint planRectangle[]
    = { { 12544, 8642 }, { 20879, 8642 }, { 20879, 14898 }, { 12544, 14898 }, { 12544, 8642 } };

// Centre mark of the circle: both diameters, broken around the centre, and a dot in it.
constexpr FramePoint centreLineLeft[] = { { 14628, 11770 }, { 16086, 11770 } };
constexpr FramePoint centreLineRight[] = { { 17336, 11770 }, { 18795, 11770 } };
constexpr FramePoint centreLineTop[] = { { 16711, 9684 }, { 16711, 11144 } };
constexpr FramePoint centreLineBottom[] = { { 16711, 12395 }, { 16711, 13855 } };
constexpr FramePoint centreDot[] = { { 16651, 11770 }, { 16771, 11770 } };

// Triangulation: each corner of the rectangle to its two nearest quarter points of the circle.
constexpr FramePoint topLeftCorner[] = { { 16711, 9684 }, { 12544, 8642 }, { 14628, 11770 } };
constexpr FramePoint topRightCorner[] = { { 16711, 9684 }, { 20879, 8642 }, { 18795, 11770 } };
constexpr FramePoint bottomLeftCorner[] = { { 16711, 13855 }, { 12544, 14898 }, { 14628, 11770 } };
constexpr FramePoint bottomRightCorner[] = { { 16711, 13855 }, { 20879, 14898 }, { 18795, 11770 } };

constexpr FramePoint smallerSideExtensionTop[] = { { 12414, 8642 }, { 10408, 8642 } };
constexpr FramePoint smallerSideExtensionBottom[] = { { 12414, 14898 }, { 10408, 14898 } };
constexpr FramePoint largerSideExtensionLeft[] = { { 12544, 15028 }, { 12544, 17765 } };
constexpr FramePoint largerSideExtensionRight[] = { { 20879, 15028 }, { 20879, 17765 } };

constexpr Polyline lines[] = {
    frontOutline,
    frontAxisUpper,
    frontAxisDot,
    frontAxisLower,
    diameterExtensionLeft,
    diameterExtensionRight,
    heightExtensionTop,
    heightExtensionBottom,
    innerFace,
    hatch1,
    hatch2,
    hatch3,
    hatch4,
    hatch5,
    thicknessLine,
    planRectangle,
    centreLineLeft,
    centreLineRight,
    centreLineTop,
    centreLineBottom,
    centreDot,
    topLeftCorner,
    topRightCorner,
    bottomLeftCorner,
    bottomRightCorner,
    smallerSideExtensionTop,
    smallerSideExtensionBottom,
    largerSideExtensionLeft,
    largerSideExtensionRight,
};

constexpr Polyline smoothCurves[] = { breakCurve };

constexpr Circle circles[] = { { { 16711, 11770 }, 2085, 76 } };

constexpr Dimension dimensions[] = {
    { { 14628, 821 }, { 18795, 821 } }, // diameter Dv
    { { 10669, 2281 }, { 10669, 7182 } }, // height H
    { { 10669, 8642 }, { 10669, 14898 } }, // smaller side L1
    { { 12544, 17505 }, { 20879, 17505 } }, // larger side L2
};

// The thickness S: both arrowheads outside the wall, pointing at its outer and its inner face.
constexpr Arrow arrows[] = {
    { { 20514, 6325 }, { 21891, 5692 } },
    { { 20288, 6430 }, { 18968, 7037 } },
};

} // namespace

LineDrawing transitionDrawing()
{
    LineDrawing drawing { QSize(31990, 17920), {}, {} };
    addTables(drawing,
        DrawingTables {
            .frame = drawing.frame,
            .arrowhead = { 1040, 347 },
            .lines = lines,
            .smoothCurves = smoothCurves,
            .circles = circles,
            .dimensions = dimensions,
            .arrows = arrows,
            .lettering = {},
        });
    return drawing;
}

} // namespace pictures
