#pragma once

// The rows of a CSV text as they arrive, read by libcsv: fields separated by commas, rows ended by CR,
// LF or CR LF; a field in double quotes keeps its commas, line breaks and doubled quotes, a quote inside
// an unquoted field is kept as it stands; blanks and tabs around an unquoted field are dropped, and a
// line with no field is no row. A UTF-8 byte-order mark at the start is dropped.

#include <csv.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

class CsvRows
{
public:
    using RowHandler = std::function<void(std::vector<std::string> &fields)>;

    explicit CsvRows(RowHandler handler);
    CsvRows(const CsvRows &) = delete;
    CsvRows &operator=(const CsvRows &) = delete;
    ~CsvRows();

    // The next bytes of the text; each row complete in them goes to the handler before this returns.
    // False when the reader ran out of memory.
    bool feed(std::string_view bytes);
    // The end of the text: a last row without its line end goes to the handler.
    bool finish();

private:
    bool parse(std::string_view bytes);
    static void field(void *bytes, std::size_t size, void *self);
    static void rowEnd(int terminator, void *self);

    csv_parser m_parser {};
    RowHandler m_handler;
    std::vector<std::string> m_fields;
    std::string m_start; // the first bytes, held until they show whether a byte-order mark opens the text
    bool m_started = false;
};

} // namespace cli
