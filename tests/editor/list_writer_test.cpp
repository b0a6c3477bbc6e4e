// Saving the editor's list: what a load and save gives back, and how a save
// fails without harming the list.
#include "editor/list_writer.h"

#include "shared/qt_printers.h"
#include "unprivileged_access.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace sonette {
namespace {

struct RoundTripCase {
    const char* name;
    QByteArray file;
    QByteArray saved; // after a plain load and save
};

// Catches a save that changes what the list reads as: quotes lost around a
// comma or a blank, an empty line dropped, the encoding or the byte-order
// mark changed, or bytes of an entry rewritten.
TEST(ListFileContent, PlainLoadAndSave)
{
    const RoundTripCase cases[] = {
        {"plain lines stay byte for byte", "/m/a.mp3\r\nD:\\b\\c.wma\r\n", "/m/a.mp3\r\nD:\\b\\c.wma\r\n"},
        {"lone LF becomes CR LF, last line ended", "/m/a.mp3\n/m/b.mp3", "/m/a.mp3\r\n/m/b.mp3\r\n"},
        {"empty line kept", "/m/a.mp3\r\n\r\n/m/b.mp3\r\n", "/m/a.mp3\r\n\r\n/m/b.mp3\r\n"},
        {"comma kept in quotes", "\"/m/Live, 1999.mp3\"\r\n", "\"/m/Live, 1999.mp3\"\r\n"},
        {"blank at either end kept in quotes", "\" /m/a.mp3 \"\r\n", "\" /m/a.mp3 \"\r\n"},
        {"quotes dropped when not needed", "\"/m/a.mp3\"\r\n", "/m/a.mp3\r\n"},
        {"line break kept in quotes", "\"/m/a\r\nb.mp3\"\r\n", "\"/m/a\r\nb.mp3\"\r\n"},
        {"text after a closing quote dropped", "\"/m/a.mp3\"tail\r\n", "/m/a.mp3\r\n"},
        {"trailing blanks dropped", "/m/a.mp3  \r\n", "/m/a.mp3\r\n"},
        {"an unquoted comma splits the line", "/m/Live, 1999.mp3\r\n", "/m/Live\r\n1999.mp3\r\n"},
        {"code page 936 with a 0x5C trail byte", "D:\\\xD2\xF4\xC0\xD6\\\xD5\x5C.mp3\r\n",
         "D:\\\xD2\xF4\xC0\xD6\\\xD5\x5C.mp3\r\n"},
        {"byte-order mark kept", "\xEF\xBB\xBF/m/\xE9\x9F\xB3.mp3\r\n", "\xEF\xBB\xBF/m/\xE9\x9F\xB3.mp3\r\n"},
        {"invalid code page 936 bytes kept", "/m/\xD2\xF4\x80\xFF.mp3\r\n", "/m/\xD2\xF4\x80\xFF.mp3\r\n"},
        {"bad byte after a byte-order mark kept", "\xEF\xBB\xBF/m/a\xFF.mp3\r\n/m/\xE9\x9F\xB3.mp3\r\n",
         "\xEF\xBB\xBF/m/a\xFF.mp3\r\n/m/\xE9\x9F\xB3.mp3\r\n"},
        {"empty file", "", ""},
    };
    for (const RoundTripCase& c : cases) {
        SCOPED_TRACE(c.name);
        EditorList list;
        list.load(c.file);
        const QByteArray saved = list_file_content(list, list.encoding());
        EXPECT_EQ(saved, c.saved);
        // Whatever changed in the bytes, the entries read back the same.
        EditorList again;
        again.load(saved);
        ASSERT_EQ(again.count(), list.count());
        for (int row = 0; row < list.count(); ++row)
            EXPECT_EQ(again.path(row), list.path(row));
    }
}

// An added entry in a code page 936 list is written in code page 936, and a
// new list in UTF-8.
TEST(ListFileContent, AddedEntriesTakeTheListsEncoding)
{
    EditorList list;
    list.load("/m/\xD2\xF4.mp3\r\n");
    list.append({QStringLiteral("/n/乐.mp3")});
    EXPECT_EQ(list_file_content(list, list.encoding()), QByteArray("/m/\xD2\xF4.mp3\r\n/n/\xC0\xD6.mp3\r\n"));
    EXPECT_EQ(list_file_content(list, TextEncoding::Utf8),
              QByteArray("/m/\xE9\x9F\xB3.mp3\r\n/n/\xE4\xB9\x90.mp3\r\n"));
}

class SaveListFileTest : public testing::Test {
protected:
    QString path(const char* name) const { return QDir(dir.path()).filePath(QString::fromUtf8(name)); }
    static QByteArray read(const QString& file_path)
    {
        QFile file(file_path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    static void write(const QString& file_path, const QByteArray& bytes)
    {
        QFile file(file_path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QTemporaryDir dir;
};

// Writes a new file and replaces an existing one whole.
TEST_F(SaveListFileTest, CreatesAndReplaces)
{
    EXPECT_TRUE(save_list_file(path("a.lst"), "one\r\ntwo\r\n").ok);
    EXPECT_EQ(read(path("a.lst")), QByteArray("one\r\ntwo\r\n"));
    EXPECT_TRUE(save_list_file(path("a.lst"), "x\r\n").ok);
    EXPECT_EQ(read(path("a.lst")), QByteArray("x\r\n"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"a.lst"});
}

// Catches a save that replaces a link by a plain file.
TEST_F(SaveListFileTest, WritesThroughALinkToItsTarget)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("real")));
    write(path("real/list.lst"), "old\r\n");
    ASSERT_EQ(symlink("real/list.lst", QFile::encodeName(path("link.lst")).constData()), 0);
    EXPECT_TRUE(save_list_file(path("link.lst"), "new\r\n").ok);
    EXPECT_TRUE(QFileInfo(path("link.lst")).isSymLink());
    EXPECT_EQ(read(path("real/list.lst")), QByteArray("new\r\n"));
}

// Catches a save that replaces a pipe, or what a link leads to when that is
// no regular file, by the list.
TEST_F(SaveListFileTest, NeverReplacesWhatIsNoRegularFile)
{
    ASSERT_EQ(mkfifo(QFile::encodeName(path("pipe.lst")).constData(), 0600), 0);
    ASSERT_EQ(symlink("pipe.lst", QFile::encodeName(path("link.lst")).constData()), 0);
    for (const char* name : {"pipe.lst", "link.lst"}) {
        SCOPED_TRACE(name);
        const SaveResult result = save_list_file(path(name), "new\r\n");
        EXPECT_FALSE(result.ok);
        EXPECT_TRUE(result.error.contains(path(name))) << result.error.toStdString();
    }
    struct stat status {};
    ASSERT_EQ(lstat(QFile::encodeName(path("pipe.lst")).constData(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
}

// Catches a failed save that truncates the list or says nothing of why.
TEST_F(SaveListFileTest, ReadOnlyDirectoryFailsAndKeepsTheList)
{
    write(path("a.lst"), "keep\r\n");
    ASSERT_EQ(chmod(QFile::encodeName(dir.path()).constData(), 0555), 0);
    SaveResult result;
    {
        // Also as root, whose permission checks the test turns into a user's.
        const testing_support::UnprivilegedAccess unprivileged;
        result = save_list_file(path("a.lst"), "lost\r\n");
    }
    chmod(QFile::encodeName(dir.path()).constData(), 0755);
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.error.contains(path("a.lst"))) << result.error.toStdString();
    EXPECT_EQ(read(path("a.lst")), QByteArray("keep\r\n"));
}

} // namespace
} // namespace sonette
