// The field-reading rule of list files, as a scanner over decoded text.
#include "shared/field_reader.h"

namespace sonette {

namespace {

bool is_blank(char16_t c)
{
    return c == u' ' || c == u'\t';
}

// The first comma or LF at or after from, or end. This loop carries the cost
// of reading a list, so it compares raw UTF-16 units and nothing else.
qsizetype find_field_end(const char16_t* chars, qsizetype from, qsizetype end)
{
    qsizetype i = from;
    while (i < end && chars[i] != u',' && chars[i] != u'\n')
        ++i;
    return i;
}

} // namespace

QStringView FieldReader::next_field()
{
    const auto* chars = reinterpret_cast<const char16_t*>(m_text.data());
    const qsizetype end = m_text.size();

    while (m_pos < end && is_blank(chars[m_pos]))
        ++m_pos;
    if (m_pos >= end)
        return {};

    if (chars[m_pos] == u'"') {
        // Quoted: runs to the next quote, commas and line ends included; an
        // unclosed quote runs to the end of the text.
        const qsizetype start = m_pos + 1;
        qsizetype close = m_text.indexOf(u'"', start);
        if (close < 0)
            close = end;
        // What follows the closing quote up to the next comma or line end is
        // not part of any field.
        m_pos = close < end ? find_field_end(chars, close + 1, end) + 1 : end;
        return m_text.sliced(start, close - start);
    }

    const qsizetype start = m_pos;
    const qsizetype stop = find_field_end(chars, start, end);
    m_pos = stop + 1; // past the comma or LF (or past the end)
    qsizetype last = stop;
    if (stop < end && chars[stop] == u'\n' && last > start && chars[last - 1] == u'\r')
        --last; // CR LF; a lone CR stays an ordinary character
    while (last > start && is_blank(chars[last - 1]))
        --last;
    return m_text.sliced(start, last - start);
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
