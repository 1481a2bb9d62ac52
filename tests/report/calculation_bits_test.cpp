// The calculation to the last bit and its report to the last byte, through the one calculation type that
// the window and fyr-razv run. Every expression is evaluated in extended precision, the decimal constants
// are the extended numbers nearest to them and every named value is rounded to double when it is formed;
// a constant held as a double, a term rounded early, a sum taken in another order or a sine taken another
// way moves some of these values by a unit in the last place, far below the decimals of the texts. The
// expected doubles were worked out apart from this code, in exact rational arithmetic rounded to 64 and
// then 53 bits at the same steps, with the sine and cosine values of the platform's extended library.
// They guard the faster construction and number text: any change of a result fails here.

#include "calc/calculation.h"
#include "report/report.h"

#include <QTest>

Q_DECLARE_METATYPE(calc::DimensionSet)

namespace {

calc::Calculation calculated(const calc::DimensionSet &set)
{
    calc::Calculation c;
    c.dimensions = set;
    c.construct();
    c.measure();
    return c;
}

void compareBits(const QList<double> &actual, const QList<double> &expected)
{
    QCOMPARE(actual.size(), expected.size());
    for (qsizetype i = 0; i < actual.size(); ++i) {
        QVERIFY2(actual[i] == expected[i],
            qPrintable(QStringLiteral("value %1: %2 instead of %3")
                           .arg(i)
                           .arg(actual[i], 0, 'g', 17)
                           .arg(expected[i], 0, 'g', 17)));
    }
}

} // namespace

class CalculationBitsTest : public QObject
{
    Q_OBJECT

private slots:
    void development_data();
    void development();
    void areasAndMasses_data();
    void areasAndMasses();
    void reportText_data();
    void reportText();
};

void CalculationBitsTest::development_data()
{
    QTest::addColumn<calc::DimensionSet>("set"); // S, Dv, H, L1, L2
    // L1, L2 (corrected), Dn, Lg[1..5], Hord, XA, X[1..9], Y[1..9], XB, YB, XC, YC.
    QTest::addColumn<QList<double>>("expected");
    QTest::newRow("initial values, type 1, mean diameter")
        << calc::DimensionSet { 0.5, 200, 290, 300, 400 }
        << QList<double> { 0x1.2bb1eed93cea6p+8, 0x1.8fb1eed93cea6p+8, 0x1.8f00000000000p+7,
               0x1.63bcaa66885a2p+8, 0x1.50ff3952da5a3p+8, 0x1.4747dcb9e296fp+8, 0x1.48e3cc6ed952dp+8,
               0x1.556dd626abf55p+8, 0x1.375d3931454e5p+5, 0x1.8fb1eed93cea6p+7, 0x0.0p+0,
               0x1.370a7a7664230p+5, 0x1.346bcf03c80abp+6, 0x1.c5c4b4637b756p+6, 0x1.25b719fb41df8p+7,
               0x1.62249d02a46dep+7, 0x1.95490ae008524p+7, 0x1.bd49e175cd270p+7, 0x1.db5058068805fp+7,
               0x1.264b9d0fd37d6p+8, 0x1.28117d67aa296p+8, 0x1.2f647a8b69629p+8, 0x1.3d5636b79c866p+8,
               0x1.514abdcdedafbp+8, 0x1.69d3800bc72e5p+8, 0x1.872aebf91de34p+8, 0x1.a88e2f0bc45ebp+8,
               0x1.cc76c96ccb6eap+8, 0x1.bd75c764eff69p+8, 0x1.57765dbf238a5p+7, 0x1.010895e83452ap+9,
               0x1.676ef1b779c05p+8 };
    QTest::newRow("low transition, type 2")
        << calc::DimensionSet { 1, 200, 50, 300, 400 }
        << QList<double> { 0x1.2b63ddb279d4bp+8, 0x1.8f63ddb279d4bp+8, 0x1.8e00000000000p+7,
               0x1.a7c80605b0b65p+7, 0x1.6588b9cedbf99p+7, 0x1.3f84655069d9ap+7, 0x1.4605e56a5bec1p+7,
               0x1.75e2c6cb5d31dp+7, 0x1.3695736f62012p+5, 0x1.8f63ddb279d4bp+7, 0x0.0p+0,
               0x1.32b7bc6a317acp+5, 0x1.206255ce6128ep+6, 0x1.8256340acdbf9p+6, 0x1.b2128a3138a36p+6,
               0x1.aac9a04e72defp+6, 0x1.6be3b68538c16p+6, 0x1.fb732f35e95a5p+5, 0x1.c099fa7bd7515p+4,
               0x1.1b651a8d6929ap+6, 0x1.33d22e0aece92p+6, 0x1.8086d14fb5493p+6, 0x1.f90776ff79e91p+6,
               0x1.4666af19d43d8p+7, 0x1.93f629e63d05cp+7, 0x1.daf417618c537p+7, 0x1.08d6dbee41ad9p+8,
               0x1.18caf1d323b50p+8, 0x1.dea6fb1990758p+7, 0x1.28c1669bff549p+8, 0x1.7509093642188p+5,
               0x1.5d28992c1a0fep+8 };
    QTest::newRow("small thick transition, cubic neutral layer")
        << calc::DimensionSet { 2, 8, 30, 20, 35 }
        << QList<double> { 0x1.2c7bb64f3a96bp+4, 0x1.0e3ddb279d4b6p+5, 0x1.6bb2fec56d5d0p+2,
               0x1.185c6c45ce8a5p+5, 0x1.149b69b66759ap+5, 0x1.1255628f1ad7cp+5, 0x1.11ecf3feefdd3p+5,
               0x1.13741059e09dcp+5, 0x1.1bd1183e6564bp+0, 0x1.0e3ddb279d4b6p+4, 0x0.0p+0,
               0x1.1b70e04c73d32p+0, 0x1.18d224a898f5ep+1, 0x1.9c913b820e448p+1, 0x1.0a1aea844f145p+2,
               0x1.3e659b34431e2p+2, 0x1.68dbd92e9da29p+2, 0x1.885d207a73c06p+2, 0x1.9e29d27ed7813p+2,
               0x1.eb4d94a026a14p+4, 0x1.ec3734a92fccbp+4, 0x1.efba189b418a4p+4, 0x1.f65194d14076cp+4,
               0x1.ffdb924ef0394p+4, 0x1.05ec799ed6dcep+5, 0x1.0d078d6109b91p+5, 0x1.14f9fd988f011p+5,
               0x1.1d6ab527cf045p+5, 0x1.fc8a818a0ed22p+4, 0x1.6e146267de8d0p+3, 0x1.211d2e24a9a94p+5,
               0x1.bc244f881e7a9p+4 };
    QTest::newRow("decimal dimensions, mean diameter")
        << calc::DimensionSet { 0.7, 123.4, 217.3, 250.6, 333.3 }
        << QList<double> { 0x1.f4589cc6aa903p+7, 0x1.4cdf8196887b5p+8, 0x1.eaccccccccccdp+6,
               0x1.1909e8e071701p+8, 0x1.0cf41966171b2p+8, 0x1.06c01740a44e0p+8, 0x1.07cca966eec11p+8,
               0x1.0fdcbfd574ff3p+8, 0x1.7f005684fac91p+4, 0x1.4cdf8196887b5p+7, 0x0.0p+0,
               0x1.7e21a1f7af1f8p+4, 0x1.78752828818acp+5, 0x1.1198c90d104c8p+6, 0x1.5bef4f1d9874dp+6,
               0x1.99dc2cfbb1519p+6, 0x1.c70a49a877009p+6, 0x1.e102434a6856dp+6, 0x1.e98035cf2263cp+6,
               0x1.c4e8b2e41b464p+7, 0x1.c822498bfc7c9p+7, 0x1.d4212bc283257p+7, 0x1.e9cfc13c250cap+7,
               0x1.03fe3506cb8b8p+8, 0x1.16402152c27d4p+8, 0x1.2b5b10bb85062p+8, 0x1.426567e067f51p+8,
               0x1.5a3d4759cf562p+8, 0x1.5937b66e0ba76p+8, 0x1.5dfe5f1354affp+7, 0x1.5cc7231408252p+8,
               0x1.556530845f535p+8 };
    QTest::newRow("decimal dimensions, logarithmic neutral layer")
        << calc::DimensionSet { 3, 40, 48.9, 55.5, 71.3 }
        << QList<double> { 0x1.ad5cc8bb6bf10p+5, 0x1.15e19790e92bbp+6, 0x1.271139646c5a5p+5,
               0x1.e486545fb362dp+5, 0x1.c84c75b339b27p+5, 0x1.b9f8de94c0936p+5, 0x1.bd1a349f8b0adp+5,
               0x1.d0e1fae3ca0e9p+5, 0x1.cc84a6b068082p+2, 0x1.15e19790e92bbp+5, 0x0.0p+0,
               0x1.cc0959dea23b8p+2, 0x1.c81830e7214cfp+3, 0x1.4f6aaa6d856e0p+4, 0x1.b21e1ad44fb17p+4,
               0x1.05c2507d02398p+5, 0x1.2b9caee9f3613p+5, 0x1.492ba067ed13ep+5, 0x1.5f45d2599ebdfp+5,
               0x1.8cebc31ae0b60p+5, 0x1.8f8d9212d3dd9p+5, 0x1.9a79b4d41c2bdp+5, 0x1.af407112818a5p+5,
               0x1.cce3019988d1dp+5, 0x1.f12867120c29ep+5, 0x1.0e4368725a54ap+6, 0x1.26f62610c5007p+6,
               0x1.4189abc229697p+6, 0x1.3ac09637a32d2p+6, 0x1.ecccf53f8f18fp+4, 0x1.6a2d78dfe1796p+6,
               0x1.fb97a94efc3d4p+5 };
}

void CalculationBitsTest::development()
{
    QFETCH(calc::DimensionSet, set);
    QFETCH(QList<double>, expected);

    const calc::Calculation c = calculated(set);
    const calc::PointSet &p = c.points;
    QList<double> actual { c.dimensions.L1, c.dimensions.L2, c.neutralDiameter };
    actual.append(QList<double>(p.Lg.begin() + 1, p.Lg.end()));
    actual << p.Hord << p.XA;
    actual.append(QList<double>(p.X.begin() + 1, p.X.end()));
    actual.append(QList<double>(p.Y.begin() + 1, p.Y.end()));
    actual << p.XB << p.YB << p.XC << p.YC;
    compareBits(actual, expected);
}

void CalculationBitsTest::areasAndMasses_data()
{
    QTest::addColumn<calc::DimensionSet>("set"); // S, Dv, H, L1, L2
    // B1, B2, blank area, development area, blank masses, development masses (steel, aluminium, copper).
    QTest::addColumn<QList<double>>("expected");
    QTest::newRow("initial values, type 1")
        << calc::DimensionSet { 0.5, 200, 290, 300, 400 }
        << QList<double> { 0x1.010895e83452ap+10, 0x1.cc76c96ccb6eap+8, 0x1.ce52b18f50a00p+18,
               0x1.2d0f50c8ce3a5p+18, 0x1.dbb0f17778c62p+0, 0x1.487062e348a04p-1, 0x1.0aa123e12173fp+1,
               0x1.35c3d91af9761p+0, 0x1.abc080ea38d88p-2, 0x1.5b40a51c9bba3p+0 };
    QTest::newRow("low transition, type 2")
        << calc::DimensionSet { 1, 200, 50, 300, 400 }
        << QList<double> { 0x1.dea6fb1990758p+8, 0x1.5d28992c1a0fep+8, 0x1.466ac666abb77p+17,
               0x1.96a8ee3dc0516p+16, 0x1.4fdb02652679ep+0, 0x1.cfc7b3bc44c8fp-2, 0x1.78801cc62e64cp+0,
               0x1.a26b2540cab3cp-1, 0x1.20e53570e4a88p-2, 0x1.d50e1ffa5d86bp-1 };
    QTest::newRow("decimal dimensions")
        << calc::DimensionSet { 0.7, 123.4, 217.3, 250.6, 333.3 }
        << QList<double> { 0x1.5cc7231408252p+9, 0x1.5a3d4759cf562p+8, 0x1.d7b8a21205384p+17,
               0x1.6774713067c51p+17, 0x1.53c0b7359b53ep+0, 0x1.d5296d2d003bcp-2, 0x1.7cde8f6b617d1p+0,
               0x1.02e4dcb56fa2ap+0, 0x1.65812b8e99810p-2, 0x1.2239a0ff9257cp+0 };
    QTest::newRow("small thick transition")
        << calc::DimensionSet { 3, 40, 48.9, 55.5, 71.3 }
        << QList<double> { 0x1.6a2d78dfe1796p+7, 0x1.4189abc229697p+6, 0x1.c6e5c9e57a527p+13,
               0x1.2262471784296p+13, 0x1.5f09ce104420ap-2, 0x1.e4bef228126b0p-4, 0x1.898548d5e746dp-2,
               0x1.c02bad018e972p-3, 0x1.357002b3c92d5p-4, 0x1.f66866a18aa63p-3 };
}

void CalculationBitsTest::areasAndMasses()
{
    QFETCH(calc::DimensionSet, set);
    QFETCH(QList<double>, expected);

    const calc::Calculation c = calculated(set);
    QList<double> actual { c.size.B1, c.size.B2, c.areas.blankArea, c.areas.developmentArea };
    actual.append(QList<double>(c.areas.blankMass.begin(), c.areas.blankMass.end()));
    actual.append(QList<double>(c.areas.developmentMass.begin(), c.areas.developmentMass.end()));
    compareBits(actual, expected);
}

void CalculationBitsTest::reportText_data()
{
    QTest::addColumn<calc::DimensionSet>("set"); // S, Dv, H, L1, L2
    QTest::addColumn<QString>("captionB1");
    QTest::addColumn<QString>("captionB2");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("window's initial values, type 1")
        << calc::DimensionSet { 0.5, 200, 290, 300, 400 } << "1028.13"
        << "460.46"
        << QStringList { "L1= 355.74; L2= 337.00; L3= 327.28;", "L4= 328.89; L5= 341.43; 1_2= 38.92;",
               "0_A=BC= 199.85; AB= 299.70;", "Заготовка: площадь 0.473 кв. м;",
               "вес (кг): стальная - 1.858; алюминиевая - 0.641;", "медная - 2.083.",
               "Развертка: площадь 0.308 кв. м;", "вес (кг): стальная - 1.210; алюминиевая - 0.418;",
               "медная - 1.356." };
    QTest::newRow("low transition, type 2")
        << calc::DimensionSet { 1, 200, 50, 300, 400 } << "478.65"
        << "349.16"
        << QStringList { "L1= 211.89; L2= 178.77; L3= 159.76;", "L4= 163.01; L5= 186.94; 1_2= 38.82;",
               "0_A=BC= 199.70; AB= 299.39;", "Заготовка: площадь 0.167 кв. м;",
               "вес (кг): стальная - 1.312; алюминиевая - 0.453;", "медная - 1.471.",
               "Развертка: площадь 0.104 кв. м;", "вес (кг): стальная - 0.817; алюминиевая - 0.282;",
               "медная - 0.916." };
}

// The whole text, byte for byte: one carriage return between lines and nothing after the last.
void CalculationBitsTest::reportText()
{
    QFETCH(calc::DimensionSet, set);
    QFETCH(QString, captionB1);
    QFETCH(QString, captionB2);
    QFETCH(QStringList, lines);

    const report::Report r = report::RazvObshee(calculated(set));
    QCOMPARE(QString::fromStdString(r.captionB1), captionB1);
    QCOMPARE(QString::fromStdString(r.captionB2), captionB2);
    QCOMPARE(QString::fromStdString(r.reference), lines.join(QLatin1Char('\r')));
}

QTEST_GUILESS_MAIN(CalculationBitsTest)
#include "calculation_bits_test.moc"
