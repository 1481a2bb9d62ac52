// The context menu of the development picture: the parameters dialog of the present transition, and
// its pattern files, each saved where the user chooses (ui/patternsaving.h).

#include "ui/U_QORVELTANS.h"

#include "export/patternfiles.h"
#include "ui/parametersdialog.h"
#include "ui/patternsaving.h"
#include "ui/pictures/picturebox.h"

#include <QMenu>
#include <QPushButton>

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
void TForm1::popupPatternMenu(const pictures::PictureBox *picture, const QPoint &position)
{
    if (!picture->isVisible() || !ButtonFileSCR->isEnabled())
        return;
    QMenu menu(this);
    const QAction *parameters = menu.addAction(ui::parametersCommandText());
    menu.addSeparator();
    for (const export_::PatternFile kind : { export_::PatternFile::Dxf, export_::PatternFile::Svg,
             export_::PatternFile::Pdf, export_::PatternFile::Csv })
        menu.addAction(ui::saveCommandText(kind))->setData(static_cast<int>(kind));
    const QAction *chosen = menu.exec(picture->mapToGlobal(position));
    if (chosen == parameters)
        ParametersClick();
    else if (chosen)
        SavePatternFile(static_cast<export_::PatternFile>(chosen->data().toInt()));
}

void TForm1::SavePatternFile(export_::PatternFile kind)
{
    const calc::DimensionTexts texts = dimensionTexts();
    ui::savePatternFile(this, kind, pattern::patternOf(Raschet, texts),
        export_::patternFileName(texts, kind), export_::PatternFileOptions());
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
