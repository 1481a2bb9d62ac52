#include "export/dxfsections.h"

#include <optional>
#include <utility>

namespace export_::dxf {

namespace {

// An object's head: its handle and the dictionary that owns it, where one does.
void beginObject(DxfCodes &c, std::string_view type, unsigned handle, std::optional<unsigned> owner)
{
    c.text(0, type);
    c.handle(5, handle);
    if (owner)
        c.handle(330, *owner);
}

// A dictionary's entries, name and handle.
void writeEntries(DxfCodes &c, std::initializer_list<std::pair<std::string_view, unsigned>> entries)
{
    for (const auto &[name, handle] : entries) {
        c.text(3, name);
        c.handle(350, handle);
    }
}

// A dictionary with the flags most have: the soft owner of its entries, which keeps an entry of the
// drawing it is merged into where both have one of a name.
void beginDictionary(DxfCodes &c, unsigned handle, std::optional<unsigned> owner)
{
    beginObject(c, "DICTIONARY", handle, owner);
    c.text(100, "AcDbDictionary");
    c.numbers({ { 280, 0 }, { 281, 1 } });
}

// One of the three layouts: the model's or a paper space's, each with its block's record.
struct Layout
{
    const char *name;
    Handle handle;
    int plotFlags;
    int plotType, scaleType; // 5 and 16 a paper space's: the layout, at 1:1
    int tabOrder;
    double limitsWidth, limitsHeight;
    double extentMin, extentMax; // of a layout that holds nothing
    Handle blockRecord;
};

void writeLayout(DxfCodes &c, const Layout &layout)
{
    beginObject(c, "LAYOUT", layout.handle, layoutDictionary);
    c.text(100, "AcDbPlotSettings");
    c.text(1, "");
    c.text(2, "none_device");
    c.text(4, "");
    c.text(6, "");
    c.numbers({ { 40, 0 }, { 41, 0 }, { 42, 0 }, { 43, 0 }, { 44, 0 }, { 45, 0 }, { 46, 0 }, { 47, 0 },
        { 48, 0 }, { 49, 0 }, { 140, 0 }, { 141, 0 }, { 142, 1 }, { 143, 1 }, { 70, layout.plotFlags },
        { 72, 0 }, { 73, 0 }, { 74, layout.plotType } });
    c.text(7, "");
    c.numbers({ { 75, layout.scaleType }, { 147, 1 }, { 148, 0 }, { 149, 0 } });
    c.text(100, "AcDbLayout");
    c.text(1, layout.name);
    c.numbers({ { 70, 1 }, { 71, layout.tabOrder }, { 10, 0 }, { 20, 0 }, { 11, layout.limitsWidth },
        { 21, layout.limitsHeight }, { 12, 0 }, { 22, 0 }, { 32, 0 }, { 14, layout.extentMin },
        { 24, layout.extentMin }, { 34, layout.extentMin }, { 15, layout.extentMax },
        { 25, layout.extentMax }, { 35, layout.extentMax }, { 146, 0 }, { 13, 0 }, { 23, 0 }, { 33, 0 },
        { 16, 1 }, { 26, 0 }, { 36, 0 }, { 17, 0 }, { 27, 1 }, { 37, 0 }, { 76, 0 } });
    c.handle(330, layout.blockRecord);
}

} // namespace

void writeObjectsAndEnd(File &file)
{
    if (!file.r12()) {
        DxfCodes &c = file.codes;
        const unsigned variables = file.newHandle(), hideText = file.newHandle(),
                       dimAssoc = file.newHandle();
        file.beginSection("OBJECTS");
        beginDictionary(c, rootDictionary, std::nullopt);
        writeEntries(c,
            { { "ACAD_GROUP", groupDictionary }, { "ACAD_LAYOUT", layoutDictionary },
                { "ACAD_MLINESTYLE", mlineStyleDictionary }, { "ACAD_PLOTSETTINGS", plotSettingsDictionary },
                { "ACAD_PLOTSTYLENAME", plotStyleDictionary }, { "AcDbVariableDictionary", variables } });
        beginDictionary(c, groupDictionary, rootDictionary);

        // The plot styles, of which Normal, the layers' own, is the default.
        beginObject(c, "ACDBDICTIONARYWDFLT", plotStyleDictionary, rootDictionary);
        c.text(100, "AcDbDictionary");
        c.integer(281, 1);
        writeEntries(c, { { "Normal", normalPlotStyle } });
        c.text(100, "AcDbDictionaryWithDefault");
        c.handle(340, normalPlotStyle);
        beginObject(c, "ACDBPLACEHOLDER", normalPlotStyle, plotStyleDictionary);

        beginDictionary(c, mlineStyleDictionary, rootDictionary);
        writeEntries(c, { { "Standard", standardMlineStyle } });
        // Standard, of two lines 0.5 either side of the middle.
        beginObject(c, "MLINESTYLE", standardMlineStyle, mlineStyleDictionary);
        c.text(100, "AcDbMlineStyle");
        c.text(2, "STANDARD");
        c.integer(70, 0);
        c.text(3, "");
        c.numbers({ { 62, 256 }, { 51, 90 }, { 52, 90 }, { 71, 2 } });
        for (const double offset : { 0.5, -0.5 }) {
            c.numbers({ { 49, offset }, { 62, 256 } });
            c.text(6, "BYLAYER");
        }
        beginDictionary(c, plotSettingsDictionary, rootDictionary);

        beginObject(c, "DICTIONARY", layoutDictionary, rootDictionary);
        c.text(100, "AcDbDictionary");
        c.integer(281, 1);
        writeEntries(c, { { "Layout1", layout1 }, { "Layout2", layout2 }, { "Model", modelLayout } });
        constexpr double far = 1e20; // mm: an extent that holds nothing, its minimum beyond its maximum
        for (const Layout &layout :
            { Layout { "Layout1", layout1, 688, 5, 16, 1, 420, 297, far, -far, paperSpaceRecord },
                Layout { "Model", modelLayout, 1712, 0, 0, 0, 12, 9, 0, 0, modelSpaceRecord },
                Layout { "Layout2", layout2, 688, 5, 16, 2, 12, 9, 0, 0, paperSpace0Record } })
            writeLayout(c, layout);

        // The drawing's variables that every R2000 drawing holds.
        beginObject(c, "DICTIONARY", variables, rootDictionary);
        c.text(100, "AcDbDictionary");
        c.integer(281, 1);
        writeEntries(c, { { "DIMASSOC", dimAssoc }, { "HIDETEXT", hideText } });
        for (const auto &[handle, value] : { std::pair { hideText, "2" }, { dimAssoc, "1" } }) {
            beginObject(c, "DICTIONARYVAR", handle, variables);
            c.text(100, "DictionaryVariables");
            c.integer(280, 0);
            c.text(1, value);
        }
        file.endSection();
    }
    file.codes.text(0, "EOF");
}

} // namespace export_::dxf
