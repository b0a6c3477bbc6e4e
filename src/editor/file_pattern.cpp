#include "editor/file_pattern.h"

namespace sonette {

namespace {

// Iterative wildcard match with one back-track point, linear in practice.
bool wildcard_match(QStringView pattern, QStringView name)
{
    qsizetype p = 0, n = 0, star = -1, resume = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == u'*') {
            star = p++;
            resume = n;
        } else if (p < pattern.size() &&
                   (pattern[p] == u'?' || pattern[p].toCaseFolded() == name[n].toCaseFolded())) {
            ++p;
            ++n;
        } else if (star >= 0) {
            p = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == u'*')
        ++p;
    return p == pattern.size();
}

} // namespace

FilePattern::FilePattern(QStringView filter)
{
    for (QStringView part : filter.split(u';')) {
        part = part.trimmed();
        if (part.isEmpty())
            continue;
        if (part == u"*.*" || part == u"*")
            m_matches_all = true;
        m_parts.append(part.toString());
    }
    if (m_parts.isEmpty())
        m_matches_all = true;
}

bool FilePattern::matches(QStringView name) const
{
    if (m_matches_all)
        return true;
    for (const QString& part : m_parts) {
        if (wildcard_match(part, name))
            return true;
    }
    return false;
}

bool file_name_less(const QString& a, const QString& b)
{
    const QString fa = a.toCaseFolded();
    const QString fb = b.toCaseFolded();
    if (fa != fb)
        return fa < fb; // QString's operator< compares code units, not the locale
    return a < b;
}

} // namespace sonette
