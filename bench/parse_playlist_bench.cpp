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

void set_counters(benchmark::State& state, qsizetype bytes)
{
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetBytesProcessed(state.iterations() * bytes);
}

// What a parse leaves on the heap per entry (paths, names, vectors), measured
// once outside the timed loop: mallinfo2 itself walks the heap.
double heap_bytes_per_entry(const QByteArray& bytes, qsizetype entries)
{
    const size_t before = mallinfo2().uordblks;
    const sonette::PlaylistEntries parsed = parse_playlist(bytes, program_dir, PathStyle::Posix);
    const size_t after = mallinfo2().uordblks;
    return double(after - before) / double(entries);
}

// Parsing bytes already in memory: decode, split into fields, complete, name.
// Freeing the previous result is not part of the time.
void BM_ParsePlaylist(benchmark::State& state)
{
    const QByteArray& bytes = fixtures().bytes(int(state.range(0)));
    for (auto _ : state) {
        auto entries = std::make_unique<sonette::PlaylistEntries>(
            parse_playlist(bytes, program_dir, PathStyle::Posix));
        benchmark::DoNotOptimize(entries->paths.data());
        state.PauseTiming();
        if (entries->paths.size() != size_t(state.range(0)))
            state.SkipWithError("wrong number of entries");
        entries.reset();
        state.ResumeTiming();
    }
    set_counters(state, bytes.size());
    state.counters["heap_bytes_per_entry"] = heap_bytes_per_entry(bytes, state.range(0));
}

// Opening and reading the file, then parsing it.
void BM_ReadPlaylistFile(benchmark::State& state)
{
    const QString path = fixtures().file(int(state.range(0)));
    for (auto _ : state) {
        sonette::PlaylistReadResult result = read_playlist_file(path, program_dir, PathStyle::Posix);
        benchmark::DoNotOptimize(result.entries.paths.data());
        if (result.entries.paths.size() != size_t(state.range(0)))
            state.SkipWithError("wrong number of entries");
    }
    set_counters(state, fixtures().bytes(int(state.range(0))).size());
}

// The reference: a plain std::getline loop over the same file, keeping each
// line, with no decoding, no fields and no names.
void BM_GetlineReference(benchmark::State& state)
{
    const std::string path = QFile::encodeName(fixtures().file(int(state.range(0)))).toStdString();
    for (auto _ : state) {
        std::ifstream in(path, std::ios::binary);
        std::vector<std::string> lines;
        std::string line;
        while (std::getline(in, line))
            lines.push_back(line);
        benchmark::DoNotOptimize(lines.data());
        if (lines.size() != size_t(state.range(0)))
            state.SkipWithError("wrong number of lines");
    }
    set_counters(state, fixtures().bytes(int(state.range(0))).size());
}

BENCHMARK(BM_ParsePlaylist)->Arg(32767)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadPlaylistFile)->Arg(32767)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GetlineReference)->Arg(32767)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
