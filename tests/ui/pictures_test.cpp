// The three pictures fitted into their boxes: the fitting rule, where the dimension lines land in the
// window (the edit boxes and the overall-dimension labels sit on them), and how the lines are drawn.

#include "ui/pictures/picturebox.h"

#include <QDir>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using pictures::Drawing;
using pictures::Fit;
using pictures::PictureBox;

namespace {

const QSize windowSize(736, 500);
const QColor windowColour(Qt::yellow);

// The picture boxes as the window places them, in window pixels at 96 dots per inch.
struct BoxPlace
{
    QRect geometry;
    Fit fit;
};

BoxPlace placeOf(Drawing drawing)
{
    switch (drawing) {
    case Drawing::Transition:
        return { QRect(-84, 16, 433, 337), Fit::Proportional };
    case Drawing::DevelopmentType1:
        return { QRect(300, 2, 425, 329), Fit::Proportional };
    case Drawing::DevelopmentType2:
        break;
    }
    return { QRect(304, 38, 397, 237), Fit::Fill };
}

// The window's area with one picture box on it, rendered with `ratio` device pixels to a window pixel.
QImage render(Drawing drawing, qreal ratio = 1.0)
{
    QWidget window;
    window.resize(windowSize);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, windowColour);
    window.setPalette(palette);
    const BoxPlace place = placeOf(drawing);
    auto *box = new PictureBox(drawing, place.fit, &window);
    box->setGeometry(place.geometry);

    QImage image(windowSize * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    window.render(&image);
    return image;
}

bool isDark(const QImage &image, int x, int y)
{
    return image.rect().contains(x, y) && image.pixelColor(x, y) == QColor(Qt::black);
}

struct Run
{
    int first = 0;
    int last = -1;
    int length() const { return last - first + 1; }
};

// The unbroken run of dark pixels through `at` along a row (horizontal) or a column.
Run runThrough(const QImage &image, QPoint at, Qt::Orientation orientation)
{
    const QPoint step = orientation == Qt::Horizontal ? QPoint(1, 0) : QPoint(0, 1);
    if (!isDark(image, at.x(), at.y()))
        return {};
    QPoint low = at;
    while (isDark(image, (low - step).x(), (low - step).y()))
        low -= step;
    QPoint high = at;
    while (isDark(image, (high + step).x(), (high + step).y()))
        high += step;
    return orientation == Qt::Horizontal ? Run { low.x(), high.x() } : Run { low.y(), high.y() };
}

// The longest line of dark pixels within `tolerance` of the expected line from `from` to `to`
// (horizontal or vertical), found through the expected line's middle; its position across the line
// is returned in `across`.
Run findLine(const QImage &image, QPoint from, QPoint to, int tolerance, int *across)
{
    const Qt::Orientation orientation = from.y() == to.y() ? Qt::Horizontal : Qt::Vertical;
    const QPoint middle = (from + to) / 2;
    Run best;
    for (int offset = -tolerance; offset <= tolerance; ++offset) {
        const QPoint at
            = orientation == Qt::Horizontal ? middle + QPoint(0, offset) : middle + QPoint(offset, 0);
        const Run run = runThrough(image, at, orientation);
        if (run.length() > best.length()) {
            best = run;
            *across = orientation == Qt::Horizontal ? at.y() : at.x();
        }
    }
    return best;
}

// The smallest rectangle holding every dark pixel.
QRect darkBounds(const QImage &image)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (isDark(image, x, y))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

} // namespace

class PicturesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fittedRect_data();
    void fittedRect();
    void dimensionLine_data();
    void dimensionLine();
    void transitionCoversItsPlace();
    void proportions_data();
    void proportions();
    void onlyBlackLinesOnTheWindowColour_data();
    void onlyBlackLinesOnTheWindowColour();
    void linesAreOneDevicePixelWide_data();
    void linesAreOneDevicePixelWide();
    void doubleClickIsRaised();

private:
    std::unique_ptr<QTemporaryDir> m_folder;
};

void PicturesTest::initTestCase()
{
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
    QVERIFY(QDir::setCurrent(m_folder->path()));
}

void PicturesTest::fittedRect_data()
{
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QSize>("box");
    QTest::addColumn<Fit>("fit");
    QTest::addColumn<QRect>("expected");

    // The window's three boxes: 242.56 truncates to 242, the half spare height 47.5 to 47.
    QTest::newRow("transition in ImagePerexod")
        << QSize(31990, 17920) << QSize(433, 337) << Fit::Proportional << QRect(0, 47, 433, 242);
    QTest::newRow("development type 1 in ImageRazv1")
        << QSize(32674, 18693) << QSize(425, 329) << Fit::Proportional << QRect(0, 43, 425, 243);
    QTest::newRow("development type 2 in ImageRazv2")
        << QSize(32674, 18693) << QSize(397, 237) << Fit::Fill << QRect(0, 0, 397, 237);

    // Width first; when the height that follows overflows, the height is the box's instead.
    QTest::newRow("wide frame in a wider box")
        << QSize(200, 100) << QSize(301, 100) << Fit::Proportional << QRect(50, 0, 200, 100);
    // A tall frame takes the box's height first, and a square one goes the same way.
    QTest::newRow("tall frame in a square box")
        << QSize(100, 200) << QSize(51, 51) << Fit::Proportional << QRect(13, 0, 25, 51);
    QTest::newRow("tall frame in a flat box")
        << QSize(100, 200) << QSize(50, 40) << Fit::Proportional << QRect(15, 0, 20, 40);
    QTest::newRow("tall frame in a narrow box")
        << QSize(100, 200) << QSize(30, 100) << Fit::Proportional << QRect(0, 20, 30, 60);
    QTest::newRow("square frame in a wide box")
        << QSize(100, 100) << QSize(60, 40) << Fit::Proportional << QRect(10, 0, 40, 40);
    // 100 / 1.5 = 66.67 truncates to 66, never rounds to 67.
    QTest::newRow("sizes truncated, not rounded")
        << QSize(3, 2) << QSize(100, 100) << Fit::Proportional << QRect(0, 17, 100, 66);
}

void PicturesTest::fittedRect()
{
    QFETCH(QSize, frame);
    QFETCH(QSize, box);
    QFETCH(Fit, fit);
    QFETCH(QRect, expected);
    QCOMPARE(pictures::fittedRect(frame, box, fit), expected);
}

void PicturesTest::dimensionLine_data()
{
    QTest::addColumn<Drawing>("drawing");
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");

    // Where each edit box and each overall-dimension label sits, in window pixels.
    QTest::newRow("EditDv: diameter above the front view")
        << Drawing::Transition << QPoint(114, 74) << QPoint(170, 74);
    QTest::newRow("EditH: height left of the front view")
        << Drawing::Transition << QPoint(60, 94) << QPoint(60, 160);
    QTest::newRow("EditL1: smaller side left of the plan view")
        << Drawing::Transition << QPoint(60, 180) << QPoint(60, 264);
    QTest::newRow("EditL2: larger side below the plan view")
        << Drawing::Transition << QPoint(86, 299) << QPoint(199, 299);
    QTest::newRow("type 1 LabelB1: overall width")
        << Drawing::DevelopmentType1 << QPoint(370, 264) << QPoint(694, 264);
    QTest::newRow("type 1 LabelB2: overall height")
        << Drawing::DevelopmentType1 << QPoint(331, 69) << QPoint(331, 202);
    QTest::newRow("type 2 LabelB1: overall width")
        << Drawing::DevelopmentType2 << QPoint(378, 259) << QPoint(670, 259);
    QTest::newRow("type 2 LabelB2: overall height")
        << Drawing::DevelopmentType2 << QPoint(340, 71) << QPoint(340, 221);
}

void PicturesTest::dimensionLine()
{
    QFETCH(Drawing, drawing);
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    const bool horizontal = from.y() == to.y();

    const QImage image = render(drawing);
    int across = 0;
    const Run line = findLine(image, from, to, 2, &across);
    QVERIFY2(line.length() > 0, "no line near the expected place");
    QVERIFY(qAbs(across - (horizontal ? from.y() : from.x())) <= 2);
    QVERIFY2(
        qAbs(line.first - (horizontal ? from.x() : from.y())) <= 2, qPrintable(QString::number(line.first)));
    QVERIFY2(qAbs(line.last - (horizontal ? to.x() : to.y())) <= 2, qPrintable(QString::number(line.last)));
}

// The transition drawing covers only part of its frame; the thickness line runs out to its upper right
// end at about (212, 140), where EditS lies.
void PicturesTest::transitionCoversItsPlace()
{
    const QImage image = render(Drawing::Transition);
    const QRect bounds = darkBounds(image);
    QVERIFY2(qAbs(bounds.left() - 57) <= 2, qPrintable(QString::number(bounds.left())));
    QVERIFY2(qAbs(bounds.right() - 212) <= 2, qPrintable(QString::number(bounds.right())));
    QVERIFY2(qAbs(bounds.top() - 71) <= 2, qPrintable(QString::number(bounds.top())));
    QVERIFY2(qAbs(bounds.bottom() - 303) <= 2, qPrintable(QString::number(bounds.bottom())));

    int endY = -1;
    for (int y = bounds.top(); y <= bounds.bottom(); ++y)
        if (isDark(image, bounds.right(), y))
            endY = y;
    QVERIFY2(qAbs(endY - 140) <= 2, qPrintable(QString::number(endY)));
    // From there the line runs down and to the left across the wall.
    QVERIFY(isDark(image, 192, 149) || isDark(image, 192, 148) || isDark(image, 192, 150));
}

void PicturesTest::proportions_data()
{
    QTest::addColumn<Drawing>("drawing");
    QTest::addColumn<QPoint>("horizontalFrom");
    QTest::addColumn<QPoint>("horizontalTo");
    QTest::addColumn<int>("horizontalUnits");
    QTest::addColumn<QPoint>("verticalFrom");
    QTest::addColumn<QPoint>("verticalTo");
    QTest::addColumn<int>("verticalUnits");
    QTest::addColumn<bool>("keepsProportions");

    // A long horizontal and a long vertical dimension line of each drawing and their lengths in frame
    // units; for the transition the vertical one is the height and the smaller side's lines together.
    QTest::newRow("ImagePerexod keeps proportions")
        << Drawing::Transition << QPoint(86, 299) << QPoint(199, 299) << 20879 - 12544 << QPoint(60, 94)
        << QPoint(60, 264) << 14898 - 2281 << true;
    QTest::newRow("ImageRazv1 keeps proportions")
        << Drawing::DevelopmentType1 << QPoint(370, 264) << QPoint(694, 264) << 30322 - 5402
        << QPoint(331, 69) << QPoint(331, 202) << 12044 - 1827 << true;
    QTest::newRow("ImageRazv2 is stretched to fill")
        << Drawing::DevelopmentType2 << QPoint(378, 259) << QPoint(670, 259) << 30129 - 6077
        << QPoint(340, 71) << QPoint(340, 221) << 14397 - 2580 << false;
}

void PicturesTest::proportions()
{
    QFETCH(Drawing, drawing);
    QFETCH(QPoint, horizontalFrom);
    QFETCH(QPoint, horizontalTo);
    QFETCH(int, horizontalUnits);
    QFETCH(QPoint, verticalFrom);
    QFETCH(QPoint, verticalTo);
    QFETCH(int, verticalUnits);
    QFETCH(bool, keepsProportions);

    const QImage image = render(drawing);
    int across = 0;
    const Run horizontal = findLine(image, horizontalFrom, horizontalTo, 2, &across);
    // The transition's vertical span is two lines one above the other: measure from the top of the
    // upper one to the bottom of the lower one.
    const Run top = findLine(image, verticalFrom, verticalFrom + QPoint(0, 20), 2, &across);
    const Run bottom = findLine(image, verticalTo - QPoint(0, 20), verticalTo, 2, &across);
    const double perUnitAcross = double(horizontal.length()) / horizontalUnits;
    const double perUnitDown = double(bottom.last - top.first + 1) / verticalUnits;
    const double stretch = perUnitDown / perUnitAcross;

    // Type 2's frame is scaled 237/18693 down and 397/32674 across, 4.3 % apart; a pixel at each end of
    // a line shifts the measure by under 2 %.
    if (keepsProportions)
        QVERIFY2(qAbs(stretch - 1) < 0.02, qPrintable(QString::number(stretch)));
    else
        QVERIFY2(stretch > 1.03, qPrintable(QString::number(stretch)));
}

void PicturesTest::onlyBlackLinesOnTheWindowColour_data()
{
    QTest::addColumn<Drawing>("drawing");
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("ImagePerexod at 96 dpi") << Drawing::Transition << 1.0;
    QTest::newRow("ImageRazv1 at 96 dpi") << Drawing::DevelopmentType1 << 1.0;
    QTest::newRow("ImageRazv2 at 96 dpi") << Drawing::DevelopmentType2 << 1.0;
    QTest::newRow("ImagePerexod at 144 dpi") << Drawing::Transition << 1.5;
    QTest::newRow("ImageRazv2 at 144 dpi") << Drawing::DevelopmentType2 << 1.5;
}

// A picture paints its lines and arrowheads in black and nothing else: no background, no fill, no
// shades of grey at the edges of its lines.
void PicturesTest::onlyBlackLinesOnTheWindowColour()
{
    QFETCH(Drawing, drawing);
    QFETCH(qreal, ratio);
    const QImage image = render(drawing, ratio);
    int black = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            if (colour == QColor(Qt::black))
                ++black;
            else if (colour != windowColour)
                QFAIL(qPrintable(QStringLiteral("pixel %1, %2 is %3").arg(x).arg(y).arg(colour.name())));
        }
    }
    QVERIFY(black > 1000);
}

void PicturesTest::linesAreOneDevicePixelWide_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("96 dpi") << 1.0;
    QTest::newRow("144 dpi") << 1.5;
    QTest::newRow("192 dpi") << 2.0;
}

// Across the middle of the larger side's dimension line and of the front view's centre line exactly
// one device pixel is dark, whatever the scale.
void PicturesTest::linesAreOneDevicePixelWide()
{
    QFETCH(qreal, ratio);
    const QImage image = render(Drawing::Transition, ratio);
    const QPoint horizontalMiddle = QPointF(QPointF(142, 299) * ratio).toPoint();
    int across = 0;
    const Run horizontal = findLine(image, horizontalMiddle - QPoint(20, 0),
        horizontalMiddle + QPoint(20, 0), qCeil(2 * ratio), &across);
    QVERIFY(horizontal.length() > 0);
    QCOMPARE(runThrough(image, QPoint(horizontalMiddle.x(), across), Qt::Vertical).length(), 1);

    const QPoint verticalMiddle = QPointF(QPointF(142, 106) * ratio).toPoint();
    const Run vertical = findLine(
        image, verticalMiddle - QPoint(0, 8), verticalMiddle + QPoint(0, 8), qCeil(2 * ratio), &across);
    QVERIFY(vertical.length() > 0);
    QCOMPARE(runThrough(image, QPoint(across, verticalMiddle.y()), Qt::Horizontal).length(), 1);
}

void PicturesTest::doubleClickIsRaised()
{
    PictureBox box(Drawing::Transition, Fit::Proportional);
    box.resize(433, 337);
    QSignalSpy doubleClicked(&box, &PictureBox::doubleClicked);
    QTest::mouseDClick(&box, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    QCOMPARE(doubleClicked.count(), 1);
}

QTEST_MAIN(PicturesTest)
#include "pictures_test.moc"
