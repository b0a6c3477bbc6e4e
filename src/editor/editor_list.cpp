#include "editor/editor_list.h"

#include "shared/field_reader.h"

#include <algorithm>

namespace sonette {

QStringView file_name_of(QStringView path)
{
    for (qsizetype i = path.size(); i > 0; --i) {
        const QChar c = path[i - 1];
        if (c == u'/' || c == u'\\')
            return path.sliced(i);
    }
    return path;
}

void EditorList::load(QByteArrayView bytes)
{
    m_entries.clear();
    m_encoding = detect_encoding(bytes);
    if (m_encoding == TextEncoding::Utf8WithBom)
        bytes = bytes.sliced(utf8_bom_size);
    // Commas, quotes, blanks and line ends never occur inside a multi-byte
    // character of UTF-8 or of code page 936 (whose trail bytes start at
    // 0x30), so the fields are found in the bytes and decoded one by one;
    // the file names are taken from the decoded text, where a trail byte
    // 0x5C is no longer a backslash.
    // A bad byte of a UTF-8 list (after a byte-order mark) decodes to U+FFFD:
    // such fields, too, keep their bytes for the save.
    const TextEncoding field_encoding =
        m_encoding == TextEncoding::Utf8WithBom ? TextEncoding::Utf8 : m_encoding;
    const bool may_lose_bytes = field_encoding == TextEncoding::Cp936 || !bytes.isValidUtf8();
    // One entry a line, as a rule (commas can make more).
    m_entries.reserve(size_t(bytes.count('\n')) + 1);
    Utf8FieldReader reader(bytes);
    while (!reader.at_end()) {
        const QByteArrayView field = reader.next_field();
        EditorEntry entry;
        entry.path = decode_as(field, m_encoding);
        if (may_lose_bytes && encode_text(entry.path, field_encoding) != field)
            entry.raw = field.toByteArray();
        m_entries.push_back(std::move(entry));
    }
}

void EditorList::clear()
{
    m_entries.clear();
    m_encoding = TextEncoding::Utf8;
}

int EditorList::selected_count() const
{
    return int(std::count_if(m_entries.begin(), m_entries.end(),
                             [](const EditorEntry& e) { return e.selected; }));
}

void EditorList::toggle(int row)
{
    if (row >= 0 && row < count())
        m_entries[size_t(row)].selected = !m_entries[size_t(row)].selected;
}

void EditorList::set_selected(int row, bool selected)
{
    if (row >= 0 && row < count())
        m_entries[size_t(row)].selected = selected;
}

std::vector<QString> EditorList::delete_selected()
{
    std::vector<QString> names;
    for (const EditorEntry& e : m_entries) {
        if (e.selected)
            names.push_back(file_name_of(e.path).toString());
    }
    std::erase_if(m_entries, [](const EditorEntry& e) { return e.selected; });
    return names;
}

void EditorList::invert_selection()
{
    for (EditorEntry& e : m_entries)
        e.selected = !e.selected;
}

void EditorList::append(std::vector<QString> paths)
{
    m_entries.reserve(m_entries.size() + paths.size());
    for (QString& path : paths)
        m_entries.push_back({std::move(path), {}, false});
}

std::vector<QString> EditorList::move_after(int target)
{
    if (target < 0 || target >= count() || is_selected(target))
        return {};
    std::vector<QString> names;
    std::vector<EditorEntry> above, below, after;
    std::vector<EditorEntry> result;
    result.reserve(m_entries.size());
    for (int i = 0; i < count(); ++i) {
        EditorEntry& e = m_entries[size_t(i)];
        if (e.selected) {
            names.push_back(file_name_of(e.path).toString());
            (i < target ? above : below).push_back(std::move(e));
        } else if (i <= target) {
            result.push_back(std::move(e));
        } else {
            after.push_back(std::move(e));
        }
    }
    for (auto it = above.begin(); it != above.end(); ++it)
        result.push_back(std::move(*it));
    for (auto it = below.rbegin(); it != below.rend(); ++it)
        result.push_back(std::move(*it));
    for (auto& e : after)
        result.push_back(std::move(e));
    m_entries = std::move(result);
    return names;
}

int EditorList::first_unselected_named(QStringView name) const
{
    for (int i = 0; i < count(); ++i) {
        if (!is_selected(i) && this->name(i) == name)
            return i;
    }
    return -1;
}

} // namespace sonette
