// Reading list files: parsing bytes into entries, and opening the file.
#include "shared/playlist_file.h"

#include "log_capture.h"
#include "qt_printers.h"
#include "unprivileged_access.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

namespace sonette {
namespace {

template <size_t N>
QByteArray bytes_of(const char (&literal)[N])
{
    return QByteArray(literal, N - 1);
}

QStringList to_list(const std::vector<QString>& texts)
{
    return QStringList(texts.begin(), texts.end());
}

QStringList names_of(const PlaylistEntries& entries)
{
    QStringList names;
    for (const QString& path : entries.paths)
        names << display_name(path);
    return names;
}

const QByteArray windows_list = bytes_of("D:\\a\\one.mp3\r\n\r\n\\music\\two.wma\r\n");

struct ParseCase {
    const char* name;
    QByteArray bytes;
    QString program_dir;
    PathStyle style;
    QStringList paths;
    QStringList names;
};

TEST(ParsePlaylistTest, GivesCompletedPathsAndNames)
{
    const ParseCase cases[] = {
        {"installed in a directory", windows_list, u"E:\\Player"_qs, PathStyle::Windows,
         {u"D:\\a\\one.mp3"_qs, u"E:\\Player\\music\\two.wma"_qs}, {u"one"_qs, u"two"_qs}},
        {"installed in a drive root", windows_list, u"E:\\"_qs, PathStyle::Windows,
         {u"D:\\a\\one.mp3"_qs, u"E:\\music\\two.wma"_qs}, {u"one"_qs, u"two"_qs}},
        {"a comma splits an unquoted path", bytes_of("D:\\Songs\\Live, 1999.mp3\r\n"),
         u"E:\\Player"_qs, PathStyle::Windows,
         {u"D:\\Songs\\Live"_qs, u"E:\\Player\\1999.mp3"_qs}, {u"Live"_qs, u"1999"_qs}},
        {"a quoted path keeps its comma", bytes_of("\"D:\\Songs\\Live, 1999.mp3\"\r\n"),
         u"E:\\Player"_qs, PathStyle::Windows, {u"D:\\Songs\\Live, 1999.mp3"_qs},
         {u"Live, 1999"_qs}},
        {"empty fields and fields beginning with a blank dropped",
         bytes_of("\r\n   \r\n\" x.mp3\"\r\n/a.mp3,,\"\"\n"), u"/opt/sonette"_qs,
         PathStyle::Posix, {u"/a.mp3"_qs}, {u"a"_qs}},
        {"posix list with LF line ends", bytes_of("/home/l/a.mp3\nmusic/b.ogg\n"),
         u"/opt/sonette"_qs, PathStyle::Posix,
         {u"/home/l/a.mp3"_qs, u"/opt/sonette/music/b.ogg"_qs}, {u"a"_qs, u"b"_qs}},
        // Splitting the raw bytes at 0x5C would cut 0x95 0x5C in two.
        {"GBK list with a trail byte 0x5C", bytes_of("D:\\\xD6\xD0\xCE\xC4\\\x95\x5C.mp3\r\n"),
         u"E:\\Player"_qs, PathStyle::Windows, {u"D:\\中文\\昞.mp3"_qs}, {u"昞"_qs}},
        {"empty file", {}, u"/opt/sonette"_qs, PathStyle::Posix, {}, {}},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.name);
        const PlaylistEntries entries = parse_playlist(c.bytes, c.program_dir, c.style);
        EXPECT_EQ(to_list(entries.paths), c.paths);
        EXPECT_EQ(names_of(entries), c.names);
    }
}

// UTF-8 lists are read from their bytes, code page 936 lists after decoding:
// the same text must give the same entries either way.
TEST(ParsePlaylistTest, Utf8AndCp936ReadAlike)
{
    const QString text = u"D:\\歌\\一.mp3\r\n\r\n  \\音乐\\二.wma  \r\n"
                         u"D:\\现场, 1999.mp3\n\"D:\\甲,乙.mp3\"尾\r\n\" 空.mp3\"\r\n"
                         u"\"D:\\多\r\n行.mp3\",D:\\昞\\乗.mp3"_qs;
    const PlaylistEntries utf8 =
        parse_playlist(encode_text(text, TextEncoding::Utf8), u"E:\\Player", PathStyle::Windows);
    const PlaylistEntries cp936 =
        parse_playlist(encode_text(text, TextEncoding::Cp936), u"E:\\Player", PathStyle::Windows);
    ASSERT_EQ(utf8.encoding, TextEncoding::Utf8);
    ASSERT_EQ(cp936.encoding, TextEncoding::Cp936);
    EXPECT_EQ(to_list(utf8.paths),
              QStringList({u"D:\\歌\\一.mp3"_qs, u"E:\\Player\\音乐\\二.wma"_qs,
                           u"D:\\现场"_qs, u"E:\\Player\\1999.mp3"_qs, u"D:\\甲,乙.mp3"_qs,
                           u"D:\\多\r\n行.mp3"_qs, u"D:\\昞\\乗.mp3"_qs}));
    EXPECT_EQ(to_list(cp936.paths), to_list(utf8.paths));
}

// The encoding is kept so that a list can be written back as it was read.
// Catches a UTF-8 list with a byte-order mark and one bad byte read as code
// page 936 with the mark kept: every entry but the bad one is right, and
// the bad byte becomes U+FFFD in its own entry only.
TEST(ParsePlaylistTest, ByteOrderMarkMeansUtf8EvenWithABadByte)
{
    const QByteArray bytes = bytes_of("\xEF\xBB\xBF/music/first.mp3\r\n/music/b\xFF" "d.mp3\r\n") +
                             u"/音乐/歌.mp3\r\n"_qs.toUtf8();
    const PlaylistEntries entries = parse_playlist(bytes, u"/p", PathStyle::Posix);
    EXPECT_EQ(entries.encoding, TextEncoding::Utf8WithBom);
    EXPECT_EQ(to_list(entries.paths),
              QStringList({u"/music/first.mp3"_qs, u"/music/b\uFFFDd.mp3"_qs, u"/音乐/歌.mp3"_qs}));
}

TEST(ParsePlaylistTest, ReportsTheEncoding)
{
    EXPECT_EQ(parse_playlist(bytes_of("\xD6\xD0.mp3\r\n"), u"/p", PathStyle::Posix).encoding,
              TextEncoding::Cp936);
    EXPECT_EQ(parse_playlist(bytes_of("\xEF\xBB\xBF/a.mp3\r\n"), u"/p", PathStyle::Posix).encoding,
              TextEncoding::Utf8WithBom);
    EXPECT_EQ(parse_playlist(u"/歌.mp3"_qs.toUtf8(), u"/p", PathStyle::Posix).encoding,
              TextEncoding::Utf8);
}

// A 16-bit count of entries would cut this list short or wrap.
TEST(ParsePlaylistTest, IsNotLimitedTo32767Entries)
{
    constexpr int count = 40000;
    QByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes += "/m/" + QByteArray::number(i) + ".mp3\r\n";
    const PlaylistEntries entries = parse_playlist(bytes, u"/p", PathStyle::Posix);
    ASSERT_EQ(entries.paths.size(), size_t(count));
    EXPECT_EQ(entries.paths.back(), u"/m/39999.mp3");
    EXPECT_EQ(entries.paths[32767], u"/m/32767.mp3");
}

class ReadPlaylistFileTest : public testing::Test {
protected:
    QString path(const QString& name) const { return m_dir.filePath(name); }

    void write(const QString& name, const QByteArray& bytes)
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    QTemporaryDir m_dir;
};

TEST_F(ReadPlaylistFileTest, MissingFileIsMissing)
{
    const PlaylistReadResult result =
        read_playlist_file(path(u"none.lst"_qs), m_dir.path(), PathStyle::Posix);
    EXPECT_EQ(result.status, ReadStatus::Missing);
    EXPECT_TRUE(result.entries.paths.empty());
}

// A directory named like a list must not be taken for an empty list, and
// the refusal leaves a line in the log that names it.
TEST_F(ReadPlaylistFileTest, DirectoryIsUnreadableWithAnErrorText)
{
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(u"dir.lst"_qs));
    const LogCapture log;
    const PlaylistReadResult result =
        read_playlist_file(path(u"dir.lst"_qs), m_dir.path(), PathStyle::Posix);
    EXPECT_EQ(result.status, ReadStatus::Unreadable);
    EXPECT_TRUE(result.error.contains(path(u"dir.lst"_qs)));
    ASSERT_EQ(log.warnings("sonette.lists").size(), 1);
    EXPECT_TRUE(log.warnings("sonette.lists").first().contains(path(u"dir.lst"_qs)));
}

QByteArray utf16_bytes(const QString& text)
{
    return QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
}

struct NotTextCase {
    const char* name;
    QByteArray bytes;
};

// Catches reading a song or another binary file as a list (thousands of
// made-up entries): a file that holds a NUL byte anywhere is not text, is not
// parsed, and the log names it.
TEST_F(ReadPlaylistFileTest, FileWithNulBytesIsNotText)
{
    const NotTextCase cases[] = {
        // The start of an mp3: an ID3v2 header, then a frame header.
        {"song.mp3", bytes_of("ID3\x04\x00\x00\x00\x00\x01\x76TIT2\x00\x00\x00\x05\x00\x00"
                              "\x03Song\xFF\xFB\x90\x64\x00\x00\x00\x00")},
        // A list that is text but for one NUL at its very end.
        {"tail.lst", bytes_of("/music/a.mp3\r\n/music/b.mp3\r\n\x00")},
        // A list written in UTF-16, which the reader does not read.
        {"wide.lst", utf16_bytes(u"/music/a.mp3\r\n"_qs)},
    };
    for (const NotTextCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = path(QString::fromLatin1(c.name));
        write(QString::fromLatin1(c.name), c.bytes);
        const LogCapture log;
        const PlaylistReadResult result = read_playlist_file(file, m_dir.path(), PathStyle::Posix);
        EXPECT_EQ(result.status, ReadStatus::NotText);
        EXPECT_TRUE(result.entries.paths.empty());
        EXPECT_TRUE(result.error.contains(file));
        ASSERT_EQ(log.warnings("sonette.lists").size(), 1);
        EXPECT_TRUE(log.warnings("sonette.lists").first().contains(file));
    }
}

// Catches a list name (LastList or the command line) that names a file of
// the system, whose text was then published over the bus: an absolute name
// is still read, but /proc/self/environ holds NUL bytes between its
// variables, so it is no list and nothing of it becomes an entry.
TEST_F(ReadPlaylistFileTest, SystemFileWithNulBytesIsNoList)
{
    const PlaylistReadResult result =
        read_playlist_file(u"/proc/self/environ"_qs, m_dir.path(), PathStyle::Posix);
    EXPECT_EQ(result.status, ReadStatus::NotText);
    EXPECT_TRUE(result.entries.paths.empty());
    // The kernel's files claim size 0; a text one of them is read whole.
    const PlaylistReadResult status =
        read_playlist_file(u"/proc/self/status"_qs, m_dir.path(), PathStyle::Posix);
    ASSERT_EQ(status.status, ReadStatus::Ok);
    EXPECT_FALSE(status.entries.paths.empty());
}

// Reading a pipe would block until some writer closes it.
TEST_F(ReadPlaylistFileTest, PipeIsUnreadableAndDoesNotBlock)
{
    const QByteArray fifo = QFile::encodeName(path(u"pipe.lst"_qs));
    ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
    const PlaylistReadResult result =
        read_playlist_file(path(u"pipe.lst"_qs), m_dir.path(), PathStyle::Posix);
    EXPECT_EQ(result.status, ReadStatus::Unreadable);
    EXPECT_FALSE(result.error.isEmpty());
}

TEST_F(ReadPlaylistFileTest, FileWithoutReadPermissionIsUnreadable)
{
    write(u"locked.lst"_qs, "/a.mp3\n");
    ASSERT_EQ(::chmod(QFile::encodeName(path(u"locked.lst"_qs)).constData(), 0), 0);
    // The folder itself is open to all: only the file's own mode keeps it closed.
    ASSERT_EQ(::chmod(QFile::encodeName(m_dir.path()).constData(), 0755), 0);
    // Also as root, whose permission checks the test turns into a user's.
    const testing_support::UnprivilegedAccess unprivileged;
    const PlaylistReadResult result =
        read_playlist_file(path(u"locked.lst"_qs), m_dir.path(), PathStyle::Posix);
    EXPECT_EQ(result.status, ReadStatus::Unreadable);
    EXPECT_FALSE(result.error.isEmpty());
}

// Catches the crash at every start with a list larger than memory: a sparse
// file of 40 GB (no disk used) made the read throw std::bad_alloc. A file
// over the bound is unusable, with a message naming it and its size.
TEST_F(ReadPlaylistFileTest, FileOverTheSizeBoundIsUnreadable)
{
    write(u"huge.lst"_qs, "/a.mp3\n");
    ASSERT_EQ(::truncate(QFile::encodeName(path(u"huge.lst"_qs)).constData(), 40LL << 30), 0);
    const LogCapture log;
    const PlaylistReadResult result =
        read_playlist_file(path(u"huge.lst"_qs), m_dir.path(), PathStyle::Posix);
    EXPECT_EQ(result.status, ReadStatus::Unreadable);
    EXPECT_TRUE(result.entries.paths.empty());
    EXPECT_TRUE(result.error.contains(path(u"huge.lst"_qs))) << result.error.toStdString();
    EXPECT_TRUE(result.error.contains(u"42949672960"_qs)) << result.error.toStdString();
    EXPECT_EQ(log.warnings("sonette.lists").size(), 1);

    // Just at the bound the file is read (and here, all NUL, is no text).
    ASSERT_EQ(::truncate(QFile::encodeName(path(u"huge.lst"_qs)).constData(),
                         off_t(max_list_file_bytes)), 0);
    EXPECT_EQ(read_playlist_file(path(u"huge.lst"_qs), m_dir.path(), PathStyle::Posix).status,
              ReadStatus::NotText);
}

// Catches room made per line before reading: empty lines give no entries,
// and a list of them must not cost 24 bytes a line (27 GB for 1.1 GB).
TEST(ParsePlaylistTest, EmptyLinesReserveNothing)
{
    const QByteArray empty_lines(1'000'000, '\n');
    const PlaylistEntries entries = parse_playlist(empty_lines, u"/p", PathStyle::Posix);
    EXPECT_TRUE(entries.paths.empty());
    EXPECT_LT(entries.paths.capacity(), 1000u);
}

TEST_F(ReadPlaylistFileTest, EmptyFileGivesNoEntries)
{
    write(u"empty.lst"_qs, {});
    const PlaylistReadResult result =
        read_playlist_file(path(u"empty.lst"_qs), m_dir.path(), PathStyle::Posix);
    EXPECT_EQ(result.status, ReadStatus::Ok);
    EXPECT_TRUE(result.entries.paths.empty());
}

TEST_F(ReadPlaylistFileTest, ReadsTheFileBytes)
{
    write(u"Playlist - 2026-12-7 - 0.lst"_qs, windows_list + bytes_of("\xB8\xE8\xC7\xFA.wma\r\n"));
    const PlaylistReadResult result = read_playlist_file(path(u"Playlist - 2026-12-7 - 0.lst"_qs),
                                                         u"E:\\Player"_qs, PathStyle::Windows);
    ASSERT_EQ(result.status, ReadStatus::Ok);
    EXPECT_EQ(to_list(result.entries.paths),
              QStringList({u"D:\\a\\one.mp3"_qs, u"E:\\Player\\music\\two.wma"_qs,
                           u"E:\\Player\\歌曲.wma"_qs}));
    EXPECT_EQ(names_of(result.entries), QStringList({u"one"_qs, u"two"_qs, u"歌曲"_qs}));
    EXPECT_EQ(result.entries.encoding, TextEncoding::Cp936);
}

} // namespace
} // namespace sonette
