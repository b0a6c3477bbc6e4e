// The entries of the list open in the editor, each with its selected flag,
// and the operations that change them. Shown twice (by file name and by full
// path); both views show this one list, so they cannot disagree.
//
// Every field of the file is kept as read, empty ones included, so that a
// plain load and save gives the list back. Positions are int: no limit of
// 32,767 entries. Delete and move-after are one pass over the entries.
#pragma once

#include "shared/text_codec.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <vector>

namespace sonette {

struct EditorEntry {
    QString path; // the field as read, or the full path of an added file
    // The field's bytes when decoding them does not give them back (bytes
    // that are not valid code page 936), so that saving writes them as they
    // were; empty otherwise.
    QByteArray raw;
    bool selected = false;
};

// The text after the last "/" or "\", or the whole entry when it holds none.
QStringView file_name_of(QStringView path);

class EditorList {
public:
    // Replaces the entries with every field of the text (no field dropped,
    // none completed); the encoding is detected as for every list file.
    void load(QByteArrayView bytes);
    void clear();

    int count() const { return int(m_entries.size()); }
    bool is_empty() const { return m_entries.empty(); }
    const EditorEntry& entry(int row) const { return m_entries[size_t(row)]; }
    const QString& path(int row) const { return entry(row).path; }
    QStringView name(int row) const { return file_name_of(entry(row).path); }
    bool is_selected(int row) const { return entry(row).selected; }
    int selected_count() const;
    TextEncoding encoding() const { return m_encoding; }
    // Rows outside the list are ignored.
    void toggle(int row);
    void set_selected(int row, bool selected);

    // Removes every selected entry and returns their file names, top down.
    std::vector<QString> delete_selected();
    void invert_selection();
    // Appends unselected entries.
    void append(std::vector<QString> paths);

    // Moves every selected entry to just after the unselected entry at
    // target: first those that stood above it, in their order, then those
    // that stood below it, in reverse order. Afterwards exactly the moved
    // entries are selected. Returns the file names of the moved entries in
    // their former order, top down; nothing happens (and nothing is
    // returned) when target is outside the list or selected.
    std::vector<QString> move_after(int target);

    // The first unselected entry whose file name is name, or -1.
    int first_unselected_named(QStringView name) const;

private:
    std::vector<EditorEntry> m_entries;
    TextEncoding m_encoding = TextEncoding::Utf8;
};

} // namespace sonette
