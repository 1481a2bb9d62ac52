#include "export/script.h"

#include "export/filereplace.h"
#include "report/numbertext.h"

#include <algorithm>
#include <array>
#include <cfloat>

// The zoom window is worked out in double arithmetic, which the compiler must not widen.
static_assert(FLT_EVAL_METHOD == 0, "double expressions must be evaluated in double");

namespace export_ {

namespace {

constexpr std::size_t maxFileNameLength = 50;
constexpr int precision = 10;
constexpr int decimals = 4;
constexpr double zoomMargin = 10; // mm on every side of the development
constexpr std::string_view lineEnd = "\r\n";

std::string numberText(calc::Extended value)
{
    return report::numberText(value, precision, decimals);
}

// The text of a point line: x and y joined by a comma, no blanks.
std::string pointText(calc::Extended x, calc::Extended y)
{
    return numberText(x) + "," + numberText(y);
}

// The origin, point 0, is written as "0,0".
std::string pointText(const calc::NamedPoint &point)
{
    if (point.x == 0 && point.y == 0)
        return "0,0";
    return pointText(point.x, point.y);
}

// The two corners of the zoom window, 10 mm outside the development.
std::array<std::string, 2> zoomCorners(const calc::Extent &extent)
{
    // Double arithmetic, one rounding each: formed in extended precision and then stored, a sum with
    // a coordinate of a few micrometres would be rounded twice.
    const double left = extent.left - zoomMargin;
    const double bottom = extent.bottom - zoomMargin;
    const double right = extent.right + zoomMargin;
    const double upper = extent.top + zoomMargin;
    return { pointText(left, bottom), pointText(right, upper) };
}

class ScriptLines
{
public:
    void add(std::string_view line)
    {
        m_text += line;
        m_text += lineEnd;
    }
    void addEmpty(int count)
    {
        for (int i = 0; i < count; ++i)
            add({});
    }
    std::string take() { return std::move(m_text); }

private:
    std::string m_text;
};

// A run of the contour. A run after the first starts at the last point entered ("@"); a spline
// then takes that point once more as its first fit point.
void addRun(ScriptLines &lines, const calc::Outline &outline, const calc::ContourRun &run, bool first)
{
    const bool curved = run.kind == calc::ContourRun::Kind::Curved;
    lines.add(curved ? "_spline" : "_pline");
    if (!first)
        lines.add("@");
    for (std::size_t i = first || curved ? 0 : 1; i < run.points.size(); ++i)
        lines.add(pointText(outline.points[run.points[i]]));
    lines.addEmpty(curved ? 3 : 1); // end of fit points and default end tangents; end of the polyline
}

// The outer generators of the fans, joined into one polyline: each fan's first arc point and its
// corner, then the last arc point of the last fan.
void addOuterGenerators(ScriptLines &lines, const calc::Outline &outline)
{
    lines.add("_pline");
    for (const calc::Fan &fan : outline.fans) {
        lines.add(pointText(outline.points[fan.arcPoints.front()]));
        lines.add(pointText(outline.points[fan.corner]));
    }
    lines.add(pointText(outline.points[outline.fans.back().arcPoints.back()]));
    lines.addEmpty(1);
}

} // namespace

std::string dimensionsStem(const calc::DimensionTexts &texts)
{
    return texts.Dv + "x" + texts.H + "x" + texts.L1 + "x" + texts.L2 + "x" + texts.S;
}

std::string fileNameOf(std::string_view stem, std::string_view extension)
{
    if (stem.size() + extension.size() > maxFileNameLength) {
        std::size_t length = maxFileNameLength - std::min(extension.size(), maxFileNameLength);
        while (length > 0 && (static_cast<unsigned char>(stem[length]) & 0xC0) == 0x80)
            --length; // the cut would fall inside a character
        stem = stem.substr(0, length);
    }
    return std::string(stem) + std::string(extension);
}

std::string scriptFileName(const calc::DimensionTexts &texts)
{
    return fileNameOf(dimensionsStem(texts), ".scr");
}

std::string scriptText(const calc::Outline &outline, std::string_view osmodeRestore)
{
    ScriptLines lines;
    lines.add("_osmode");
    lines.add("0"); // no running object snaps while the development is drawn
    for (std::size_t i = 0; i < outline.contour.size(); ++i)
        addRun(lines, outline, outline.contour[i], i == 0);
    addOuterGenerators(lines, outline);
    lines.add("_zoom");
    lines.add("_w");
    for (const std::string &corner : zoomCorners(outline.extent))
        lines.add(corner);
    lines.add("_osmode");
    lines.add(osmodeRestore);
    return lines.take();
}

} // namespace export_
