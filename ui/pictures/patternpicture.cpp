#include "ui/pictures/patternpicture.h"

#include "pattern/drawing.h"
#include "pattern/path.h"
#include "pattern/piecelabel.h"
#include "report/filetexts.h"
#include "report/windowtexts.h"
#include "ui/pictures/legend.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace pictures {

namespace {

constexpr qreal margin = 24; // px around the pattern, for the names
constexpr qreal nameDistance = 4; // px from a point to its name
constexpr qreal namePixels = 11;
constexpr qreal nameGap = 2; // px each name keeps clear round it, so that no two read as one
constexpr qreal sizePixels = 12; // the overall size's line
constexpr qreal legendPixels = 11;
constexpr qreal markPixels = 13; // the pieces' marks at most
constexpr qreal fewestMarkPixels = 7;
constexpr qreal markTolerance
    = 0.25; // px the outline searched for the marks' room may stray // a mark smaller than this is left out
constexpr qreal sheetShare = 0.28; // of the area's width, for the sheet

const QPen cutPen(Qt::black, 1.5);
const QPen foldPen(QColor(160, 64, 0), 0, Qt::DashDotLine);
const QPen bendPen(QColor(0, 0, 192), 0, Qt::DashLine);
const QColor markColour(70, 70, 70);

// The primitives of the walk as a painter path, in the pattern's own millimetres.
class PainterPathSink final : public pattern::PathSink
{
public:
    void moveTo(pattern::Point p) override { path.moveTo(p.x, p.y); }
    void lineTo(pattern::Point p) override { path.lineTo(p.x, p.y); }
    void curveTo(const pattern::Bezier &s) override
    {
        path.cubicTo(s.p1.x, s.p1.y, s.p2.x, s.p2.y, s.p3.x, s.p3.y);
    }
    void close() override { path.closeSubpath(); }

    QPainterPath path;
};

QFont withPixels(QFont font, qreal pixels)
{
    font.setPixelSize(int(pixels));
    return font;
}

// The name's rectangle about its place, as the files anchor it.
QRectF nameRect(
    const pattern::LabelPlace &place, QPointF at, const QFontMetricsF &metrics, const QString &name)
{
    const qreal width = metrics.horizontalAdvance(name);
    const qreal capital = metrics.capHeight();
    qreal left = at.x();
    if (place.anchor == pattern::LabelPlace::Anchor::Middle)
        left -= width / 2;
    else if (place.anchor == pattern::LabelPlace::Anchor::End)
        left -= width;
    // y down on the screen: a name above its place has its baseline there.
    qreal baseline = at.y();
    if (place.side == pattern::LabelPlace::Side::Level)
        baseline += capital / 2;
    else if (place.side == pattern::LabelPlace::Side::Below)
        baseline += capital;
    return QRectF(left, baseline - metrics.ascent(), width, metrics.height());
}

// The pattern fitted into its own region of the picture: the transform from its millimetres, y up, to the
// area's pixels, y down, and the pixels of a millimetre; none for an empty pattern or an area too small.
struct Fit
{
    QTransform toArea;
    qreal scale = 0;
};

std::optional<Fit> fitOf(const pattern::Pattern &pattern, const QRectF &area)
{
    if (pattern.pieces.empty())
        return std::nullopt;
    const calc::Extent bounds = pattern::drawingBounds(pattern, 0);
    const QRectF inner = area.adjusted(margin, margin, -margin, -margin);
    if (inner.width() <= 0 || inner.height() <= 0 || bounds.width() <= 0 || bounds.height() <= 0)
        return std::nullopt;
    Fit fit;
    fit.scale = std::min(inner.width() / bounds.width(), inner.height() / bounds.height());
    // The pattern's middle on the area's.
    fit.toArea.translate(inner.center().x(), inner.center().y());
    fit.toArea.scale(fit.scale, -fit.scale);
    fit.toArea.translate(-(bounds.left + bounds.right) / 2, -(bounds.bottom + bounds.top) / 2);
    return fit;
}

std::optional<Fit> patternFit(
    const pattern::Pattern &pattern, const QRectF &area, const QFont &font, const SheetPlan *sheet)
{
    return fitOf(pattern, pictureLayout(area, font, sheet != nullptr).pattern);
}

// Whether the point is a division point between the ends of the round edge, whose name may give way.
bool givesWay(const calc::Outline &piece, std::size_t i)
{
    return std::ranges::any_of(piece.contour, [i](const calc::ContourRun &run) {
        return run.kind == calc::ContourRun::Kind::Curved && run.points.size() > 2
            && std::find(run.points.begin() + 1, run.points.end() - 1, i) != run.points.end() - 1;
    });
}

bool touches(const QRectF &a, const QRectF &b)
{
    return a.adjusted(-nameGap, -nameGap, nameGap, nameGap)
        .intersects(b.adjusted(-nameGap, -nameGap, nameGap, nameGap));
}

bool touchesAny(const QRectF &rect, const std::vector<ShownName> &shown)
{
    return std::ranges::any_of(shown, [&rect](const ShownName &n) { return touches(n.rect, rect); });
}

std::vector<ShownName> shownNames(const pattern::Pattern &pattern, const Fit &fit, const QFont &font)
{
    const QFontMetricsF metrics(font);
    // The places the files give the names, a fixed few pixels off the point on the screen.
    const double distance = nameDistance / fit.scale;
    const auto nameOf = [&](const calc::Outline &piece, std::size_t i) {
        const pattern::LabelPlace place = pattern::labelPlace(piece, i, distance);
        const QString name = QString::fromStdString(piece.points[i].name);
        return ShownName { name,
            nameRect(place, fit.toArea.map(QPointF(place.at.x, place.at.y)), metrics, name),
            font.pixelSize() };
    };
    std::vector<ShownName> shown;
    for (const calc::Outline &piece : pattern.pieces)
        for (std::size_t i = 0; i < piece.points.size(); ++i)
            if (!givesWay(piece, i))
                if (const ShownName name = nameOf(piece, i); !touchesAny(name.rect, shown))
                    shown.push_back(name);
    // Along each curved run, the division names at the smallest stride at which no more than a quarter of
    // them would touch one kept before them: all, then every other, every fourth, and so on.
    for (const calc::Outline &piece : pattern.pieces) {
        for (const calc::ContourRun &run : piece.contour) {
            if (run.kind != calc::ContourRun::Kind::Curved || run.points.size() <= 2)
                continue;
            std::vector<ShownName> names;
            for (std::size_t k = 1; k + 1 < run.points.size(); ++k)
                names.push_back(nameOf(piece, run.points[k]));
            for (std::size_t stride = 1;; stride *= 2) {
                std::vector<ShownName> kept;
                std::size_t offered = 0;
                for (std::size_t k = stride; k <= names.size(); k += stride) {
                    ++offered;
                    const QRectF &rect = names[k - 1].rect;
                    if (!touchesAny(rect, shown) && !touchesAny(rect, kept))
                        kept.push_back(names[k - 1]);
                }
                if (4 * (offered - kept.size()) <= offered) {
                    shown.insert(shown.end(), kept.begin(), kept.end());
                    break;
                }
            }
        }
    }
    return shown;
}

std::vector<ShownName> marksOf(
    const pattern::Pattern &pattern, const Fit &fit, const QFont &font, const std::vector<ShownName> &names)
{
    // The names to keep clear of, in millimetres.
    const QTransform toPattern = fit.toArea.inverted();
    pattern::LabelLimits limits;
    limits.largest = markPixels * pattern::labelCapHeight / fit.scale;
    // A screen's picture needs the outline no closer than a fraction of its pixel.
    limits.tolerance = markTolerance / fit.scale;
    std::vector<QRectF> boxes;
    for (const ShownName &name : names)
        boxes.push_back(toPattern.mapRect(name.rect));
    std::vector<ShownName> marks;
    for (std::size_t i = 0; i < pattern.pieces.size(); ++i) {
        const std::string text = report::pieceOfText(i + 1, pattern.pieces.size());
        // Most often the place of most room is clear of every name; only where it is not are the names
        // over the piece's bounds searched round (those beyond are farther than its contour).
        limits.avoid.clear();
        pattern::PieceLabel label = pattern::placeLabel(pattern.pieces[i], { { text } }, limits);
        const QRectF placed(label.box.left, label.box.bottom, label.box.width(), label.box.height());
        if (std::ranges::any_of(boxes, [&placed](const QRectF &box) { return box.intersects(placed); })) {
            QRectF bounds;
            for (const calc::NamedPoint &p : pattern.pieces[i].points)
                bounds |= QRectF(p.x, p.y, 0, 0).adjusted(-1e-3, -1e-3, 1e-3, 1e-3);
            for (const QRectF &box : boxes)
                if (box.intersects(bounds))
                    limits.avoid.push_back({ box.left(), box.top(), box.right(), box.bottom() });
            label = pattern::placeLabel(pattern.pieces[i], { { text } }, limits);
        }
        const qreal pixels = label.size * fit.scale / pattern::labelCapHeight;
        if (label.lines.empty() || pixels < fewestMarkPixels)
            continue;
        const calc::Extent &box = label.box;
        const QRectF rect = fit.toArea.mapRect(QRectF(box.left, box.bottom, box.width(), box.height()));
        const int fontPixels = int(std::floor(pixels));
        const QFontMetricsF metrics(withPixels(font, fontPixels));
        const QString shownText = QString::fromStdString(text);
        // The line as the window's font sets it, centred where the label's block is.
        const QSizeF size(metrics.horizontalAdvance(shownText), metrics.height());
        marks.push_back({ shownText, QRectF(rect.center() - QPointF(size.width(), size.height()) / 2, size),
            fontPixels });
    }
    return marks;
}

std::vector<LegendEntry> legendOf(const pattern::Pattern &pattern)
{
    const report::PictureLegend texts = report::pictureLegend();
    std::vector<LegendEntry> entries { { cutPen, QString::fromStdString(texts.cut) } };
    if (!pattern.blanks.empty())
        entries.push_back({ foldPen, QString::fromStdString(texts.fold) });
    entries.push_back({ bendPen, QString::fromStdString(texts.bend) });
    return entries;
}

} // namespace

PictureLayout pictureLayout(const QRectF &area, const QFont &font, bool withSheet)
{
    const qreal sizeHeight = QFontMetricsF(withPixels(font, sizePixels)).height() + 4;
    const qreal legendHeight
        = legendSize({ { QPen(), QString() } }, withPixels(font, legendPixels), LegendFlow::Row).height()
        + 4;
    PictureLayout layout;
    layout.size = QRectF(area.left(), area.top(), area.width(), sizeHeight);
    layout.legend = QRectF(area.left(), area.bottom() - legendHeight, area.width(), legendHeight);
    const qreal sheetWidth = withSheet ? area.width() * sheetShare : 0;
    layout.pattern = QRectF(area.left(), layout.size.bottom(), area.width() - sheetWidth,
        layout.legend.top() - layout.size.bottom());
    layout.sheet
        = QRectF(layout.pattern.right(), layout.pattern.top() + 4, sheetWidth, layout.pattern.height() - 4);
    return layout;
}

std::vector<ShownName> shownNames(
    const pattern::Pattern &pattern, const QRectF &area, const QFont &font, const SheetPlan *sheet)
{
    const std::optional<Fit> fit = patternFit(pattern, area, font, sheet);
    return fit ? shownNames(pattern, *fit, withPixels(font, namePixels)) : std::vector<ShownName> {};
}

std::vector<ShownName> shownMarks(
    const pattern::Pattern &pattern, const QRectF &area, const QFont &font, const SheetPlan *sheet)
{
    const std::optional<Fit> fit = patternFit(pattern, area, font, sheet);
    return fit ? marksOf(pattern, *fit, font, shownNames(pattern, *fit, withPixels(font, namePixels)))
               : std::vector<ShownName> {};
}

void paintPattern(QPainter &painter, const pattern::Pattern &pattern, const QRectF &area,
    const SheetPlan *sheet, const std::vector<ShownName> *marks)
{
    const QFont font = painter.font();
    const PictureLayout layout = pictureLayout(area, font, sheet != nullptr);
    const std::optional<Fit> fit = fitOf(pattern, layout.pattern);
    if (!fit)
        return;
    const QTransform &toArea = fit->toArea;

    PainterPathSink cut, bends, folds;
    for (std::size_t i = 0; i < pattern.pieces.size(); ++i) {
        pattern::walkCut(pattern, i, cut);
        pattern::walkFans(pattern.pieces[i], bends);
    }
    for (const pattern::Blank &blank : pattern.blanks)
        pattern::walkFolds(blank, folds);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(bendPen);
    painter.drawPath(toArea.map(bends.path));
    painter.setPen(foldPen);
    painter.drawPath(toArea.map(folds.path));
    painter.setPen(cutPen);
    painter.drawPath(toArea.map(cut.path));

    const QFont nameFont = withPixels(font, namePixels);
    painter.setFont(nameFont);
    painter.setPen(Qt::black);
    const std::vector<ShownName> names = shownNames(pattern, *fit, nameFont);
    for (const ShownName &name : names)
        painter.drawText(name.rect, Qt::AlignLeft | Qt::AlignTop, name.name);

    painter.setPen(markColour);
    for (const ShownName &mark : marks ? *marks : marksOf(pattern, *fit, font, names)) {
        painter.setFont(withPixels(font, mark.pixels));
        // Readable over the bend lines of a fan.
        painter.fillRect(mark.rect.adjusted(-2, 0, 2, 0), QColor(255, 255, 255, 210));
        painter.drawText(mark.rect, Qt::AlignCenter, mark.name);
    }

    QFont sizeFont = withPixels(font, sizePixels);
    sizeFont.setBold(true);
    painter.setFont(sizeFont);
    painter.setPen(Qt::black);
    const QString size
        = QString::fromStdString(report::patternSizeTitle(pattern.B1, pattern.B2)).simplified();
    painter.drawText(layout.size.adjusted(6, 2, -6, 0), Qt::AlignLeft | Qt::AlignVCenter, size);
    paintLegend(painter, legendOf(pattern), withPixels(font, legendPixels), LegendFlow::Row,
        layout.legend.topLeft() + QPointF(4, 2));
    if (sheet)
        paintSheetPlan(painter, pattern, *sheet, layout.sheet);
    painter.restore();
}

PatternPicture::PatternPicture(QWidget *parent)
    : QWidget(parent)
{
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    setPalette(colours);
}

void PatternPicture::setPattern(std::optional<pattern::Pattern> pattern, std::optional<SheetPlan> sheet)
{
    m_pattern = std::move(pattern);
    m_sheet = m_pattern ? std::move(sheet) : std::nullopt;
    m_marksSize = QSize();
    std::string description;
    if (m_pattern)
        description
            = report::patternPictureDescription(m_pattern->pieces.size(), m_pattern->B1, m_pattern->B2);
    if (m_sheet) {
        const auto fitting = std::ranges::count_if(m_sheet->fits, &calc::SheetFit::fits);
        description += report::sheetPlanDescription(
            m_sheet->width, m_sheet->height, std::size_t(fitting), m_sheet->fits.size());
    }
    setAccessibleDescription(QString::fromStdString(description));
    update();
}

void PatternPicture::paintEvent(QPaintEvent *)
{
    if (!m_pattern)
        return;
    QPainter painter(this);
    const SheetPlan *sheet = m_sheet ? &*m_sheet : nullptr;
    if (m_marksSize != size()) {
        m_marks = shownMarks(*m_pattern, rect(), painter.font(), sheet);
        m_marksSize = size();
    }
    paintPattern(painter, *m_pattern, rect(), sheet, &m_marks);
}

} // namespace pictures
