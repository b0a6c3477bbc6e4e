// Completion of list entries and display names.
//
// A list file name or a relative entry stands for a place in the program
// directory. The rules take a path style so that lists written on Windows
// (with drive letters and backslashes) and POSIX lists can both be handled.
#pragma once

#include <QString>
#include <QStringView>

namespace sonette {

enum class PathStyle { Posix, Windows };

// Posix: the entry begins with "/" or, in a list written on Windows, has ":"
// as its second character. Windows: the second character is ":".
bool is_full_path(QStringView entry, PathStyle style);

// A full path is returned as it is. A relative entry (expected to begin with
// the separator) is put behind the program directory with exactly one
// separator between them: separators at the end of the directory and at the
// start of the entry are merged, and an entry without one gets one. So in
// the Windows style "E:\" and "\music\two.wma" give "E:\music\two.wma". The Windows
// style takes "\" and "/" as separators and joins with "\"; the POSIX style
// knows only "/", a "\" there is part of a name.
QString complete_entry(QStringView entry, QStringView program_dir, PathStyle style);

// The part after the last "/" or "\" (all of it when there is none), without
// its last "." and what follows (unchanged when it holds no ".").
QString display_name(QStringView full_path);

} // namespace sonette
