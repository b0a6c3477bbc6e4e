// Reading a list file into its entries: completed full paths.
#pragma once

#include "shared/list_paths.h"
#include "shared/text_codec.h"

#include <QString>

#include <vector>

namespace sonette {

struct PlaylistEntries {
    std::vector<QString> paths; // completed full paths, in file order
    TextEncoding encoding = TextEncoding::Utf8;
};

enum class ReadStatus {
    Ok,
    Missing,    // no file of that name
    Unreadable, // it exists but is not a readable regular file
    NotText,    // it holds NUL bytes, which no list has (a song, an image, ...)
};

struct PlaylistReadResult {
    ReadStatus status = ReadStatus::Ok;
    PlaylistEntries entries;
    QString error; // for people, when status is not Ok
};

struct ListFileBytes {
    ReadStatus status = ReadStatus::Ok;
    QByteArray bytes;
    QString error; // for people, when status is not Ok
};

// Lists are text of one path per line: a file larger than this is no list
// anyone wrote, and reading it whole could exhaust the memory.
inline constexpr quint64 max_list_file_bytes = quint64(256) << 20;

// The whole content of a list file, with the same Missing, Unreadable and
// NotText cases as read_playlist_file (which reads through it); not logged.
[[nodiscard]] ListFileBytes read_list_file_bytes(const QString& file_path);

// Empty fields and fields that begin with a blank (space or tab; only a
// quoted field can) are dropped; every other field is completed against
// program_dir. Valid UTF-8 is read from the bytes field by field; anything
// else is decoded as code page 936 first. Never fails; no entry limit.
[[nodiscard]] PlaylistEntries parse_playlist(QByteArrayView bytes, QStringView program_dir,
                                             PathStyle style);

// Reads the whole file and parses it. Missing: no file (or a dangling link)
// of that name. Unreadable, with error naming the file: a directory, a pipe or
// device (which could block the reader), or a file that cannot be opened or
// read, or larger than max_list_file_bytes (the error names its size), or
// whose entries do not fit in memory. NotText, with error naming the file: the file holds a NUL byte, so it
// is not parsed. Every outcome but Ok is logged (sonette.lists). Returns at
// once in every case.
[[nodiscard]] PlaylistReadResult read_playlist_file(const QString& file_path,
                                                    const QString& program_dir, PathStyle style);

} // namespace sonette
