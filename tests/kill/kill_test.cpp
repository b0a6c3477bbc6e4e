// Every place that writes a user's file, killed with SIGKILL at random moments
// during its writes: afterwards the old file or the new one is there whole,
// never a mix of both, a part of one, or nothing.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

constexpr int kTrials = 100;
constexpr qsizetype kSize = 1 << 21;

QByteArray read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void write(const QString& path, char fill)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(QByteArray(kSize, fill)), kSize);
}

bool is_whole(const QByteArray& bytes, char fill)
{
    return bytes.size() == kSize && bytes.count(fill) == kSize;
}

// Starts the writer, lets it run for a random time (sometimes none at all),
// kills it and waits for it.
void run_and_kill(const char* mode, const QString& folder)
{
    const QByteArray program = QByteArray(SONETTE_WRITE_LOOP);
    const QByteArray folder_bytes = QFile::encodeName(folder);
    char* const args[] = {const_cast<char*>(program.constData()), const_cast<char*>(mode),
                          const_cast<char*>(folder_bytes.constData()), nullptr};
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.constData(), &quiet, nullptr, args, environ);
    posix_spawn_file_actions_destroy(&quiet);
    ASSERT_EQ(spawned, 0);
    ::usleep(QRandomGenerator::global()->bounded(2000, 40000));
    ASSERT_EQ(::kill(pid, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself: " << status;
}

struct Writer {
    const char* mode;
    // Prepares the folder before the first trial.
    void (*prepare)(const QDir& dir);
    // Checks the folder after a kill.
    void (*check)(const QDir& dir);
};

void expect_old_or_new(const QString& path)
{
    const QByteArray bytes = read(path);
    EXPECT_TRUE(is_whole(bytes, 'A') || is_whole(bytes, 'B'))
        << path.toStdString() << ": " << bytes.size() << " bytes, " << bytes.count('A') << " A, "
        << bytes.count('B') << " B";
}

const Writer kWriters[] = {
    {"save", [](const QDir& dir) { write(dir.filePath("list.lst"), 'A'); },
     [](const QDir& dir) { expect_old_or_new(dir.filePath("list.lst")); }},
    {"copy",
     [](const QDir& dir) {
         write(dir.filePath("old.src"), 'A');
         write(dir.filePath("new.src"), 'B');
         write(dir.filePath("target.mp3"), 'A');
     },
     [](const QDir& dir) { expect_old_or_new(dir.filePath("target.mp3")); }},
    {"generate", [](const QDir&) {},
     [](const QDir& dir) {
         // Each list the generator made is whole; none is half written.
         for (const QString& name : dir.entryList({"*.lst"}, QDir::Files)) {
             const QByteArray bytes = read(dir.filePath(name));
             EXPECT_TRUE(bytes.size() == kSize && bytes.count('G') == kSize)
                 << name.toStdString() << ": " << bytes.size() << " bytes";
             // Checked once: the next trial starts from an empty folder.
             QFile::remove(dir.filePath(name));
         }
     }},
    {"rename", [](const QDir& dir) { write(dir.filePath("a.lst"), 'A'); },
     [](const QDir& dir) {
         const QStringList lists = dir.entryList({"*.lst"}, QDir::Files);
         ASSERT_EQ(lists.size(), 1) << lists.join(' ').toStdString();
         expect_old_or_new(dir.filePath(lists.first()));
     }},
};

class KillTest : public testing::TestWithParam<Writer> {};

TEST_P(KillTest, OldOrNewFileSurvivesEveryKill)
{
    const Writer& writer = GetParam();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QDir dir(folder.path());
    writer.prepare(dir);
    for (int trial = 0; trial < kTrials; ++trial) {
        SCOPED_TRACE(trial);
        run_and_kill(writer.mode, folder.path());
        writer.check(dir);
        if (HasFailure())
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(Writers, KillTest, testing::ValuesIn(kWriters),
                         [](const testing::TestParamInfo<Writer>& info) { return std::string(info.param.mode); });

} // namespace
