// The cover picture embedded in a music file (an ID3v2 APIC frame of an MP3,
// a PICTURE block of a FLAC file), kept as a file of its own in the user's
// cache folder so that media clients can show it by URL.
#pragma once

#include <QByteArray>
#include <QString>

namespace sonette {

struct CoverPicture {
    QByteArray mime_type; // "image/jpeg", "image/png", ...
    QByteArray data;      // empty: the file has no cover
};

// The front cover when the file has one, else its first picture; nothing
// for other files, for files that cannot be read and for damaged tags.
CoverPicture embedded_cover(const QString& media_path);

// The cover of `media_path` as a file in `cache_dir` (made when missing),
// named by the file's path, size and time of change, so that a changed file
// gets a new picture; empty when the file has no cover or it cannot be
// written. Failures leave a line in the log.
QString cached_cover(const QString& media_path, const QString& cache_dir);

} // namespace sonette
