// The captions of the overall size and the nine lines of the reference report.

#include "workedexamples.h"

#include "report/report.h"

#include <QTest>

namespace {

QStringList referenceLines(const report::Report &r)
{
    return QString::fromStdString(r.reference).split(QLatin1Char('\r'));
}

} // namespace

class ReportTest : public QObject
{
    Q_OBJECT

private slots:
    void workedExamples();
    void areaAndMassLines_data();
    void areaAndMassLines();
};

void ReportTest::workedExamples()
{
    for (const worked::Example *example : worked::examples) {
        const report::Report r = report::RazvObshee(worked::calculated(example->set));
        QCOMPARE(r.captionB1, example->captionB1);
        QCOMPARE(r.captionB2, example->captionB2);
        const QStringList lines = referenceLines(r);
        QCOMPARE(lines.size(), 9);
        for (int i = 0; i < 9; ++i)
            QCOMPARE(lines[i], QString::fromUtf8(example->reference[i]));
        // One carriage return between lines and nothing after the last: the whole text, byte for byte.
        QCOMPARE(r.reference, worked::referenceText(*example));
    }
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

    calc::Calculation c;
    c.dimensions = { S, 200, 100, 300, 400 };
    c.points.XA = c.points.XB = leg;
    c.points.Y.fill(leg);
    c.size = { B1, B2 };
    calc::setAreas(c.size, S, c.points, c.areas);
    const report::Report r = report::RazvObshee(c);

    QCOMPARE(referenceLines(r).mid(3), lines);
    QCOMPARE(QString::fromStdString(r.captionB1), QString::number(B1, 'f', 2));
}

QTEST_GUILESS_MAIN(ReportTest)
#include "report_test.moc"
