// Completion of relative list entries and the display names of entries.
#include "shared/list_paths.h"

namespace sonette {

namespace {

bool has_drive_colon(QStringView entry)
{
    return entry.size() >= 2 && entry[1] == u':';
}

char16_t separator_of(PathStyle style)
{
    switch (style) {
    case PathStyle::Posix:
        return u'/';
    case PathStyle::Windows:
        return u'\\';
    }
    return u'/';
}

// Windows itself takes "/" as a separator too; POSIX has only "/".
bool is_separator(QChar c, PathStyle style)
{
    switch (style) {
    case PathStyle::Posix:
        return c == u'/';
    case PathStyle::Windows:
        return c == u'\\' || c == u'/';
    }
    return false;
}

} // namespace

bool is_full_path(QStringView entry, PathStyle style)
{
    switch (style) {
    case PathStyle::Posix:
        return entry.startsWith(u'/') || has_drive_colon(entry);
    case PathStyle::Windows:
        return has_drive_colon(entry);
    }
    return false;
}

QString complete_entry(QStringView entry, QStringView program_dir, PathStyle style)
{
    if (is_full_path(entry, style))
        return entry.toString();

    // Exactly one separator between the two parts: a drive root "E:\" gives
    // "E:" + "\music", and "/opt/sonette/" + "/a.mp3" no doubled "/".
    while (!program_dir.isEmpty() && is_separator(program_dir.back(), style))
        program_dir.chop(1);
    while (!entry.isEmpty() && is_separator(entry.front(), style))
        entry = entry.sliced(1);

    QString path;
    path.reserve(program_dir.size() + 1 + entry.size());
    path.append(program_dir);
    path.append(QChar(separator_of(style)));
    path.append(entry);
    return path;
}

QString display_name(QStringView full_path)
{
    // One backward pass for both separators: a list holds one kind, and
    // looking for the other alone would scan the whole path.
    qsizetype start = full_path.size();
    while (start > 0 && full_path[start - 1] != u'/' && full_path[start - 1] != u'\\')
        --start;
    QStringView name = full_path.sliced(start);
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot >= 0)
        name.truncate(dot);
    return name.toString();
}

} // namespace sonette
