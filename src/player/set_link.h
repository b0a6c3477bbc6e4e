// The player's start-up shortcut step: its desktop entry in the user's applications folder.
#pragma once

#include "shared/program_layout.h"

namespace sonette {

inline constexpr char kShortcutLibraryFile[] = "libPathwick.so";
inline constexpr char kShortcutFileName[] = "- Corvid - Sonette.desktop";
// The icon shipped in the program directory, which the shortcut shows.
inline constexpr char kShortcutIconFile[] = "sonette.png";

// For a portable program directory: makes sure "- Corvid - Sonette.desktop"
// in the user's applications folder starts the program
// `program_dir`/Sonette in `program_dir`, with the icon shipped beside it.
// A shortcut that starts this program, or another program that still
// exists, is left as it is; one whose program is gone (its directory moved)
// is written anew. Skipped silently when libPathwick.so in the program
// directory is missing or broken, or when it knows no applications folder.
//
// An installed player has the package's own desktop entry in the menu, so
// for it nothing is written (the menu would show the program twice).
void setLink(const ProgramLayout& layout);

} // namespace sonette
