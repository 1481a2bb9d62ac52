// Whether a piece fits a sheet, against a search that turns the piece through every hundredth of a
// degree and measures it.

#include "calc/sheetfit.h"

#include <QTest>

#include <cmath>
#include <numbers>
#include <vector>

using calc::Point;

Q_DECLARE_METATYPE(std::vector<calc::Point>)

namespace {

std::vector<Point> rectangle(double w, double h)
{
    return { { 0, 0 }, { w, 0 }, { w, h }, { 0, h } };
}

// The size of the points turned by `degrees` counter-clockwise.
std::pair<double, double> sizeTurned(const std::vector<Point> &points, double degrees)
{
    const double t = degrees * std::numbers::pi / 180, c = std::cos(t), s = std::sin(t);
    double x0 = INFINITY, x1 = -INFINITY, y0 = INFINITY, y1 = -INFINITY;
    for (const Point &p : points) {
        const double x = p.x * c - p.y * s, y = p.x * s + p.y * c;
        x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    }
    return { x1 - x0, y1 - y0 };
}

bool fitsTurned(const std::vector<Point> &points, double degrees, double w, double h, double play = 1e-6)
{
    const auto [pw, ph] = sizeTurned(points, degrees);
    return pw <= w + play && ph <= h + play;
}

} // namespace

class SheetFitTest : public QObject
{
    Q_OBJECT

private slots:
    void agreesWithTurningThroughEveryAngle_data();
    void agreesWithTurningThroughEveryAngle();
};

void SheetFitTest::agreesWithTurningThroughEveryAngle_data()
{
    QTest::addColumn<std::vector<Point>>("piece");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::addColumn<bool>("fits");
    QTest::addColumn<double>("angle"); // NaN: the nearest turn the search finds

    QTest::newRow("fits as it lies") << rectangle(300, 100) << 320.0 << 120.0 << true << 0.0;
    QTest::newRow("fits turned a quarter") << rectangle(300, 100) << 120.0 << 320.0 << true << 90.0;
    QTest::newRow("fits exactly, touching") << rectangle(300, 100) << 300.0 << 100.0 << true << 0.0;
    QTest::newRow("a strip across the diagonal") << rectangle(300, 10) << 250.0 << 250.0 << true << qQNaN();
    QTest::newRow("a leaning piece turned clockwise")
        << std::vector<Point> { { 0, 0 }, { 300, 0 }, { 340, 60 }, { 40, 60 } } << 320.0 << 200.0 << true << qQNaN();
    QTest::newRow("a quarter ring, as a development's piece")
        << [] {
               std::vector<Point> p;
               for (int k = 0; k <= 64; ++k) {
                   const double a = k * std::numbers::pi / 2 / 64;
                   p.push_back({ 900 * std::cos(a), 900 * std::sin(a) });
                   p.push_back({ 400 * std::cos(a), 400 * std::sin(a) });
               }
               return p;
           }()
        << 1300.0 << 700.0 << true << qQNaN();
    QTest::newRow("too large at every turn") << rectangle(300, 100) << 200.0 << 200.0 << false << 0.0;
    QTest::newRow("a segment") << std::vector<Point> { { 0, 0 }, { 100, 100 }, { 50, 50 } } << 150.0 << 60.0 << true
                               << qQNaN();
}

void SheetFitTest::agreesWithTurningThroughEveryAngle()
{
    QFETCH(std::vector<Point>, piece);
    QFETCH(double, width);
    QFETCH(double, height);
    QFETCH(bool, fits);
    QFETCH(double, angle);

    // The search: every hundredth of a degree from 0 outward, counter-clockwise first.
    double found = qQNaN();
    for (int i = 0; i <= 9000 && std::isnan(found); ++i) {
        for (const double a : { i / 100.0, -i / 100.0 }) {
            if (a > -90 && fitsTurned(piece, a, width, height)) {
                found = a;
                break;
            }
        }
    }
    QCOMPARE(!std::isnan(found), fits);

    const calc::SheetFit fit = calc::sheetFit(piece, width, height);
    QCOMPARE(fit.fits, fits);
    if (!fits) {
        const auto [pw, ph] = sizeTurned(piece, 0);
        QCOMPARE(fit.angle, 0.0);
        QVERIFY(std::abs(fit.width - pw) < 1e-9 && std::abs(fit.height - ph) < 1e-9);
        return;
    }
    // It fits at the turn it names, with the size it names; the search finds no fitting turn nearer 0
    // but by its step (the exact turn lies on a boundary, the search's just inside).
    QVERIFY2(fitsTurned(piece, fit.angle, width, height), qPrintable(QString::number(fit.angle, 'g', 17)));
    const auto [pw, ph] = sizeTurned(piece, fit.angle);
    QVERIFY(std::abs(fit.width - pw) < 1e-6 && std::abs(fit.height - ph) < 1e-6);
    QVERIFY(fit.angle > -90 && fit.angle <= 90);
    if (!std::isnan(angle))
        QCOMPARE(fit.angle, angle);
    else if (found != 0 && std::abs(found) != 90)
        QVERIFY2(std::abs(std::abs(fit.angle) - std::abs(found)) < 0.01,
            qPrintable(QString("%1 against %2").arg(fit.angle, 0, 'g', 17).arg(found)));
}

QTEST_GUILESS_MAIN(SheetFitTest)
#include "sheetfit_test.moc"
