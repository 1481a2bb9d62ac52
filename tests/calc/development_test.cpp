// The development both constructions describe alike: which input is the window's case, the rectangle
// of all pieces, the window's calculation as a development of one piece, and the rules the general
// construction's check and the construction itself keep alike.

#include "workedexamples.h"

#include "calc/general.h"

#include <QTest>

#include <cmath>
#include <limits>
#include <stdexcept>

using calc::Extent;
using calc::GeneralInput;
using calc::Seam;

Q_DECLARE_METATYPE(calc::GeneralInput)
Q_DECLARE_METATYPE(calc::Extent)
Q_DECLARE_METATYPE(std::vector<calc::Extent>)

namespace {

GeneralInput with(auto change)
{
    GeneralInput in;
    change(in);
    return in;
}

bool same(const Extent &a, const Extent &b)
{
    return a.left == b.left && a.bottom == b.bottom && a.right == b.right && a.top == b.top;
}

} // namespace

class TestDevelopment : public QObject
{
    Q_OBJECT

private slots:
    void windowCase_data();
    void windowCase();
    void overallExtent_data();
    void overallExtent();
    void windowCalculationAsDevelopment();
    void checkAndConstructionAgree();
};

void TestDevelopment::windowCase_data()
{
    QTest::addColumn<GeneralInput>("input");
    QTest::addColumn<bool>("window");
    QTest::newRow("as given") << GeneralInput {} << true;
    QTest::newRow("offset −0 along L2") << with([](GeneralInput &in) { in.offsetX = -0.0; }) << true;
    QTest::newRow("24 divisions") << with([](GeneralInput &in) { in.divisions = 24; }) << false;
    QTest::newRow("the least offset along L1")
        << with([](GeneralInput &in) { in.offsetY = std::numeric_limits<double>::denorm_min(); }) << false;
    QTest::newRow("offset not a number")
        << with([](GeneralInput &in) { in.offsetX = std::numeric_limits<double>::quiet_NaN(); }) << false;
    QTest::newRow("seam on L1") << with([](GeneralInput &in) { in.seam = Seam::L1Middle; }) << false;
    QTest::newRow("seam at a corner") << with([](GeneralInput &in) { in.seam = Seam::Corner; }) << false;
    QTest::newRow("two pieces") << with([](GeneralInput &in) { in.pieces = 2; }) << false;
}

void TestDevelopment::windowCase()
{
    QFETCH(GeneralInput, input);
    QFETCH(bool, window);
    QCOMPARE(calc::isWindowCase(input), window);
}

void TestDevelopment::overallExtent_data()
{
    QTest::addColumn<std::vector<Extent>>("extents");
    QTest::addColumn<Extent>("all");
    QTest::newRow("no piece") << std::vector<Extent> {} << Extent {};
    // Started from an empty rectangle, the origin would wrongly join a piece that lies off it.
    QTest::newRow("one piece off the origin")
        << std::vector<Extent> { { 5, 2, 9, 7 } } << Extent { 5, 2, 9, 7 };
    QTest::newRow("two halves side by side")
        << std::vector<Extent> { { -3, 0, 4, 6 }, { 24, -1, 30, 5 } } << Extent { -3, -1, 30, 6 };
}

void TestDevelopment::overallExtent()
{
    QFETCH(std::vector<Extent>, extents);
    QFETCH(Extent, all);
    std::vector<calc::Outline> pieces;
    for (const Extent &e : extents)
        pieces.push_back({ {}, {}, {}, {}, e });
    QVERIFY(same(calc::overallExtent(pieces), all));
}

// The window's calculation gives its outline as the one piece, with its own size, areas and corrected
// sides, and the edges the general construction lists for the window's case; that construction
// corrects the sides by the same one expression, to the last bit.
void TestDevelopment::windowCalculationAsDevelopment()
{
    for (const worked::Example *example : { &worked::type1, &worked::type2 }) {
        const calc::Calculation c = worked::calculated(example->set);
        const calc::Development d = c.development();
        QCOMPARE(d.pieces.size(), std::size_t(1));
        const calc::Outline outline = c.outline();
        QCOMPARE(d.pieces[0].points.size(), outline.points.size());
        for (std::size_t i = 0; i < outline.points.size(); ++i) {
            QCOMPARE(d.pieces[0].points[i].name, outline.points[i].name);
            QCOMPARE(d.pieces[0].points[i].x, outline.points[i].x);
            QCOMPARE(d.pieces[0].points[i].y, outline.points[i].y);
        }
        QVERIFY(same(d.pieces[0].extent, outline.extent));
        QCOMPARE(d.size.B1, c.size.B1);
        QCOMPARE(d.size.B2, c.size.B2);
        QCOMPARE(d.areas.developmentArea, c.areas.developmentArea);
        QCOMPARE(d.areas.blankMass, c.areas.blankMass);
        QCOMPARE(d.neutralDiameter, c.neutralDiameter);

        GeneralInput in;
        in.dimensions = example->set;
        const calc::Development general = calc::buildGeneral(in);
        QCOMPARE(general.corrected.L1, c.dimensions.L1);
        QCOMPARE(general.corrected.L2, c.dimensions.L2);
        QCOMPARE(general.neutralDiameter, c.neutralDiameter);

        // The same edges in the same order as the general construction's, each as long as it lies
        // flat: the window's own arithmetic, so to rounding, not to the bit.
        const calc::Outline &w = d.pieces[0], &g = general.pieces[0];
        QCOMPARE(w.edges.size(), g.edges.size());
        const double tolerance = 1e-9 * d.size.B1;
        for (std::size_t i = 0; i < w.edges.size(); ++i) {
            const calc::Edge &a = w.edges[i], &b = g.edges[i];
            const std::string name = w.points[a.from].name + "-" + w.points[a.to].name;
            QCOMPARE(name, g.points[b.from].name + "-" + g.points[b.to].name);
            QCOMPARE(a.kind, b.kind);
            QVERIFY2(std::abs(a.trueLength - b.trueLength) <= tolerance, name.c_str());
            const double flat
                = std::hypot(w.points[a.to].x - w.points[a.from].x, w.points[a.to].y - w.points[a.from].y);
            QVERIFY2(std::abs(flat - a.trueLength) <= tolerance, name.c_str());
        }
    }
}

// Whatever the check says of the divisions, the seam and the pieces, the construction keeps: it makes
// what the check admits and refuses what the check rejects for those rules, up to the most divisions a
// user may ask for.
void TestDevelopment::checkAndConstructionAgree()
{
    using calc::GeneralRejection;
    for (int N = 0; N <= 96; ++N)
        for (const Seam seam : { Seam::L2Middle, Seam::L1Middle, Seam::Corner })
            for (int pieces = 0; pieces <= 3; ++pieces) {
                GeneralInput in;
                in.dimensions = worked::type1.set;
                in.divisions = N;
                in.seam = seam;
                in.pieces = pieces;
                const std::optional<GeneralRejection> rejected = calc::checkGeneral(in);
                const QByteArray row = QByteArray::number(N) + " divisions, seam "
                    + QByteArray::number(int(seam)) + ", " + QByteArray::number(pieces) + " pieces";
                bool built = true;
                try {
                    calc::buildGeneral(in);
                } catch (const std::invalid_argument &) {
                    built = false;
                }
                QVERIFY2(built == !rejected, row.constData());
            }
}

QTEST_GUILESS_MAIN(TestDevelopment)
#include "development_test.moc"
