// The player's start-up shortcut step: its desktop entry in the user's applications folder.
#pragma once

#include <QString>

namespace sonette {

inline constexpr char kShortcutLibraryFile[] = "libPathwick.so";
inline constexpr char kShortcutFileName[] = "- Corvid - Sonette.desktop";

// Makes sure "- Corvid - Sonette.desktop" exists in the user's applications
// folder, starting the program `program_dir`/Sonette in `program_dir`. An
// existing file is left as it is. Skipped silently when libPathwick.so in
// `program_dir` is missing or broken, or when it knows no applications folder.
void setLink(const QString& program_dir);

} // namespace sonette
