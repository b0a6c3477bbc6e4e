#include "player/cover_art.h"

#include "fileio/regular_file.h"
#include "platform/logging.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <string_view>

namespace sonette {

namespace {

// A tag larger than this is not read for its picture.
constexpr qint64 kLargestTag = 16 * 1024 * 1024;
constexpr char kFrontCover = 3;

quint32 big_endian(const char* bytes, int count)
{
    quint32 value = 0;
    for (int i = 0; i < count; ++i)
        value = (value << 8) | quint8(bytes[i]);
    return value;
}

quint32 syncsafe(const char* bytes)
{
    return (quint32(quint8(bytes[0]) & 0x7f) << 21) | (quint32(quint8(bytes[1]) & 0x7f) << 14)
           | (quint32(quint8(bytes[2]) & 0x7f) << 7) | quint32(quint8(bytes[3]) & 0x7f);
}

// Keeps the front cover, else the first picture met.
void offer(CoverPicture& best, bool& best_is_front, QByteArray mime, QByteArray data, bool front)
{
    if (data.isEmpty() || (!best.data.isEmpty() && (best_is_front || !front)))
        return;
    if (mime.isEmpty() || mime == "-->") // "-->" is a link, not a picture
        return;
    if (!mime.contains('/'))
        mime = "image/" + mime.toLower(); // ID3v2.2 style "JPG", "PNG"
    best = {mime, data};
    best_is_front = front;
}

// The end of a text of `encoding` starting at `from`: one NUL, or two on an
// even offset for UTF-16.
qsizetype text_end(const QByteArray& frame, qsizetype from, char encoding)
{
    if (encoding == 1 || encoding == 2) {
        for (qsizetype i = from; i + 1 < frame.size(); i += 2) {
            if (frame[i] == '\0' && frame[i + 1] == '\0')
                return i + 2;
        }
        return -1;
    }
    const qsizetype nul = frame.indexOf('\0', from);
    return nul < 0 ? -1 : nul + 1;
}

void read_apic(const QByteArray& frame, CoverPicture& best, bool& best_is_front)
{
    if (frame.size() < 4)
        return;
    const char encoding = frame[0];
    const qsizetype mime_end = frame.indexOf('\0', 1);
    if (mime_end < 0 || mime_end + 2 > frame.size())
        return;
    const QByteArray mime = frame.mid(1, mime_end - 1);
    const char type = frame[mime_end + 1];
    const qsizetype data_start = text_end(frame, mime_end + 2, encoding);
    if (data_start < 0)
        return;
    offer(best, best_is_front, mime, frame.mid(data_start), type == kFrontCover);
}

CoverPicture id3v2_cover(QFile& file)
{
    const QByteArray header = file.read(10);
    if (header.size() < 10 || !header.startsWith("ID3"))
        return {};
    const int version = header[3];
    const quint8 flags = quint8(header[5]);
    const qint64 size = syncsafe(header.constData() + 6);
    // Unsynchronised tags are rare and would need undoing first.
    if (version < 3 || version > 4 || (flags & 0x80) || size > kLargestTag)
        return {};
    QByteArray tag = file.read(size);
    qsizetype at = 0;
    if (flags & 0x40) { // an extended header comes first
        if (tag.size() < 4)
            return {};
        at = version == 4 ? syncsafe(tag.constData()) : big_endian(tag.constData(), 4) + 4;
    }
    CoverPicture best;
    bool best_is_front = false;
    while (at + 10 <= tag.size() && tag[at] != '\0') {
        const char* frame = tag.constData() + at;
        const qint64 frame_size = version == 4 ? syncsafe(frame + 4) : big_endian(frame + 4, 4);
        if (frame_size < 0 || at + 10 + frame_size > tag.size())
            break;
        // Compressed, encrypted or unsynchronised frames are passed over.
        const bool plain = version == 4 ? (quint8(frame[9]) & 0x0b) == 0 : (quint8(frame[9]) & 0xc0) == 0;
        if (plain && qstrncmp(frame, "APIC", 4) == 0)
            read_apic(tag.mid(at + 10, frame_size), best, best_is_front);
        at += 10 + frame_size;
    }
    return best;
}

void read_flac_picture(const QByteArray& block, CoverPicture& best, bool& best_is_front)
{
    qsizetype at = 0;
    auto number = [&](quint32& value) {
        if (at + 4 > block.size())
            return false;
        value = big_endian(block.constData() + at, 4);
        at += 4;
        return true;
    };
    quint32 type = 0, mime_length = 0, description_length = 0, skipped = 0, data_length = 0;
    if (!number(type) || !number(mime_length) || mime_length > block.size() - at)
        return;
    const QByteArray mime = block.mid(at, mime_length);
    at += mime_length;
    if (!number(description_length) || description_length > block.size() - at)
        return;
    at += description_length;
    for (int i = 0; i < 4; ++i) { // width, height, depth, colours
        if (!number(skipped))
            return;
    }
    if (!number(data_length) || data_length > block.size() - at)
        return;
    offer(best, best_is_front, mime, block.mid(at, data_length), type == quint32(kFrontCover));
}

CoverPicture flac_cover(QFile& file)
{
    if (file.read(4) != "fLaC")
        return {};
    CoverPicture best;
    bool best_is_front = false;
    qint64 read = 0;
    for (bool last = false; !last;) {
        const QByteArray header = file.read(4);
        if (header.size() < 4)
            break;
        last = quint8(header[0]) & 0x80;
        const int type = quint8(header[0]) & 0x7f;
        const qint64 length = big_endian(header.constData() + 1, 3);
        read += length;
        if (read > kLargestTag)
            break;
        constexpr int kPicture = 6;
        if (type == kPicture)
            read_flac_picture(file.read(length), best, best_is_front);
        else if (!file.seek(file.pos() + length))
            break;
    }
    return best;
}

QString extension_of(const QByteArray& mime_type)
{
    if (mime_type == "image/png")
        return QStringLiteral("png");
    if (mime_type == "image/gif")
        return QStringLiteral("gif");
    if (mime_type == "image/webp")
        return QStringLiteral("webp");
    return QStringLiteral("jpg");
}

} // namespace

CoverPicture embedded_cover(const QString& media_path)
{
    // Only a regular file with a full path, opened without blocking: a drive
    // path would be taken relative to the working folder, and a FIFO would
    // hang the player.
    if (!media_path.startsWith(u'/'))
        return {};
    fileio::OpenedFile opened = fileio::open_regular_file(QFile::encodeName(media_path).toStdString());
    if (opened.status != fileio::Status::Ok)
        return {};
    QFile file;
    if (!file.open(opened.fd.release(), QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return {};
    if (CoverPicture cover = id3v2_cover(file); !cover.data.isEmpty())
        return cover;
    if (!file.seek(0))
        return {};
    return flac_cover(file);
}

QString cached_cover(const QString& media_path, const QString& cache_dir)
{
    const QFileInfo media(media_path);
    const CoverPicture cover = embedded_cover(media_path);
    if (cover.data.isEmpty())
        return {};
    const QByteArray key = media.absoluteFilePath().toUtf8() + '\n' + QByteArray::number(media.size())
                           + '\n' + QByteArray::number(media.lastModified().toMSecsSinceEpoch());
    const QString name = QString::fromLatin1(
                             QCryptographicHash::hash(key, QCryptographicHash::Sha1).toHex())
                         + QLatin1Char('.') + extension_of(cover.mime_type);
    const QString path = QDir(cache_dir).filePath(name);
    if (QFileInfo::exists(path))
        return path;
    // Written whole or not at all, and never through a link to anything but
    // a regular file.
    const fileio::WriteResult written =
        QDir().mkpath(cache_dir)
            ? fileio::replace_file(QFile::encodeName(path).toStdString(),
                                   std::string_view(cover.data.constData(), size_t(cover.data.size())))
            : fileio::WriteResult{fileio::Status::Failed, ENOENT};
    if (written.status != fileio::Status::Ok) {
        qCWarning(lc_playback).noquote()
            << "cannot keep the cover of" << media_path << "in" << path << "-"
            << (written.status == fileio::Status::NotRegular ? QStringLiteral("not a regular file")
                                                             : qt_error_string(written.error));
        return {};
    }
    return path;
}

} // namespace sonette
