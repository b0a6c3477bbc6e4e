// The entries of the list benchmarks: paths shaped like a music library's.
#pragma once

#include "shared/playlist_file.h"

#include <QString>

namespace sonette::bench {

inline PlaylistEntries music_library_entries(int count)
{
    PlaylistEntries entries;
    entries.paths.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        entries.paths.push_back(
            QStringLiteral("/home/listener/Music/Artist %1/Album %2/%3 - Track title %4.mp3")
                .arg(i % 1000)
                .arg(i % 100)
                .arg(i % 20 + 1)
                .arg(i));
    return entries;
}

} // namespace sonette::bench
