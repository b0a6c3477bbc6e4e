// File-name filters of the add window: wildcard patterns separated by ";".
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

namespace sonette {

class FilePattern {
public:
    // Blanks around each part are ignored, empty parts dropped. "*.*" and a
    // filter with no part at all match every name, with or without a dot.
    explicit FilePattern(QStringView filter);

    // "*" and "?" without regard to case, matched against the whole name
    // ("a.mp3x" does not match "*.mp3").
    bool matches(QStringView name) const;

private:
    QStringList m_parts;
    bool m_matches_all = false;
};

// The order of file lists: case-folded by code point, ties by the exact name,
// so the order is the same in every locale.
bool file_name_less(const QString& a, const QString& b);

} // namespace sonette
