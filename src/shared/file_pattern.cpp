#include "shared/file_pattern.h"

#include <QStringList>

#include <algorithm>

namespace sonette {

namespace {

struct SortedName {
    QByteArray key; // case-folded UTF-8: byte order is code point order
    QByteArray name;
};

QByteArray sort_key(const QByteArray& name)
{
    bool ascii = true;
    for (char c : name)
        ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    if (ascii)
        return name.toLower();
    return QString::fromUtf8(name).toCaseFolded().toUtf8();
}


char ascii_lower(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }

bool is_ascii(QByteArrayView bytes)
{
    for (char c : bytes) {
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    }
    return true;
}

bool is_continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The end of the character that starts at i: a lead byte and its
// continuation bytes; a stray byte is a character of its own.
qsizetype next_character(QByteArrayView s, qsizetype i)
{
    ++i;
    while (i < s.size() && is_continuation(s[i]))
        ++i;
    return i;
}

// Whole-name wildcard match with one backtracking point (the last "*"),
// which is enough for "*" and "?": linear in practice, never exponential.
// The pattern is already folded; ASCII letters of the name are folded as
// they are compared.
bool wildcard_match(QByteArrayView pattern, QByteArrayView name)
{
    qsizetype p = 0;
    qsizetype n = 0;
    qsizetype star = -1;
    qsizetype star_name = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            star_name = n;
        } else if (p < pattern.size() && pattern[p] == '?') {
            ++p;
            n = next_character(name, n);
        } else if (p < pattern.size() && pattern[p] == ascii_lower(name[n])) {
            ++p;
            ++n;
        } else if (star >= 0) {
            p = star + 1;
            star_name = next_character(name, star_name);
            n = star_name;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

QByteArray fold(const QString& text) { return text.toCaseFolded().toUtf8(); }

bool is_plain_suffix(QByteArrayView folded)
{
    return folded.size() > 1 && folded[0] == '*' && !folded.sliced(1).contains('*') &&
           !folded.sliced(1).contains('?');
}

bool ends_with_folded(QByteArrayView name, QByteArrayView suffix)
{
    if (name.size() < suffix.size())
        return false;
    const char* tail = name.data() + (name.size() - suffix.size());
    for (qsizetype i = 0; i < suffix.size(); ++i) {
        if (ascii_lower(tail[i]) != suffix[i])
            return false;
    }
    return true;
}

} // namespace

FilePattern::FilePattern(const QString& pattern)
{
    for (const QString& raw : pattern.split(u';')) {
        const QString part = raw.trimmed();
        if (part.isEmpty())
            continue;
        if (part == kAllFilesPattern) {
            m_matches_all = true;
            continue;
        }
        const QByteArray folded = fold(part);
        m_parts.push_back({folded, is_ascii(folded), is_plain_suffix(folded)});
    }
}

bool FilePattern::matches(QByteArrayView file_name) const
{
    if (m_matches_all)
        return true;
    QByteArray folded_name; // only when a part holds letters beyond ASCII
    for (const Part& part : m_parts) {
        if (part.ascii && part.is_suffix) {
            if (ends_with_folded(file_name, QByteArrayView(part.folded).sliced(1)))
                return true;
            continue;
        }
        if (part.ascii) {
            if (wildcard_match(part.folded, file_name))
                return true;
            continue;
        }
        if (folded_name.isNull())
            folded_name = fold(QString::fromUtf8(file_name));
        if (wildcard_match(part.folded, folded_name))
            return true;
    }
    return false;
}

void sort_file_names(std::vector<QByteArray>& names)
{
    if (names.size() < 2)
        return;
    std::vector<SortedName> keyed;
    keyed.reserve(names.size());
    for (QByteArray& name : names)
        keyed.push_back({sort_key(name), std::move(name)});
    std::sort(keyed.begin(), keyed.end(), [](const SortedName& a, const SortedName& b) {
        if (const int order = a.key.compare(b.key); order != 0)
            return order < 0;
        return a.name.compare(b.name) < 0;
    });
    for (std::size_t i = 0; i < names.size(); ++i)
        names[i] = std::move(keyed[i].name);
}

} // namespace sonette
