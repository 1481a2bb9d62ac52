#include "cli/csvrows.h"

#include <algorithm>
#include <new>

namespace cli {

namespace {

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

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

void CsvRows::field(void *bytes, std::size_t size, void *self)
{
    static_cast<CsvRows *>(self)->m_fields.emplace_back(static_cast<const char *>(bytes), size);
}

void CsvRows::rowEnd(int, void *self)
{
    CsvRows &rows = *static_cast<CsvRows *>(self);
    rows.m_handler(rows.m_fields);
    rows.m_fields.clear();
}

bool CsvRows::parse(std::string_view bytes)
{
    return csv_parse(&m_parser, bytes.data(), bytes.size(), field, rowEnd, this) == bytes.size();
}

bool CsvRows::feed(std::string_view bytes)
{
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
    if (!m_started) {
        m_started = true;
        if (m_start != byteOrderMark && !parse(m_start))
            return false;
    }
    return csv_fini(&m_parser, field, rowEnd, this) == 0;
}

} // namespace cli
