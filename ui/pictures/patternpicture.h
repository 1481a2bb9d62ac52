#pragma once

// The picture of a pattern in its true proportions: the cut contour of every piece (its blank's, with
// the allowances, where it has one), the fold lines where the allowances fold, the bend lines of the
// fans and the names of the points, fitted into a rectangle. The lines are the files' own, walked by
// pattern/path's one walk.

#include "pattern/pattern.h"

#include <QFont>
#include <QRectF>
#include <QString>
#include <QWidget>

#include <optional>
#include <vector>

class QPainter;

namespace pictures {

// Paints the pattern fitted into `area`, x right and y up, one millimetre as long across as up; the
// names of the points keep a margin of the area free.
void paintPattern(QPainter &painter, const pattern::Pattern &pattern, const QRectF &area);

// A name of a point as the picture shows it, in the area's pixels.
struct ShownName
{
    QString name;
    QRectF rect;
};

// The names paintPattern shows in `area` with names in `font`'s family: every point's, but where the
// division points of the round edge crowd (many divisions, a small picture) those between its ends
// whose name would cover a name already shown are left out, the corners', the ends' and the other
// points' always shown first.
std::vector<ShownName> shownNames(const pattern::Pattern &pattern, const QRectF &area, const QFont &font);

// A widget that shows one pattern, or nothing.
class PatternPicture : public QWidget
{
    Q_OBJECT
public:
    explicit PatternPicture(QWidget *parent = nullptr);

    void setPattern(std::optional<pattern::Pattern> pattern);
    const std::optional<pattern::Pattern> &pattern() const { return m_pattern; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::optional<pattern::Pattern> m_pattern;
};

} // namespace pictures
