// The context menu of the development picture: the parameters dialog of the present transition, and
// its pattern files, each saved where the user chooses (ui/patternsaving.h).

#include "ui/U_QORVELTANS.h"

#include "export/patternfiles.h"
#include "ui/parametersdialog.h"
#include "ui/patternsaving.h"
#include "ui/pictures/picturebox.h"

#include "report/windowtexts.h"
#include "ui/handlers.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QToolTip>

#include <utility>

namespace {

// How long the hint that tells a saved file stays, ms.
constexpr int savedHintMs = 8000;

// The command's text with `letter` as its accelerator, underlined in the menu: its first occurrence.
QString withAccelerator(QString text, char16_t letter)
{
    const qsizetype at = text.indexOf(QChar(letter));
    if (at >= 0)
        text.insert(at, QLatin1Char('&'));
    return text;
}

} // namespace

void TForm1::ImageRazv1ContextPopup(const QPoint &MousePos)
{
    popupPatternMenu(ImageRazv1, MousePos);
}
void TForm1::ImageRazv2ContextPopup(const QPoint &MousePos)
{
    popupPatternMenu(ImageRazv2, MousePos);
}

// The files exist exactly when the script does: once the development of the calculated state is
// constructed and measured, and so does the parameters dialog of the transition. A hidden picture, or
// one of a construction that failed, opens no menu.
void TForm1::popupPatternMenu(const pictures::PictureBox *picture, const QPoint &position, bool byKeyboard)
{
    if (!picture->isVisible() || !ButtonFileSCR->isEnabled())
        return;
    QMenu menu(this);
    const QAction *parameters = menu.addAction(withAccelerator(ui::parametersCommandText(), u'п'));
    menu.addSeparator();
    for (const auto &[kind, letter] :
        { std::pair { export_::PatternFile::Dxf, u'D' }, std::pair { export_::PatternFile::Svg, u'S' },
            std::pair { export_::PatternFile::Pdf, u'P' }, std::pair { export_::PatternFile::Csv, u'C' } })
        menu.addAction(withAccelerator(ui::saveCommandText(kind), letter))->setData(static_cast<int>(kind));
    // Opened by a key, its first entry is ready for Enter, as a keyboard user expects.
    if (byKeyboard)
        menu.setActiveAction(menu.actions().constFirst());
    const QAction *chosen = menu.exec(picture->mapToGlobal(position));
    if (chosen == parameters)
        ParametersClick();
    else if (chosen)
        SavePatternFile(static_cast<export_::PatternFile>(chosen->data().toInt()));
}

// Once written, the file's full path is told over the picture, in a hint that goes by itself.
void TForm1::SavePatternFile(export_::PatternFile kind)
{
    const calc::DimensionTexts texts = dimensionTexts();
    const QString written = ui::savePatternFile(this, kind, pattern::patternOf(Raschet, texts),
        export_::patternFileName(texts, kind), export_::PatternFileOptions());
    if (written.isEmpty())
        return;
    const QString told = QString::fromStdString(report::savedFileText(written.toStdString()));
    QWidget *picture = shownDevelopment();
    if (!picture)
        picture = this;
    picture->setAccessibleDescription(told);
    QToolTip::showText(picture->mapToGlobal(picture->rect().center()), told, picture, {}, savedHintMs);
}

pictures::PictureBox *TForm1::shownDevelopment() const
{
    for (pictures::PictureBox *picture : { ImageRazv1, ImageRazv2 }) {
        if (picture->isVisible())
            return picture;
    }
    return nullptr;
}

// The menu opens once the key that asked for it is handled, so that the next key reaches the menu.
void TForm1::openMenuByKeyboard(const pictures::PictureBox *picture)
{
    QTimer::singleShot(0, this, [this, picture = QPointer<const pictures::PictureBox>(picture)] {
        if (picture)
            ui::runHandler([&] { popupPatternMenu(picture, picture->rect().center(), true); });
    });
}

void TForm1::contextMenuEvent(QContextMenuEvent *event)
{
    const pictures::PictureBox *picture = shownDevelopment();
    if (event->reason() == QContextMenuEvent::Keyboard && picture)
        openMenuByKeyboard(picture);
    else
        QWidget::contextMenuEvent(event);
}

void TForm1::keyPressEvent(QKeyEvent *event)
{
    const pictures::PictureBox *picture = shownDevelopment();
    const bool menuKey = (event->key() == Qt::Key_Menu && event->modifiers() == Qt::NoModifier)
        || (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier);
    if (menuKey && picture)
        openMenuByKeyboard(picture);
    else if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier)
        ui::runHandler([this] { ImagePerexodDblClick(); });
    else
        QWidget::keyPressEvent(event);
}

// One dialog at a time: a second choice brings the open one to the front.
void TForm1::ParametersClick()
{
    if (!m_parameters) {
        m_parameters = new ui::ParametersDialog(dimensionTexts(), this);
        m_parameters->setAttribute(Qt::WA_DeleteOnClose);
    }
    m_parameters->show();
    m_parameters->raise();
    m_parameters->activateWindow();
}
