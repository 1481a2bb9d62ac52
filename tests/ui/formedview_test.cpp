// The view of the formed piece: it turns with the mouse and the keys and returns to its initial view,
// the piece stays inside the picture with a margin whichever way it is turned, the rectangular end is
// below at the initial view, the seam shows in its own colour, its faces are the development's
// triangles with the outer face told from the inner one, and the view is named and described for a
// screen reader.

#include "calc/formed.h"
#include "calc/general.h"
#include "report/windowtexts.h"
#include "ui/pictures/formedview.h"

#include <QImage>
#include <QPainter>
#include <QTest>

#include <cmath>

using calc::FormedLines;
using calc::GeneralInput;
using pictures::FormedView;

namespace {

// The window's default transition, its round end set off along both sides, in two pieces.
GeneralInput offCentre(int pieces = 2)
{
    GeneralInput in;
    in.dimensions = { 0.5, 200, 290, 300, 400 };
    in.divisions = 24;
    in.offsetX = 80;
    in.offsetY = -40;
    in.pieces = pieces;
    return in;
}

QImage rendered(QWidget &widget)
{
    QImage image(widget.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    widget.render(&image);
    return image;
}

// The smallest rectangle holding every pixel other than the background's.
QRect inkBounds(const QImage &image, QColor background)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != background)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

bool hasReddish(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 150 && c.green() < 100 && c.blue() < 100)
                return true;
        }
    return false;
}

} // namespace

class TestFormedView : public QObject
{
    Q_OBJECT
private slots:
    void isNamedAndSaysHowItTurns();
    void dragTurnsAndDoubleClickRestores();
    void otherButtonsAndKeysLeaveOrTurnIt();
    void stayInsideWithAMargin_data();
    void stayInsideWithAMargin();
    void rectangleBelowAtTheInitialView();
    void seamInAColourOfItsOwn();
    void facesCoverTheDevelopment_data();
    void facesCoverTheDevelopment();
    void outerAndInnerFacesTold();
    void describesItsPieces_data();
    void describesItsPieces();
};

void TestFormedView::isNamedAndSaysHowItTurns()
{
    FormedView view;
    QCOMPARE(view.accessibleName(), QStringLiteral("Вид изделия"));
    QVERIFY(view.toolTip().contains(QStringLiteral("мышью")));
    QCOMPARE(view.accessibleDescription(), view.toolTip());
}

// A drag with the left button turns the piece, by the way it went: across turns, up and down tilts;
// the picture changes with it, and a double click brings back the very picture it started with.
void TestFormedView::dragTurnsAndDoubleClickRestores()
{
    FormedView view;
    view.resize(400, 300);
    view.setLines(calc::formedLines(offCentre()));
    const QImage initial = rendered(view);

    QTest::mousePress(&view, Qt::LeftButton, {}, QPoint(200, 150));
    QTest::mouseMove(&view, QPoint(260, 150));
    QTest::mouseMove(&view, QPoint(260, 170));
    QTest::mouseRelease(&view, Qt::LeftButton, {}, QPoint(260, 170));
    QCOMPARE(view.yaw(), FormedView::initialYaw + 30);
    QCOMPARE(view.pitch(), FormedView::initialPitch + 10);
    QVERIFY(rendered(view) != initial);

    // Moving without a button held turns nothing.
    QTest::mouseMove(&view, QPoint(20, 20));
    QCOMPARE(view.yaw(), FormedView::initialYaw + 30);

    QTest::mouseDClick(&view, Qt::LeftButton, {}, QPoint(100, 100));
    QCOMPARE(view.yaw(), FormedView::initialYaw);
    QCOMPARE(view.pitch(), FormedView::initialPitch);
    QCOMPARE(rendered(view), initial);
}

// The right button does not turn it; the tilt stops at looking straight down; the arrow keys turn it and
// Home returns.
void TestFormedView::otherButtonsAndKeysLeaveOrTurnIt()
{
    FormedView view;
    view.resize(200, 150);
    view.setLines(calc::formedLines(offCentre()));
    QTest::mousePress(&view, Qt::RightButton, {}, QPoint(100, 75));
    QTest::mouseMove(&view, QPoint(150, 75));
    QTest::mouseRelease(&view, Qt::RightButton, {}, QPoint(150, 75));
    QCOMPARE(view.yaw(), FormedView::initialYaw);

    QTest::mousePress(&view, Qt::LeftButton, {}, QPoint(100, 0));
    QTest::mouseMove(&view, QPoint(100, 149));
    QTest::mouseMove(&view, QPoint(100, 149 + 300));
    QTest::mouseRelease(&view, Qt::LeftButton, {}, QPoint(100, 449));
    QCOMPARE(view.pitch(), 90.0);

    QTest::keyClick(&view, Qt::Key_Right);
    QCOMPARE(view.yaw(), FormedView::initialYaw + 5);
    QTest::keyClick(&view, Qt::Key_Up);
    QCOMPARE(view.pitch(), 85.0);
    QTest::keyClick(&view, Qt::Key_Home);
    QCOMPARE(view.yaw(), FormedView::initialYaw);
    QCOMPARE(view.pitch(), FormedView::initialPitch);
}

void TestFormedView::stayInsideWithAMargin_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<double>("yaw");
    QTest::addColumn<double>("pitch");
    QTest::newRow("initial view, wide")
        << QSize(600, 400) << FormedView::initialYaw << FormedView::initialPitch;
    QTest::newRow("along the diagonal, from the side") << QSize(600, 400) << 45.0 << 0.0;
    QTest::newRow("from straight above, tall") << QSize(200, 500) << 90.0 << 90.0;
    QTest::newRow("from straight below") << QSize(300, 300) << -135.0 << -90.0;
    QTest::newRow("small, turned round") << QSize(120, 90) << 180.0 << 40.0;
}

// Whichever way it is turned, every line lies inside the picture and clear of its edges, and the piece
// takes a good part of it: it is fitted by the sphere that holds it, not by one view.
void TestFormedView::stayInsideWithAMargin()
{
    QFETCH(QSize, size);
    QFETCH(double, yaw);
    QFETCH(double, pitch);
    const FormedLines lines = calc::formedLines(offCentre());
    const QRect target(QPoint(50, 40), size);
    QImage image(size + QSize(100, 80), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setPen(Qt::black);
        pictures::paintFormed(painter, lines, yaw, pitch, target);
    }
    const QRect ink = inkBounds(image, Qt::white);
    QVERIFY(!ink.isEmpty());
    const int margin = 3; // a little less than the fewest pixels left free
    QVERIFY2(target.adjusted(margin, margin, -margin, -margin).contains(ink),
        qPrintable(QStringLiteral("ink at %1,%2 %3×%4")
                       .arg(ink.x())
                       .arg(ink.y())
                       .arg(ink.width())
                       .arg(ink.height())));
    const int shorter = std::min(size.width(), size.height());
    QVERIFY(std::max(ink.width(), ink.height()) > shorter / 2);
}

// At the initial view the piece stands on its rectangular end: the whole rectangle below the middle of
// the picture, the whole circle above it.
void TestFormedView::rectangleBelowAtTheInitialView()
{
    const FormedLines lines = calc::formedLines(offCentre());
    const auto projection = pictures::formedProjection(
        lines, FormedView::initialYaw, FormedView::initialPitch, QRectF(0, 0, 400, 300));
    double lowestOfCircle = -1e300, highestOfRectangle = 1e300;
    for (const calc::FormedLine &line : lines.lines) {
        const double y = projection.map(line.from).y();
        if (line.kind == calc::FormedLine::Kind::Circle)
            lowestOfCircle = std::max(lowestOfCircle, y);
        if (line.kind == calc::FormedLine::Kind::Rectangle)
            highestOfRectangle = std::min(highestOfRectangle, y);
    }
    QVERIFY(highestOfRectangle > 150);
    QVERIFY(lowestOfCircle < 150);
}

// The seam and a split are drawn in their own colour over the lines in the text colour; without the
// seam's line there would be none of it.
void TestFormedView::seamInAColourOfItsOwn()
{
    FormedView view;
    view.resize(400, 300);
    view.setLines(calc::formedLines(offCentre(1)));
    QVERIFY(hasReddish(rendered(view)));
    FormedLines noCuts = calc::formedLines(offCentre(1));
    std::erase_if(noCuts.lines,
        [](const calc::FormedLine &line) { return line.kind == calc::FormedLine::Kind::Seam; });
    view.setLines(noCuts);
    QVERIFY(!hasReddish(rendered(view)));
}

void TestFormedView::facesCoverTheDevelopment_data()
{
    QTest::addColumn<int>("pieces");
    QTest::addColumn<int>("seam"); // calc::Seam
    QTest::newRow("one piece, seam in the middle of L2") << 1 << int(calc::Seam::L2Middle);
    QTest::newRow("halves, seam at a corner") << 2 << int(calc::Seam::Corner);
    QTest::newRow("quarters, seam in the middle of L1") << 4 << int(calc::Seam::L1Middle);
}

// The faces found between neighbouring lines of the triangulation are the development's triangles: their
// areas add up to the development's, which a face missed, doubled or spanning the wrong lines would not.
void TestFormedView::facesCoverTheDevelopment()
{
    QFETCH(int, pieces);
    QFETCH(int, seam);
    GeneralInput input = offCentre(pieces);
    input.seam = calc::Seam(seam);
    const std::vector<pictures::FormedFace> faces = pictures::formedFaces(calc::formedLines(input));
    double area = 0;
    for (const pictures::FormedFace &face : faces) {
        QVERIFY(face.corners.size() == 3);
        const calc::Point3 &a = face.corners[0], &b = face.corners[1], &c = face.corners[2];
        const double u[] = { b.x - a.x, b.y - a.y, b.z - a.z }, v[] = { c.x - a.x, c.y - a.y, c.z - a.z };
        area += std::hypot(u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0])
            / 2;
    }
    const double development = calc::buildGeneral(input).areas.developmentArea;
    QVERIFY2(std::abs(area - development) < 1e-6 * development,
        qPrintable(QStringLiteral("%1 against %2 mm²").arg(area, 0, 'f', 3).arg(development, 0, 'f', 3)));
}

// At the initial view the outer face shows in its cool colour and, through the round end, the inner
// one in its warm colour; from straight below, into the rectangular end, the inner face shows.
void TestFormedView::outerAndInnerFacesTold()
{
    const FormedLines lines = calc::formedLines(offCentre(1));
    const auto count = [&lines](double yaw, double pitch) {
        QImage image(400, 300, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            painter.setPen(Qt::black);
            pictures::paintFormed(painter, lines, yaw, pitch, QRectF(image.rect()));
        }
        std::pair<int, int> coolWarm;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c.blue() > c.red() + 30)
                    ++coolWarm.first;
                else if (c.red() > c.blue() + 30 && c.green() > 100)
                    ++coolWarm.second;
            }
        return coolWarm;
    };
    const auto [outer, inner] = count(FormedView::initialYaw, FormedView::initialPitch);
    QVERIFY2(
        outer > 20000 && inner > 1000, qPrintable(QStringLiteral("%1 cool, %2 warm").arg(outer).arg(inner)));
    const auto [outerBelow, innerBelow] = count(0, -90);
    QVERIFY2(innerBelow > 10 * outerBelow,
        qPrintable(QStringLiteral("%1 cool, %2 warm").arg(outerBelow).arg(innerBelow)));
}

void TestFormedView::describesItsPieces_data()
{
    QTest::addColumn<int>("pieces");
    QTest::newRow("one piece") << 1;
    QTest::newRow("halves") << 2;
    QTest::newRow("quarters") << 4;
}

// A screen reader hears how many pieces the view shows and how their cuts are drawn, then how it turns.
void TestFormedView::describesItsPieces()
{
    QFETCH(int, pieces);
    FormedView view;
    view.setLines(calc::formedLines(offCentre(pieces)));
    const QString description = view.accessibleDescription();
    QVERIFY2(
        description.startsWith(QString::fromStdString(report::formedViewDescription(std::size_t(pieces)))),
        qPrintable(description));
    QVERIFY(description.endsWith(view.toolTip()));
    view.setLines({});
    QCOMPARE(view.accessibleDescription(), view.toolTip());
}

QTEST_MAIN(TestFormedView)
#include "formedview_test.moc"
