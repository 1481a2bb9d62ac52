// The exact development of the corners' fans and the bend angles of the generator lines, against
// tests/calc/general_reference.py (`--exact`: each fan laid as the limit of ever thinner triangles in
// 60-digit decimals; `--bends`: the angle between the 3-D faces along each line), the round edge as the
// files draw it against the circle, and the cut edges that are no bend lines.

#include "calc/general.h"
#include "generalinputs.h"
#include "pattern/curve.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <set>
#include <string>

using calc::GeneralInput;
using calc::Seam;

Q_DECLARE_METATYPE(calc::GeneralInput)

namespace {

struct Bend
{
    const char *line;
    double length;
    double angle;
};

GeneralInput exactInput(GeneralInput in)
{
    in.exact = true;
    return in;
}

const calc::NamedPoint *find(const calc::Outline &o, const std::string &name)
{
    for (const calc::NamedPoint &p : o.points) {
        if (p.name == name)
            return &p;
    }
    return nullptr;
}

std::string lineName(const calc::Outline &o, const calc::Edge &e)
{
    return o.points[e.from].name + "-" + o.points[e.to].name;
}

double roundEdge(const calc::Development &d)
{
    double total = 0;
    for (const calc::Outline &piece : d.pieces)
        total += pattern::curvedEdgeLength(piece);
    return total;
}

double circle(const calc::Development &d)
{
    return std::numbers::pi * d.neutralDiameter;
}

} // namespace

Q_DECLARE_METATYPE(std::vector<Pinned>)
Q_DECLARE_METATYPE(std::vector<Bend>)

class TestGeneralExact : public QObject
{
    Q_OBJECT

private slots:
    void exactPoints_data();
    void exactPoints();
    void roundEdgeAgainstTheCircle_data();
    void roundEdgeAgainstTheCircle();
    void bendAngles_data();
    void bendAngles();
    void cutEdgesAreNoBendLines_data();
    void cutEdgesAreNoBendLines();
};

void TestGeneralExact::exactPoints_data()
{
    QTest::addColumn<GeneralInput>("input");
    QTest::addColumn<std::vector<Pinned>>("pinned");
    QTest::newRow("seam in the middle of L2, N = 16")
        << exactInput(inputOf({ 1, 200, 290, 300, 400 }, 16, 60, -30, Seam::L2Middle))
        << std::vector<Pinned> { { "A", 199.69505079, 0.00000000 }, { "B", 481.42599955, 101.30205050 },
               { "C", 610.06630735, 254.04295700 }, { "A1", -199.69505079, 0.00000000 },
               { "B1", -433.77866521, 186.65287135 }, { "C1", -449.50605163, 385.72763778 },
               { "0", 0.00000000, 0.00000000 }, { "1", 60.00000000, 290.70232210 },
               { "2", 99.05579852, 291.66605608 }, { "3", 137.88904235, 295.84116728 },
               { "4", 176.05780366, 304.11291890 }, { "5", 213.26718291, 316.00370966 },
               { "6", 249.45336339, 330.70616746 }, { "7", 283.55245999, 349.71419273 },
               { "8", 314.33362545, 373.71675342 }, { "9", 341.27782414, 401.97536544 },
               { "12", 20.96307388, 292.05422649 }, { "13", -17.50085851, 298.64419883 },
               { "14", -53.95284871, 312.51746572 }, { "15", -86.73131326, 333.65933748 },
               { "16", -114.54863478, 360.99250950 }, { "17", -135.50566264, 393.86495657 },
               { "18", -148.48951982, 430.63661507 }, { "19", -154.28195863, 469.23800293 } };
    QTest::newRow("seam in the middle of L1, N = 12")
        << exactInput(inputOf({ 0.8, 250, 200, 320, 500 }, 12, 100, 20, Seam::L1Middle))
        << std::vector<Pinned> { { "A", 159.75604063, 0.00000000 }, { "B", 385.24416049, 445.72124375 },
               { "C", 363.08410668, 603.93288850 }, { "A1", -159.75604063, 0.00000000 },
               { "B1", -425.60034153, 422.89375381 }, { "C1", -444.14176420, 581.57017979 },
               { "0", 0.00000000, 0.00000000 }, { "1", -20.00000000, 301.15650854 },
               { "2", 43.43903407, 314.25681765 }, { "3", 96.24841525, 351.79550193 },
               { "4", 132.51701428, 405.74562502 }, { "5", 156.36534214, 466.34559631 },
               { "6", 165.44522543, 530.78422908 }, { "7", 160.68268934, 595.77858679 },
               { "12", -83.48106775, 314.12201247 }, { "13", -136.88536295, 350.88785065 },
               { "14", -176.09076943, 402.85502375 }, { "15", -208.08938762, 459.66222277 },
               { "16", -230.29242117, 520.90199997 }, { "17", -241.60691807, 585.10040409 } };
    QTest::newRow("seam at a corner, N = 24")
        << exactInput(inputOf({ 1.5, 300, 350, 420, 600 }, 24, -80, 40, Seam::Corner))
        << std::vector<Pinned> { { "A", 577.92639489, 157.81033516 }, { "C", 742.56660835, 543.20100065 },
               { "A1", -394.37388246, 141.78013178 }, { "C1", -825.67138328, 557.57513606 },
               { "0", 0.00000000, 0.00000000 }, { "1", 0.00000000, 395.26643529 },
               { "2", 39.04894955, 395.53198967 }, { "3", 77.80380833, 400.35101651 },
               { "4", 115.88155502, 409.05868626 }, { "5", 153.04661333, 421.06680139 },
               { "6", 188.44328128, 437.53681569 }, { "7", 220.89662139, 459.21952581 },
               { "8", 249.26446578, 486.02020743 }, { "9", 272.66191351, 517.25589927 },
               { "10", 290.67728573, 551.88408113 }, { "11", 303.29475146, 588.82489238 },
               { "12", 310.03258628, 627.27175338 }, { "13", 310.68356321, 666.30133550 },
               { "102", -38.80098526, 399.67814095 }, { "103", -76.88092527, 408.35748256 },
               { "104", -114.05593041, 420.36149721 }, { "105", -150.39959810, 434.69111725 },
               { "106", -185.55861932, 451.71158629 }, { "107", -219.09499226, 471.73734607 },
               { "108", -250.75197813, 494.62145358 }, { "109", -280.59070337, 519.83734135 },
               { "110", -309.10306384, 546.55120152 }, { "111", -336.70329491, 574.20345211 },
               { "112", -362.04453187, 603.92183820 }, { "113", -383.57536002, 636.49131522 } };
    QTest::newRow("the large transition, N = 16")
        << exactInput(inputOf({ 1, 1000, 800, 1200, 1600 }, 16, 0, 0, Seam::L2Middle))
        << std::vector<Pinned> { { "A", 799.69505079, 0.00000000 }, { "B", 1733.11890469, 753.16434112 },
               { "C", 1902.12825672, 1534.79597634 }, { "A1", -799.69505079, 0.00000000 },
               { "B1", -1733.11890469, 753.16434112 }, { "C1", -1902.12825672, 1534.79597634 },
               { "0", 0.00000000, 0.00000000 }, { "1", 0.00000000, 806.24999113 },
               { "2", 195.83633052, 815.34365155 }, { "3", 387.71711009, 854.62976923 },
               { "4", 567.83627767, 931.41889217 }, { "5", 729.83802417, 1041.57151377 },
               { "6", 871.74034535, 1176.63408133 }, { "7", 984.86175512, 1336.45595274 },
               { "8", 1063.81299855, 1515.69973583 }, { "9", 1114.08974336, 1705.19066422 },
               { "12", -195.83633052, 815.34365155 }, { "13", -387.71711009, 854.62976923 },
               { "14", -567.83627767, 931.41889217 }, { "15", -729.83802417, 1041.57151377 },
               { "16", -871.74034535, 1176.63408133 }, { "17", -984.86175512, 1336.45595274 },
               { "18", -1063.81299855, 1515.69973583 }, { "19", -1114.08974336, 1705.19066422 } };
}

// Every point of the exact development within a micrometre's thousandth of the reference: laying the
// fans by their chords instead puts the far division points millimetres off.
void TestGeneralExact::exactPoints()
{
    QFETCH(GeneralInput, input);
    QFETCH(std::vector<Pinned>, pinned);
    const calc::Development d = calc::buildGeneral(input);
    QCOMPARE(d.pieces.size(), std::size_t(1));
    const calc::Outline &o = d.pieces.front();
    QCOMPARE(o.points.size(), pinned.size());
    for (const Pinned &p : pinned) {
        const calc::NamedPoint *point = find(o, p.name);
        QVERIFY2(point, p.name);
        if (!(std::abs(point->x - p.x) <= 1e-6 && std::abs(point->y - p.y) <= 1e-6))
            QFAIL(qPrintable(QStringLiteral("%1 at (%2, %3) instead of (%4, %5)")
                                 .arg(p.name)
                                 .arg(point->x, 0, 'f', 9)
                                 .arg(point->y, 0, 'f', 9)
                                 .arg(p.x, 0, 'f', 8)
                                 .arg(p.y, 0, 'f', 8)));
    }
}

void TestGeneralExact::roundEdgeAgainstTheCircle_data()
{
    QTest::addColumn<GeneralInput>("input");
    QTest::addColumn<double>("chordsShortBy"); // the least shortfall of the triangulation, mm
    const calc::DimensionSet large { 1, 1000, 800, 1200, 1600 };
    QTest::newRow("large, N = 16") << inputOf(large, 16, 0, 0, Seam::L2Middle) << 15.0;
    QTest::newRow("large, N = 32") << inputOf(large, 32, 0, 0, Seam::L2Middle) << 3.5;
    QTest::newRow("large, N = 96") << inputOf(large, 96, 0, 0, Seam::L2Middle) << 0.4;
    QTest::newRow("off-centre halves, seam at a corner, N = 8")
        << inputOf({ 1.5, 300, 350, 420, 600 }, 8, -80, 40, Seam::Corner, 2) << 1.0;
    QTest::newRow("off-centre, seam in the middle of L1, N = 12")
        << inputOf({ 0.8, 250, 200, 320, 500 }, 12, 100, 20, Seam::L1Middle) << 1.0;
    QTest::newRow("off-centre quarters, seam in the middle of L2, N = 16")
        << inputOf({ 1, 200, 290, 300, 400 }, 16, 80, -40, Seam::L2Middle, 4) << 3.0;
    QTest::newRow("off-centre quarters, seam at a corner, N = 16")
        << inputOf({ 1.5, 300, 350, 420, 600 }, 16, -80, 40, Seam::Corner, 4) << 1.0;
}

// The round edge as every file draws it (the smooth curve through the division points and the points
// between them): with the exact development as long as the circle, each half its half, to 0.01 mm;
// laid as chords, short of it.
void TestGeneralExact::roundEdgeAgainstTheCircle()
{
    QFETCH(GeneralInput, input);
    QFETCH(double, chordsShortBy);
    const calc::Development chords = calc::buildGeneral(input);
    QVERIFY2(
        circle(chords) - roundEdge(chords) > chordsShortBy, qPrintable(QString::number(roundEdge(chords))));
    input.exact = true;
    const calc::Development exact = calc::buildGeneral(input);
    QVERIFY2(std::abs(roundEdge(exact) - circle(exact)) <= 0.01,
        qPrintable(QString::number(roundEdge(exact) - circle(exact), 'g', 6)));
    for (const calc::Outline &piece : exact.pieces) {
        const double share = circle(exact) / double(exact.pieces.size());
        QVERIFY(std::abs(pattern::curvedEdgeLength(piece) - share) <= 0.01);
    }
}

void TestGeneralExact::bendAngles_data()
{
    QTest::addColumn<GeneralInput>("input");
    QTest::addColumn<std::vector<Bend>>("bends");
    QTest::newRow("seam in the middle of L2, N = 16")
        << inputOf({ 1, 200, 290, 300, 400 }, 16, 60, -30, Seam::L2Middle)
        << std::vector<Bend> { { "0-1", 296.829648, 0.000000000 }, { "A-1", 322.525266, 12.336447139 },
               { "A-2", 308.540674, 22.803802570 }, { "A-3", 302.228356, 21.657943986 },
               { "A-4", 305.030141, 22.179002176 }, { "A-5", 316.295032, 11.887693821 },
               { "B-5", 343.519946, 12.809549737 }, { "B-6", 326.247686, 22.708887992 },
               { "B-7", 317.588618, 20.751195998 }, { "B-8", 319.577271, 21.206528965 },
               { "B-9", 331.731749, 11.656290282 }, { "A1-1", 389.806823, 14.726281744 },
               { "A1-12", 366.040543, 24.778454380 }, { "A1-13", 349.832933, 20.340962323 },
               { "A1-14", 344.830329, 19.013387099 }, { "A1-15", 352.263196, 10.143559433 },
               { "B1-15", 376.898880, 10.661432908 }, { "B1-16", 363.733586, 18.646481113 },
               { "B1-17", 363.185397, 18.496914206 }, { "B1-18", 375.390415, 22.010566285 },
               { "B1-19", 397.457879, 13.613251643 } };
    QTest::newRow("seam in the middle of L1, N = 12")
        << inputOf({ 0.8, 250, 200, 320, 500 }, 12, 100, 20, Seam::L1Middle)
        << std::vector<Bend> { { "0-1", 301.819884, 0.000000000 }, { "A-1", 350.724218, 10.486867960 },
               { "A-2", 335.092515, 18.233769184 }, { "A-3", 357.481879, 26.668141547 },
               { "A-4", 406.658919, 24.324256902 }, { "B-4", 255.869225, 16.856337065 },
               { "B-5", 229.806174, 27.048110281 }, { "B-6", 235.684712, 28.942790064 },
               { "B-7", 270.083433, 19.080163119 }, { "A1-1", 332.004508, 10.175556905 },
               { "A1-12", 323.249919, 19.376495978 }, { "A1-13", 351.632410, 31.059057354 },
               { "A1-14", 403.186053, 27.418780909 }, { "B1-14", 250.312959, 18.184072844 },
               { "B1-15", 220.596771, 29.402348127 }, { "B1-16", 218.519565, 28.803752635 },
               { "B1-17", 245.284686, 17.545446786 } };
    QTest::newRow("seam at a corner, N = 24")
        << inputOf({ 1.5, 300, 350, 420, 600 }, 24, -80, 40, Seam::Corner)
        << std::vector<Bend> { { "0-1", 395.266435, 13.336749004 }, { "0-2", 397.454872, 13.591459032 },
               { "0-3", 407.841108, 14.816880812 }, { "0-4", 425.155905, 8.229329299 },
               { "A-4", 525.938369, 9.990743143 }, { "A-5", 499.826766, 16.560395724 },
               { "A-6", 479.524764, 13.398642770 }, { "A-7", 467.244860, 11.718066210 },
               { "A-8", 464.478615, 11.367509079 }, { "A-9", 471.579810, 12.288351022 },
               { "A-10", 487.653738, 6.996418767 }, { "C-10", 451.972738, 6.575390623 },
               { "C-11", 441.634808, 12.180799408 }, { "C-12", 440.628610, 12.054290702 },
               { "0-102", 401.557135, 14.073118194 }, { "0-103", 415.531600, 15.723754117 },
               { "0-104", 435.560034, 8.792876065 }, { "A1-104", 395.203405, 8.034469800 },
               { "A1-105", 381.208994, 14.950855435 }, { "A1-106", 373.712885, 14.196508416 },
               { "A1-107", 373.623410, 14.187398726 }, { "A1-108", 380.951768, 14.925350900 },
               { "A1-109", 394.808644, 16.231924616 }, { "A1-110", 413.655329, 8.773726792 },
               { "C1-110", 516.685935, 10.874902240 }, { "C1-111", 489.250746, 18.954391926 },
               { "C1-112", 465.937629, 15.537131058 } };
}

// Every bend line of the piece at the reference's true length and angle, the same with the exact
// development (the piece is formed by its marked lines); every other generator line a cut edge, and
// only the line at the seam is one.
void TestGeneralExact::bendAngles()
{
    QFETCH(GeneralInput, input);
    QFETCH(std::vector<Bend>, bends);
    for (const bool exact : { false, true }) {
        input.exact = exact;
        const calc::Development d = calc::buildGeneral(input);
        const calc::Outline &o = d.pieces.front();
        std::size_t found = 0;
        for (const calc::Edge &e : o.edges) {
            if (e.kind != calc::Edge::Kind::Generator)
                continue;
            const std::string name = lineName(o, e);
            const auto bend
                = std::find_if(bends.begin(), bends.end(), [&](const Bend &b) { return name == b.line; });
            if (bend == bends.end()) {
                QVERIFY2(!e.bendAngle, name.c_str());
                continue;
            }
            ++found;
            QVERIFY2(e.bendAngle, name.c_str());
            QVERIFY2(std::abs(e.trueLength - bend->length) <= 1e-6, name.c_str());
            QVERIFY2(std::abs(*e.bendAngle - bend->angle) <= 1e-8,
                qPrintable(QStringLiteral("%1: %2 instead of %3")
                               .arg(name.c_str())
                               .arg(*e.bendAngle, 0, 'f', 10)
                               .arg(bend->angle, 0, 'f', 9)));
        }
        QCOMPARE(found, bends.size());
    }
}

void TestGeneralExact::cutEdgesAreNoBendLines_data()
{
    QTest::addColumn<GeneralInput>("input");
    QTest::addColumn<QStringList>("cutLines"); // by piece: "1:C-9"
    QTest::addColumn<int>("fanLines"); // of all pieces; 21 when the seam's own lines were among them
    const calc::DimensionSet set { 1, 200, 290, 300, 400 };
    QTest::newRow("corner seam, one piece")
        << inputOf(set, 16, 0, 0, Seam::Corner) << QStringList { "1:C-9", "1:C1-19" } << 19;
    QTest::newRow("corner seam, halves: the split at corner 0 cut too")
        << inputOf(set, 16, 20, -10, Seam::Corner, 2) << QStringList { "1:0-1", "1:C-9", "2:0-1", "2:C1-19" }
        << 18;
    QTest::newRow("seam in the middle of L2, halves")
        << inputOf(set, 16, 0, 0, Seam::L2Middle, 2) << QStringList { "1:0-1", "1:C-9", "2:0-1", "2:C1-19" }
        << 20;
}

// A cut edge of a piece is drawn as the contour; listed among the fans it would be drawn, cut or
// bent once more as a bend line. Every generator line is either a bend line in a fan, with its angle,
// or a cut edge of no fan.
void TestGeneralExact::cutEdgesAreNoBendLines()
{
    QFETCH(GeneralInput, input);
    QFETCH(QStringList, cutLines);
    QFETCH(int, fanLines);
    const calc::Development d = calc::buildGeneral(input);
    QStringList cut;
    int lines = 0;
    for (std::size_t n = 0; n < d.pieces.size(); ++n) {
        const calc::Outline &o = d.pieces[n];
        std::set<std::pair<std::size_t, std::size_t>> inFans;
        for (const calc::Fan &fan : o.fans) {
            QCOMPARE(fan.bendAngles.size(), fan.arcPoints.size());
            for (std::size_t k = 0; k < fan.arcPoints.size(); ++k)
                inFans.insert({ fan.corner, fan.arcPoints[k] });
            lines += int(fan.arcPoints.size());
        }
        std::set<std::pair<std::size_t, std::size_t>> bendLinesFromCorners;
        for (const calc::Edge &e : o.edges) {
            if (e.kind != calc::Edge::Kind::Generator)
                continue;
            if (!e.bendAngle)
                cut << QStringLiteral("%1:%2").arg(n + 1).arg(lineName(o, e).c_str());
            else if (o.fans.end() != std::find_if(o.fans.begin(), o.fans.end(), [&](const calc::Fan &f) {
                         return f.corner == e.from;
                     }))
                bendLinesFromCorners.insert({ e.from, e.to });
        }
        QVERIFY(inFans == bendLinesFromCorners);
    }
    QCOMPARE(cut, cutLines);
    QCOMPARE(lines, fanLines);
}

QTEST_GUILESS_MAIN(TestGeneralExact)
#include "general_exact_test.moc"
