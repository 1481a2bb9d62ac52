// The blank's cut contour with its allowances. The reference is independent of the program:
// check_allowance.py rebuilds each arc from its bulge by trigonometry and the regions with shapely, and
// holds every point of the cut against the edges and their widths, the bands against the blank and the
// notches against their corners; the area and bounds of a dense laying of the cut stand against the
// exact ones. Cases worked out by hand pin down the joins, and the cases an allowance does not fit.

#include "pattern/allowance.h"

#include "calc/general.h"
#include "tests/export/patterncases.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <numbers>
#include <set>
#include <stdexcept>
#include <string>

using calc::Point;
using pattern::AllowanceWidths;
using pattern::Blank;
using pattern::BulgeVertex;
using pattern::ContourEdge;
using pattern::EdgeRole;
using pattern::widthOf;

using Contour = std::vector<ContourEdge>;

Q_DECLARE_METATYPE(Contour)
Q_DECLARE_METATYPE(AllowanceWidths)
Q_DECLARE_METATYPE(std::vector<BulgeVertex>)
Q_DECLARE_METATYPE(calc::Extent)

namespace {

ContourEdge edge(double x, double y, EdgeRole role, double bulge = 0, bool notch = false)
{
    return { { { x, y }, bulge }, role, notch };
}

AllowanceWidths widths(double seamFirst, double seamSecond, double roundEnd, double rectangularEnd)
{
    return { seamFirst, seamSecond, roundEnd, rectangularEnd };
}

// A piece of a constructed pattern as a contour: its curved edge as arcs within 0.01 mm; a straight edge
// between a point of the rectangle and a division point is a joint's edge, the first met the joint's
// first edge; one between two points of the rectangle is the rectangular end. A relief notch at each
// named corner between two edges of the rectangular end.
Contour contourOf(const calc::Outline &outline, const std::set<std::string> &corners)
{
    const auto onCircle = [&](std::size_t i) {
        const std::string &name = outline.points[i].name;
        return name != "0" && name.find_first_not_of("0123456789") == std::string::npos;
    };
    Contour contour;
    std::vector<std::string> names;
    bool firstJoint = true;
    for (const calc::ContourRun &run : outline.contour) {
        std::vector<calc::Point> points;
        for (std::size_t i : run.points)
            points.push_back({ outline.points[i].x, outline.points[i].y });
        if (run.kind == calc::ContourRun::Kind::Curved) {
            const std::vector<BulgeVertex> arcs = pattern::fitArcs(pattern::smoothCurve(points), 0.01);
            for (std::size_t k = 0; k + 1 < arcs.size(); ++k) {
                contour.push_back({ arcs[k], EdgeRole::RoundEnd, false });
                names.push_back(k == 0 ? outline.points[run.points[0]].name : "");
            }
            continue;
        }
        for (std::size_t k = 0; k + 1 < run.points.size(); ++k) {
            EdgeRole role = EdgeRole::RectangularEnd;
            if (onCircle(run.points[k]) != onCircle(run.points[k + 1])) {
                role = firstJoint ? EdgeRole::SeamFirst : EdgeRole::SeamSecond;
                firstJoint = false;
            }
            contour.push_back({ { points[k], 0 }, role, false });
            names.push_back(outline.points[run.points[k]].name);
        }
    }
    for (std::size_t i = 0; i < contour.size(); ++i) {
        const ContourEdge &before = contour[(i + contour.size() - 1) % contour.size()];
        contour[i].reliefNotch = corners.count(names[i]) && before.role == EdgeRole::RectangularEnd
            && contour[i].role == EdgeRole::RectangularEnd;
    }
    return contour;
}

const std::set<std::string> middleSeamCorners { "A", "B", "A1", "B1" };

calc::Outline cornerSeamOutline()
{
    calc::Calculation checked;
    if (checked.processAll(patterncases::outwardTexts()))
        throw std::runtime_error("the case's dimensions are rejected");
    calc::GeneralInput input;
    input.dimensions = checked.dimensions;
    input.seam = calc::Seam::Corner;
    input.divisions = 24;
    return calc::buildGeneral(input).pieces.front();
}

// A rectangle-like piece: the rectangular end in two edges with a notched kink where the bands gap,
// a joint's edge either side, the round end an arc bulging out, its highest point within the arc.
Contour rectangleLike()
{
    return { edge(0, 0, EdgeRole::RectangularEnd), edge(200, -15, EdgeRole::RectangularEnd, 0, true),
        edge(400, 0, EdgeRole::SeamFirst), edge(400, 300, EdgeRole::RoundEnd, 0.3),
        edge(0, 300, EdgeRole::SeamSecond) };
}

// The rectangular end turning 30° away from the piece at a notched corner: the bands overlap there.
Contour bandsOverlap()
{
    const double x = 200 + 200 * std::cos(std::numbers::pi / 6), y = -200 * std::sin(std::numbers::pi / 6);
    return { edge(0, 0, EdgeRole::RectangularEnd), edge(200, 0, EdgeRole::RectangularEnd, 0, true),
        edge(x, y, EdgeRole::SeamFirst), edge(x, 300, EdgeRole::RoundEnd, 0.2),
        edge(0, 300, EdgeRole::SeamSecond) };
}

// A quarter of an annulus about the origin: the round end the hollow inner arc of radius 100, the
// rectangular end the outer one of radius 200, the joints along the axes.
Contour quarterAnnulus()
{
    const double b = std::tan(std::numbers::pi / 8);
    return { edge(100, 0, EdgeRole::SeamFirst), edge(200, 0, EdgeRole::RectangularEnd, b),
        edge(0, 200, EdgeRole::SeamSecond), edge(0, 100, EdgeRole::RoundEnd, -b) };
}

// Three quarters of a disc of radius 100 about the origin, the quarter below +x cut out: the round end
// an arc of 270°, the joints along the axes meeting at a hollow corner.
Contour threeQuarters()
{
    return { edge(0, 0, EdgeRole::SeamFirst),
        edge(100, 0, EdgeRole::RoundEnd, std::tan(3 * std::numbers::pi / 8)),
        edge(0, -100, EdgeRole::SeamSecond) };
}

// A circle of radius 50 as two half circles, counter-clockwise or clockwise.
Contour circle(int sense)
{
    return { edge(-50, 0, EdgeRole::RoundEnd, sense), edge(50, 0, EdgeRole::RoundEnd, sense) };
}

// The blank, or the reason it was refused.
std::pair<Blank, QString> blankOf(const Contour &contour, const AllowanceWidths &widths)
{
    try {
        return { pattern::blankWithAllowances(contour, widths), {} };
    } catch (const std::exception &e) {
        return { {}, e.what() };
    }
}

// Whether the cut has the expected vertices to 1e-9 mm and bulges to 1e-12; the first difference.
QString differences(const std::vector<BulgeVertex> &cut, const std::vector<BulgeVertex> &expected)
{
    if (cut.size() != expected.size())
        return QString("%1 vertices, not %2").arg(cut.size()).arg(expected.size());
    for (std::size_t i = 0; i < cut.size(); ++i)
        if (std::hypot(cut[i].at.x - expected[i].at.x, cut[i].at.y - expected[i].at.y) >= 1e-9
            || std::fabs(cut[i].bulge - expected[i].bulge) >= 1e-12)
            return QString("vertex %1 at %2, %3 with bulge %4")
                .arg(i)
                .arg(cut[i].at.x, 0, 'g', 17)
                .arg(cut[i].at.y, 0, 'g', 17)
                .arg(cut[i].bulge, 0, 'g', 17);
    return {};
}

QJsonArray pointJson(calc::Point p)
{
    return { p.x, p.y };
}

// What check_allowance.py finds of the blank.
QJsonObject reference(const Contour &contour, const AllowanceWidths &w, const Blank &blank)
{
    QJsonArray edges, cut;
    for (std::size_t i = 0; i < contour.size(); ++i) {
        const ContourEdge &e = contour[i];
        edges.append(QJsonObject { { "from", pointJson(e.start.at) },
            { "to", pointJson(contour[(i + 1) % contour.size()].start.at) }, { "bulge", e.start.bulge },
            { "width", widthOf(e.role, w) }, { "notch", e.reliefNotch } });
    }
    for (const BulgeVertex &v : blank.cut)
        cut.append(QJsonArray { v.at.x, v.at.y, v.bulge });
    QTemporaryDir dir;
    dir.setAutoRemove(qEnvironmentVariableIsEmpty("KEEP"));
    const QString file = dir.filePath("blank.json");
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return {};
    out.write(QJsonDocument(QJsonObject { { "edges", edges }, { "cut", cut } }).toJson());
    out.close();
    QProcess checker;
    checker.start("/usr/bin/python3", { CHECK_ALLOWANCE_SCRIPT, file });
    if (!checker.waitForFinished(300000) || checker.exitStatus() != QProcess::NormalExit
        || checker.exitCode()) {
        qWarning() << checker.readAllStandardError();
        return {};
    }
    return QJsonDocument::fromJson(checker.readAllStandardOutput()).object();
}

} // namespace

class AllowanceTest : public QObject
{
    Q_OBJECT

private slots:
    void holdsAgainstReference_data()
    {
        QTest::addColumn<Contour>("contour");
        QTest::addColumn<AllowanceWidths>("widths");
        const Contour window = contourOf(
            patterncases::patternOf(patterncases::outwardTexts()).pieces.front(), middleSeamCorners);
        const Contour large = contourOf(
            patterncases::patternOf(patterncases::largeTexts()).pieces.front(), middleSeamCorners);
        const pattern::Pattern halves = patterncases::twoPieces(patterncases::outwardTexts());
        QTest::newRow("rectangle-like, bands gap at the notch") << rectangleLike() << widths(25, 8, 15, 10);
        QTest::newRow("bands overlap at the notch") << bandsOverlap() << widths(25, 8, 15, 20);
        QTest::newRow("development, 10 mm all round") << window << widths(10, 10, 10, 10);
        QTest::newRow("development, lock seam 25 and 8 only") << window << widths(25, 8, 0, 0);
        QTest::newRow("development, rectangular end only") << window << widths(0, 0, 0, 15);
        QTest::newRow("development, round end only") << window << widths(0, 0, 20, 0);
        QTest::newRow("development, lock seam and both ends") << window << widths(25, 8, 12, 30);
        QTest::newRow("large development") << large << widths(32, 10, 20, 40);
        QTest::newRow("off-centre, right piece")
            << contourOf(halves.pieces[0], middleSeamCorners) << widths(25, 8, 10, 15);
        QTest::newRow("off-centre, left piece")
            << contourOf(halves.pieces[1], middleSeamCorners) << widths(25, 8, 10, 15);
        QTest::newRow("corner seam") << contourOf(cornerSeamOutline(), { "0", "A", "A1" })
                                     << widths(25, 8, 10, 15);
        QTest::newRow("quarter annulus") << quarterAnnulus() << widths(6, 9, 10, 20);
        QTest::newRow("arc of 270°") << threeQuarters() << widths(25, 8, 10, 0);
    }

    // Every point of the cut at its width from its edge, the bands whole but at the notches, the notches
    // to the corners with no material left in two bands or in none; area and bounds as laid densely.
    void holdsAgainstReference()
    {
        QFETCH(Contour, contour);
        QFETCH(AllowanceWidths, widths);
        const auto [blank, refused] = blankOf(contour, widths);
        QVERIFY2(refused.isEmpty(), qPrintable(refused));
        const QJsonObject found = reference(contour, widths, blank);
        QVERIFY2(!found.isEmpty(), "the reference did not run");
        QStringList failures;
        for (const QJsonValue &f : found["failures"].toArray())
            failures << f.toString();
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
        const double area = pattern::enclosedArea(blank.cut);
        QVERIFY2(std::fabs(area - found["area"].toDouble()) <= 1e-3,
            qPrintable(
                QString("%1 against %2").arg(area, 0, 'f', 6).arg(found["area"].toDouble(), 0, 'f', 6)));
        const calc::Extent b = pattern::extentOf(blank.cut);
        const QJsonArray bounds = found["bounds"].toArray();
        const double sides[] = { b.left, b.bottom, b.right, b.top };
        for (int i = 0; i < 4; ++i)
            QVERIFY2(std::fabs(sides[i] - bounds[i].toDouble()) <= 1e-6,
                qPrintable(QString("side %1: %2 against %3")
                               .arg(i)
                               .arg(sides[i], 0, 'g', 17)
                               .arg(bounds[i].toDouble(), 0, 'g', 17)));
        // The fold lines are the pattern's edges that carry an allowance, as they are.
        std::vector<pattern::FoldLine> folds;
        for (std::size_t i = 0; i < contour.size(); ++i)
            if (widthOf(contour[i].role, widths) > 0)
                folds.push_back({ contour[i].start.at, contour[(i + 1) % contour.size()].start.at,
                    contour[i].start.bulge });
        QCOMPARE(blank.folds.size(), folds.size());
        for (std::size_t i = 0; i < folds.size(); ++i) {
            QCOMPARE(blank.folds[i].from.x, folds[i].from.x);
            QCOMPARE(blank.folds[i].from.y, folds[i].from.y);
            QCOMPARE(blank.folds[i].to.x, folds[i].to.x);
            QCOMPARE(blank.folds[i].to.y, folds[i].to.y);
            QCOMPARE(blank.folds[i].bulge, folds[i].bulge);
        }
    }

    void handValues_data()
    {
        QTest::addColumn<Contour>("contour");
        QTest::addColumn<AllowanceWidths>("widths");
        QTest::addColumn<std::vector<BulgeVertex>>("cut");
        QTest::addColumn<double>("area");
        QTest::addColumn<calc::Extent>("extent");
        using R = EdgeRole;
        const double pi = std::numbers::pi, b = std::tan(pi / 8);
        // Each band meets the next at the corner of the two: a rectangle grows by each side's width.
        const Contour rectangle { edge(0, 0, R::RectangularEnd), edge(400, 0, R::SeamFirst),
            edge(400, 300, R::RoundEnd), edge(0, 300, R::SeamSecond) };
        QTest::newRow("rectangle, four widths") << rectangle << widths(25, 8, 15, 10)
                                                << std::vector<BulgeVertex> { { { -8, -10 } },
                                                       { { 425, -10 } }, { { 425, 315 } }, { { -8, 315 } } }
                                                << 433.0 * 325 << calc::Extent { -8, -10, 425, 315 };
        // The notch takes the square between the two flanges down to the corner; an edge without an
        // allowance runs on to the band beside it.
        QTest::newRow("square corner notched")
            << Contour { edge(0, 0, R::RectangularEnd), edge(100, 0, R::RectangularEnd, 0, true),
                   edge(100, 100, R::SeamFirst), edge(0, 100, R::RoundEnd) }
            << widths(0, 0, 0, 10)
            << std::vector<BulgeVertex> { { { 0, -10 } }, { { 100, -10 } }, { { 100, 0 } }, { { 110, 0 } },
                   { { 110, 100 } }, { { 0, 100 } } }
            << 12000.0 << calc::Extent { 0, -10, 110, 100 };
        // Arcs stay concentric: the hollow one 10 smaller, the bulging one 20 larger, the joints on the
        // axes meeting them where they cross the axes.
        QTest::newRow("quarter annulus")
            << quarterAnnulus() << widths(0, 0, 10, 20)
            << std::vector<BulgeVertex> { { { 90, 0 } }, { { 220, 0 }, b }, { { 0, 220 } },
                   { { 0, 90 }, -b } }
            << pi / 4 * (220.0 * 220 - 90.0 * 90) << calc::Extent { 0, 0, 220, 220 };
        for (int sense : { 1, -1 })
            QTest::addRow("circle, %s", sense > 0 ? "counter-clockwise" : "clockwise")
                << circle(sense) << widths(0, 0, 10, 0)
                << std::vector<BulgeVertex> { { { -60, 0 }, double(sense) }, { { 60, 0 }, double(sense) } }
                << pi * 60 * 60 << calc::Extent { -60, -60, 60, 60 };
        // Without allowances the cut is the pattern's own contour.
        std::vector<BulgeVertex> own;
        for (const ContourEdge &e : rectangleLike())
            own.push_back(e.start);
        const double arc = 4 * std::atan(0.3), r = 400 / (2 * std::sin(arc / 2));
        QTest::newRow("no allowances") << rectangleLike() << widths(0, 0, 0, 0) << own
                                       << 400.0 * 300 + 400.0 * 15 / 2 + r * r * (arc - std::sin(arc)) / 2
                                       << calc::Extent { 0, -15, 400, 300 + r - r * std::cos(arc / 2) };
    }

    void handValues()
    {
        QFETCH(Contour, contour);
        QFETCH(AllowanceWidths, widths);
        QFETCH(std::vector<BulgeVertex>, cut);
        QFETCH(double, area);
        QFETCH(calc::Extent, extent);
        const auto [blank, refused] = blankOf(contour, widths);
        QVERIFY2(refused.isEmpty(), qPrintable(refused));
        const QString differ = differences(blank.cut, cut);
        QVERIFY2(differ.isEmpty(), qPrintable(differ));
        QVERIFY2(std::fabs(pattern::enclosedArea(blank.cut) - area) <= 1e-9 * area,
            qPrintable(QString::number(pattern::enclosedArea(blank.cut), 'g', 17)));
        const calc::Extent b = pattern::extentOf(blank.cut);
        QVERIFY(std::fabs(b.left - extent.left) < 1e-9);
        QVERIFY(std::fabs(b.bottom - extent.bottom) < 1e-9);
        QVERIFY(std::fabs(b.right - extent.right) < 1e-9);
        QVERIFY(std::fabs(b.top - extent.top) < 1e-9);
    }

    void joins_data()
    {
        QTest::addColumn<Contour>("contour");
        QTest::addColumn<AllowanceWidths>("widths");
        QTest::addColumn<std::vector<BulgeVertex>>("cut");
        using R = EdgeRole;
        // A wide band running on into a narrow one along a straight edge: their outer edges never meet,
        // and a cut square to the fold line steps from one to the other.
        QTest::newRow("wide band runs on into a narrow one")
            << Contour { edge(0, 0, R::RectangularEnd), edge(400, 0, R::SeamFirst),
                   edge(400, 150, R::SeamSecond), edge(400, 300, R::RoundEnd), edge(0, 300, R::RoundEnd) }
            << widths(25, 8, 0, 0)
            << std::vector<BulgeVertex> { { { 0, 0 } }, { { 425, 0 } }, { { 425, 150 } }, { { 408, 150 } },
                   { { 408, 300 } }, { { 0, 300 } } };
        // At a corner of 14° a mitre would reach 82 mm out: each band ends square at the corner and a
        // straight cut joins them. At the corner of 76° the mitre stays.
        const double l = std::sqrt(42500.0);
        QTest::newRow("sharp corner") << Contour { edge(0, 0, R::RectangularEnd), edge(200, 0, R::SeamFirst),
            edge(0, 50, R::SeamSecond) }
                                      << widths(10, 0, 0, 10)
                                      << std::vector<BulgeVertex> { { { 0, -10 } }, { { 200, -10 } },
                                             { { 200 + 500 / l, 2000 / l } }, { { 0, 50 + 10 * l / 200 } } };
        // The mitres at the ends of an arc of 270° lie on its circle of radius 110 where the joints'
        // outer edges cross it, the one at its end three quarters of a turn and more from its start.
        const double x = std::sqrt(110.0 * 110 - 25 * 25), y = -std::sqrt(110.0 * 110 - 8 * 8);
        const double sweep = std::atan2(y, 8.0) - std::atan2(-25.0, x) + 2 * std::numbers::pi;
        QTest::newRow("arc of 270°") << threeQuarters() << widths(25, 8, 10, 0)
                                     << std::vector<BulgeVertex> { { { 8, -25 } },
                                            { { x, -25 }, std::tan(sweep / 4) }, { { 8, y } } };
    }

    void joins()
    {
        QFETCH(Contour, contour);
        QFETCH(AllowanceWidths, widths);
        QFETCH(std::vector<BulgeVertex>, cut);
        const auto [blank, refused] = blankOf(contour, widths);
        QVERIFY2(refused.isEmpty(), qPrintable(refused));
        const QString differ = differences(blank.cut, cut);
        QVERIFY2(differ.isEmpty(), qPrintable(differ));
    }

    void rejects_data()
    {
        QTest::addColumn<Contour>("contour");
        QTest::addColumn<AllowanceWidths>("widths");
        QTest::addColumn<bool>("doesNotFit"); // domain_error; else invalid_argument
        using R = EdgeRole;
        QTest::newRow("one edge") << Contour { edge(0, 0, R::RoundEnd, 1) } << widths(0, 0, 0, 0) << false;
        QTest::newRow("no area") << Contour { edge(0, 0, R::SeamFirst), edge(100, 0, R::SeamSecond) }
                                 << widths(0, 0, 0, 0) << false;
        QTest::newRow("negative width") << rectangleLike() << widths(10, -1, 0, 0) << false;
        QTest::newRow("width not a number") << rectangleLike() << widths(10, 8, NAN, 0) << false;
        QTest::newRow("hollow arc narrower than its band")
            << quarterAnnulus() << widths(0, 0, 100, 0) << true;
        // Bands overlapping by a quarter turn leave no wedge between the normals to notch.
        QTest::newRow("notch where bands overlap a quarter turn") << Contour { edge(0, 0, R::RectangularEnd),
            edge(200, 0, R::RectangularEnd, 0, true), edge(200, -100, R::SeamFirst),
            edge(300, -100, R::RoundEnd), edge(300, 100, R::SeamSecond), edge(0, 100, R::SeamSecond) }
                                                                  << widths(0, 0, 0, 10) << true;
        // A pocket 20 wide and 5 deep in the round end: bands of 10 from its walls cross each other.
        QTest::newRow("pocket narrower than its bands")
            << Contour { edge(0, 0, R::RectangularEnd), edge(100, 0, R::SeamFirst),
                   edge(100, 50, R::RoundEnd), edge(60, 50, R::RoundEnd), edge(60, 45, R::RoundEnd),
                   edge(40, 45, R::RoundEnd), edge(40, 50, R::RoundEnd), edge(0, 50, R::SeamSecond) }
            << widths(0, 0, 10, 0) << true;
    }

    void rejects()
    {
        QFETCH(Contour, contour);
        QFETCH(AllowanceWidths, widths);
        QFETCH(bool, doesNotFit);
        if (doesNotFit)
            QVERIFY_THROWS_EXCEPTION(std::domain_error, pattern::blankWithAllowances(contour, widths));
        else
            QVERIFY_THROWS_EXCEPTION(std::invalid_argument, pattern::blankWithAllowances(contour, widths));
    }
};

QTEST_GUILESS_MAIN(AllowanceTest)
#include "allowance_test.moc"
