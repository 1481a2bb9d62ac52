#pragma once

// The main window, Form1 of class TForm1, and the values its commands share.
//
// The road of one calculation: Calculate (ButtonRaschetRazvClick) has ObrabS … ObrabH convert and
// check the five edit texts into the window's calc::Calculation; it switches the window into its
// calculated state, and OpredTipaRazv has the calculation construct the development and shows the
// picture of its type (ui/pictures); RazvObshee writes the report (report/) into the labels; the
// script command writes the outline of the pattern as an AutoCAD script (export/), and the context
// menu of the development picture saves the pattern files (export/) where the user chooses or opens
// the parameters dialog, which runs the general construction as fyr-razv does (job/). A
// rejected value ends a command by the silent stop, an error by the default handler's error box
// (ui/handlers).

#include "calc/calculation.h"

#include <QPointer>
#include <QWidget>

#include <string>

class QContextMenuEvent;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPoint;
class QPushButton;

namespace export_ {
enum class PatternFile;
}

namespace pictures {
class PictureBox;
}

namespace ui {
class ParametersDialog;
}

class TForm1 : public QWidget
{
    Q_OBJECT
public:
    explicit TForm1(QWidget *parent = nullptr);

    // The controls, created from the window's control table.
    pictures::PictureBox *ImagePerexod = nullptr;
    pictures::PictureBox *ImageRazv1 = nullptr;
    pictures::PictureBox *ImageRazv2 = nullptr;
    QLineEdit *EditDv = nullptr;
    QLineEdit *EditL2 = nullptr;
    QLineEdit *EditH = nullptr;
    QLineEdit *EditS = nullptr;
    QLabel *LabelVvod = nullptr;
    QPushButton *ButtonRaschetRazv = nullptr;
    QPushButton *ButtonFileSCR = nullptr;
    QPushButton *ButtonNewRaschet = nullptr;
    QPushButton *ButtonAboutProgram = nullptr;
    QLabel *LabelSpravka = nullptr;
    QLabel *LabelZZZ = nullptr;
    QLineEdit *EditL1 = nullptr;
    QLabel *LabelB2 = nullptr;
    QLabel *LabelB1 = nullptr;

    // The handlers and the computing steps.
    void FormActivate();
    void EditSKeyPress(QChar &Key);
    void EditDvKeyPress(QChar &Key);
    void EditL1KeyPress(QChar &Key);
    void EditL2KeyPress(QChar &Key);
    void EditHKeyPress(QChar &Key);
    void ObrabS();
    void ObrabDv();
    void ObrabL1();
    void ObrabL2();
    void ObrabH();
    void ButtonRaschetRazvClick();
    void ButtonFileSCRClick();
    void ButtonNewRaschetClick();
    void ButtonAboutProgramClick();
    void OpredTipaRazv();
    void RazvObshee();
    void ImagePerexodDblClick();
    void ImageRazv1ContextPopup(const QPoint &MousePos);
    void ImageRazv2ContextPopup(const QPoint &MousePos);
    void SavePatternFile(export_::PatternFile kind);
    void ParametersClick();

    // The values the commands share, alive for the whole run: the dimension set, the development
    // point set, its overall size, areas and masses, and the snap mode the script gives back.
    calc::Calculation Raschet;
    std::string OsmodeRestore;

protected:
    // In the calculated state the Menu key and Shift+F10 open the development picture's menu; F1 opens
    // the help in either state.
    void contextMenuEvent(QContextMenuEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void createControls();
    void connectHandlers();
    void obrab(calc::Dimension dimension, QLineEdit *edit);
    calc::DimensionTexts dimensionTexts() const;
    void popupPatternMenu(
        const pictures::PictureBox *picture, const QPoint &position, bool byKeyboard = false);
    pictures::PictureBox *shownDevelopment() const;
    void openMenuByKeyboard(const pictures::PictureBox *picture);

    bool m_settingsNoticeShown = false;
    QPointer<ui::ParametersDialog> m_parameters; // the open parameters dialog, if any
};
