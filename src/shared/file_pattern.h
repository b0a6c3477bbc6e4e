// The file pattern of the generator and of the editor's add window: wildcards separated by ";", matched against
// file names as the file system holds them (bytes, normally UTF-8).
//
// "*" stands for any run of characters and "?" for exactly one character (one
// UTF-8 sequence); letters match without regard to case; a wildcard matches
// the whole name ("a.mp3x" does not match "*.mp3"). Blanks around each part
// are ignored and empty parts are dropped, so an empty pattern matches
// nothing. "*.*" matches every name, with or without a dot, as users of the
// pattern expect from other players.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <vector>

namespace sonette {

inline const QString kDefaultMediaPattern = QStringLiteral("*.mp1;*.mp2;*.mp3;*.ra;*.rm;*.wma");
inline const QString kAllFilesPattern = QStringLiteral("*.*");

class FilePattern {
public:
    explicit FilePattern(const QString& pattern);

    bool is_empty() const { return m_parts.empty() && !m_matches_all; }
    // True when the name matches any of the parts.
    bool matches(QByteArrayView file_name) const;

private:
    struct Part {
        QByteArray folded; // case-folded UTF-8
        bool ascii = true; // the name needs folding beyond ASCII only when false
        // "*" and a plain text ("*.mp3"): a test of the name's end, the
        // common case, which the walk meets for every file.
        bool is_suffix = false;
    };

    std::vector<Part> m_parts;
    bool m_matches_all = false;
};

// Sorts file names (bytes, normally UTF-8) without regard to case:
// case-folded, by code point, ties by the exact name, so the order is the
// same in every locale.
void sort_file_names(std::vector<QByteArray>& names);

} // namespace sonette
