// The dialog's picture of a pattern. Its names: where the division points crowd, those between the
// round edge's ends give way, every other, then every fourth and so on, so that no two names drawn touch,
// and the corners', the ends' and the other points' names stay. Each piece's mark inside it, clear of
// the names; each piece on the sheet turned as its fit says.

#include "job/transition.h"
#include "report/filetexts.h"
#include "ui/pictures/patternpicture.h"

#include <QApplication>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <set>
#include <variant>

namespace {

const calc::DimensionTexts texts { "0.5", "200", "290", "300", "400" };

job::Request requestOf(int divisions, int pieces)
{
    job::Request options;
    options.isGeneral = true;
    options.general.divisions = divisions;
    options.general.pieces = pieces;
    options.general.offsetX = 40;
    return options;
}

pattern::Pattern patternOf(int divisions, int pieces)
{
    const job::Request options = requestOf(divisions, pieces);
    return job::patternOf(std::get<job::Transition>(job::calculate(texts, options)), options);
}

// The dialog's pattern with allowances on a sheet, and the sheet as the dialog hands it to the picture.
std::pair<pattern::Pattern, pictures::SheetPlan> onSheet(int pieces, double width, double height)
{
    job::Request options = requestOf(96, pieces);
    options.allowances = { 20, 20, 10, 10 };
    options.sheet = { width, height };
    const job::Transition transition = std::get<job::Transition>(job::calculate(texts, options));
    return { job::patternOf(transition, options), { width, height, transition.sheetFits } };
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

// The places of the division names shown along each curved run, counted from its first point.
std::vector<std::vector<std::size_t>> shownPlaces(
    const pattern::Pattern &pattern, const std::set<std::string> &shown)
{
    std::vector<std::vector<std::size_t>> places;
    for (const calc::Outline &piece : pattern.pieces)
        for (const calc::ContourRun &run : piece.contour)
            if (run.kind == calc::ContourRun::Kind::Curved && run.points.size() > 2) {
                places.emplace_back();
                for (std::size_t k = 1; k + 1 < run.points.size(); ++k)
                    if (shown.contains(piece.points[run.points[k]].name))
                        places.back().push_back(k);
            }
    return places;
}

} // namespace

class PatternPictureTest : public QObject
{
    Q_OBJECT
private slots:
    void namesNeverCover_data();
    void namesNeverCover();
    void marksInsideTheirPieces_data();
    void marksInsideTheirPieces();
    void piecesTurnedOntoTheSheet_data();
    void piecesTurnedOntoTheSheet();
    void describesItsPiecesSizeAndSheet_data();
    void describesItsPiecesSizeAndSheet();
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
    QTest::newRow("96 divisions, one piece, the dialog's picture") << 96 << 1 << QSize(760, 420) << false;
    QTest::newRow("96 divisions in halves, the dialog's picture") << 96 << 2 << QSize(760, 420) << false;
    QTest::newRow("96 divisions in quarters, the dialog's picture") << 96 << 4 << QSize(760, 420) << false;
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
    // No two names drawn touch, the few pixels that keep "2" and "4" from reading "24" included.
    for (std::size_t i = 0; i < shown.size(); ++i)
        for (std::size_t j = i + 1; j < shown.size(); ++j)
            QVERIFY2(!shown[i].rect.adjusted(-1, -1, 1, 1).intersects(shown[j].rect),
                qPrintable(shown[i].name + QStringLiteral(" touches ") + shown[j].name));
    if (allShown)
        return;
    QVERIFY2(std::ranges::any_of(yielding, [&](const std::string &name) { return !names.contains(name); }),
        "no name gave way");
    // Along each run the division names kept are every other one, or every fourth…: all at the places of
    // one stride, and some shown (a stride past the run would show none).
    for (const std::vector<std::size_t> &places :
        shownPlaces(pattern, std::set<std::string>(names.begin(), names.end()))) {
        QVERIFY2(!places.empty(), "every division name gave way");
        const std::size_t stride = std::ranges::min(places);
        QVERIFY2(std::ranges::all_of(places, [stride](std::size_t k) { return k % stride == 0; }),
            qPrintable(QStringLiteral("not at one stride: %1").arg(stride)));
    }
}

void PatternPictureTest::marksInsideTheirPieces_data()
{
    QTest::addColumn<int>("pieces");
    QTest::addColumn<bool>("withSheet");
    QTest::newRow("one piece") << 1 << false;
    QTest::newRow("halves beside a sheet") << 2 << true;
    QTest::newRow("quarters beside a sheet") << 4 << true;
}

void PatternPictureTest::marksInsideTheirPieces()
{
    QFETCH(int, pieces);
    QFETCH(bool, withSheet);
    const auto [pattern, sheet] = onSheet(pieces, 1250, 2500);
    const QRectF area(0, 0, 760, 420);
    const pictures::SheetPlan *plan = withSheet ? &sheet : nullptr;
    const QFont font = QApplication::font();
    const std::vector<pictures::ShownName> marks = pictures::shownMarks(pattern, area, font, plan);
    const std::vector<pictures::ShownName> names = pictures::shownNames(pattern, area, font, plan);
    QCOMPARE(marks.size(), std::size_t(pieces));

    // Each mark's middle inside its own piece's outline as the picture draws it, and no name under it.
    const QRectF patternArea = pictures::pictureLayout(area, font, withSheet).pattern;
    for (std::size_t i = 0; i < marks.size(); ++i) {
        QCOMPARE(marks[i].name.toStdString(), report::pieceOfText(i + 1, std::size_t(pieces)));
        QVERIFY(patternArea.contains(marks[i].rect));
        for (const pictures::ShownName &name : names)
            QVERIFY2(!marks[i].rect.intersects(name.rect),
                qPrintable(marks[i].name + QStringLiteral(" covers ") + name.name));
    }
    // The marks of different pieces in different places.
    for (std::size_t i = 0; i + 1 < marks.size(); ++i)
        QVERIFY(!marks[i].rect.intersects(marks[i + 1].rect));
}

void PatternPictureTest::piecesTurnedOntoTheSheet_data()
{
    QTest::addColumn<int>("pieces");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::addColumn<bool>("allFit");
    QTest::newRow("halves on an upright sheet") << 2 << 1250.0 << 2500.0 << true;
    QTest::newRow("quarters on an upright sheet") << 4 << 1250.0 << 2500.0 << true;
    QTest::newRow("one piece on a sheet too small") << 1 << 500.0 << 500.0 << false;
}

void PatternPictureTest::piecesTurnedOntoTheSheet()
{
    QFETCH(int, pieces);
    QFETCH(double, width);
    QFETCH(double, height);
    QFETCH(bool, allFit);
    const auto [pattern, sheet] = onSheet(pieces, width, height);
    QCOMPARE(sheet.fits.size(), std::size_t(pieces));
    for (std::size_t i = 0; i < sheet.fits.size(); ++i) {
        const calc::SheetFit &fit = sheet.fits[i];
        QCOMPARE(fit.fits, allFit);
        if (!fit.fits)
            continue;
        // Turned by the fit's angle, the piece drawn takes the size the fit found, within the sheet:
        // a piece drawn mirrored or turned the other way would not.
        const QRectF placed = pictures::placedPiece(pattern, i, fit).boundingRect();
        QVERIFY2(
            std::abs(placed.left()) < 1e-6 && std::abs(placed.top()) < 1e-6, "not at the sheet's corner");
        QVERIFY2(std::abs(placed.width() - fit.width) < 1 && std::abs(placed.height() - fit.height) < 1,
            qPrintable(QStringLiteral("%1 x %2 against %3 x %4")
                           .arg(placed.width())
                           .arg(placed.height())
                           .arg(fit.width)
                           .arg(fit.height)));
        QVERIFY(placed.width() <= width + 1 && placed.height() <= height + 1);
    }
}

void PatternPictureTest::describesItsPiecesSizeAndSheet_data()
{
    QTest::addColumn<int>("pieces");
    QTest::addColumn<bool>("withSheet");
    QTest::addColumn<double>("side");
    QTest::addColumn<QString>("told");
    QTest::newRow("halves, no sheet")
        << 2 << false << 0.0 << QStringLiteral("частей: 2; габариты B1 × B2 = ");
    QTest::newRow("halves on a sheet both fit")
        << 2 << true << 2500.0 << QStringLiteral("на листе 2500 × 2500 мм помещаются частей: 2 из 2");
    QTest::newRow("one piece on a sheet too small")
        << 1 << true << 500.0 << QStringLiteral("на листе 500 × 500 мм помещаются частей: 0 из 1");
}

// A screen reader hears the pieces, the overall size as the files' title gives it, and how many pieces
// fit the sheet; nothing once the pattern is gone.
void PatternPictureTest::describesItsPiecesSizeAndSheet()
{
    QFETCH(int, pieces);
    QFETCH(bool, withSheet);
    QFETCH(double, side);
    QFETCH(QString, told);
    auto [pattern, sheet] = onSheet(pieces, withSheet ? side : 2500, withSheet ? side : 2500);
    pictures::PatternPicture picture;
    picture.setPattern(pattern, withSheet ? std::optional(sheet) : std::nullopt);
    const QString description = picture.accessibleDescription();
    QVERIFY2(description.contains(told), qPrintable(description));
    const QString size = QString::fromStdString(report::patternSizeTitle(pattern.B1, pattern.B2));
    QVERIFY2(description.contains(size.mid(size.indexOf(QLatin1Char('=')))), qPrintable(description));
    picture.setPattern(std::nullopt, sheet);
    QVERIFY(picture.accessibleDescription().isEmpty());
    QVERIFY(!picture.sheet());
}

QTEST_MAIN(PatternPictureTest)
#include "patternpicture_test.moc"
