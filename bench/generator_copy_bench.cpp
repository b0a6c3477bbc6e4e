// The generator's walk and write, and the copy tool's copies, against the
// floor of the same work measured in the same run: raw getdents64 and sort
// (and find | sort) for the walk, copy_file_range (and one cp per file) for
// the copies; and how long a copy holds the UI thread.
#include "fake_message_box.h"
#include "player/copy_engine.h"
#include "player/file_copy.h"
#include "player/list_creator.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

using namespace sonette;

// Three levels of ten folders below the root (1,111 folders in all). Each
// leaf folder holds files_per_leaf tracks and a cover picture the pattern
// leaves out; the other folders hold one track each, the root nine more.
struct TreeShape {
    int files_per_leaf;
    qint64 matching_files() const { return 1000LL * files_per_leaf + 111 + 9; }
};

void touch(const QByteArray& path)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd >= 0)
        ::close(fd);
}

void make_tree(const QString& root, TreeShape shape)
{
    const QByteArray base = QFile::encodeName(root);
    for (int i = 0; i < 9; ++i)
        touch(base + "/Intro " + QByteArray::number(i) + ".mp3");
    touch(base + "/Root track.mp3");
    for (int a = 0; a < 10; ++a) {
        const QByteArray artist = base + (a % 4 == 3 ? "/歌手 " : "/Artist ") + QByteArray::number(a);
        ::mkdir(artist.constData(), 0755);
        touch(artist + "/Single.mp3");
        for (int b = 0; b < 10; ++b) {
            const QByteArray album = artist + "/Album " + QByteArray::number(b);
            ::mkdir(album.constData(), 0755);
            touch(album + "/Bonus.WMA");
            for (int c = 0; c < 10; ++c) {
                const QByteArray disc = album + "/Disc " + QByteArray::number(c);
                ::mkdir(disc.constData(), 0755);
                touch(disc + "/cover.jpg");
                for (int t = 0; t < shape.files_per_leaf; ++t)
                    touch(disc + "/" + QByteArray::number(t + 1).rightJustified(2, '0') +
                          " - Track title " + QByteArray::number(t) + ".mp3");
            }
        }
    }
}

// One tree per shape for the whole run.
QString tree_of(int files_per_leaf)
{
    static std::map<int, std::unique_ptr<QTemporaryDir>> trees;
    std::unique_ptr<QTemporaryDir>& dir = trees[files_per_leaf];
    if (!dir) {
        dir = std::make_unique<QTemporaryDir>();
        make_tree(dir->path(), {files_per_leaf});
    }
    return dir->path();
}

// The generator as the window runs it: every step of the walk, then the
// write of the list (one buffered write, moved into place).
void BM_GeneratorWalkAndWrite(benchmark::State& state)
{
    const int per_leaf = int(state.range(0));
    const QString root = tree_of(per_leaf);
    QTemporaryDir program;
    qint64 files = 0;
    for (auto _ : state) {
        ListGeneration job({root}, kDefaultMediaPattern, program.path(), QDate(2026, 12, 7));
        while (job.step()) {
        }
        files = job.file_count();
        state.PauseTiming();
        QFile::remove(job.result().path);
        state.ResumeTiming();
    }
    state.counters["files"] = double(files);
    if (files != TreeShape{per_leaf}.matching_files())
        state.SkipWithError("the walk found another number of files");
}

// Reference: raw getdents64 from directory descriptors, names sorted per
// folder with strcmp, files before folders, full paths into one buffer.
void getdents_walk(int fd, std::string& path, std::string& out, std::vector<char>& buffer)
{
    std::vector<std::string> files;
    std::vector<std::string> dirs;
    for (;;) {
        const ssize_t n = ::getdents64(fd, buffer.data(), buffer.size());
        if (n <= 0)
            break;
        for (ssize_t off = 0; off < n;) {
            const auto* e = reinterpret_cast<const dirent64*>(buffer.data() + off);
            off += e->d_reclen;
            if (e->d_name[0] == '.')
                continue;
            (e->d_type == DT_DIR ? dirs : files).emplace_back(e->d_name);
        }
    }
    std::sort(files.begin(), files.end());
    std::sort(dirs.begin(), dirs.end());
    for (const std::string& f : files) {
        out += path;
        out += '/';
        out += f;
        out += "\r\n";
    }
    for (const std::string& d : dirs) {
        const int child = ::openat(fd, d.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (child < 0)
            continue;
        const std::size_t length = path.size();
        path += '/';
        path += d;
        getdents_walk(child, path, out, buffer);
        path.resize(length);
        ::close(child);
    }
}

void BM_GetdentsSortReference(benchmark::State& state)
{
    const QByteArray root = QFile::encodeName(tree_of(int(state.range(0))));
    std::vector<char> buffer(64 * 1024);
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string path = root.toStdString();
        std::string out;
        const int fd = ::open(root.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        getdents_walk(fd, path, out, buffer);
        ::close(fd);
        bytes = out.size();
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["bytes"] = double(bytes);
}

// Reference: find | sort, exec included (wall time).
void BM_FindSortReference(benchmark::State& state)
{
    const QByteArray command =
        "find '" + QFile::encodeName(tree_of(int(state.range(0)))) + "' -type f | LC_ALL=C sort >/dev/null";
    for (auto _ : state) {
        if (std::system(command.constData()) != 0)
            state.SkipWithError("find | sort failed");
    }
}

// A 10-second 128 kbit/s mp3 is 160,000 bytes.
constexpr qsizetype kSongBytes = 160000;
constexpr int kSongs = 64;

struct CopyFixture {
    QTemporaryDir from;
    QTemporaryDir to;
    std::vector<QString> sources;

    CopyFixture()
    {
        const QByteArray song(kSongBytes, 's');
        for (int i = 0; i < kSongs; ++i) {
            sources.push_back(from.path() + QStringLiteral("/song %1.mp3").arg(i));
            QFile f(sources.back());
            if (f.open(QIODevice::WriteOnly))
                f.write(song);
        }
    }
    QString target(int i) const { return to.path() + QStringLiteral("/copy %1.mp3").arg(i); }
};

CopyFixture& copy_fixture()
{
    static CopyFixture fixture;
    return fixture;
}

// copy_file as the copy tool's worker runs it: checks, a temporary file in
// the destination, copy_file_range, fsync, rename over the target.
void BM_CopyFile(benchmark::State& state)
{
    CopyFixture& f = copy_fixture();
    const std::atomic<bool> cancelled{false};
    int i = 0;
    for (auto _ : state) {
        const CopyResult r = copy_file(f.sources[i % kSongs], f.target(i % kSongs), cancelled);
        if (r.outcome != CopyOutcome::Copied)
            state.SkipWithError("copy failed");
        ++i;
    }
}

// Reference: open, copy_file_range, close, the target replaced in place.
void BM_CopyFileRangeReference(benchmark::State& state)
{
    CopyFixture& f = copy_fixture();
    int i = 0;
    for (auto _ : state) {
        const QByteArray from = QFile::encodeName(f.sources[i % kSongs]);
        const QByteArray to = QFile::encodeName(f.target(i % kSongs));
        const int in = ::open(from.constData(), O_RDONLY | O_CLOEXEC);
        const int out = ::open(to.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        while (::copy_file_range(in, nullptr, out, nullptr, 1 << 24, 0) > 0) {
        }
        ::close(out);
        ::close(in);
        ++i;
    }
}

// The same reference with an fsync before the close: what flushing costs
// on this file system.
void BM_CopyFileRangeFsyncReference(benchmark::State& state)
{
    CopyFixture& f = copy_fixture();
    int i = 0;
    for (auto _ : state) {
        const QByteArray from = QFile::encodeName(f.sources[i % kSongs]);
        const QByteArray to = QFile::encodeName(f.target(i % kSongs));
        const int in = ::open(from.constData(), O_RDONLY | O_CLOEXEC);
        const int out = ::open(to.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        while (::copy_file_range(in, nullptr, out, nullptr, 1 << 24, 0) > 0) {
        }
        ::fsync(out);
        ::close(out);
        ::close(in);
        ++i;
    }
}

// Reference: one cp process per file (wall time).
void BM_CpProcessReference(benchmark::State& state)
{
    CopyFixture& f = copy_fixture();
    int i = 0;
    for (auto _ : state) {
        const std::string from = QFile::encodeName(f.sources[i % kSongs]).toStdString();
        const std::string to = QFile::encodeName(f.target(i % kSongs)).toStdString();
        char* argv[] = {const_cast<char*>("cp"), const_cast<char*>(from.c_str()),
                        const_cast<char*>(to.c_str()), nullptr};
        pid_t pid = 0;
        if (::posix_spawnp(&pid, "cp", nullptr, nullptr, argv, environ) != 0) {
            state.SkipWithError("cannot start cp");
            break;
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        ++i;
    }
}

// The copy engine with its worker, as the window drives it: each tick and
// each delivery of a result on the UI thread is timed; the longest is what
// a copy holds the UI thread at most.
void BM_CopyEngineUiThread(benchmark::State& state)
{
    CopyFixture& f = copy_fixture();
    FakeMessageBox messages;
    double longest_us = 0;
    double files = 0;
    for (auto _ : state) {
        QTemporaryDir destination;
        ThreadedFileCopier copier;
        CopyEngine engine([&] { return f.sources; }, copier, messages);
        engine.take_destination(destination.path());
        engine.start();
        bool finished = false;
        QObject::connect(&engine, &CopyEngine::finished, [&] { finished = true; });
        QElapsedTimer held;
        while (!finished) {
            held.start();
            engine.step();
            longest_us = std::max(longest_us, held.nsecsElapsed() / 1000.0);
            while (engine.is_copy_in_flight()) {
                held.start();
                QCoreApplication::processEvents(QEventLoop::AllEvents);
                longest_us = std::max(longest_us, held.nsecsElapsed() / 1000.0);
            }
        }
        files += double(engine.copied());
    }
    state.counters["ui_longest_us"] = longest_us;
    state.counters["files_per_run"] = files / double(state.iterations());
}

BENCHMARK(BM_GeneratorWalkAndWrite)->Arg(20)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GetdentsSortReference)->Arg(20)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FindSortReference)->Arg(20)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CopyFile)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_CopyFileRangeReference)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_CopyFileRangeFsyncReference)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_CpProcessReference)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_CopyEngineUiThread)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    // The copy engine's results come back through the event loop.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
