// The pictures inside the real window at its designed size and 96 dpi: each edit box sits on the
// dimension line of the value it holds, and LabelB1 and LabelB2 on the overall-dimension lines of the
// development picture shown, for both development types.

#include "tests/ui/openwindow.h"

#include "ui/pictures/picturebox.h"

#include <QLineEdit>
#include <QTest>

#include <memory>

namespace {

// The window's controls that lie over the pictures and hide their lines: all but the pictures.
QList<QRect> coveringControls(const TForm1 &form)
{
    QList<QRect> covered;
    for (const QWidget *child : form.findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (child->isVisible() && !qobject_cast<const pictures::PictureBox *>(child))
            covered.append(child->geometry());
    return covered;
}

bool isCovered(const QList<QRect> &covered, QPoint point)
{
    return std::any_of(
        covered.begin(), covered.end(), [point](const QRect &rect) { return rect.contains(point); });
}

// A black pixel within `tolerance` pixels across a horizontal or vertical line through `point`.
bool blackAcross(const QImage &image, QPoint point, QPoint across, int tolerance)
{
    for (int offset = -tolerance; offset <= tolerance; ++offset) {
        const QPoint at = point + across * offset;
        if (image.rect().contains(at) && image.pixelColor(at) == QColor(Qt::black))
            return true;
    }
    return false;
}

} // namespace

class PicturesWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void controlOnItsDimensionLine_data();
    void controlOnItsDimensionLine();
    void thicknessLineEndsAtEditS();
};

void PicturesWindowTest::controlOnItsDimensionLine_data()
{
    QTest::addColumn<int>("developmentType"); // 0: the input state at start
    QTest::addColumn<QString>("control");
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");

    QTest::newRow("EditDv on the diameter") << 0 << "EditDv" << QPoint(114, 74) << QPoint(170, 74);
    QTest::newRow("EditH on the height") << 0 << "EditH" << QPoint(60, 94) << QPoint(60, 160);
    QTest::newRow("EditL1 on the smaller side") << 0 << "EditL1" << QPoint(60, 180) << QPoint(60, 264);
    QTest::newRow("EditL2 on the larger side") << 0 << "EditL2" << QPoint(86, 299) << QPoint(199, 299);
    QTest::newRow("type 1: LabelB1 on the width") << 1 << "LabelB1" << QPoint(370, 264) << QPoint(694, 264);
    QTest::newRow("type 1: LabelB2 on the height") << 1 << "LabelB2" << QPoint(331, 69) << QPoint(331, 202);
    QTest::newRow("type 2: LabelB1 on the width") << 2 << "LabelB1" << QPoint(378, 259) << QPoint(670, 259);
    QTest::newRow("type 2: LabelB2 on the height") << 2 << "LabelB2" << QPoint(340, 71) << QPoint(340, 221);
}

// The line shows, within 2 pixels of where it should be, wherever no control covers it and nowhere
// past its ends; the control lies on it or just above it, over its middle part.
void PicturesWindowTest::controlOnItsDimensionLine()
{
    QFETCH(int, developmentType);
    QFETCH(QString, control);
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);

    OpenWindow window;
    TForm1 &form = *window.form;
    // The window's initial values give development type 1; a low transition of thicker sheet type 2.
    if (developmentType == 2)
        setDimensions(form, "1", "200", "50", "300", "400");
    if (developmentType != 0)
        QVERIFY(calculate(form).isEmpty());
    const QImage image = form.grab().toImage();
    const QList<QRect> covered = coveringControls(form);

    const bool horizontal = from.y() == to.y();
    const QPoint along = horizontal ? QPoint(1, 0) : QPoint(0, 1);
    const QPoint across = horizontal ? QPoint(0, 1) : QPoint(1, 0);
    const int length = horizontal ? to.x() - from.x() : to.y() - from.y();
    int shown = 0;
    for (int step = 2; step <= length - 2; ++step) {
        const QPoint point = from + along * step;
        if (isCovered(covered, point))
            continue;
        QVERIFY2(blackAcross(image, point, across, 2),
            qPrintable(QStringLiteral("gap at %1, %2").arg(point.x()).arg(point.y())));
        ++shown;
    }
    QVERIFY(shown > length / 3);
    QVERIFY(!blackAcross(image, from - along * 4, across, 2));
    QVERIFY(!blackAcross(image, to + along * 4, across, 2));

    const QWidget *box = form.findChild<QWidget *>(control);
    QVERIFY(box && box->isVisible());
    const QRect near = box->geometry().adjusted(-8, -8, 8, 8);
    const int level = horizontal ? from.y() : from.x();
    const int nearFirst = horizontal ? near.top() : near.left();
    const int nearLast = horizontal ? near.bottom() : near.right();
    QVERIFY2(level >= nearFirst && level <= nearLast, "the control is not on the line's level");
    const int middle = horizontal ? box->geometry().center().x() : box->geometry().center().y();
    const int first = horizontal ? from.x() : from.y();
    QVERIFY2(middle > first + length / 5 && middle < first + length * 4 / 5,
        "the control is not over the line's middle");
}

// The wall-thickness line runs up and to the right out of the front view and ends below EditS.
void PicturesWindowTest::thicknessLineEndsAtEditS()
{
    OpenWindow window;
    const QImage image = window.form->grab().toImage();
    const QPoint end(212, 140);
    bool reached = false;
    for (int dx = -2; dx <= 2; ++dx)
        reached = reached || blackAcross(image, end + QPoint(dx, 0), QPoint(0, 1), 2);
    QVERIFY(reached);
    for (int dx = 4; dx <= 8; ++dx)
        QVERIFY(!blackAcross(image, end + QPoint(dx, -dx / 2), QPoint(0, 1), 2));
    const QRect editS = window.form->EditS->geometry();
    QVERIFY(editS.adjusted(-15, -15, 15, 15).contains(end));
}

QTEST_MAIN(PicturesWindowTest)
#include "pictures_window_test.moc"
