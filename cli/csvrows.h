#pragma once

// The rows of a CSV text as they arrive, read by libcsv: fields separated by commas, rows ended by CR,
// LF or CR LF; a field in double quotes keeps its commas, line breaks and doubled quotes, a quote inside
// an unquoted field is kept as it stands; blanks and tabs around an unquoted field are dropped, and a
// line with no field is no row. A UTF-8 byte-order mark at the start is dropped.
//
// The reader holds at most one row of bounded fields, whatever the input: a field beyond
// maxFieldBytes or a row beyond maxRowFields stops the reading, and so does a quote still open at the
// end of the text, each told with the line where it happened (CR, LF and CR LF each end one line, in
// quotes too), so that a stray quote never turns the rest of a file into one field unseen.

#include <csv.h>

#include <cstddef>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

// A field of a row is a number, a name or a header word: a few dozen bytes. A field of more than 4 KiB
// is no field of these rows but, as a rule, a quote left open that took in the lines after it.
inline constexpr std::size_t maxFieldBytes = 4096;
// A row holds six fields; one of far more is no row of these rows. With the bound on a field, a row
// takes at most 256 KiB.
inline constexpr std::size_t maxRowFields = 64;

// Why the reading stopped before the end of the text, and where.
struct CsvStop
{
    enum class Cause { LongField, ManyFields, OpenQuote, OutOfMemory };
    Cause cause = Cause::OutOfMemory;
    int line = 0; // the line, from 1, where the field began (where its quote opened) or the row went beyond
    bool quoted = false; // the field began with a quote
};

class CsvRows
{
public:
    using RowHandler = std::function<void(std::vector<std::string> &fields)>;

    explicit CsvRows(RowHandler handler);
    CsvRows(const CsvRows &) = delete;
    CsvRows &operator=(const CsvRows &) = delete;
    ~CsvRows();

    // The next bytes of the text; each row complete in them goes to the handler before this returns.
    // False once the reading has stopped (stop() tells why); nothing more is read after that. An
    // exception of the handler reaches the caller, and the reading stops with it.
    bool feed(std::string_view bytes);
    // The end of the text: a last row without its line end goes to the handler; false as feed() gives.
    bool finish();

    const std::optional<CsvStop> &stop() const { return m_stop; }

private:
    bool parse(std::string_view bytes);
    bool parseLine(std::string_view bytes);
    bool inField() const;
    void stopAt(CsvStop::Cause cause, int line, bool quoted);
    static void field(void *bytes, std::size_t size, void *self);
    static void rowEnd(int terminator, void *self);

    csv_parser m_parser {};
    RowHandler m_handler;
    std::vector<std::string> m_fields;
    std::string m_start; // the first bytes, held until they show whether a byte-order mark opens the text
    bool m_started = false;
    std::optional<CsvStop> m_stop;
    std::exception_ptr m_failure; // an exception of the handler, carried past libcsv to the caller
    int m_line = 1; // the line of the next byte
    bool m_afterCr = false; // the last byte was a CR: an LF after it ends no line of its own
    int m_fieldLine = 0; // the line where the field being read began, 0 between fields
    bool m_fieldQuoted = false;
    int m_fieldsEnded = 0; // fields ended so far: tells a field begun in a piece from one continued
    int m_pieceLine = 1; // the line of the piece being parsed
};

} // namespace cli
