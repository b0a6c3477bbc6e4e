// Cover pictures embedded in music files, and their copies in the cache.
#include "player/cover_art.h"

#include "fifo_guard.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

namespace sonette {
namespace {

QByteArray be32(quint32 value)
{
    QByteArray bytes(4, '\0');
    for (int i = 3; i >= 0; --i, value >>= 8)
        bytes[i] = char(value & 0xff);
    return bytes;
}

QByteArray syncsafe(quint32 value)
{
    QByteArray bytes(4, '\0');
    for (int i = 3; i >= 0; --i, value >>= 7)
        bytes[i] = char(value & 0x7f);
    return bytes;
}

QByteArray id3_frame(int version, const char* id, const QByteArray& body)
{
    return QByteArray(id) + (version == 4 ? syncsafe(body.size()) : be32(body.size()))
           + QByteArray(2, '\0') + body;
}

// APIC: encoding, MIME, picture type, description, data.
QByteArray apic(char encoding, const QByteArray& mime, char type, const QByteArray& description,
                const QByteArray& data)
{
    const QByteArray end = encoding == 1 ? QByteArray(2, '\0') : QByteArray(1, '\0');
    return QByteArray(1, encoding) + mime + '\0' + QByteArray(1, type) + description + end + data;
}

QByteArray id3_tag(int version, const QByteArray& frames)
{
    return QByteArray("ID3") + char(version) + '\0' + '\0' + syncsafe(frames.size() + 16) + frames
           + QByteArray(16, '\0'); // padding
}

QByteArray flac_picture(quint32 type, const QByteArray& mime, const QByteArray& data)
{
    return be32(type) + be32(mime.size()) + mime + be32(4) + "desc" + be32(1) + be32(1) + be32(24)
           + be32(0) + be32(data.size()) + data;
}

QByteArray flac_block(int type, bool last, const QByteArray& body)
{
    QByteArray header = be32(body.size());
    header[0] = char((last ? 0x80 : 0) | type);
    return header + body;
}

const QByteArray kAudio("\xff\xfb\x90\x00 frames follow", 18);

class CoverArtTest : public testing::Test {
protected:
    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString path = QDir(dir.path()).filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    QTemporaryDir dir;
};

// The front cover wins over other pictures wherever it stands, in both tag
// versions and in FLAC; the MIME type comes with it.
TEST_F(CoverArtTest, FrontCoverOfEachKindOfTag)
{
    const QByteArray other = apic(0, "image/jpeg", 0, "back", "JPEGDATA");
    const QByteArray front = apic(1, "image/png", 3, QByteArray("\xff\xfe" "c\0", 4), "PNGDATA");
    const struct {
        const char* name;
        QByteArray bytes;
        QByteArray mime;
        QByteArray data;
    } cases[] = {
        {"v23.mp3", id3_tag(3, id3_frame(3, "TIT2", QByteArray("\0Title", 6)) + id3_frame(3, "APIC", other)
                                   + id3_frame(3, "APIC", front)) + kAudio,
         "image/png", "PNGDATA"},
        {"v24.mp3", id3_tag(4, id3_frame(4, "APIC", front) + id3_frame(4, "APIC", other)) + kAudio,
         "image/png", "PNGDATA"},
        {"only_back.mp3", id3_tag(3, id3_frame(3, "APIC", other)) + kAudio, "image/jpeg",
         "JPEGDATA"},
        {"song.flac",
         "fLaC" + flac_block(0, false, QByteArray(34, '\1'))
             + flac_block(6, false, flac_picture(4, "image/jpeg", "BACK"))
             + flac_block(6, true, flac_picture(3, "image/png", "FRONT")),
         "image/png", "FRONT"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CoverPicture cover = embedded_cover(write(QString::fromLatin1(c.name), c.bytes));
        EXPECT_EQ(cover.mime_type, c.mime);
        EXPECT_EQ(cover.data, c.data);
    }
}

// Files without a picture, and damaged tags whose sizes point past their
// end, give nothing and read nothing outside the tag.
TEST_F(CoverArtTest, NoCoverInPlainOrDamagedFiles)
{
    QByteArray overlong = id3_tag(3, id3_frame(3, "APIC", apic(0, "image/png", 3, "", "X")));
    overlong[10 + 7] = char(0x7f); // the frame claims more than the tag holds
    QByteArray flac_overlong = "fLaC" + flac_block(6, true, flac_picture(3, "image/png", "X"));
    flac_overlong[8 + 8 + 9] = char(0x7f); // the MIME length
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"plain.mp3", kAudio},
        {"text_only.mp3", id3_tag(3, id3_frame(3, "TIT2", QByteArray("\0Title", 6))) + kAudio},
        {"empty.mp3", {}},
        {"overlong.mp3", overlong + kAudio},
        {"no_mime_end.mp3", id3_tag(3, id3_frame(3, "APIC", QByteArray("\0image/png", 10))) + kAudio},
        {"overlong.flac", flac_overlong},
        {"truncated.flac", QByteArray("fLaC\x86\x00\x01", 7)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(embedded_cover(write(QString::fromLatin1(c.name), c.bytes)).data.isEmpty());
    }
    EXPECT_TRUE(embedded_cover(QDir(dir.path()).filePath("missing.mp3")).data.isEmpty());
    EXPECT_TRUE(embedded_cover(dir.path()).data.isEmpty());
}

// Catches a FIFO in place of the current music file hanging the player while
// it looks for a cover, and a drive path read from the working folder.
TEST_F(CoverArtTest, OnlyRegularFilesWithFullPathsAreRead)
{
    const QString fifo = QDir(dir.path()).filePath("pipe.mp3");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    CoverPicture cover;
    cover.data = "unset";
    EXPECT_TRUE(testing_support::returns_without_blocking(fifo.toStdString(),
                                                          [&] { cover = embedded_cover(fifo); }));
    EXPECT_TRUE(cover.data.isEmpty());

    const QString cwd = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    write("D:\\a\\one.mp3", id3_tag(3, id3_frame(3, "APIC", apic(0, "image/png", 3, "", "X"))) + kAudio);
    EXPECT_TRUE(embedded_cover(QStringLiteral("D:\\a\\one.mp3")).data.isEmpty());
    QDir::setCurrent(cwd);
}

// The copy is made once per version of the file: asked again it is the same
// file; a changed file gets a new one; no cover, no file.
TEST_F(CoverArtTest, CachedCoverFollowsTheFile)
{
    const QString cache = QDir(dir.path()).filePath("cache/covers");
    const QString song = write("song.mp3", id3_tag(3, id3_frame(3, "APIC",
                                                                 apic(0, "image/png", 3, "", "ONE")))
                                               + kAudio);
    const QString first = cached_cover(song, cache);
    ASSERT_FALSE(first.isEmpty());
    EXPECT_TRUE(first.endsWith(QStringLiteral(".png")));
    QFile copy(first);
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), QByteArray("ONE"));
    EXPECT_EQ(cached_cover(song, cache), first);

    QThread::msleep(20); // a later time of change
    write("song.mp3",
          id3_tag(3, id3_frame(3, "APIC", apic(0, "image/jpeg", 3, "", "TWO!"))) + kAudio);
    const QString second = cached_cover(song, cache);
    EXPECT_NE(second, first);
    EXPECT_TRUE(second.endsWith(QStringLiteral(".jpg")));

    EXPECT_TRUE(cached_cover(write("plain.mp3", kAudio), cache).isEmpty());
    EXPECT_EQ(QDir(cache).entryList(QDir::Files).size(), 2);
}

} // namespace
} // namespace sonette
