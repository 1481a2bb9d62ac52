#include "export/script.h"

#include "export/filereplace.h"
#include "report/numbertext.h"

#include <array>
#include <cfloat>

// The zoom window is worked out in double arithmetic, which the compiler must not widen.
static_assert(FLT_EVAL_METHOD == 0, "double expressions must be evaluated in double");

namespace acad {

namespace {

constexpr std::size_t maxFileNameLength = 50;
constexpr int precision = 10;
constexpr int decimals = 4;
constexpr double zoomMargin = 10; // mm on every side of the development
constexpr std::string_view lineEnd = "\r\n";

std::string numberText(long double value)
{
    return report::numberText(value, precision, decimals);
}

// The text of a point line: x and y joined by a comma, no blanks.
std::string pointText(long double x, long double y)
{
    return numberText(x) + "," + numberText(y);
}

std::string rightPoint(double x, double y)
{
    return pointText(x, y);
}

// The mirror image in the y axis; the mirror of a point on the axis is written without sign.
std::string leftPoint(double x, double y)
{
    return pointText(-static_cast<long double>(x), y);
}

// The two corners of the zoom window, 10 mm outside the development. The corners are chosen by
// the same test as the development type, so equal x of B and C gives the corners of type 2.
std::array<std::string, 2> zoomCorners(const calc::PointSet &p)
{
    const bool opensOutward = calc::developmentType(p) == 1;
    const double halfWidth = opensOutward ? p.XC : p.XB;
    const double top = opensOutward ? p.Y[9] : p.YC;
    // Double arithmetic, one rounding each: formed in extended precision and then stored, a sum with
    // a coordinate of a few micrometres would be rounded twice.
    const double left = -halfWidth - zoomMargin;
    const double bottom = p.YA - zoomMargin;
    const double right = halfWidth + zoomMargin;
    const double upper = top + zoomMargin;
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

// The right half of the curved edge, then the straight part of the outline from arc point 9 round
// to arc point 19.
void addOutlineFromRight(ScriptLines &lines, const calc::PointSet &p)
{
    lines.add("_spline");
    for (int k = 1; k <= 9; ++k)
        lines.add(rightPoint(p.X[k], p.Y[k]));
    lines.addEmpty(3); // end of fit points, default start and end tangents
    lines.add("_pline");
    lines.add("@"); // the last point entered: arc point 9
    lines.add(rightPoint(p.XC, p.YC));
    lines.add(rightPoint(p.XB, p.YB));
    lines.add(rightPoint(p.XA, p.YA));
    lines.add("0,0");
    lines.add(leftPoint(p.XA, p.YA));
    lines.add(leftPoint(p.XB, p.YB));
    lines.add(leftPoint(p.XC, p.YC));
    lines.add(leftPoint(p.X[9], p.Y[9]));
    lines.addEmpty(1);
}

// The left half of the curved edge from arc point 19 down to the mirror of arc point 1.
void addLeftCurve(ScriptLines &lines, const calc::PointSet &p)
{
    lines.add("_spline");
    lines.add("@"); // the last point entered: arc point 19
    for (int k = 9; k >= 1; --k)
        lines.add(leftPoint(p.X[k], p.Y[k]));
    lines.addEmpty(3);
}

// The outer generators of the four fans, joined into one polyline.
void addOuterGenerators(ScriptLines &lines, const calc::PointSet &p)
{
    lines.add("_pline");
    lines.add(rightPoint(p.X[9], p.Y[9]));
    lines.add(rightPoint(p.XB, p.YB));
    lines.add(rightPoint(p.X[5], p.Y[5]));
    lines.add(rightPoint(p.XA, p.YA));
    lines.add(rightPoint(p.X[1], p.Y[1]));
    lines.add(leftPoint(p.XA, p.YA));
    lines.add(leftPoint(p.X[5], p.Y[5]));
    lines.add(leftPoint(p.XB, p.YB));
    lines.add(leftPoint(p.X[9], p.Y[9]));
    lines.addEmpty(1);
}

} // namespace

std::string scriptFileName(const calc::DimensionTexts &texts)
{
    std::string name = texts.Dv + "x" + texts.H + "x" + texts.L1 + "x" + texts.L2 + "x" + texts.S + ".scr";
    if (name.size() > maxFileNameLength)
        name.resize(maxFileNameLength); // a long name loses its extension rather than its dimensions
    return name;
}

std::string scriptText(const calc::PointSet &points, std::string_view osmodeRestore)
{
    ScriptLines lines;
    lines.add("_osmode");
    lines.add("0"); // no running object snaps while the development is drawn
    addOutlineFromRight(lines, points);
    addLeftCurve(lines, points);
    addOuterGenerators(lines, points);
    lines.add("_zoom");
    lines.add("_w");
    for (const std::string &corner : zoomCorners(points))
        lines.add(corner);
    lines.add("_osmode");
    lines.add(osmodeRestore);
    return lines.take();
}

std::string writeScript(const std::filesystem::path &file, std::string_view bytes)
{
    const std::string reason = replaceFile(file, bytes);
    if (reason.empty())
        return {};
    return "Не удалось записать файл \"" + file.string() + "\": " + reason + ".";
}

} // namespace acad
