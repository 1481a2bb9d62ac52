// A script read back as AutoCAD takes it reproduces the outline of the pattern: its splines and
// polylines follow the contour run by run, the last polyline joins the outer generators of the fans,
// every generator keeps its true length to the four decimals written, and the contour closes.

#include "scriptlines.h"
#include "workedexamples.h"

#include "export/script.h"

#include <QTest>

#include <cmath>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

Q_DECLARE_METATYPE(calc::DimensionSet)

using scripttest::linesOf;
using scripttest::parsePoint;

namespace {

// Each coordinate is written to 1e-4, so it is within half of that, and a distance between two
// written points within √2 · 1e-4.
constexpr double coordinateTolerance = 0.5e-4;
constexpr double distanceTolerance = 1.5e-4;

struct Drawn
{
    std::string command; // "_spline" or "_pline"
    std::vector<calc::Point> points;
};

// The splines and polylines of a script with the points AutoCAD takes, "@" standing for the last
// point entered.
std::vector<Drawn> readScript(const std::string &text)
{
    const std::vector<std::string> lines = linesOf(text).value_or(std::vector<std::string>());
    std::vector<Drawn> drawn;
    std::optional<calc::Point> last;
    for (const std::string &line : lines) {
        if (line == "_spline" || line == "_pline") {
            drawn.push_back({ line, {} });
        } else if (line == "_zoom") {
            break;
        } else if (!drawn.empty() && line == "@") {
            if (!last)
                throw std::runtime_error("@ before any point");
            drawn.back().points.push_back(*last);
        } else if (const std::optional<calc::Point> point = parsePoint(line)) {
            if (!drawn.empty())
                drawn.back().points.push_back(*point);
            last = point;
        }
    }
    return drawn;
}

bool near(calc::Point read, const calc::NamedPoint &point)
{
    return std::fabs(read.x - point.x) <= coordinateTolerance
        && std::fabs(read.y - point.y) <= coordinateTolerance;
}

double distance(calc::Point a, calc::Point b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

} // namespace

class ScriptReadbackTest : public QObject
{
    Q_OBJECT

private slots:
    void development_data();
    void development();
};

void ScriptReadbackTest::development_data()
{
    QTest::addColumn<calc::DimensionSet>("set");

    for (const worked::Example *example : worked::examples)
        QTest::newRow(example->name) << example->set;
    QTest::newRow("large: 3, 1000, 700, 1200, 2500") << calc::DimensionSet { 3, 1000, 700, 1200, 2500 };
    QTest::newRow("small: 0.1, 10, 5, 12, 15") << calc::DimensionSet { 0.1, 10, 5, 12, 15 };
}

void ScriptReadbackTest::development()
{
    QFETCH(calc::DimensionSet, set);

    const calc::Outline outline = worked::calculated(set).outline();
    const std::vector<Drawn> drawn = readScript(export_::scriptText(outline, "15359"));
    QCOMPARE(drawn.size(), outline.contour.size() + 1);

    // Run by run: a spline for a curved run, a polyline for a straight one, through the run's points.
    std::map<std::string, calc::Point> read;
    for (std::size_t r = 0; r < outline.contour.size(); ++r) {
        const calc::ContourRun &run = outline.contour[r];
        const Drawn &d = drawn[r];
        const bool curved = run.kind == calc::ContourRun::Kind::Curved;
        QCOMPARE(d.command, std::string(curved ? "_spline" : "_pline"));
        // A spline that goes on from the last point takes that point twice: "@" and its own line.
        std::vector<calc::Point> points = d.points;
        if (r > 0 && curved) {
            QVERIFY(points.size() >= 2 && points[0].x == points[1].x && points[0].y == points[1].y);
            points.erase(points.begin());
        }
        QCOMPARE(points.size(), run.points.size());
        for (std::size_t i = 0; i < points.size(); ++i) {
            const calc::NamedPoint &point = outline.points[run.points[i]];
            QVERIFY2(near(points[i], point), qPrintable(QString::fromStdString("point " + point.name)));
            read[point.name] = points[i];
        }
    }
    const calc::Point start = drawn.front().points.front(),
                      end = drawn[outline.contour.size() - 1].points.back();
    QVERIFY2(start.x == end.x && start.y == end.y, "the contour closes");
    QVERIFY(near(read.at("0"), { "0", 0, 0 }));

    // Every generator line keeps its true length between the points as written.
    for (const calc::Fan &fan : outline.fans) {
        const std::string &corner = outline.points[fan.corner].name;
        for (std::size_t i = 0; i < fan.arcPoints.size(); ++i) {
            const std::string &arcPoint = outline.points[fan.arcPoints[i]].name;
            const double length = distance(read.at(corner), read.at(arcPoint));
            QVERIFY2(std::fabs(length - fan.trueLengths[i]) <= distanceTolerance,
                qPrintable(QString::fromStdString(corner + "-" + arcPoint)));
        }
    }

    // The last polyline joins the outer generators: each fan's first arc point and its corner, then
    // the last arc point of the last fan.
    std::vector<std::string> chain;
    for (const calc::Fan &fan : outline.fans) {
        chain.push_back(outline.points[fan.arcPoints.front()].name);
        chain.push_back(outline.points[fan.corner].name);
    }
    chain.push_back(outline.points[outline.fans.back().arcPoints.back()].name);
    const Drawn &generators = drawn.back();
    QCOMPARE(generators.command, std::string("_pline"));
    QCOMPARE(generators.points.size(), chain.size());
    for (std::size_t i = 0; i < chain.size(); ++i) {
        const calc::Point expected = read.at(chain[i]);
        QVERIFY2(
            generators.points[i].x == expected.x && generators.points[i].y == expected.y, chain[i].c_str());
    }
}

QTEST_GUILESS_MAIN(ScriptReadbackTest)
#include "script_readback_test.moc"
