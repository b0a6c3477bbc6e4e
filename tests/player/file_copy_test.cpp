// copy_file and ThreadedFileCopier: one safe copy, off the UI thread.
#include "player/file_copy.h"

#include "scratch_tree.h"
#include "shared/qt_printers.h"

#include <QTest>
#include <gtest/gtest.h>

namespace sonette {
namespace {

using testing_support::ScratchMount;
using testing_support::ScratchTree;

const std::atomic<bool> kNotCancelled{false};

// The bytes arrive, an existing target is replaced, and nothing but the
// target is left in the destination.
TEST(CopyFile, CopiesAndReplacesTheTarget)
{
    ScratchTree t;
    t.dir("src");
    t.dir("dst");
    const QByteArray song(300 * 1024, 's');
    t.file("src/song.mp3", song);
    t.file("dst/song.mp3", "old");
    const CopyResult r = copy_file(t.path("src/song.mp3"), t.path("dst/song.mp3"), kNotCancelled);
    EXPECT_EQ(r.outcome, CopyOutcome::Copied) << r.error.toStdString();
    EXPECT_EQ(t.read("dst/song.mp3"), song);
    EXPECT_EQ(t.names("dst"), QStringList({"song.mp3"}));
}

struct FailureCase {
    const char* name;
    const char* source;
    const char* target;
    CopyOutcome outcome;
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class CopyFileFailureTest : public testing::TestWithParam<FailureCase> {};

// Each cause is told apart, since the copy window reacts to each its own way.
TEST_P(CopyFileFailureTest, ClassifiesTheCause)
{
    const FailureCase& c = GetParam();
    ScratchTree t;
    t.dir("src");
    t.dir("dst");
    t.file("src/song.mp3", "data");
    t.file("dst/a-file", "not a directory");
    t.fifo("src/pipe.mp3");
    t.link(t.path("src/song.mp3"), "dst/same.mp3");
    const CopyResult r = copy_file(t.path(c.source), t.path(c.target), kNotCancelled);
    EXPECT_EQ(r.outcome, c.outcome) << r.error.toStdString();
    EXPECT_EQ(t.read("src/song.mp3"), QByteArray("data"));
    EXPECT_EQ(t.names("dst"), QStringList({"a-file", "same.mp3"})) << "no temporary file left";
}

INSTANTIATE_TEST_SUITE_P(
    Causes, CopyFileFailureTest,
    testing::Values(
        FailureCase{"MissingSource", "src/gone.mp3", "dst/gone.mp3", CopyOutcome::MissingSource},
        FailureCase{"MissingDirectory", "src/song.mp3", "gone/song.mp3",
                    CopyOutcome::MissingDirectory},
        FailureCase{"DirectoryIsAFile", "src/song.mp3", "dst/a-file/song.mp3",
                    CopyOutcome::MissingDirectory},
        // a pipe would block the reader: not read at all
        FailureCase{"PipeSource", "src/pipe.mp3", "dst/pipe.mp3", CopyOutcome::Failed},
        // the target is the source through a link: no I/O, the source intact
        FailureCase{"SameFile", "src/song.mp3", "dst/same.mp3", CopyOutcome::SameFile}),
    [](const testing::TestParamInfo<FailureCase>& info) { return info.param.name; });

// A full disk keeps the existing target whole and leaves no partial file.
TEST(CopyFile, FullDiskKeepsTheExistingTarget)
{
    ScratchMount small("size=64k");
    if (!small.is_mounted())
        GTEST_SKIP() << "a small file system needs root to mount";
    ScratchTree t;
    t.file("big.mp3", QByteArray(512 * 1024, 'b'));
    const QString target = small.path() + QStringLiteral("/big.mp3");
    {
        QFile old(target);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old copy");
    }
    const CopyResult r = copy_file(t.path("big.mp3"), target, kNotCancelled);
    EXPECT_EQ(r.outcome, CopyOutcome::FullDisk) << r.error.toStdString();
    QFile old(target);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("old copy"));
    EXPECT_EQ(QDir(small.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"big.mp3"}));
}

// A cancelled copy removes its temporary file and leaves no target.
TEST(CopyFile, CancelledCopyLeavesNothing)
{
    ScratchTree t;
    t.dir("dst");
    t.file("song.mp3", "data");
    const std::atomic<bool> cancelled{true};
    EXPECT_EQ(copy_file(t.path("song.mp3"), t.path("dst/song.mp3"), cancelled).outcome,
              CopyOutcome::Cancelled);
    EXPECT_TRUE(t.names("dst").isEmpty());
}

// The worker copies and hands the result back on the thread of the copier.
TEST(ThreadedFileCopier, ReportsOnTheUiThread)
{
    ScratchTree t;
    t.file("song.mp3", "data");
    ThreadedFileCopier copier;
    std::optional<CopyResult> result;
    Qt::HANDLE reported_on = nullptr;
    copier.start(t.path("song.mp3"), t.path("copy.mp3"), [&](CopyResult r) {
        result = r;
        reported_on = QThread::currentThreadId();
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 10000));
    EXPECT_EQ(result->outcome, CopyOutcome::Copied);
    EXPECT_EQ(reported_on, QThread::currentThreadId());
    EXPECT_EQ(t.read("copy.mp3"), QByteArray("data"));
}

// Destroying the copier mid-copy (the window closing) cancels the worker:
// whether the copy got to its end or not, no temporary file is left.
TEST(ThreadedFileCopier, DestroyedMidCopyLeavesNoTemporaryFile)
{
    ScratchTree t;
    t.dir("dst");
    t.file("big.mp3", QByteArray(64 * 1024 * 1024, 'b'));
    bool reported = false;
    {
        ThreadedFileCopier copier;
        copier.start(t.path("big.mp3"), t.path("dst/big.mp3"), [&](CopyResult) { reported = true; });
    }
    QCoreApplication::processEvents();
    EXPECT_FALSE(reported);
    for (const QString& name : t.names("dst"))
        EXPECT_EQ(name, QStringLiteral("big.mp3"));
}

} // namespace
} // namespace sonette
