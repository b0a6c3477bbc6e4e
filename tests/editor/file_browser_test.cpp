// The add window's logic: folder and file listings and full paths (the
// patterns, the order of names and the drives are shared and tested there).
#include "editor/file_browser.h"

#include "shared/qt_printers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sonette {
namespace {

// Catches a doubled or missing separator at the root.
TEST(FullPathOf, OneSeparator)
{
    EXPECT_EQ(full_path_of("/", "a.mp3"), QStringLiteral("/a.mp3"));
    EXPECT_EQ(full_path_of("/music", "a.mp3"), QStringLiteral("/music/a.mp3"));
}

class ListingTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString path(const QString& name) const { return QDir(dir.path()).filePath(name); }
    void touch(const QString& name)
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QTemporaryDir dir;
};

// Only visible regular files (and links to them) with valid names, sorted.
TEST_F(ListingTest, FilesLeaveOutWhatCannotBeAList)
{
    for (const char* name : {"b.mp3", "A.MP3", ".hidden.mp3", "notes.txt", "real.wma"})
        touch(QString::fromUtf8(name));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.mp3")));
    ASSERT_EQ(mkfifo(QFile::encodeName(path("pipe.mp3")).constData(), 0600), 0);
    ASSERT_EQ(symlink("real.wma", QFile::encodeName(path("link.wma")).constData()), 0);
    ASSERT_EQ(symlink("gone.mp3", QFile::encodeName(path("dangling.mp3")).constData()), 0);
    const QByteArray bad_name = QFile::encodeName(dir.path()) + "/bad\xFF.mp3";
    const int fd = open(bad_name.constData(), O_CREAT | O_WRONLY, 0600);
    ASSERT_GE(fd, 0);
    close(fd);

    EXPECT_EQ(matching_files(dir.path(), kDefaultMediaPattern),
              (std::vector<QString>{"A.MP3", "b.mp3", "link.wma", "real.wma"}));
    const std::vector<QString> every_file{"A.MP3", "b.mp3", "link.wma", "notes.txt", "real.wma"};
    EXPECT_EQ(matching_files(dir.path(), kAllFilesPattern), every_file);
    EXPECT_EQ(matching_files(dir.path(), QString()), every_file); // an empty filter too
    unlink(bad_name.constData()); // QTemporaryDir cannot name it to remove it
}

// The ancestors down to the folder, then its visible subfolders.
TEST_F(ListingTest, FolderRowsShowAncestorsThenSubfolders)
{
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("top/b")));
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("top/A")));
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("top/.dot")));
    touch(QStringLiteral("top/file"));
    const std::vector<FolderRow> rows = folder_rows(path("top"));
    const QStringList parts = path("top").split(u'/', Qt::SkipEmptyParts);
    ASSERT_EQ(rows.size(), size_t(parts.size()) + 3);
    EXPECT_EQ(rows.front().path, QStringLiteral("/"));
    EXPECT_EQ(rows[size_t(parts.size())].path, path("top"));
    EXPECT_TRUE(rows[size_t(parts.size())].is_open);
    EXPECT_EQ(rows[rows.size() - 2].path, path("top/A"));
    EXPECT_EQ(rows.back().path, path("top/b"));
    EXPECT_FALSE(rows.back().is_open);
}

// The selected files in list order, as full paths; their selection cleared;
// the filter refilters; a folder that cannot be read changes nothing.
TEST_F(ListingTest, BrowserTakesTheSelection)
{
    for (const char* name : {"a.mp3", "b.mp3", "c.txt"})
        touch(QString::fromUtf8(name));
    FileBrowser browser(dir.path(), {"/"});
    EXPECT_EQ(browser.files(), (std::vector<QString>{"a.mp3", "b.mp3"}));
    browser.toggle_file(1);
    browser.toggle_file(0);
    EXPECT_EQ(browser.take_selected(), (std::vector<QString>{path("a.mp3"), path("b.mp3")}));
    EXPECT_FALSE(browser.is_file_selected(0));
    EXPECT_TRUE(browser.take_selected().empty());
    browser.set_filter(QStringLiteral("*.txt"));
    EXPECT_EQ(browser.files(), std::vector<QString>{"c.txt"});
    browser.set_folder(path("missing"));
    EXPECT_EQ(browser.folder(), QDir::cleanPath(dir.path()));
}

// F5 shows files copied into the folder meanwhile.
TEST_F(ListingTest, RefreshReadsTheDiskAgain)
{
    FileBrowser browser(dir.path(), {"/"});
    EXPECT_TRUE(browser.files().empty());
    touch(QStringLiteral("new.mp3"));
    browser.refresh({"/"});
    EXPECT_EQ(browser.files(), std::vector<QString>{"new.mp3"});
}

} // namespace
} // namespace sonette
