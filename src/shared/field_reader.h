// The field-reading rule of list files (and of the tips and help files).
//
// A field ends at a comma or at the end of a line; lines end at CR LF or LF.
// Blanks in front of a field are skipped. A field that begins with a double
// quote runs to the next double quote, across commas and line ends; the
// quotes are not part of it, and what follows the closing quote up to the
// next comma or line end is dropped. Blanks at the end of an unquoted field
// are dropped. A line that holds nothing yields one empty field; the end of
// the text after a final line end yields none.
#pragma once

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
};

std::vector<QString> read_fields(QStringView text);

} // namespace sonette
