// Opening only regular files without blocking, and replacing files without
// ever replacing a device, a pipe or a folder.
#include "fileio/regular_file.h"

#include "fifo_guard.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace fileio {
namespace {

class RegularFileTest : public testing::Test {
protected:
    std::string path(const char* name) const { return m_dir.filePath(QString::fromUtf8(name)).toStdString(); }
    void write(const char* name, const QByteArray& bytes) const
    {
        QFile file(QString::fromStdString(path(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
    QByteArray read(const char* name) const
    {
        QFile file(QString::fromStdString(path(name)));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    mode_t type_of(const char* name) const
    {
        struct stat status {};
        return ::lstat(path(name).c_str(), &status) == 0 ? (status.st_mode & S_IFMT) : 0;
    }
    QStringList entries() const
    {
        return QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }
    // A character device like /dev/zero where root may make one, else a FIFO:
    // both must survive every write.
    const char* make_special(const char* name) const
    {
        if (::geteuid() == 0 && ::mknod(path(name).c_str(), S_IFCHR | 0600, makedev(1, 5)) == 0)
            return name;
        EXPECT_EQ(::mkfifo(path(name).c_str(), 0600), 0);
        return name;
    }

    QTemporaryDir m_dir;
};

// Catches an open that blocks on a FIFO or reads a folder or device, and
// missing files that are not told from other failures.
TEST_F(RegularFileTest, OnlyRegularFilesOpen)
{
    write("plain", "text");
    ASSERT_EQ(::mkfifo(path("fifo").c_str(), 0600), 0);
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("folder"));
    ASSERT_EQ(::symlink("plain", path("to_plain").c_str()), 0);
    ASSERT_EQ(::symlink("fifo", path("to_fifo").c_str()), 0);
    ASSERT_EQ(::symlink("nothing", path("dangling").c_str()), 0);
    struct Case {
        std::string path;
        Status status;
    };
    const Case cases[] = {
        { path("plain"), Status::Ok },          { path("to_plain"), Status::Ok },
        { path("fifo"), Status::NotRegular },   { path("to_fifo"), Status::NotRegular },
        { path("folder"), Status::NotRegular }, { "/dev/null", Status::NotRegular },
        { path("none"), Status::Missing },      { path("dangling"), Status::Missing },
        { path("plain/below"), Status::Missing },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        Status status = Status::Failed;
        ASSERT_TRUE(sonette::testing_support::returns_without_blocking(
            path("fifo"), [&] { status = open_regular_file(c.path).status; }));
        EXPECT_EQ(status, c.status);
    }
    const ReadFile plain = read_regular_file(path("to_plain"), 100);
    EXPECT_EQ(plain.status, Status::Ok);
    EXPECT_EQ(plain.bytes, "text");
}

// Catches a reader that makes room for what a file claims to hold (a sparse
// file of 40 GB costs no disk) or reads past its bound, and files of the
// kernel that claim size 0 but have content.
TEST_F(RegularFileTest, ReadsAreBounded)
{
    write("sparse", {});
    ASSERT_EQ(::truncate(path("sparse").c_str(), 40LL << 30), 0);
    const ReadFile sparse = read_regular_file(path("sparse"), 1 << 20);
    EXPECT_EQ(sparse.status, Status::TooLarge);
    EXPECT_EQ(sparse.size, 40ULL << 30);
    EXPECT_TRUE(sparse.bytes.empty());

    write("exact", QByteArray(1000, 'x'));
    EXPECT_EQ(read_regular_file(path("exact"), 1000).status, Status::Ok);
    EXPECT_EQ(read_regular_file(path("exact"), 999).status, Status::TooLarge);

    // A file that grows after fstat: read_all stops at its own bound.
    OpenedFile opened = open_regular_file(path("exact"));
    ASSERT_EQ(opened.status, Status::Ok);
    std::string bytes;
    int error = 0;
    EXPECT_EQ(read_all(opened.fd.get(), 10, 500, bytes, error), Status::TooLarge);
    EXPECT_TRUE(bytes.empty());

    const ReadFile status = read_regular_file("/proc/self/status", 1 << 20);
    ASSERT_EQ(status.status, Status::Ok);
    EXPECT_NE(status.bytes.find("Name:"), std::string::npos);
}

// Catches a save through a link that replaces the link, or the device or
// pipe it leads to, by a file of settings; and leftovers of failed writes.
TEST_F(RegularFileTest, ReplaceFollowsLinksOnlyToRegularFiles)
{
    write("real", "old");
    ASSERT_EQ(::chmod(path("real").c_str(), 0600), 0);
    ASSERT_EQ(::symlink("real", path("link").c_str()), 0);
    ASSERT_EQ(::symlink("link", path("link_to_link").c_str()), 0);
    ASSERT_EQ(replace_file(path("link_to_link"), "new").status, Status::Ok);
    EXPECT_EQ(read("real"), "new");
    EXPECT_EQ(type_of("link"), S_IFLNK);
    EXPECT_EQ(type_of("link_to_link"), S_IFLNK);
    struct stat status {};
    ASSERT_EQ(::stat(path("real").c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0600u) << "the file keeps its permissions";

    // A link whose target does not exist yet creates it (a fresh dotfile folder).
    ASSERT_EQ(::symlink("created", path("to_new").c_str()), 0);
    ASSERT_EQ(replace_file(path("to_new"), "first").status, Status::Ok);
    EXPECT_EQ(read("created"), "first");
    EXPECT_EQ(type_of("to_new"), S_IFLNK);

    const char* special = make_special("device");
    const mode_t special_type = type_of(special);
    ASSERT_EQ(::symlink(special, path("to_device").c_str()), 0);
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("folder"));
    for (const char* name : { "device", "to_device", "folder" }) {
        SCOPED_TRACE(name);
        EXPECT_EQ(replace_file(path(name), "settings").status, Status::NotRegular);
    }
    EXPECT_EQ(type_of(special), special_type);
    EXPECT_EQ(type_of("folder"), S_IFDIR);
    EXPECT_EQ(replace_file(path("missing/x"), "y").status, Status::Failed);
    EXPECT_EQ(entries(), (QStringList { "created", "device", "folder", "link", "link_to_link", "real",
                                        "to_device", "to_new" }));
}

} // namespace
} // namespace fileio
