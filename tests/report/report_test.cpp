#include "report/report.h"

#include "calc/construction.h"

#include <QTest>

#include <cmath>
#include <vector>

namespace {

struct Development
{
    calc::DimensionSet set;
    calc::PointSet points;
    calc::OverallSize size;
};

// The construction as Calculate runs it, from dimensions in the order S, Dv, H, L1, L2.
Development build(double S, double Dv, double H, double L1, double L2)
{
    Development d;
    d.set = { S, Dv, H, L1, L2 };
    calc::buildDevelopment(d.set, d.points);
    calc::setOverallSize(d.points, d.size);
    return d;
}

// Whether every one of the ten intersections had its first centre at least 1e-6 right of the second.
bool inGeneralPosition(const calc::PointSet &p)
{
    bool general = p.XB - p.X[9] >= 1e-6 && p.XA - p.X[5] >= 1e-6;
    for (int k = 2; k <= 5; ++k)
        general = general && p.XA - p.X[k - 1] >= 1e-6;
    for (int k = 6; k <= 9; ++k)
        general = general && p.XB - p.X[k - 1] >= 1e-6;
    return general;
}

// Twice the shoelace area of the right half's outline 0, A, B, C, 9, 8, …, 1.
long double outlineArea(const calc::PointSet &p)
{
    std::vector<std::pair<long double, long double>> outline { { 0, 0 }, { p.XA, p.YA }, { p.XB, p.YB },
        { p.XC, p.YC } };
    for (int k = 9; k >= 1; --k)
        outline.emplace_back(p.X[k], p.Y[k]);
    long double twiceArea = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const auto &[x1, y1] = outline[i];
        const auto &[x2, y2] = outline[(i + 1) % outline.size()];
        twiceArea += x1 * y2 - x2 * y1;
    }
    return std::fabs(twiceArea);
}

QStringList referenceLines(const report::Report &r)
{
    return QString::fromStdString(r.reference).split(QLatin1Char('\r'));
}

} // namespace

class ReportTest : public QObject
{
    Q_OBJECT

private slots:
    void examples_data();
    void examples();
    void triangleArea_data();
    void triangleArea();
    void areaAndMassLines_data();
    void areaAndMassLines();
    void developmentAreaIsOutlineArea_data();
    void developmentAreaIsOutlineArea();
    void areasAndMassesToTheLastBit_data();
    void areasAndMassesToTheLastBit();
};

void ReportTest::examples_data()
{
    QTest::addColumn<QList<double>>("dimensions"); // S, Dv, H, L1, L2
    QTest::addColumn<QString>("captionB1");
    QTest::addColumn<QString>("captionB2");
    QTest::addColumn<double>("blankArea");
    QTest::addColumn<double>("developmentArea");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("window's initial values, type 1")
        << QList<double> { 0.5, 200, 290, 300, 400 } << "1028.13"
        << "460.46" << 473418.774 << 308285.262
        << QStringList { "L1= 355.74; L2= 337.00; L3= 327.28;", "L4= 328.89; L5= 341.43; 1_2= 38.92;",
               "0_A=BC= 199.85; AB= 299.70;", "Заготовка: площадь 0.473 кв. м;",
               "вес (кг): стальная - 1.858; алюминиевая - 0.641;", "медная - 2.083.",
               "Развертка: площадь 0.308 кв. м;", "вес (кг): стальная - 1.210; алюминиевая - 0.418;",
               "медная - 1.356." };
    QTest::newRow("low transition, type 2")
        << QList<double> { 1, 200, 50, 300, 400 } << "478.65"
        << "349.16" << 167125.550 << 104104.931
        << QStringList { "L1= 211.89; L2= 178.77; L3= 159.76;", "L4= 163.01; L5= 186.94; 1_2= 38.82;",
               "0_A=BC= 199.70; AB= 299.39;", "Заготовка: площадь 0.167 кв. м;",
               "вес (кг): стальная - 1.312; алюминиевая - 0.453;", "медная - 1.471.",
               "Развертка: площадь 0.104 кв. м;", "вес (кг): стальная - 0.817; алюминиевая - 0.282;",
               "медная - 0.916." };
}

void ReportTest::examples()
{
    QFETCH(QList<double>, dimensions);
    QFETCH(QString, captionB1);
    QFETCH(QString, captionB2);
    QFETCH(double, blankArea);
    QFETCH(double, developmentArea);
    QFETCH(QStringList, lines);

    const Development d = build(dimensions[0], dimensions[1], dimensions[2], dimensions[3], dimensions[4]);
    const report::Report r = report::RazvObshee(d.set, d.points, d.size);

    QCOMPARE(QString::fromStdString(r.captionB1), captionB1);
    QCOMPARE(QString::fromStdString(r.captionB2), captionB2);
    QVERIFY(std::fabs(r.blankArea - blankArea) < 0.0005);
    QVERIFY(std::fabs(r.developmentArea - developmentArea) < 0.0005);
    const QStringList actual = referenceLines(r);
    QCOMPARE(actual.size(), lines.size());
    for (qsizetype i = 0; i < lines.size(); ++i)
        QCOMPARE(actual[i], lines[i]);
    // One carriage return between lines and nothing after the last: the whole text, byte for byte.
    QCOMPARE(QString::fromStdString(r.reference), lines.join(QLatin1Char('\r')));
}

void ReportTest::triangleArea_data()
{
    QTest::addColumn<QList<double>>("vertices"); // x and y of the first, second and third vertex
    QTest::addColumn<double>("area");

    QTest::newRow("right angle first") << QList<double> { 0, 0, 3, 0, 0, 4 } << 6.0;
    QTest::newRow("right angle first, reversed") << QList<double> { 0, 0, 0, 4, 3, 0 } << 6.0;
    QTest::newRow("right angle second") << QList<double> { 3, 0, 0, 0, 0, 4 } << 6.0;
    QTest::newRow("right angle second, reversed") << QList<double> { 0, 4, 0, 0, 3, 0 } << 6.0;
    QTest::newRow("right angle third") << QList<double> { 3, 0, 0, 4, 0, 0 } << 6.0;
    QTest::newRow("right angle third, reversed") << QList<double> { 0, 4, 3, 0, 0, 0 } << 6.0;
    QTest::newRow("one point") << QList<double> { 2, 2, 2, 2, 2, 2 } << 0.0;
    // Heron's product of three points on one line can come out a rounding below zero, which must
    // not reach the square root as an invalid operation: the area is 0.
    QTest::newRow("points on one line") << QList<double> { 0, 0, 1, 8, 7, 56 } << 0.0;
    QTest::newRow("points on one line, other order") << QList<double> { 7, 56, 0, 0, 1, 8 } << 0.0;
}

void ReportTest::triangleArea()
{
    QFETCH(QList<double>, vertices);
    QFETCH(double, area);

    QCOMPARE(
        report::PloshadTreug(vertices[0], vertices[1], vertices[2], vertices[3], vertices[4], vertices[5]),
        area);
}

void ReportTest::areaAndMassLines_data()
{
    QTest::addColumn<double>("B1");
    QTest::addColumn<double>("B2");
    QTest::addColumn<double>("S");
    QTest::addColumn<double>("leg"); // XA and Y[1] of a development that is the one triangle 0, A, 1
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("blank of 1000 x 500 of 1 mm")
        << 1000.0 << 500.0 << 1.0 << 0.0
        << QStringList { "Заготовка: площадь 0.500 кв. м;",
               "вес (кг): стальная - 3.925; алюминиевая - 1.355;", "медная - 4.400.",
               "Развертка: площадь 0.000 кв. м;", "вес (кг): стальная - 0.000; алюминиевая - 0.000;",
               "медная - 0.000." };
    // Four right triangles of 1000 x 1000 halves: exactly 2 m², written with all three decimals.
    QTest::newRow("development of exactly 2 square metres")
        << 0.0 << 0.0 << 1.0 << 1000.0
        << QStringList { "Заготовка: площадь 0.000 кв. м;",
               "вес (кг): стальная - 0.000; алюминиевая - 0.000;", "медная - 0.000.",
               "Развертка: площадь 2.000 кв. м;", "вес (кг): стальная - 15.700; алюминиевая - 5.420;",
               "медная - 17.600." };
    QTest::newRow("masses below half a gram")
        << 5.0 << 5.0 << 1.0 << 0.0
        << QStringList { "Заготовка: площадь 0.000 кв. м;",
               "вес (кг): стальная - 0.000; алюминиевая - 0.000;", "медная - 0.000.",
               "Развертка: площадь 0.000 кв. м;", "вес (кг): стальная - 0.000; алюминиевая - 0.000;",
               "медная - 0.000." };
}

// Lines 4 to 9 from a point set made up for the case: A at (leg, 0), every arc point at (0, leg)
// and B on A, so that only the triangles 0, A, 1 have an area.
void ReportTest::areaAndMassLines()
{
    QFETCH(double, B1);
    QFETCH(double, B2);
    QFETCH(double, S);
    QFETCH(double, leg);
    QFETCH(QStringList, lines);

    calc::PointSet points;
    points.XA = points.XB = leg;
    points.Y.fill(leg);
    const report::Report r = report::RazvObshee({ S, 200, 100, 300, 400 }, points, { B1, B2 });

    QCOMPARE(referenceLines(r).mid(3), lines);
    QCOMPARE(QString::fromStdString(r.captionB1), QString::number(B1, 'f', 2));
}

void ReportTest::developmentAreaIsOutlineArea_data()
{
    QTest::addColumn<QList<double>>("dimensions"); // S, Dv, H, L1, L2

    QTest::newRow("window's initial values") << QList<double> { 0.5, 200, 290, 300, 400 };
    QTest::newRow("low transition") << QList<double> { 1, 200, 50, 300, 400 };
    QTest::newRow("tall and thick") << QList<double> { 3, 500, 1200, 600, 900 };
    QTest::newRow("long flat rectangle") << QList<double> { 1.5, 250, 120, 300, 1400 };
    QTest::newRow("thin sheet, small round") << QList<double> { 0.1, 50, 80, 400, 410 };
}

// The six weighted triangles stand for the whole development because the fan at B is congruent to
// the fan at A; the outline of the points actually constructed must enclose the same area.
void ReportTest::developmentAreaIsOutlineArea()
{
    QFETCH(QList<double>, dimensions);

    const Development d = build(dimensions[0], dimensions[1], dimensions[2], dimensions[3], dimensions[4]);
    QVERIFY(inGeneralPosition(d.points));
    const report::Report r = report::RazvObshee(d.set, d.points, d.size);

    const long double outline = outlineArea(d.points);
    QVERIFY2(std::fabs(r.developmentArea - outline) <= 1e-12L * outline,
        qPrintable(QString::asprintf("six triangles %.9f, outline %.9Lf", r.developmentArea, outline)));
}

// Every expression in extended precision, the material factors the extended numbers nearest to their
// decimals, every area, partial sum and mass rounded to double when formed, in the stated order: a
// factor held as a double or a sum taken in another order moves these values by a unit in the last
// place, below the three decimals of the text. The expected doubles were worked out apart from this
// code, in exact rational arithmetic rounded to 64 and then 53 bits at the same steps.
void ReportTest::areasAndMassesToTheLastBit_data()
{
    QTest::addColumn<QList<double>>("dimensions"); // S, Dv, H, L1, L2
    // B1, B2, blank area, development area, blank masses, development masses (steel, aluminium, copper).
    QTest::addColumn<QList<double>>("expected");

    QTest::newRow("initial values, type 1")
        << QList<double> { 0.5, 200, 290, 300, 400 }
        << QList<double> { 0x1.010895e83452ap+10, 0x1.cc76c96ccb6eap+8, 0x1.ce52b18f50a00p+18,
               0x1.2d0f50c8ce3a5p+18, 0x1.dbb0f17778c62p+0, 0x1.487062e348a04p-1, 0x1.0aa123e12173fp+1,
               0x1.35c3d91af9761p+0, 0x1.abc080ea38d88p-2, 0x1.5b40a51c9bba3p+0 };
    QTest::newRow("low transition, type 2")
        << QList<double> { 1, 200, 50, 300, 400 }
        << QList<double> { 0x1.dea6fb1990758p+8, 0x1.5d28992c1a0fep+8, 0x1.466ac666abb77p+17,
               0x1.96a8ee3dc0516p+16, 0x1.4fdb02652679ep+0, 0x1.cfc7b3bc44c8fp-2, 0x1.78801cc62e64cp+0,
               0x1.a26b2540cab3cp-1, 0x1.20e53570e4a88p-2, 0x1.d50e1ffa5d86bp-1 };
    QTest::newRow("decimal dimensions")
        << QList<double> { 0.7, 123.4, 217.3, 250.6, 333.3 }
        << QList<double> { 0x1.5cc7231408252p+9, 0x1.5a3d4759cf562p+8, 0x1.d7b8a21205384p+17,
               0x1.6774713067c51p+17, 0x1.53c0b7359b53ep+0, 0x1.d5296d2d003bcp-2, 0x1.7cde8f6b617d1p+0,
               0x1.02e4dcb56fa2ap+0, 0x1.65812b8e99810p-2, 0x1.2239a0ff9257cp+0 };
    QTest::newRow("small thick transition")
        << QList<double> { 3, 40, 48.9, 55.5, 71.3 }
        << QList<double> { 0x1.6a2d78dfe1796p+7, 0x1.4189abc229697p+6, 0x1.c6e5c9e57a527p+13,
               0x1.2262471784296p+13, 0x1.5f09ce104420ap-2, 0x1.e4bef228126b0p-4, 0x1.898548d5e746dp-2,
               0x1.c02bad018e972p-3, 0x1.357002b3c92d5p-4, 0x1.f66866a18aa63p-3 };
}

void ReportTest::areasAndMassesToTheLastBit()
{
    QFETCH(QList<double>, dimensions);
    QFETCH(QList<double>, expected);

    const Development d = build(dimensions[0], dimensions[1], dimensions[2], dimensions[3], dimensions[4]);
    const report::Report r = report::RazvObshee(d.set, d.points, d.size);
    QList<double> actual { d.size.B1, d.size.B2, r.blankArea, r.developmentArea };
    actual.append(QList<double>(r.blankMass.begin(), r.blankMass.end()));
    actual.append(QList<double>(r.developmentMass.begin(), r.developmentMass.end()));

    QCOMPARE(actual.size(), expected.size());
    for (qsizetype i = 0; i < actual.size(); ++i) {
        QVERIFY2(actual[i] == expected[i],
            qPrintable(QStringLiteral("value %1: %2 instead of %3")
                           .arg(i)
                           .arg(actual[i], 0, 'g', 17)
                           .arg(expected[i], 0, 'g', 17)));
    }
}

QTEST_GUILESS_MAIN(ReportTest)
#include "report_test.moc"
