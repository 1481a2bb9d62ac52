// Areas and masses of the blank and of the development.

#include "workedexamples.h"

#include "calc/areas.h"

#include <QTest>

#include <cmath>
#include <vector>

Q_DECLARE_METATYPE(calc::DimensionSet)

namespace {

struct Triangle
{
    double x1, y1, x2, y2, x3, y3;
};

// Areas and masses to the last bit: the overall size, both areas and the masses in the order steel,
// aluminium, copper.
struct Measures
{
    double B1, B2, blankArea, developmentArea;
    calc::Masses blankMass, developmentMass;
};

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

void compareBits(const char *name, double actual, double expected)
{
    QVERIFY2(actual == expected,
        qPrintable(QStringLiteral("%1: %2 instead of %3")
                       .arg(QLatin1String(name))
                       .arg(actual, 0, 'g', 17)
                       .arg(expected, 0, 'g', 17)));
}

} // namespace

Q_DECLARE_METATYPE(Triangle)
Q_DECLARE_METATYPE(Measures)

class AreasTest : public QObject
{
    Q_OBJECT

private slots:
    void workedExamples();
    void triangleArea_data();
    void triangleArea();
    void developmentAreaIsOutlineArea_data();
    void developmentAreaIsOutlineArea();
    void areasAndMassesToTheLastBit_data();
    void areasAndMassesToTheLastBit();
};

void AreasTest::workedExamples()
{
    for (const worked::Example *example : worked::examples) {
        const calc::Calculation c = worked::calculated(example->set);
        QVERIFY2(std::fabs(c.areas.blankArea - example->blankArea) < 0.0005, example->name);
        QVERIFY2(std::fabs(c.areas.developmentArea - example->developmentArea) < 0.0005, example->name);
    }
}

void AreasTest::triangleArea_data()
{
    QTest::addColumn<Triangle>("triangle");
    QTest::addColumn<double>("area");

    QTest::newRow("right angle first") << Triangle { 0, 0, 3, 0, 0, 4 } << 6.0;
    QTest::newRow("right angle first, reversed") << Triangle { 0, 0, 0, 4, 3, 0 } << 6.0;
    QTest::newRow("right angle second") << Triangle { 3, 0, 0, 0, 0, 4 } << 6.0;
    QTest::newRow("right angle second, reversed") << Triangle { 0, 4, 0, 0, 3, 0 } << 6.0;
    QTest::newRow("right angle third") << Triangle { 3, 0, 0, 4, 0, 0 } << 6.0;
    QTest::newRow("right angle third, reversed") << Triangle { 0, 4, 3, 0, 0, 0 } << 6.0;
    QTest::newRow("one point") << Triangle { 2, 2, 2, 2, 2, 2 } << 0.0;
    // Heron's product of three points on one line can come out a rounding below zero, which must
    // not reach the square root as an invalid operation: the area is 0.
    QTest::newRow("points on one line") << Triangle { 0, 0, 1, 8, 7, 56 } << 0.0;
    QTest::newRow("points on one line, other order") << Triangle { 7, 56, 0, 0, 1, 8 } << 0.0;
}

void AreasTest::triangleArea()
{
    QFETCH(Triangle, triangle);
    QFETCH(double, area);

    const Triangle &t = triangle;
    QCOMPARE(calc::PloshadTreug(t.x1, t.y1, t.x2, t.y2, t.x3, t.y3), area);
}

void AreasTest::developmentAreaIsOutlineArea_data()
{
    QTest::addColumn<calc::DimensionSet>("set");

    QTest::newRow("window's initial values") << worked::type1.set;
    QTest::newRow("low transition") << worked::type2.set;
    QTest::newRow("tall and thick") << calc::DimensionSet { 3, 500, 1200, 600, 900 };
    QTest::newRow("long flat rectangle") << calc::DimensionSet { 1.5, 250, 120, 300, 1400 };
    QTest::newRow("thin sheet, small round") << calc::DimensionSet { 0.1, 50, 80, 400, 410 };
}

// The six weighted triangles stand for the whole development because the fan at B is congruent to
// the fan at A; the outline of the points actually constructed must enclose the same area.
void AreasTest::developmentAreaIsOutlineArea()
{
    QFETCH(calc::DimensionSet, set);

    const calc::Calculation c = worked::calculated(set);
    QVERIFY(inGeneralPosition(c.points));
    const long double outline = outlineArea(c.points);
    QVERIFY2(std::fabs(c.areas.developmentArea - outline) <= 1e-12L * outline,
        qPrintable(
            QString::asprintf("six triangles %.9f, outline %.9Lf", c.areas.developmentArea, outline)));
}

// Every expression in extended precision, the material factors the extended numbers nearest to their
// decimals, every area, partial sum and mass rounded to double when formed, in the stated order: a
// factor held as a double or a sum taken in another order moves these values by a unit in the last
// place, below the three decimals of the text. The expected doubles were worked out apart from this
// code, in exact rational arithmetic rounded to 64 and then 53 bits at the same steps.
void AreasTest::areasAndMassesToTheLastBit_data()
{
    QTest::addColumn<calc::DimensionSet>("set");
    QTest::addColumn<Measures>("expected");

    QTest::newRow("initial values, type 1")
        << worked::type1.set
        << Measures { 0x1.010895e83452ap+10, 0x1.cc76c96ccb6eap+8, 0x1.ce52b18f50a00p+18,
               0x1.2d0f50c8ce3a5p+18, { 0x1.dbb0f17778c62p+0, 0x1.487062e348a04p-1, 0x1.0aa123e12173fp+1 },
               { 0x1.35c3d91af9761p+0, 0x1.abc080ea38d88p-2, 0x1.5b40a51c9bba3p+0 } };
    QTest::newRow("low transition, type 2")
        << worked::type2.set
        << Measures { 0x1.dea6fb1990758p+8, 0x1.5d28992c1a0fep+8, 0x1.466ac666abb77p+17,
               0x1.96a8ee3dc0516p+16, { 0x1.4fdb02652679ep+0, 0x1.cfc7b3bc44c8fp-2, 0x1.78801cc62e64cp+0 },
               { 0x1.a26b2540cab3cp-1, 0x1.20e53570e4a88p-2, 0x1.d50e1ffa5d86bp-1 } };
    QTest::newRow("decimal dimensions")
        << calc::DimensionSet { 0.7, 123.4, 217.3, 250.6, 333.3 }
        << Measures { 0x1.5cc7231408252p+9, 0x1.5a3d4759cf562p+8, 0x1.d7b8a21205384p+17,
               0x1.6774713067c51p+17, { 0x1.53c0b7359b53ep+0, 0x1.d5296d2d003bcp-2, 0x1.7cde8f6b617d1p+0 },
               { 0x1.02e4dcb56fa2ap+0, 0x1.65812b8e99810p-2, 0x1.2239a0ff9257cp+0 } };
    QTest::newRow("small thick transition")
        << calc::DimensionSet { 3, 40, 48.9, 55.5, 71.3 }
        << Measures { 0x1.6a2d78dfe1796p+7, 0x1.4189abc229697p+6, 0x1.c6e5c9e57a527p+13,
               0x1.2262471784296p+13, { 0x1.5f09ce104420ap-2, 0x1.e4bef228126b0p-4, 0x1.898548d5e746dp-2 },
               { 0x1.c02bad018e972p-3, 0x1.357002b3c92d5p-4, 0x1.f66866a18aa63p-3 } };
}

void AreasTest::areasAndMassesToTheLastBit()
{
    QFETCH(calc::DimensionSet, set);
    QFETCH(Measures, expected);

    const calc::Calculation c = worked::calculated(set);
    compareBits("B1", c.size.B1, expected.B1);
    compareBits("B2", c.size.B2, expected.B2);
    compareBits("blank area", c.areas.blankArea, expected.blankArea);
    compareBits("development area", c.areas.developmentArea, expected.developmentArea);
    const char *const materials[] = { "steel", "aluminium", "copper" };
    for (std::size_t i = 0; i < 3; ++i) {
        compareBits(qPrintable(QStringLiteral("blank mass, %1").arg(QLatin1String(materials[i]))),
            c.areas.blankMass[i], expected.blankMass[i]);
        compareBits(qPrintable(QStringLiteral("development mass, %1").arg(QLatin1String(materials[i]))),
            c.areas.developmentMass[i], expected.developmentMass[i]);
    }
}

QTEST_GUILESS_MAIN(AreasTest)
#include "areas_test.moc"
