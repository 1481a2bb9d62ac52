// The names of the dialog's picture of a pattern: where the division points crowd, those between the
// round edge's ends give way, so that no name covers another, and the corners', the ends' and the
// other points' names stay.

#include "job/transition.h"
#include "ui/pictures/patternpicture.h"

#include <QApplication>
#include <QtTest>

#include <algorithm>
#include <set>
#include <variant>

namespace {

pattern::Pattern patternOf(int divisions, int pieces)
{
    const calc::DimensionTexts texts { "0.5", "200", "290", "300", "400" };
    job::Request options;
    options.isGeneral = true;
    options.general.divisions = divisions;
    options.general.pieces = pieces;
    options.general.offsetX = 40;
    return job::patternOf(std::get<job::Transition>(job::calculate(texts, options)), options);
}

// The names of the points between the ends of each curved run, which alone may be left out.
std::set<std::string> yieldingNames(const pattern::Pattern &pattern)
{
    std::set<std::string> names;
    for (const calc::Outline &piece : pattern.pieces)
        for (const calc::ContourRun &run : piece.contour)
            if (run.kind == calc::ContourRun::Kind::Curved)
                for (std::size_t k = 1; k + 1 < run.points.size(); ++k)
                    names.insert(piece.points[run.points[k]].name);
    return names;
}

} // namespace

class PatternPictureTest : public QObject
{
    Q_OBJECT
private slots:
    void namesNeverCover_data();
    void namesNeverCover();
};

void PatternPictureTest::namesNeverCover_data()
{
    QTest::addColumn<int>("divisions");
    QTest::addColumn<int>("pieces");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("allShown");
    QTest::newRow("16 divisions, large") << 16 << 1 << QSize(1200, 800) << true;
    QTest::newRow("96 divisions, the dialog's size") << 96 << 1 << QSize(800, 480) << false;
    QTest::newRow("96 divisions in halves, small") << 96 << 2 << QSize(480, 320) << false;
    QTest::newRow("48 divisions in quarters") << 48 << 4 << QSize(800, 480) << false;
}

void PatternPictureTest::namesNeverCover()
{
    QFETCH(int, divisions);
    QFETCH(int, pieces);
    QFETCH(QSize, size);
    QFETCH(bool, allShown);

    const pattern::Pattern pattern = patternOf(divisions, pieces);
    const std::vector<pictures::ShownName> shown
        = pictures::shownNames(pattern, QRectF(QPointF(0, 0), size), QApplication::font());
    std::multiset<std::string> names;
    for (const pictures::ShownName &name : shown)
        names.insert(name.name.toStdString());

    const std::set<std::string> yielding = yieldingNames(pattern);
    for (const calc::Outline &piece : pattern.pieces)
        for (const calc::NamedPoint &point : piece.points)
            if (allShown || !yielding.contains(point.name))
                QVERIFY2(names.contains(point.name), point.name.c_str());
    if (allShown)
        return;
    QVERIFY2(std::ranges::any_of(yielding, [&](const std::string &name) { return !names.contains(name); }),
        "no name gave way");
    for (std::size_t i = 0; i < shown.size(); ++i)
        for (std::size_t j = i + 1; j < shown.size(); ++j)
            if (yielding.contains(shown[i].name.toStdString())
                || yielding.contains(shown[j].name.toStdString()))
                QVERIFY2(!shown[i].rect.intersects(shown[j].rect),
                    qPrintable(shown[i].name + QStringLiteral(" covers ") + shown[j].name));
}

QTEST_MAIN(PatternPictureTest)
#include "patternpicture_test.moc"
