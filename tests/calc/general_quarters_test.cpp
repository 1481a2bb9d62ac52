// The pattern in four pieces against tests/calc/general_reference.py (`--quarters`), which builds the
// same cuts from its own 3-D model in 60-digit decimals: each quarter's points where the reference lays
// them (placement included), every line of the triangulation it holds at the reference's 3-D length and
// at that length in the flat piece, the split line among them and never a bend line, and the quarters'
// flat areas those of their 3-D triangles, together the whole pattern's.

#include "calc/general.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>

namespace {

// The reference's cases, each with its input and its four pieces; run once.
const QJsonArray &referenceCases()
{
    static const QJsonArray cases = [] {
        QProcess reference;
        reference.start("/usr/bin/python3", { GENERAL_REFERENCE_SCRIPT, "--quarters" });
        if (!reference.waitForFinished(600000) || reference.exitStatus() != QProcess::NormalExit
            || reference.exitCode() != 0) {
            qWarning() << reference.readAllStandardError();
            return QJsonArray();
        }
        return QJsonDocument::fromJson(reference.readAllStandardOutput()).array();
    }();
    return cases;
}

calc::GeneralInput inputOf(const QJsonObject &in)
{
    calc::GeneralInput input;
    input.dimensions = { in["S"].toDouble(), in["Dv"].toDouble(), in["H"].toDouble(), in["L1"].toDouble(),
        in["L2"].toDouble() };
    input.divisions = in["N"].toInt();
    input.offsetX = in["ex"].toDouble();
    input.offsetY = in["ey"].toDouble();
    const QString seam = in["seam"].toString();
    input.seam = seam == "L2" ? calc::Seam::L2Middle
        : seam == "L1"        ? calc::Seam::L1Middle
                              : calc::Seam::Corner;
    input.exact = in["exact"].toBool();
    input.pieces = 4;
    return input;
}

// A line by the names of its ends, in the order the reference writes it.
QString lineName(const calc::Outline &o, std::size_t from, std::size_t to)
{
    std::string a = o.points[from].name, b = o.points[to].name;
    if (b < a)
        std::swap(a, b);
    return QString::fromStdString(a + "-" + b);
}

// The flat area the piece's cut contour encloses, the round edge by its chords.
double flatArea(const calc::Outline &o)
{
    long double twice = 0;
    for (const calc::ContourRun &run : o.contour) {
        for (std::size_t i = 0; i + 1 < run.points.size(); ++i) {
            const calc::NamedPoint &a = o.points[run.points[i]], &b = o.points[run.points[i + 1]];
            twice += static_cast<long double>(a.x) * b.y - static_cast<long double>(b.x) * a.y;
        }
    }
    return std::abs(double(twice / 2));
}

} // namespace

class TestGeneralQuarters : public QObject
{
    Q_OBJECT
private slots:
    void againstTheReference_data();
    void againstTheReference();
};

void TestGeneralQuarters::againstTheReference_data()
{
    QTest::addColumn<QJsonObject>("reference");
    const QJsonArray &cases = referenceCases();
    QVERIFY2(!cases.isEmpty(), "the reference gave nothing");
    for (const QJsonValue &c : cases)
        QTest::newRow(qPrintable(c["title"].toString())) << c.toObject();
}

void TestGeneralQuarters::againstTheReference()
{
    QFETCH(QJsonObject, reference);
    const calc::GeneralInput input = inputOf(reference["input"].toObject());
    const calc::Development d = calc::buildGeneral(input);
    const QJsonArray expected = reference["pieces"].toArray();
    QCOMPARE(d.pieces.size(), std::size_t(expected.size()));

    double areas = 0;
    for (std::size_t k = 0; k < d.pieces.size(); ++k) {
        const calc::Outline &o = d.pieces[k];
        const QJsonObject piece = expected[qsizetype(k)].toObject();
        const QString where = QStringLiteral("piece %1: ").arg(k + 1);

        // Its points, and nothing else, where the reference lays them.
        const QJsonObject points = piece["points"].toObject();
        QCOMPARE(o.points.size(), std::size_t(points.size()));
        for (const calc::NamedPoint &p : o.points) {
            const QJsonArray at = points[QString::fromStdString(p.name)].toArray();
            QVERIFY2(at.size() == 2, qPrintable(where + QString::fromStdString(p.name)));
            if (!(std::abs(p.x - at[0].toDouble()) <= 1e-6 && std::abs(p.y - at[1].toDouble()) <= 1e-6))
                QFAIL(qPrintable(where
                    + QStringLiteral("%1 at (%2, %3) instead of (%4, %5)")
                          .arg(QString::fromStdString(p.name))
                          .arg(p.x, 0, 'f', 9)
                          .arg(p.y, 0, 'f', 9)
                          .arg(at[0].toDouble(), 0, 'f', 9)
                          .arg(at[1].toDouble(), 0, 'f', 9)));
        }

        // Every line of its triangulation once, at its 3-D length, and as long in the flat piece; the
        // exact development keeps the generator lines and the sides, its round edge is no chord.
        const QJsonObject lines = piece["lines"].toObject();
        std::set<QString> seen;
        for (const calc::Edge &e : o.edges) {
            const QString name = lineName(o, e.from, e.to);
            QVERIFY2(seen.insert(name).second, qPrintable(where + name + " twice"));
            QVERIFY2(lines.contains(name), qPrintable(where + name));
            const double length = lines[name].toDouble();
            QVERIFY2(std::abs(e.trueLength - length) <= 1e-9 * length,
                qPrintable(where + name
                    + QStringLiteral(": %1 instead of %2")
                          .arg(e.trueLength, 0, 'g', 17)
                          .arg(length, 0, 'g', 17)));
            const calc::NamedPoint &a = o.points[e.from], &b = o.points[e.to];
            if (e.kind != calc::Edge::Kind::Chord || !input.exact)
                QVERIFY2(std::abs(std::hypot(b.x - a.x, b.y - a.y) - length) <= 1e-9 * length,
                    qPrintable(where + name + " flat"));
        }
        QCOMPARE(seen.size(), std::size_t(lines.size()));

        // The split line is a cut edge of the piece: no bend angle, in no fan.
        const QString split = piece["split"].toString();
        const auto line = std::find_if(o.edges.begin(), o.edges.end(),
            [&](const calc::Edge &e) { return lineName(o, e.from, e.to) == split; });
        QVERIFY2(line != o.edges.end(), qPrintable(where + split));
        QVERIFY2(!line->bendAngle, qPrintable(where + split + " bent"));
        for (const calc::Fan &fan : o.fans) {
            for (const std::size_t point : fan.arcPoints)
                QVERIFY2(lineName(o, fan.corner, point) != split, qPrintable(where + split + " in a fan"));
        }

        if (!input.exact) {
            const double area = piece["area"].toDouble();
            QVERIFY2(std::abs(flatArea(o) - area) <= 1e-9 * area,
                qPrintable(where
                    + QStringLiteral("area %1 instead of %2")
                          .arg(flatArea(o), 0, 'f', 6)
                          .arg(area, 0, 'f', 6)));
            areas += flatArea(o);
        }
    }
    // Cut apart, the quarters hold the triangles of the pattern in one piece.
    const double whole = reference["wholeArea"].toDouble();
    QVERIFY(std::abs(d.areas.developmentArea - whole) <= 1e-9 * whole);
    if (!input.exact)
        QVERIFY(std::abs(areas - whole) <= 1e-9 * whole);
}

QTEST_GUILESS_MAIN(TestGeneralQuarters)
#include "general_quarters_test.moc"
