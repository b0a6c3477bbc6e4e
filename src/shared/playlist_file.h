// Reading a list file into entries: full paths and display names.
#pragma once

#include "shared/list_paths.h"
#include "shared/text_codec.h"

#include <QString>

#include <vector>

namespace sonette {

struct PlaylistEntries {
    std::vector<QString> paths; // completed full paths, in file order
    std::vector<QString> names; // display name of each path
    TextEncoding encoding = TextEncoding::Utf8;
};

enum class ReadStatus {
    Ok,
    Missing,    // no file of that name
    Unreadable, // it exists but is not a readable regular file
};

struct PlaylistReadResult {
    ReadStatus status = ReadStatus::Ok;
    PlaylistEntries entries;
    QString error; // for people, when status is not Ok
};

// Empty fields and fields that begin with a blank are dropped; every other
// field is completed against program_dir.
[[nodiscard]] PlaylistEntries parse_playlist(QByteArrayView bytes, QStringView program_dir,
                                             PathStyle style);

[[nodiscard]] PlaylistReadResult read_playlist_file(const QString& file_path,
                                                    const QString& program_dir, PathStyle style);

} // namespace sonette
