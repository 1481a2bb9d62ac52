// The SVG file read back as XML, as another program reads it: at 1:1 in millimetres, its three
// layers, the cut contour through every point of the outline in order with the curved edges as the
// segments of smoothCurve, the bend lines from each corner, no fill, and the names and the title.

#include "patterncases.h"

#include "export/svg.h"
#include "pattern/curve.h"

#include <QMap>
#include <QRegularExpression>
#include <QTest>
#include <QXmlStreamReader>

#include <cmath>

Q_DECLARE_METATYPE(calc::DimensionTexts)
Q_DECLARE_METATYPE(calc::DevelopmentType)

namespace {

// Coordinates are written to 1e-4 mm, so each is within half of that.
constexpr double tolerance = 1e-4;

struct Command
{
    QChar letter;
    QList<pattern::Point> points;
};

// The commands of path data as written: M, L and C with absolute pairs, Z alone.
QList<Command> commandsOf(const QString &d)
{
    static const QRegularExpression token(QStringLiteral("([MLCZ])|(-?\\d+(?:\\.\\d+)?)"));
    QList<Command> commands;
    QList<double> numbers;
    const auto flush = [&] {
        if (commands.isEmpty())
            return;
        for (qsizetype i = 0; i + 1 < numbers.size(); i += 2)
            commands.back().points.append({ numbers[i], numbers[i + 1] });
        numbers.clear();
    };
    for (const QRegularExpressionMatch &m : token.globalMatch(d)) {
        if (!m.captured(1).isEmpty()) {
            flush();
            commands.append({ m.captured(1).at(0), {} });
        } else {
            numbers.append(m.captured(2).toDouble());
        }
    }
    flush();
    return commands;
}

// What the test reads from the file.
struct SvgFile
{
    QString width, height, viewBox;
    QStringList groups; // ids, in order
    QStringList layers; // each group's Inkscape group mode and label, "layer CUT", in order
    QMap<QString, QStringList> paths; // path data by the id of its group
    QMap<QString, QStringList> texts; // text by the id of its group
    QStringList pathFills; // the fill of every path
    QString error;
};

SvgFile read(const std::string &text)
{
    SvgFile file;
    QXmlStreamReader xml(QByteArray::fromStdString(text));
    QString group;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        if (xml.name() == QLatin1String("svg")) {
            file.width = a.value("width").toString();
            file.height = a.value("height").toString();
            file.viewBox = a.value("viewBox").toString();
        } else if (xml.name() == QLatin1String("g")) {
            group = a.value("id").toString();
            file.groups.append(group);
            // By the namespace the file declares, not by the prefix it happens to use.
            const QString inkscape = QStringLiteral("http://www.inkscape.org/namespaces/inkscape");
            file.layers.append(
                a.value(inkscape, "groupmode").toString() + " " + a.value(inkscape, "label").toString());
        } else if (xml.name() == QLatin1String("path")) {
            file.paths[group].append(a.value("d").toString());
            file.pathFills.append(
                a.hasAttribute("fill") ? a.value("fill").toString() : QStringLiteral("(black)"));
        } else if (xml.name() == QLatin1String("text")) {
            file.texts[group].append(xml.readElementText());
        }
    }
    if (xml.hasError())
        file.error = xml.errorString();
    return file;
}

// An SVG point is the pattern's point with y negated.
pattern::Point flipped(double x, double y)
{
    return { x, -y };
}

bool near(pattern::Point a, pattern::Point b)
{
    return std::fabs(a.x - b.x) <= tolerance && std::fabs(a.y - b.y) <= tolerance;
}

QString text(pattern::Point p)
{
    return QStringLiteral("(%1, %2)").arg(p.x, 0, 'f', 6).arg(p.y, 0, 'f', 6);
}

} // namespace

class TestSvg : public QObject
{
    Q_OBJECT

private slots:
    void readBack_data();
    void readBack();
};

void TestSvg::readBack_data()
{
    QTest::addColumn<calc::DimensionTexts>("typed");
    QTest::addColumn<calc::DevelopmentType>("type");
    using namespace patterncases;
    QTest::newRow("window's initial texts, type 1") << initialTexts() << calc::DevelopmentType::Outward;
    QTest::newRow("low transition, type 2") << inwardTexts() << calc::DevelopmentType::Inward;
    QTest::newRow("square section") << squareTexts() << calc::DevelopmentType::Outward;
    QTest::newRow("large, metres across") << largeTexts() << calc::DevelopmentType::Outward;
    QTest::newRow("small") << smallTexts() << calc::DevelopmentType::Outward;
}

void TestSvg::readBack()
{
    QFETCH(calc::DimensionTexts, typed);
    QFETCH(calc::DevelopmentType, type);
    const patterncases::Built built = patterncases::build(typed);
    QCOMPARE(built.type, type);
    const pattern::Pattern &pattern = built.pattern;
    const SvgFile file = read(export_::svgText(pattern));
    QVERIFY2(file.error.isEmpty(), qPrintable(file.error));

    // 1:1: the size in millimetres is the viewBox's, so one user unit is one millimetre.
    QVERIFY2(
        file.width.endsWith("mm") && file.height.endsWith("mm"), qPrintable(file.width + ' ' + file.height));
    const QStringList box = file.viewBox.split(' ');
    QCOMPARE(box.size(), 4);
    QCOMPARE(box[2].toDouble(), file.width.chopped(2).toDouble());
    QCOMPARE(box[3].toDouble(), file.height.chopped(2).toDouble());
    const double left = box[0].toDouble(), top = box[1].toDouble();
    const double right = left + box[2].toDouble(), bottom = top + box[3].toDouble();

    QCOMPARE(file.groups, (QStringList { "CUT", "BEND", "TEXT" }));
    // Inkscape shows and locks each group as a layer of its own.
    QCOMPARE(file.layers, (QStringList { "layer CUT", "layer BEND", "layer TEXT" }));
    for (const QString &fill : file.pathFills)
        QCOMPARE(fill, QStringLiteral("none"));

    const calc::Outline &piece = pattern.pieces.front();
    QCOMPARE(pattern.pieces.size(), std::size_t(1));
    for (const calc::NamedPoint &p : piece.points) {
        QVERIFY2(p.x > left && p.x < right && -p.y > top && -p.y < bottom, p.name.c_str());
        QVERIFY2(file.texts["TEXT"].contains(QString::fromStdString(p.name)), p.name.c_str());
    }
    for (const std::string &line : pattern::titleLines(pattern))
        QVERIFY2(file.texts["TEXT"].contains(QString::fromStdString(line)), line.c_str());

    // The cut contour: its points in the outline's order, each curved run as smoothCurve's segments.
    QCOMPARE(file.paths["CUT"].size(), 1);
    QList<Command> cut = commandsOf(file.paths["CUT"].front());
    QVERIFY(!cut.isEmpty() && cut.front().letter == 'M' && cut.back().letter == 'Z');
    cut.removeLast();
    qsizetype next = 1;
    const auto &start = piece.points[piece.contour.front().points.front()];
    QVERIFY(near(cut.front().points.value(0), flipped(start.x, start.y)));
    for (const calc::ContourRun &run : piece.contour) {
        std::vector<pattern::Point> points;
        for (const std::size_t i : run.points)
            points.push_back({ piece.points[i].x, piece.points[i].y });
        if (run.kind == calc::ContourRun::Kind::Curved) {
            for (const pattern::Bezier &s : pattern::smoothCurve(points)) {
                QVERIFY(next < cut.size());
                const Command &c = cut[next++];
                QCOMPARE(c.letter, QChar('C'));
                QCOMPARE(c.points.size(), 3);
                QVERIFY2(near(c.points[0], flipped(s.p1.x, s.p1.y)), qPrintable(text(c.points[0])));
                QVERIFY2(near(c.points[1], flipped(s.p2.x, s.p2.y)), qPrintable(text(c.points[1])));
                QVERIFY2(near(c.points[2], flipped(s.p3.x, s.p3.y)), qPrintable(text(c.points[2])));
            }
        } else {
            for (std::size_t i = 1; i < points.size(); ++i) {
                QVERIFY(next < cut.size());
                const Command &c = cut[next++];
                QCOMPARE(c.letter, QChar('L'));
                QVERIFY2(near(c.points.value(0), flipped(points[i].x, points[i].y)),
                    qPrintable(text(c.points.value(0))));
            }
        }
    }
    QCOMPARE(next, cut.size());

    // The bend lines: one path for each fan, a line from its corner to each of its arc points.
    QCOMPARE(file.paths["BEND"].size(), qsizetype(piece.fans.size()));
    for (std::size_t f = 0; f < piece.fans.size(); ++f) {
        const calc::Fan &fan = piece.fans[f];
        const QList<Command> lines = commandsOf(file.paths["BEND"][qsizetype(f)]);
        QCOMPARE(lines.size(), qsizetype(2 * fan.arcPoints.size()));
        const calc::NamedPoint &corner = piece.points[fan.corner];
        for (std::size_t k = 0; k < fan.arcPoints.size(); ++k) {
            const calc::NamedPoint &arc = piece.points[fan.arcPoints[k]];
            QCOMPARE(lines[qsizetype(2 * k)].letter, QChar('M'));
            QVERIFY(near(lines[qsizetype(2 * k)].points.value(0), flipped(corner.x, corner.y)));
            QCOMPARE(lines[qsizetype(2 * k + 1)].letter, QChar('L'));
            QVERIFY(near(lines[qsizetype(2 * k + 1)].points.value(0), flipped(arc.x, arc.y)));
        }
    }
}

QTEST_GUILESS_MAIN(TestSvg)
#include "svg_test.moc"
