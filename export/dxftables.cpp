#include "export/dxfsections.h"

#include <cmath>
#include <tuple>

namespace export_::dxf {

namespace {

constexpr double bendDash = 10; // mm of line, then mm of gap
constexpr double bendGap = 5;
constexpr std::string_view dashed = "DASHED";
constexpr std::string_view continuousName = "CONTINUOUS";
constexpr std::string_view textFont = "arial.ttf";

// A table's head: in R2000 its handle; `count`, the number of its records, readers take for a hint
// only (the blocks' records say 1 for their three).
void beginTable(File &file, std::string_view name, Handle handle, int count)
{
    file.codes.text(0, "TABLE");
    file.codes.text(2, name);
    if (!file.r12()) {
        file.codes.handle(5, handle);
        file.codes.text(100, "AcDbSymbolTable");
    }
    file.codes.integer(70, count);
}

void endTable(File &file)
{
    file.codes.text(0, "ENDTAB");
}

// A record's head: in R2000 its handle and its classes.
void beginRecord(File &file, std::string_view type, unsigned handle, std::string_view recordClass)
{
    file.codes.text(0, type);
    if (file.r12())
        return;
    file.codes.handle(5, handle);
    file.codes.text(100, "AcDbSymbolTableRecord");
    file.codes.text(100, recordClass);
}

// The active viewport, as the drawing opens before it is zoomed to its extent.
void writeViewports(File &file)
{
    DxfCodes &c = file.codes;
    beginTable(file, "VPORT", vportTable, 1);
    beginRecord(file, "VPORT", file.newHandle(), "AcDbViewportTableRecord");
    c.text(2, "*Active");
    c.numbers({ { 70, 0 }, { 10, 0 }, { 20, 0 }, { 11, 1 }, { 21, 1 }, { 12, 286.3055555555555 },
        { 22, 148.5 }, { 13, 0 }, { 23, 0 }, { 14, 10 }, { 24, 10 }, { 15, 10 }, { 25, 10 }, { 16, 0 },
        { 26, 0 }, { 36, 1 }, { 17, 0 }, { 27, 0 }, { 37, 0 }, { 40, 297 }, { 41, 1.92798353909465 },
        { 42, 50 }, { 43, 0 }, { 44, 0 }, { 50, 0 }, { 51, 0 }, { 71, 0 }, { 72, 100 }, { 73, 1 }, { 74, 3 },
        { 75, 1 }, { 76, 1 }, { 77, 0 }, { 78, 0 } });
    if (!file.r12()) {
        c.numbers({ { 281, 0 }, { 65, 1 }, { 110, 0 }, { 120, 0 }, { 130, 0 }, { 111, 1 }, { 121, 0 },
            { 131, 0 }, { 112, 0 }, { 122, 1 }, { 132, 0 }, { 79, 0 }, { 146, 0 } });
    }
    endTable(file);
}

// A line type of dashes (positive lengths) and gaps (negative).
void writeLinetype(File &file, std::string_view name, unsigned handle, std::string_view description,
    std::initializer_list<double> pattern)
{
    DxfCodes &c = file.codes;
    beginRecord(file, "LTYPE", handle, "AcDbLinetypeTableRecord");
    c.text(2, name);
    c.integer(70, 0);
    c.text(3, description);
    c.integer(72, 'A'); // the alignment, which is always A
    c.integer(73, int(pattern.size()));
    double length = 0;
    for (const double element : pattern)
        length += std::abs(element);
    c.real(40, length);
    for (const double element : pattern) {
        c.real(49, element);
        if (!file.r12())
            c.integer(74, 0); // a plain dash or gap, no shape or text in it
    }
}

// R12 knows BYBLOCK and BYLAYER without records.
void writeLinetypes(File &file)
{
    beginTable(file, "LTYPE", linetypeTable, file.r12() ? 2 : 4);
    if (!file.r12()) {
        writeLinetype(file, "BYBLOCK", byBlock, "", {});
        writeLinetype(file, "BYLAYER", byLayer, "", {});
    }
    writeLinetype(file, continuousName, continuous, "Solid line", {});
    writeLinetype(file, dashed, file.newHandle(), "Dashed __ __ __", { bendDash, -bendGap });
    endTable(file);
}

void writeLayer(File &file, std::string_view name, unsigned handle, int colour, std::string_view linetype)
{
    DxfCodes &c = file.codes;
    beginRecord(file, "LAYER", handle, "AcDbLayerTableRecord");
    c.text(2, name);
    c.integer(70, 0);
    c.integer(62, colour);
    c.text(6, linetype);
    if (!file.r12()) {
        c.integer(370, -3); // the default line weight
        c.handle(390, normalPlotStyle);
    }
}

void writeLayers(File &file, bool cutOnly)
{
    constexpr int white = 7, red = 1, green = 3;
    beginTable(file, "LAYER", layerTable, cutOnly ? 2 : 4);
    writeLayer(file, "0", layerZero, white, continuousName);
    writeLayer(file, cutLayer, file.newHandle(), white, continuousName);
    if (!cutOnly) {
        writeLayer(file, bendLayer, file.newHandle(), red, dashed);
        writeLayer(file, textLayer, file.newHandle(), green, continuousName);
    }
    endTable(file);
}

// A text style of no fixed height, its font file named where CAD programs look for it.
void writeStyle(File &file, std::string_view name, unsigned handle, std::string_view font)
{
    DxfCodes &c = file.codes;
    beginRecord(file, "STYLE", handle, "AcDbTextStyleTableRecord");
    c.text(2, name);
    c.numbers({ { 70, 0 }, { 40, 0 }, { 41, 1 }, { 50, 0 }, { 71, 0 }, { 42, 2.5 } });
    c.text(3, font);
    c.text(4, ""); // no big font
}

// Standard, which every drawing has and the dimension style names: R12's with the classic shape font,
// R2000's with its TrueType font in extended data, its font field blank. Some programs read no extended
// data and would draw Cyrillic in it as boxes, so the texts take a style of their own, whose record names
// its font. Returns Standard's handle.
unsigned writeStyles(File &file)
{
    beginTable(file, "STYLE", styleTable, 2);
    const unsigned standard = file.newHandle();
    writeStyle(file, "Standard", standard, file.r12() ? "txt" : "");
    if (!file.r12()) {
        file.codes.text(1001, "ACAD");
        file.codes.text(1000, textFont);
        file.codes.integer(1071, 0);
    }
    writeStyle(file, textStyle, file.newHandle(), textFont);
    endTable(file);
    return standard;
}

// Standard: arrows and texts 2.5 mm, as a metric drawing has them.
void writeDimensionStyle(File &file, unsigned textStyleHandle)
{
    DxfCodes &c = file.codes;
    beginTable(file, "DIMSTYLE", dimstyleTable, 1);
    if (file.r12()) {
        c.text(0, "DIMSTYLE");
        c.text(2, "Standard");
        for (const int code : { 3, 4, 5, 6, 7 })
            c.text(code, "");
        c.numbers({ { 40, 1 }, { 41, 2.5 }, { 42, 0.625 }, { 43, 3.75 }, { 44, 1.25 }, { 45, 0 }, { 46, 0 },
            { 47, 0 }, { 48, 0 }, { 70, 0 }, { 71, 0 }, { 72, 0 }, { 73, 0 }, { 74, 0 }, { 75, 0 },
            { 76, 0 }, { 77, 1 }, { 78, 8 }, { 140, 2.5 }, { 141, 2.5 }, { 142, 0 },
            { 143, 0.03937007874016 }, { 144, 1 }, { 145, 0 }, { 146, 1 }, { 147, 0.625 }, { 170, 0 },
            { 171, 3 }, { 172, 1 }, { 173, 0 }, { 174, 0 }, { 175, 0 }, { 176, 0 }, { 177, 0 },
            { 178, 0 } });
    } else {
        c.text(100, "AcDbDimStyleTable");
        c.integer(71, 0);
        c.text(0, "DIMSTYLE");
        c.handle(105, standardDimstyle); // a dimension style's handle takes a code of its own
        c.text(100, "AcDbSymbolTableRecord");
        c.text(100, "AcDbDimStyleTableRecord");
        c.text(2, "Standard");
        c.numbers({ { 41, 2.5 }, { 42, 0.625 }, { 43, 3.75 }, { 44, 1.25 }, { 70, 0 }, { 73, 0 }, { 74, 0 },
            { 77, 1 }, { 78, 8 }, { 140, 2.5 }, { 141, 2.5 }, { 143, 0.03937007874016 }, { 147, 0.625 },
            { 171, 3 }, { 172, 1 }, { 271, 2 }, { 272, 2 }, { 274, 3 }, { 278, ',' }, { 283, 0 },
            { 284, 8 } });
        c.handle(340, textStyleHandle);
    }
    endTable(file);
}

// The records of the layouts' blocks, each naming its layout.
void writeBlockRecords(File &file)
{
    beginTable(file, "BLOCK_RECORD", blockRecordTable, 1);
    for (const auto &[name, handle, layout] : { std::tuple { "*Model_Space", modelSpaceRecord, modelLayout },
             { "*Paper_Space", paperSpaceRecord, layout1 },
             { "*Paper_Space0", paperSpace0Record, layout2 } }) {
        beginRecord(file, "BLOCK_RECORD", handle, "AcDbBlockTableRecord");
        file.codes.text(2, name);
        file.codes.handle(340, layout);
    }
    endTable(file);
}

} // namespace

void writeHeader(File &file, const calc::Extent &extent)
{
    DxfCodes &c = file.codes;
    file.beginSection("HEADER");
    c.text(9, "$ACADVER");
    c.text(1, file.r12() ? "AC1009" : "AC1015");
    if (!file.r12()) {
        c.text(9, "$HANDSEED");
        c.handle(5, 0xFFFF);
    }
    constexpr int millimetres = 4, metric = 1;
    c.text(9, "$INSUNITS");
    c.integer(70, millimetres);
    if (!file.r12()) {
        c.text(9, "$MEASUREMENT");
        c.integer(70, metric);
    }
    c.text(9, "$EXTMIN");
    c.numbers({ { 10, extent.left }, { 20, extent.bottom }, { 30, 0 } });
    c.text(9, "$EXTMAX");
    c.numbers({ { 10, extent.right }, { 20, extent.top }, { 30, 0 } });
    file.endSection();
}

void writeTables(File &file, bool cutOnly)
{
    file.beginSection("TABLES");
    writeViewports(file);
    writeLinetypes(file);
    writeLayers(file, cutOnly);
    const unsigned standardStyle = writeStyles(file);
    beginTable(file, "VIEW", viewTable, 0);
    endTable(file);
    beginTable(file, "UCS", ucsTable, 0);
    endTable(file);
    beginTable(file, "APPID", appidTable, 1);
    beginRecord(file, "APPID", acadAppid, "AcDbRegAppTableRecord");
    file.codes.text(2, "ACAD");
    file.codes.integer(70, 0);
    endTable(file);
    writeDimensionStyle(file, standardStyle);
    if (!file.r12())
        writeBlockRecords(file);
    file.endSection();
}

// The layouts' blocks of R2000, empty; R12 has none.
void writeBlocks(File &file)
{
    file.beginSection("BLOCKS");
    if (!file.r12()) {
        for (const auto &[name, begin, end, paper] :
            { std::tuple { "*Model_Space", modelSpaceBlock, modelSpaceBlockEnd, false },
                { "*Paper_Space", paperSpaceBlock, paperSpaceBlockEnd, true },
                { "*Paper_Space0", paperSpace0Block, paperSpace0BlockEnd, false } }) {
            DxfCodes &c = file.codes;
            const bool inPaperSpace = paper;
            const auto entity = [&](std::string_view type, Handle handle, std::string_view entityClass) {
                c.text(0, type);
                c.handle(5, handle);
                c.text(100, "AcDbEntity");
                if (inPaperSpace)
                    c.integer(67, 1);
                c.text(8, "0");
                c.text(100, entityClass);
            };
            entity("BLOCK", begin, "AcDbBlockBegin");
            c.text(2, name);
            c.numbers({ { 70, 0 }, { 10, 0 }, { 20, 0 }, { 30, 0 } });
            c.text(3, name);
            c.text(1, "");
            entity("ENDBLK", end, "AcDbBlockEnd");
        }
    }
    file.endSection();
}

} // namespace export_::dxf
