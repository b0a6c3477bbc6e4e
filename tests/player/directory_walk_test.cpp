// DirectoryWalk and write_new_list: the generator's list of a tree.
#include "player/directory_walk.h"
#include "player/new_list_file.h"

#include "scratch_tree.h"
#include "shared/qt_printers.h"

#include <QDir>
#include <gtest/gtest.h>

#include <sys/mount.h>

namespace sonette {
namespace {

using testing_support::ScratchMount;
using testing_support::ScratchTree;

struct Walked {
    QStringList lines;
    qint64 left_out = 0;
};

Walked walk(std::vector<QString> directories, const QString& pattern = kDefaultMediaPattern)
{
    DirectoryWalk w(std::move(directories), FilePattern(pattern));
    int steps = 0;
    while (w.step())
        ++steps;
    EXPECT_TRUE(w.is_done());
    EXPECT_FALSE(w.step()); // stays done
    const QString text = QString::fromUtf8(w.lines());
    QStringList lines = text.split(QStringLiteral("\r\n"));
    EXPECT_EQ(lines.takeLast(), QString()) << "every line ends with CR LF";
    EXPECT_EQ(w.file_count(), lines.size());
    return {lines, w.left_out_count()};
}

QStringList under(const ScratchTree& tree, const QStringList& relative)
{
    QStringList paths;
    for (const QString& r : relative)
        paths.append(tree.path(r));
    return paths;
}

// Files of a directory come first, sorted by case-folded code point (the
// same in every locale: "_" before letters), ties by exact name; then its subdirectories, depth
// first, sorted the same way.
TEST(DirectoryWalk, OrderIsFilesThenSubdirectoriesDepthFirst)
{
    ScratchTree t;
    for (const char* f : {"m/b.mp3", "m/a.mp3", "m/A.mp3", "m/C.MP3", "m/_z.mp3", "m/Y.mp3",
                          "m/note.txt", "m/sub2/z.mp3", "m/Sub1/y.mp3", "m/Sub1/deep/w.wma",
                          "m/Sub1/deep/empty/.keep", "m/Sub1/x.mp3"}) {
        t.dir(QFileInfo(QString::fromUtf8(f)).path());
        t.file(QString::fromUtf8(f));
    }
    const Walked w = walk({t.path("m/")});
    EXPECT_EQ(w.lines, under(t, {"m/_z.mp3", "m/A.mp3", "m/a.mp3", "m/b.mp3", "m/C.MP3",
                                 "m/Y.mp3", "m/Sub1/x.mp3", "m/Sub1/y.mp3", "m/Sub1/deep/w.wma",
                                 "m/sub2/z.mp3"}));
    EXPECT_EQ(w.left_out, 0);
}

// Hidden names, pipes and dangling links are left out; a link to a regular
// file counts as that file; "*.*" takes names without a dot.
TEST(DirectoryWalk, LeavesOutHiddenAndSystemFiles)
{
    ScratchTree t;
    t.dir("m/.hidden");
    t.file("m/.hidden/in-hidden-dir.mp3");
    t.file("m/.dot.mp3");
    t.file("m/README");
    t.file("m/real.mp3");
    t.fifo("m/pipe.mp3");
    t.link(t.path("m/real.mp3"), "m/link.mp3");
    t.link(t.path("m/gone.mp3"), "m/dangling.mp3");
    EXPECT_EQ(walk({t.path("m")}, kAllFilesPattern).lines,
              under(t, {"m/link.mp3", "m/README", "m/real.mp3"}));
}

// A link to a directory is not entered (it could lead back up), but a picked
// directory that is a link is followed.
TEST(DirectoryWalk, DoesNotFollowDirectoryLinksBelowThePickedDirectory)
{
    ScratchTree t;
    t.dir("m/a");
    t.file("m/a/one.mp3");
    t.dir("elsewhere");
    t.file("elsewhere/two.mp3");
    t.link(t.path("m"), "m/a/loop");
    t.link(t.path("elsewhere"), "m/a/out");
    t.link(t.path("m"), "picked");
    EXPECT_EQ(walk({t.path("m")}).lines, under(t, {"m/a/one.mp3"}));
    EXPECT_EQ(walk({t.path("picked")}).lines, under(t, {"picked/a/one.mp3"}));
}

// A bind mount of an ancestor would make the walk endless; it is entered
// once at most. (Needs root to mount.)
TEST(DirectoryWalk, DoesNotReenterADirectoryOnItsOwnPath)
{
    ScratchTree t;
    t.dir("m/a/b");
    t.file("m/top.mp3");
    const QByteArray target = t.native("m/a/b");
    if (::geteuid() != 0 ||
        ::mount(t.native("m").constData(), target.constData(), nullptr, MS_BIND, nullptr) != 0)
        GTEST_SKIP() << "bind mounts need root";
    const Walked w = walk({t.path("m")});
    ::umount2(target.constData(), MNT_DETACH);
    EXPECT_EQ(w.lines, under(t, {"m/top.mp3"}));
}

// Names with commas and semicolons are written as they are; a line break
// would split an entry and invalid UTF-8 would garble the whole list, so
// such files are left out (also below a directory so named) and counted.
TEST(DirectoryWalk, WritesOddNamesAndCountsUnwritableOnes)
{
    ScratchTree t;
    t.dir("m");
    t.file("m/Live, 1999.mp3");
    t.file("m/a;b.mp3");
    t.file("m/歌.mp3");
    t.file_bytes("m/line\nbreak.mp3");
    t.file_bytes("m/cr\rname.mp3");
    t.file_bytes("m/gbk-\xb8\xe8.mp3");
    ASSERT_EQ(::mkdir(t.native_bytes("m/bad\xff").constData(), 0755), 0);
    t.file_bytes("m/bad\xff/inside.mp3");
    t.file_bytes("m/bad\xff/other.txt");
    const Walked w = walk({t.path("m")});
    EXPECT_EQ(w.lines, under(t, {"m/a;b.mp3", "m/Live, 1999.mp3", "m/歌.mp3"}));
    EXPECT_EQ(w.left_out, 4);
}

// A file that matches two parts of the pattern is written once.
TEST(DirectoryWalk, FileMatchingTwoPartsIsWrittenOnce)
{
    ScratchTree t;
    t.file("a.mp3");
    EXPECT_EQ(walk({t.root()}, QStringLiteral("*.mp3;a*;*.*")).lines, QStringList({t.path("a.mp3")}));
}

// A directory picked twice is walked twice; a missing one is passed over and
// the walk goes on; separators at the end of a picked directory never double.
TEST(DirectoryWalk, WalksEachPickedDirectoryInOrder)
{
    ScratchTree t;
    t.dir("m/sub");
    t.file("m/sub/s.mp3");
    t.file("m/t.mp3");
    EXPECT_EQ(walk({t.path("m/sub/"), t.path("gone/"), t.path("m///"), t.path("m/sub")}).lines,
              under(t, {"m/sub/s.mp3", "m/t.mp3", "m/sub/s.mp3", "m/sub/s.mp3"}));
    EXPECT_TRUE(walk({}).lines.isEmpty());
}

// One step reads one directory at most, so a worker can stop between steps.
TEST(DirectoryWalk, StepsOneDirectoryAtATime)
{
    ScratchTree t;
    t.dir("m/a/b");
    t.file("m/a/b/deep.mp3");
    t.file("m/top.mp3");
    DirectoryWalk w({t.path("m")}, FilePattern(kDefaultMediaPattern));
    ASSERT_TRUE(w.step()); // m
    EXPECT_EQ(w.file_count(), 1);
    ASSERT_TRUE(w.step()); // m/a
    EXPECT_EQ(w.file_count(), 1);
    ASSERT_TRUE(w.step()); // m/a/b
    EXPECT_EQ(w.file_count(), 2);
}

class NewListFileTest : public testing::Test {
protected:
    QDate day{2026, 12, 7};
    QString first = QStringLiteral("Playlist - 2026-12-7 - 0.lst");
    QString second = QStringLiteral("Playlist - 2026-12-7 - 1.lst");
};

// The list appears whole under the next free name; an existing list is
// never replaced and no temporary file stays behind.
TEST_F(NewListFileTest, WritesUnderTheNextFreeName)
{
    ScratchTree t;
    t.file(first, "old\r\n");
    const NewListFile file = write_new_list(t.root(), day, "/m/a.mp3\r\n");
    ASSERT_TRUE(file.is_written()) << file.error.toStdString();
    EXPECT_EQ(file.name, second);
    EXPECT_EQ(file.path, t.path(second));
    EXPECT_EQ(t.read(second), QByteArray("/m/a.mp3\r\n"));
    EXPECT_EQ(t.read(first), QByteArray("old\r\n"));
    EXPECT_EQ(t.names(), QStringList({first, second}));
}

// An empty walk still makes an (empty) list.
TEST_F(NewListFileTest, EmptyContentMakesAnEmptyList)
{
    ScratchTree t;
    const NewListFile file = write_new_list(t.root(), day, "");
    ASSERT_TRUE(file.is_written());
    EXPECT_EQ(t.read(first), QByteArray());
}

// A directory that cannot take the file: a reason, the file named, nothing left.
TEST_F(NewListFileTest, ReportsADirectoryThatCannotTakeTheList)
{
    ScratchTree t;
    const NewListFile missing = write_new_list(t.path("gone"), day, "x\r\n");
    EXPECT_FALSE(missing.is_written());
    EXPECT_EQ(missing.path, t.path("gone/" + first));
    EXPECT_FALSE(missing.error.isEmpty());

    ScratchMount read_only("size=64k");
    if (!read_only.is_mounted())
        GTEST_SKIP() << "a read-only file system needs root to mount";
    read_only.remount_read_only();
    const NewListFile refused = write_new_list(read_only.path(), day, "x\r\n");
    EXPECT_FALSE(refused.is_written());
    EXPECT_TRUE(QDir(read_only.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

// A full disk leaves neither a truncated list nor the temporary file.
TEST_F(NewListFileTest, FullDiskLeavesNothingBehind)
{
    ScratchMount small("size=16k");
    if (!small.is_mounted())
        GTEST_SKIP() << "a small file system needs root to mount";
    const NewListFile file = write_new_list(small.path(), day, QByteArray(256 * 1024, 'x'));
    EXPECT_FALSE(file.is_written());
    EXPECT_FALSE(file.error.isEmpty());
    EXPECT_TRUE(QDir(small.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

} // namespace
} // namespace sonette
