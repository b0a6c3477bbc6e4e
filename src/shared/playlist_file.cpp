// Reading list files into completed full paths and display names.
#include "shared/playlist_file.h"

#include "shared/field_reader.h"

#include <QFile>
#include <QFileInfo>

#include <cstring>

namespace sonette {

namespace {

// An upper bound of the entries a text can give, for reserving: one per line
// end, plus one for a last line without its line end. Commas can give more;
// the vectors then grow as usual.
size_t estimate_entries(QByteArrayView bytes)
{
    size_t lines = 1;
    const char* p = bytes.data();
    const char* const end = p + bytes.size();
    while ((p = static_cast<const char*>(std::memchr(p, '\n', size_t(end - p)))) != nullptr) {
        ++lines;
        ++p;
    }
    return lines;
}

bool is_dropped_field(QStringView field)
{
    return field.isEmpty() || field.front() == u' ' || field.front() == u'\t';
}

PlaylistReadResult unreadable(QString error)
{
    PlaylistReadResult result;
    result.status = ReadStatus::Unreadable;
    result.error = std::move(error);
    return result;
}

} // namespace

PlaylistEntries parse_playlist(QByteArrayView bytes, QStringView program_dir, PathStyle style)
{
    PlaylistEntries entries;
    const DecodedText decoded = decode_text(bytes);
    entries.encoding = decoded.encoding;

    const size_t expected = estimate_entries(bytes);
    entries.paths.reserve(expected);
    entries.names.reserve(expected);

    FieldReader reader(decoded.text);
    while (!reader.at_end()) {
        const QStringView field = reader.next_field();
        if (is_dropped_field(field))
            continue;
        entries.paths.push_back(complete_entry(field, program_dir, style));
        entries.names.push_back(display_name(entries.paths.back()));
    }
    return entries;
}

PlaylistReadResult read_playlist_file(const QString& file_path, const QString& program_dir,
                                      PathStyle style)
{
    const QFileInfo info(file_path);
    if (!info.exists()) {
        PlaylistReadResult result;
        result.status = ReadStatus::Missing;
        result.error = QStringLiteral("播放列表文件“%1”不存在").arg(file_path);
        return result;
    }
    if (info.isDir())
        return unreadable(QStringLiteral("“%1”是一个目录，不是播放列表文件").arg(file_path));
    // A pipe or a device could block the reader for ever or never end.
    if (!info.isFile())
        return unreadable(QStringLiteral("“%1”不是普通文件，无法读取").arg(file_path));

    QFile file(file_path);
    if (!file.open(QIODevice::ReadOnly))
        return unreadable(QStringLiteral("无法打开播放列表文件“%1”：%2")
                              .arg(file_path, file.errorString()));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return unreadable(QStringLiteral("无法读取播放列表文件“%1”：%2")
                              .arg(file_path, file.errorString()));

    PlaylistReadResult result;
    result.entries = parse_playlist(bytes, program_dir, style);
    return result;
}

} // namespace sonette
