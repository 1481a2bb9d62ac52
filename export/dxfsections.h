#pragma once

// The DXF file around its entities: the header, the tables of line types, layers and text styles, the
// layouts' blocks and, in R2000, the objects every drawing holds (dictionaries, layouts). The records
// that every R2000 file has take the fixed handles below 0x30; each record of ours and each entity
// takes the next handle from there on, in the order written. R12 has no handles.

#include "export/dxf.h"
#include "export/dxfcodes.h"

#include "calc/geometry.h"

#include <string_view>

namespace export_::dxf {

// The layers the entities are drawn on.
inline constexpr std::string_view cutLayer = "CUT";
inline constexpr std::string_view bendLayer = "BEND";
inline constexpr std::string_view textLayer = "TEXT";
// The texts' style. Most CAD programs draw it in the font its record names, a TrueType font with
// Cyrillic letters that they have or put one of theirs in the place of; some take the style's name for
// the name of a font of their own, and under this name find one with Cyrillic letters.
inline constexpr std::string_view textStyle = "Unicode";

// The records every R2000 file has, by their fixed handles: the tables, the root dictionary and the
// dictionaries it lists, the records of the layouts' blocks, the blocks and the layouts themselves.
enum Handle : unsigned {
    blockRecordTable = 0x1,
    layerTable = 0x2,
    styleTable = 0x3,
    linetypeTable = 0x5,
    viewTable = 0x6,
    ucsTable = 0x7,
    vportTable = 0x8,
    appidTable = 0x9,
    dimstyleTable = 0xA,
    rootDictionary = 0xC,
    groupDictionary = 0xD,
    plotStyleDictionary = 0xE,
    normalPlotStyle = 0xF,
    layerZero = 0x10,
    acadAppid = 0x12,
    byBlock = 0x14,
    byLayer = 0x15,
    continuous = 0x16,
    mlineStyleDictionary = 0x17,
    standardMlineStyle = 0x18,
    plotSettingsDictionary = 0x19,
    layoutDictionary = 0x1A,
    paperSpaceRecord = 0x1B,
    paperSpaceBlock = 0x1C,
    paperSpaceBlockEnd = 0x1D,
    layout1 = 0x1E,
    modelSpaceRecord = 0x1F,
    modelSpaceBlock = 0x20,
    modelSpaceBlockEnd = 0x21,
    modelLayout = 0x22,
    paperSpace0Record = 0x23,
    paperSpace0Block = 0x24,
    paperSpace0BlockEnd = 0x25,
    layout2 = 0x26,
    standardDimstyle = 0x27,
};

// A file being written: its groups, its version and the next free handle.
class File
{
public:
    explicit File(DxfVersion version)
        : m_version(version)
    { }

    DxfCodes codes;

    bool r12() const { return m_version == DxfVersion::R12; }
    // The handle of the next record or entity, in R2000.
    unsigned newHandle() { return m_nextHandle++; }

    void beginSection(std::string_view name)
    {
        codes.text(0, "SECTION");
        codes.text(2, name);
    }
    void endSection() { codes.text(0, "ENDSEC"); }

private:
    DxfVersion m_version;
    unsigned m_nextHandle = 0x30;
};

// In dxftables.cpp. The header: the version, the units and the drawing's extent, which opens the
// drawing zoomed to it.
void writeHeader(File &file, const calc::Extent &extent);
// The tables, with the layers CUT and, unless cutOnly, BEND and TEXT.
void writeTables(File &file, bool cutOnly);
void writeBlocks(File &file);
// In dxfobjects.cpp. The objects of an R2000 file, then the file's end.
void writeObjectsAndEnd(File &file);

} // namespace export_::dxf
