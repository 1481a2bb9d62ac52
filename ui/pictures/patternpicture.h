#pragma once

// The picture of a pattern in its true proportions: the cut contour of every piece (its blank's, with
// the allowances, where it has one), the fold lines where the allowances fold, the bend lines of the
// fans, the names of the points and each piece's mark inside it, fitted into a rectangle; the overall
// size above it, a legend of its lines below it and, where a sheet is given, each piece on the sheet
// beside it. The lines are the files' own, walked by pattern/path's one walk.

#include "pattern/pattern.h"
#include "ui/pictures/sheetplan.h"

#include <QFont>
#include <QRectF>
#include <QString>
#include <QWidget>

#include <optional>
#include <vector>

class QPainter;

namespace pictures {

// The regions of the picture's area: the size's line at the top, the legend at the bottom, the sheet at
// the right where one is given, and the pattern in the rest.
struct PictureLayout
{
    QRectF size, pattern, legend, sheet;
};
PictureLayout pictureLayout(const QRectF &area, const QFont &font, bool withSheet);

// A name of a point, or a piece's mark, as the picture shows it, in the area's pixels.
struct ShownName
{
    QString name;
    QRectF rect;
    int pixels = 0; // its font's size
};

// Paints the picture into `area`: the pattern x right and y up, one millimetre as long across as up,
// the names of the points keeping a margin of its region free; the sheet beside it where one is given.
// The marks (shownMarks), whose places take a search, are worked out unless given.
void paintPattern(QPainter &painter, const pattern::Pattern &pattern, const QRectF &area,
    const SheetPlan *sheet = nullptr, const std::vector<ShownName> *marks = nullptr);

// The names paintPattern shows in `area` with names in `font`'s family, no two of them touching: the
// corners', the ends' and the other points' first; then along each curved run of the round edge the
// division points' names between its ends, all of them where they stand apart, else every other, every
// fourth and so on, at the smallest such stride at which no more than a quarter of them would touch a
// name kept before them, those few left out.
std::vector<ShownName> shownNames(const pattern::Pattern &pattern, const QRectF &area, const QFont &font,
    const SheetPlan *sheet = nullptr);

// The mark of each piece, "часть 1 из 2", where paintPattern draws it: inside the piece, where the piece
// leaves it most room, clear of the names; none for a piece too small to carry it readably. The picture
// keeps them while its pattern and size stay.
std::vector<ShownName> shownMarks(const pattern::Pattern &pattern, const QRectF &area, const QFont &font,
    const SheetPlan *sheet = nullptr);

// A widget that shows one pattern, or nothing.
class PatternPicture : public QWidget
{
    Q_OBJECT
public:
    explicit PatternPicture(QWidget *parent = nullptr);

    // The pattern, and the sheet its pieces are laid on where one is given. The picture's accessible
    // description tells its pieces, its size and how many pieces fit the sheet.
    void setPattern(std::optional<pattern::Pattern> pattern, std::optional<SheetPlan> sheet = std::nullopt);
    const std::optional<pattern::Pattern> &pattern() const { return m_pattern; }
    const std::optional<SheetPlan> &sheet() const { return m_sheet; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::optional<pattern::Pattern> m_pattern;
    std::optional<SheetPlan> m_sheet;
    std::vector<ShownName> m_marks; // for the size m_marksSize
    QSize m_marksSize;
};

} // namespace pictures
