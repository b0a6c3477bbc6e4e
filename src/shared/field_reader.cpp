// The field-reading rule of list files, as a scanner over text or UTF-8 bytes.
#include "shared/field_reader.h"

#include <cstring>

namespace sonette {

namespace {

template <typename Char>
bool is_blank(Char c)
{
    return c == Char(' ') || c == Char('\t');
}

// The first c in [from, to), or to. Both searches are the library's
// vectorised ones: this is where reading a large list spends its time.
qsizetype find_char(const char16_t* chars, qsizetype from, qsizetype to, char16_t c)
{
    const qsizetype found = QStringView(chars + from, to - from).indexOf(QChar(c));
    return found < 0 ? to : from + found;
}

qsizetype find_char(const char* chars, qsizetype from, qsizetype to, char c)
{
    const void* found = std::memchr(chars + from, c, size_t(to - from));
    return found ? static_cast<const char*>(found) - chars : to;
}

struct FieldSpan {
    qsizetype start = 0;
    qsizetype length = 0;
};

// The scanner behind both readers. pos is where the next field begins;
// line_end caches the LF of the current line (or size), so that a long line
// of many commas is searched for its end only once.
template <typename Char>
class FieldScan {
public:
    FieldScan(const Char* chars, qsizetype size, qsizetype& pos, qsizetype& line_end)
        : m_chars(chars), m_size(size), m_pos(pos), m_line_end(line_end)
    {
    }

    FieldSpan next()
    {
        while (m_pos < m_size && is_blank(m_chars[m_pos]))
            ++m_pos;
        if (m_pos >= m_size)
            return {};
        if (m_chars[m_pos] == Char('"'))
            return next_quoted();
        return next_unquoted();
    }

private:
    qsizetype line_end_from(qsizetype from)
    {
        if (m_line_end < from)
            m_line_end = find_char(m_chars, from, m_size, Char('\n'));
        return m_line_end;
    }

    // The comma or LF that ends a field begun at from (or size).
    qsizetype field_end_from(qsizetype from)
    {
        return find_char(m_chars, from, line_end_from(from), Char(','));
    }

    // Runs to the next quote, commas and line ends included; an unclosed
    // quote runs to the end of the text. What follows the closing quote up
    // to the next comma or line end belongs to no field.
    FieldSpan next_quoted()
    {
        const qsizetype start = m_pos + 1;
        const qsizetype close = find_char(m_chars, start, m_size, Char('"'));
        m_pos = close < m_size ? field_end_from(close + 1) + 1 : m_size;
        return {start, close - start};
    }

    FieldSpan next_unquoted()
    {
        const qsizetype start = m_pos;
        const qsizetype stop = field_end_from(start);
        m_pos = stop + 1; // past the comma or LF (or past the end)
        qsizetype last = stop;
        const bool ends_at_lf = stop < m_size && m_chars[stop] == Char('\n');
        if (ends_at_lf && last > start && m_chars[last - 1] == Char('\r'))
            --last; // CR LF; a lone CR stays an ordinary character
        while (last > start && is_blank(m_chars[last - 1]))
            --last;
        return {start, last - start};
    }

    const Char* m_chars;
    qsizetype m_size;
    qsizetype& m_pos;
    qsizetype& m_line_end;
};

} // namespace

QStringView FieldReader::next_field()
{
    const auto* chars = reinterpret_cast<const char16_t*>(m_text.data());
    const FieldSpan span = FieldScan<char16_t>(chars, m_text.size(), m_pos, m_line_end).next();
    return m_text.sliced(span.start, span.length);
}

QByteArrayView Utf8FieldReader::next_field()
{
    const FieldSpan span = FieldScan<char>(m_bytes.data(), m_bytes.size(), m_pos, m_line_end).next();
    return m_bytes.sliced(span.start, span.length);
}

std::vector<QString> read_fields(QStringView text)
{
    std::vector<QString> fields;
    FieldReader reader(text);
    while (!reader.at_end())
        fields.emplace_back(reader.next_field().toString());
    return fields;
}

} // namespace sonette
