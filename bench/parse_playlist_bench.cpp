// Reading a large list: the list reader against a plain line loop over the same file.
#include "shared/playlist_file.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include <malloc.h>

#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using sonette::PathStyle;

// A list as the generator writes it: one full path per line, CR LF.
QByteArray make_list(int entries)
{
    QByteArray bytes;
    bytes.reserve(qsizetype(entries) * 72);
    for (int i = 0; i < entries; ++i) {
        bytes += "/home/listener/Music/Artist ";
        bytes += QByteArray::number(i % 1000);
        bytes += "/Album ";
        bytes += QByteArray::number(i % 100);
        bytes += "/07 - Track title ";
        bytes += QByteArray::number(i);
        bytes += ".mp3\r\n";
    }
    return bytes;
}

// The same list with Chinese names, in code page 936: the decode-first path.
QByteArray make_cp936_list(int entries)
{
    QString text;
    text.reserve(qsizetype(entries) * 48);
    for (int i = 0; i < entries; ++i) {
        text += QStringLiteral("D:\\音乐\\歌手 %1\\专辑 %2\\07 - 歌曲名 %3.mp3\r\n")
                    .arg(i % 1000)
                    .arg(i % 100)
                    .arg(i);
    }
    return sonette::encode_text(text, sonette::TextEncoding::Cp936);
}

// One fixture file per size, written once for the whole run.
class Fixtures {
public:
    const QByteArray& bytes(int entries)
    {
        auto it = m_bytes.find(entries);
        if (it == m_bytes.end())
            it = m_bytes.emplace(entries, make_list(entries)).first;
        return it->second;
    }

    QString file(int entries)
    {
        const QString path = m_dir.filePath(QStringLiteral("list-%1.lst").arg(entries));
        if (!QFile::exists(path)) {
            QFile file(path);
            if (file.open(QIODevice::WriteOnly))
                file.write(bytes(entries));
        }
        return path;
    }

private:
    QTemporaryDir m_dir;
    std::map<int, QByteArray> m_bytes;
};

Fixtures& fixtures()
{
    static Fixtures instance;
    return instance;
}

const QString program_dir = QStringLiteral("/opt/sonette");

constexpr int default_trim_threshold = 128 * 1024;
constexpr int default_mmap_threshold = 128 * 1024;

// The second argument chooses the heap each iteration runs on. Fresh: the
// memory freed by the previous iteration is given back to the system first,
// so the work pays for faulting in every page, as the first list loaded by a
// new player does. Reused: nothing is given back, so only the work itself
// counts, as in a reload that finds the previous list's memory free.
class HeapMode {
public:
    explicit HeapMode(const benchmark::State& state) : m_fresh(state.range(1) != 0)
    {
        if (!m_fresh) {
            mallopt(M_TRIM_THRESHOLD, 1 << 30);
            mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
        }
    }
    ~HeapMode()
    {
        if (!m_fresh) {
            mallopt(M_TRIM_THRESHOLD, default_trim_threshold);
            mallopt(M_MMAP_THRESHOLD, default_mmap_threshold);
        }
    }
    HeapMode(const HeapMode&) = delete;
    HeapMode& operator=(const HeapMode&) = delete;

    // Called with the timing paused, after the previous result was freed.
    void before_iteration() const
    {
        if (m_fresh)
            malloc_trim(0);
    }

private:
    bool m_fresh;
};

void set_counters(benchmark::State& state, qsizetype bytes)
{
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetBytesProcessed(state.iterations() * bytes);
}

// Runs make() once per iteration; freeing its result is not timed.
template <typename Make, typename Count>
void run_iterations(benchmark::State& state, const Make& make, const Count& count)
{
    const HeapMode heap(state);
    for (auto _ : state) {
        state.PauseTiming();
        heap.before_iteration();
        state.ResumeTiming();
        auto result = std::make_unique<decltype(make())>(make());
        benchmark::DoNotOptimize(result.get());
        state.PauseTiming();
        if (count(*result) != size_t(state.range(0)))
            state.SkipWithError("wrong number of entries");
        result.reset();
        state.ResumeTiming();
    }
}

// What a parse leaves on the heap per entry (paths and their vector), measured
// once outside the timed loop: mallinfo2 itself walks the heap.
double heap_bytes_per_entry(const QByteArray& bytes, qsizetype entries)
{
    const size_t before = mallinfo2().uordblks;
    const sonette::PlaylistEntries parsed = parse_playlist(bytes, program_dir, PathStyle::Posix);
    const size_t after = mallinfo2().uordblks;
    return double(after - before) / double(entries);
}

size_t entry_count(const sonette::PlaylistEntries& entries)
{
    return entries.paths.size();
}

// Parsing bytes already in memory: check, split into fields, complete, name.
void BM_ParsePlaylist(benchmark::State& state)
{
    const QByteArray& bytes = fixtures().bytes(int(state.range(0)));
    run_iterations(
        state, [&] { return parse_playlist(bytes, program_dir, PathStyle::Posix); }, entry_count);
    set_counters(state, bytes.size());
    state.counters["heap_bytes_per_entry"] = heap_bytes_per_entry(bytes, state.range(0));
}

// The same list with Chinese names in code page 936: decoded first, then read.
void BM_ParsePlaylistCp936(benchmark::State& state)
{
    const QByteArray bytes = make_cp936_list(int(state.range(0)));
    run_iterations(
        state, [&] { return parse_playlist(bytes, program_dir, PathStyle::Windows); }, entry_count);
    set_counters(state, bytes.size());
}

// The floor under any parser with this result: only building the same path
// strings from texts at hand, into a reserved vector.
void BM_EntryStringsFloor(benchmark::State& state)
{
    const QByteArray& bytes = fixtures().bytes(int(state.range(0)));
    const sonette::PlaylistEntries model = parse_playlist(bytes, program_dir, PathStyle::Posix);
    run_iterations(
        state,
        [&] {
            sonette::PlaylistEntries entries;
            entries.paths.reserve(model.paths.size() + 1);
            for (size_t i = 0; i < model.paths.size(); ++i) {
                entries.paths.emplace_back(model.paths[i].constData(), model.paths[i].size());
            }
            return entries;
        },
        entry_count);
    set_counters(state, bytes.size());
}

// Opening and reading the file, then parsing it.
void BM_ReadPlaylistFile(benchmark::State& state)
{
    const QString path = fixtures().file(int(state.range(0)));
    run_iterations(
        state, [&] { return read_playlist_file(path, program_dir, PathStyle::Posix); },
        [](const sonette::PlaylistReadResult& result) { return result.entries.paths.size(); });
    set_counters(state, fixtures().bytes(int(state.range(0))).size());
}

// The reference: a plain std::getline loop over the same file, keeping each
// line, with no decoding, no fields and no names.
void BM_GetlineReference(benchmark::State& state)
{
    const std::string path = QFile::encodeName(fixtures().file(int(state.range(0)))).toStdString();
    run_iterations(
        state,
        [&] {
            std::ifstream in(path, std::ios::binary);
            std::vector<std::string> lines;
            std::string line;
            while (std::getline(in, line))
                lines.push_back(line);
            return lines;
        },
        [](const std::vector<std::string>& lines) { return lines.size(); });
    set_counters(state, fixtures().bytes(int(state.range(0))).size());
}

void list_sizes(benchmark::internal::Benchmark* bench)
{
    bench->ArgNames({"entries", "fresh_heap"});
    for (const int fresh : {1, 0}) {
        for (const int entries : {32767, 100000})
            bench->Args({entries, fresh});
    }
    bench->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_ParsePlaylist)->Apply(list_sizes);
BENCHMARK(BM_ParsePlaylistCp936)->Apply(list_sizes);
BENCHMARK(BM_EntryStringsFloor)->Apply(list_sizes);
BENCHMARK(BM_ReadPlaylistFile)->Apply(list_sizes);
BENCHMARK(BM_GetlineReference)->Apply(list_sizes);

} // namespace

BENCHMARK_MAIN();
