// The window's layout: its control table and the creation of the controls from it.

#include "ui/U_QORVELTANS.h"

#include "report/windowtexts.h"
#include "ui/pictures/picturebox.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <string>
#include <variant>
#include <vector>

namespace {

// Sans-serif with Cyrillic, in the pixel sizes the layout was drawn for at 96 dpi; Qt scales the
// pixels in proportion on other screens.
const char *const faceName = "Liberation Sans";
constexpr int windowFontPixels = 16;

struct Font
{
    int pixels = 0; // 0: the window font
    bool bold = false;
};
constexpr Font windowFont {};
constexpr Font editFont { windowFontPixels, true };
constexpr Font smallFont { 13, false };
constexpr Font creditFont { 11, false };

enum class Display {
    Proportional, // picture stretched keeping its proportions, centred
    Fill, // picture stretched to fill the box
    WrapLeft, // label of fixed size, word wrap, left aligned
    Centred, // label of fixed size, text centred
    FixedHeight, // edit box
    Button,
};

using Member = std::variant<pictures::PictureBox * TForm1::*, QLabel * TForm1::*, QLineEdit * TForm1::*,
    QPushButton * TForm1::*>;

struct ControlRow
{
    Member member;
    const char *name;
    QRect geometry; // left, top, width, height in the client area at 96 dpi
    Font font;
    const char *text; // for a picture box, its drawing stands instead
    pictures::Drawing drawing;
    Display display;
    bool initially; // shown for pictures and labels, enabled for edit boxes and buttons
    int tabOrder; // -1: takes no focus
    const char *accessibleName = nullptr; // what a screen reader calls a control that shows no name
    const char *toolTip = nullptr;
};

using pictures::Drawing;

// What the development picture's context menu does, a line for each kind of command it offers; a hint
// breaks its lines where the text has its carriage returns.
const std::string developmentToolTip = [] {
    std::string hint = report::developmentMenuHint();
    std::ranges::replace(hint, '\r', '\n');
    return hint;
}();

// In creation order, which is also the painting order: a later control lies over an earlier one.
const ControlRow controlTable[] = {
    { &TForm1::ImagePerexod, "ImagePerexod", { -84, 16, 433, 337 }, {}, "", Drawing::Transition,
        Display::Proportional, true, -1 },
    { &TForm1::LabelVvod, "LabelVvod", { 63, 4, 234, 35 }, smallFont,
        "Введите размеры перехода в мм (десятичный разделитель ТОЧКА) :", {}, Display::WrapLeft, true, -1 },
    { &TForm1::ImageRazv1, "ImageRazv1", { 300, 2, 425, 329 }, {}, "", Drawing::DevelopmentType1,
        Display::Proportional, false, -1, nullptr, developmentToolTip.c_str() },
    { &TForm1::LabelSpravka, "LabelSpravka", { 300, 280, 422, 192 }, windowFont, "", {}, Display::WrapLeft,
        true, -1 },
    { &TForm1::LabelZZZ, "LabelZZZ", { 343, 8, 202, 33 }, creditFont,
        "Программа создана разработчиками Fyr_QORVELTANS", {}, Display::WrapLeft, false, -1 },
    { &TForm1::ImageRazv2, "ImageRazv2", { 304, 38, 397, 237 }, {}, "", Drawing::DevelopmentType2,
        Display::Fill, false, -1, nullptr, developmentToolTip.c_str() },
    { &TForm1::LabelB2, "LabelB2", { 290, 115, 85, 18 }, windowFont, "", {}, Display::Centred, false, -1 },
    { &TForm1::LabelB1, "LabelB1", { 480, 250, 85, 18 }, windowFont, "", {}, Display::Centred, false, -1 },
    { &TForm1::EditDv, "EditDv", { 112, 44, 65, 24 }, editFont, "200", {}, Display::FixedHeight, true, 0,
        "Dv" },
    { &TForm1::EditL2, "EditL2", { 108, 268, 65, 24 }, editFont, "400", {}, Display::FixedHeight, true, 3,
        "L2" },
    { &TForm1::EditH, "EditH", { 12, 116, 65, 24 }, editFont, "290", {}, Display::FixedHeight, true, 1,
        "H" },
    { &TForm1::EditS, "EditS", { 204, 104, 50, 24 }, editFont, "0.5", {}, Display::FixedHeight, true, 4,
        "S" },
    { &TForm1::ButtonRaschetRazv, "ButtonRaschetRazv", { 4, 312, 250, 33 }, windowFont,
        "Рассчитать развертку", {}, Display::Button, true, 5 },
    { &TForm1::ButtonFileSCR, "ButtonFileSCR", { 4, 375, 250, 33 }, smallFont,
        "Файл развертки \"по точкам\"", {}, Display::Button, false, 6 },
    { &TForm1::ButtonNewRaschet, "ButtonNewRaschet", { 4, 430, 250, 33 }, windowFont,
        "Новый расчет развертки", {}, Display::Button, false, 7 },
    { &TForm1::ButtonAboutProgram, "ButtonAboutProgram", { 584, 4, 141, 25 }, windowFont, "О программе", {},
        Display::Button, true, 8 },
    { &TForm1::EditL1, "EditL1", { 8, 208, 65, 24 }, editFont, "300", {}, Display::FixedHeight, true, 2,
        "L1" },
};

QFont fontOf(Font font)
{
    QFont face(QString::fromLatin1(faceName));
    face.setPixelSize(font.pixels == 0 ? windowFontPixels : font.pixels);
    face.setBold(font.bold);
    return face;
}

// The control of one row, with the properties of its kind.
template<typename Control> Control *makeControl(const ControlRow &row, QWidget *window);

template<> pictures::PictureBox *makeControl(const ControlRow &row, QWidget *window)
{
    const pictures::Fit fit
        = row.display == Display::Fill ? pictures::Fit::Fill : pictures::Fit::Proportional;
    auto *picture = new pictures::PictureBox(row.drawing, fit, window);
    picture->setVisible(row.initially);
    return picture;
}

template<> QLabel *makeControl(const ControlRow &row, QWidget *window)
{
    auto *label = new QLabel(window);
    label->setTextFormat(Qt::PlainText);
    label->setText(QString::fromUtf8(row.text));
    label->setWordWrap(row.display == Display::WrapLeft);
    label->setAlignment(
        row.display == Display::Centred ? Qt::AlignHCenter | Qt::AlignTop : Qt::AlignLeft | Qt::AlignTop);
    // A label covers the lines of a picture beneath it with the window's background.
    label->setAutoFillBackground(true);
    label->setVisible(row.initially);
    return label;
}

template<> QLineEdit *makeControl(const ControlRow &row, QWidget *window)
{
    auto *edit = new QLineEdit(QString::fromUtf8(row.text), window);
    edit->setEnabled(row.initially);
    return edit;
}

template<> QPushButton *makeControl(const ControlRow &row, QWidget *window)
{
    auto *button = new QPushButton(QString::fromUtf8(row.text), window);
    button->setAutoDefault(true); // Enter presses the focused button; the window has no default button
    button->setEnabled(row.initially);
    return button;
}

} // namespace

void TForm1::createControls()
{
    setFont(fontOf(windowFont));
    std::vector<std::pair<int, QWidget *>> tabOrder;
    for (const ControlRow &row : controlTable) {
        QWidget *control = std::visit(
            [&](auto member) -> QWidget * {
                using Control = std::remove_pointer_t<std::remove_reference_t<decltype(this->*member)>>;
                return this->*member = makeControl<Control>(row, this);
            },
            row.member);
        control->setObjectName(QString::fromLatin1(row.name));
        if (row.accessibleName)
            control->setAccessibleName(QString::fromUtf8(row.accessibleName));
        if (row.toolTip)
            control->setToolTip(QString::fromUtf8(row.toolTip));
        control->setGeometry(row.geometry);
        if (row.display != Display::Proportional && row.display != Display::Fill)
            control->setFont(fontOf(row.font));
        if (row.tabOrder >= 0)
            tabOrder.emplace_back(row.tabOrder, control);
    }
    std::ranges::sort(tabOrder);
    for (std::size_t i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i - 1].second, tabOrder[i].second);

    // The pictures and the overall sizes show no name of their own: a screen reader gets one, and the
    // sizes are read as what they measure, not as bare numbers.
    const report::WindowNames names = report::windowNames();
    ImagePerexod->setAccessibleName(QString::fromStdString(names.transition));
    ImagePerexod->setAccessibleDescription(QString::fromStdString(names.transitionHint));
    for (QWidget *development : { static_cast<QWidget *>(ImageRazv1), static_cast<QWidget *>(ImageRazv2) })
        development->setAccessibleName(QString::fromStdString(names.development));
    LabelB1->setAccessibleName(QString::fromStdString(names.sizeB1));
    LabelB2->setAccessibleName(QString::fromStdString(names.sizeB2));
}
