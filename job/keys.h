#pragma once

// The words a user types for a choice, read from the key table beside its enumeration (calc::seamKeys,
// pattern::paperKeys, and here those of the files' options): a table of pairs of a key and its value,
// each key and each value once.

#include "export/dxf.h"

#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace job {

// The keys of the DXF version, the DXF's curve and the CSV's field separator, as fyr-razv takes them.
inline constexpr std::pair<std::string_view, export_::DxfVersion> dxfVersionKeys[]
    = { { "2000", export_::DxfVersion::R2000 }, { "R12", export_::DxfVersion::R12 } };
inline constexpr std::pair<std::string_view, export_::DxfCurve> dxfCurveKeys[]
    = { { "arcs", export_::DxfCurve::Arcs }, { "spline", export_::DxfCurve::Spline } };
inline constexpr std::pair<std::string_view, char> csvSeparatorKeys[] = { { ",", ',' }, { ";", ';' } };

// The key of a value; empty for a value the table lacks.
template<class Table, class Value> std::string keyOf(const Table &table, Value value)
{
    for (const auto &[key, each] : table) {
        if (each == value)
            return std::string(key);
    }
    return {};
}

// The value of a key; none for a key the table lacks.
template<class Table>
auto valueOf(const Table &table, std::string_view key) -> std::optional<decltype(std::begin(table)->second)>
{
    for (const auto &[each, value] : table) {
        if (each == key)
            return value;
    }
    return std::nullopt;
}

// Every key in the order of the table.
template<class Table> std::vector<std::string> keysOf(const Table &table)
{
    std::vector<std::string> keys;
    for (const auto &entry : table)
        keys.emplace_back(entry.first);
    return keys;
}

// The keys as a sentence names them: "A4, A3, A2, A1, A0 or Letter".
template<class Table> std::string keyList(const Table &table)
{
    const std::vector<std::string> keys = keysOf(table);
    std::string list;
    for (std::size_t i = 0; i < keys.size(); ++i)
        list += (i == 0 ? "" : i + 1 == keys.size() ? " or " : ", ") + keys[i];
    return list;
}

} // namespace job
