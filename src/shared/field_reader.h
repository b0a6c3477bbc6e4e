// The field-reading rule of list files (and of the tips and help files).
//
// A field ends at a comma or at the end of a line; lines end at CR LF or LF
// (a lone CR is an ordinary character).
// Blanks in front of a field are skipped. A field that begins with a double
// quote runs to the next double quote, across commas and line ends; the
// quotes are not part of it, and what follows the closing quote up to the
// next comma or line end is dropped. Blanks at the end of an unquoted field
// are dropped. Blanks are spaces and tabs. A line that holds nothing yields
// one empty field; nothing follows a comma or line end that ends the text.
#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <vector>

namespace sonette {

class FieldReader {
public:
    explicit FieldReader(QStringView text) : m_text(text) {}

    bool at_end() const { return m_pos >= m_text.size(); }
    // The next field; at the end, an empty view. The view points into text.
    QStringView next_field();

private:
    QStringView m_text;
    qsizetype m_pos = 0;
    qsizetype m_line_end = -1; // the LF that ends the current line, once found
};

// The same rule over the bytes of a UTF-8 text, so that a large list need not
// be decoded as a whole: commas, quotes, blanks, CR and LF never occur inside
// a multi-byte UTF-8 sequence. (Not for code page 936, whose trail bytes
// include "\"; decode that first.)
class Utf8FieldReader {
public:
    explicit Utf8FieldReader(QByteArrayView bytes) : m_bytes(bytes) {}

    bool at_end() const { return m_pos >= m_bytes.size(); }
    // The next field's bytes; at the end, an empty view.
    QByteArrayView next_field();

private:
    QByteArrayView m_bytes;
    qsizetype m_pos = 0;
    qsizetype m_line_end = -1;
};

std::vector<QString> read_fields(QStringView text);

} // namespace sonette
