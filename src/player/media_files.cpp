#include "player/media_files.h"

#include <QFile>
#include <QFileInfo>

namespace sonette {

namespace {

struct MediaKind {
    const char* extension;
    const char* mime_types; // separated by ';'
};

// What libmpv plays and users keep music in; the first three are the
// generator's own pattern.
constexpr MediaKind kKinds[] = {
    {"mp3", "audio/mpeg"},
    {"mp2", "audio/mpeg"},
    {"mp1", "audio/mpeg"},
    {"wma", "audio/x-ms-wma"},
    {"ra", "audio/vnd.rn-realaudio;audio/x-pn-realaudio"},
    {"rm", "audio/vnd.rn-realaudio;audio/x-pn-realaudio"},
    {"wav", "audio/x-wav;audio/wav"},
    {"ogg", "audio/ogg;audio/x-vorbis+ogg"},
    {"oga", "audio/ogg"},
    {"opus", "audio/x-opus+ogg;audio/opus"},
    {"flac", "audio/flac;audio/x-flac"},
    {"m4a", "audio/mp4;audio/x-m4a"},
    {"aac", "audio/aac"},
};

bool has_known_extension(const QFileInfo& file)
{
    const QString suffix = file.suffix();
    for (const MediaKind& kind : kKinds) {
        if (suffix.compare(QLatin1String(kind.extension), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// Enough of the start of a file to see that it is a song or an image; a
// list of that length is all text.
bool starts_with_binary(const QString& path)
{
    constexpr qint64 kProbeBytes = 4096;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return file.read(kProbeBytes).contains('\0');
}

} // namespace

bool is_media_file(const QString& path)
{
    const QFileInfo file(path);
    if (path.isEmpty() || !file.isFile())
        return false;
    if (file.suffix().compare(QLatin1String("lst"), Qt::CaseInsensitive) == 0)
        return false;
    return has_known_extension(file) || starts_with_binary(path);
}

QStringList media_mime_types()
{
    QStringList types;
    for (const MediaKind& kind : kKinds) {
        for (const QString& type : QString::fromLatin1(kind.mime_types).split(QLatin1Char(';'))) {
            if (!types.contains(type))
                types << type;
        }
    }
    return types;
}

} // namespace sonette
