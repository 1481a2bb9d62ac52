#include "cli/csvrows.h"

#include <algorithm>
#include <new>

namespace cli {

namespace {

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

// libcsv's state of a field begun and not yet ended by a closing quote: its FIELD_BEGUN, which its
// source defines and its header leaves out. In a quoted field it means that the quote is still open.
constexpr int libcsvFieldBegun = 2;

} // namespace

CsvRows::CsvRows(RowHandler handler)
    : m_handler(std::move(handler))
{
    if (csv_init(&m_parser, 0) != 0)
        throw std::bad_alloc();
}

CsvRows::~CsvRows()
{
    csv_free(&m_parser);
}

// libcsv goes on to the end of the bytes it is given whatever a callback meets, and its C frames are
// no place for an exception: once the reading has stopped the callbacks only return, and an exception
// waits in m_failure until csv_parse is back.
void CsvRows::field(void *bytes, std::size_t size, void *self)
{
    CsvRows &rows = *static_cast<CsvRows *>(self);
    if (rows.m_stop || rows.m_failure)
        return;
    ++rows.m_fieldsEnded;
    if (size > maxFieldBytes) {
        // A field this long began in an earlier piece, whose line m_fieldLine holds.
        rows.stopAt(CsvStop::Cause::LongField, rows.m_fieldLine != 0 ? rows.m_fieldLine : rows.m_pieceLine,
            rows.m_fieldQuoted);
        return;
    }
    if (rows.m_fields.size() == maxRowFields) {
        rows.stopAt(CsvStop::Cause::ManyFields, rows.m_pieceLine, false);
        return;
    }
    try {
        rows.m_fields.emplace_back(static_cast<const char *>(bytes), size);
    } catch (...) {
        rows.m_failure = std::current_exception();
    }
}

void CsvRows::rowEnd(int, void *self)
{
    CsvRows &rows = *static_cast<CsvRows *>(self);
    if (rows.m_stop || rows.m_failure)
        return;
    try {
        rows.m_handler(rows.m_fields);
    } catch (...) {
        rows.m_failure = std::current_exception();
    }
    rows.m_fields.clear();
}

void CsvRows::stopAt(CsvStop::Cause cause, int line, bool quoted)
{
    m_stop = CsvStop { cause, line, quoted };
}

bool CsvRows::inField() const
{
    // A quoted field is in its quotes until the comma or line end after them; an unquoted one holds
    // its first byte at once.
    return m_parser.quoted != 0 || m_parser.entry_pos > 0;
}

// The bytes given to libcsv a line at a time, and never more than a field may hold at once: after
// each piece the line is known where the field then being read began, and libcsv's buffer holds at
// most two bounds' worth of one field when the bound is found to be passed.
bool CsvRows::parse(std::string_view bytes)
{
    while (!bytes.empty()) {
        const std::size_t most = std::min(bytes.size(), maxFieldBytes);
        std::size_t end = 0;
        while (end < most && bytes[end] != '\r' && bytes[end] != '\n')
            ++end;
        if (!parseLine(bytes.substr(0, std::min(end + 1, most))))
            return false;
        bytes.remove_prefix(std::min(end + 1, most));
    }
    return true;
}

bool CsvRows::parseLine(std::string_view piece)
{
    m_pieceLine = m_line;
    const bool wasInField = inField();
    const int ended = m_fieldsEnded;
    const std::size_t parsed = csv_parse(&m_parser, piece.data(), piece.size(), field, rowEnd, this);
    if (m_failure)
        std::rethrow_exception(m_failure);
    if (m_stop)
        return false;
    if (parsed != piece.size()) {
        stopAt(CsvStop::Cause::OutOfMemory, m_pieceLine, false);
        return false;
    }

    // CR, LF and CR LF each end one line: an LF right after a CR is the CR's line end.
    const char last = piece.back();
    if (last == '\r' || (last == '\n' && !(m_afterCr && piece.size() == 1)))
        ++m_line;
    m_afterCr = last == '\r';

    if (!inField()) {
        m_fieldLine = 0;
    } else if (!wasInField || m_fieldsEnded != ended) {
        m_fieldLine = m_pieceLine;
        m_fieldQuoted = m_parser.quoted != 0;
    }
    // libcsv holds a closing quote with the field until the comma or line end after it, and the blanks
    // after the quote or an unquoted text with it: they count, the quote excepted.
    if (m_parser.entry_pos > maxFieldBytes + 1) {
        stopAt(CsvStop::Cause::LongField, m_fieldLine, m_fieldQuoted);
        return false;
    }
    return true;
}

bool CsvRows::feed(std::string_view bytes)
{
    if (m_stop || m_failure)
        return false;
    if (!m_started) {
        // The mark may come split over several pieces of a pipe.
        const std::size_t taken = std::min(bytes.size(), byteOrderMark.size() - m_start.size());
        m_start.append(bytes.substr(0, taken));
        bytes.remove_prefix(taken);
        if (m_start.size() < byteOrderMark.size() && byteOrderMark.starts_with(m_start))
            return true;
        m_started = true;
        if (m_start != byteOrderMark && !parse(m_start))
            return false;
    }
    return parse(bytes);
}

bool CsvRows::finish()
{
    if (m_stop || m_failure)
        return false;
    if (!m_started) {
        m_started = true;
        if (m_start != byteOrderMark && !parse(m_start))
            return false;
    }
    // libcsv would end the open field here as if its quote were closed, the rest of the text in it.
    if (m_parser.quoted != 0 && m_parser.pstate == libcsvFieldBegun) {
        stopAt(CsvStop::Cause::OpenQuote, m_fieldLine, true);
        return false;
    }
    const int result = csv_fini(&m_parser, field, rowEnd, this);
    if (m_failure)
        std::rethrow_exception(m_failure);
    return result == 0 && !m_stop;
}

} // namespace cli
