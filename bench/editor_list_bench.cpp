// The editor's list operations on 100,000 entries with half of them selected
// (every other one): load, delete, invert, move-after and save, each against
// the step-by-step rule on plain vectors (one insert or erase per entry) in
// the same run.
#include "editor/editor_list.h"
#include "editor/list_writer.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <vector>

namespace {

using namespace sonette;

constexpr int kEntries = 100'000;

QByteArray make_list(int entries)
{
    QByteArray bytes;
    bytes.reserve(qsizetype(entries) * 70);
    for (int i = 0; i < entries; ++i) {
        bytes += i % 8 == 7 ? "/home/listener/Music/歌手 " : "/home/listener/Music/Artist ";
        bytes += QByteArray::number(i % 1000) + "/Album " + QByteArray::number(i % 100) +
                 "/Track title " + QByteArray::number(i) + ".mp3\r\n";
    }
    return bytes;
}

const QByteArray& list_bytes()
{
    static const QByteArray bytes = make_list(kEntries);
    return bytes;
}

EditorList half_selected()
{
    EditorList list;
    list.load(list_bytes());
    for (int row = 0; row < list.count(); row += 2)
        list.set_selected(row, true);
    return list;
}

struct Plain {
    std::vector<QString> paths;
    std::vector<bool> flags;
};

Plain plain_half_selected()
{
    const EditorList list = half_selected();
    Plain plain;
    for (int row = 0; row < list.count(); ++row) {
        plain.paths.push_back(list.path(row));
        plain.flags.push_back(list.is_selected(row));
    }
    return plain;
}

// The target: the last unselected entry, so that every moved entry stood
// above it (the literal rule's worst case is no worse than this one).
int target_of(const EditorList& list)
{
    for (int row = list.count() - 1; row >= 0; --row) {
        if (!list.is_selected(row))
            return row;
    }
    return -1;
}

void BM_Load(benchmark::State& state)
{
    for (auto _ : state) {
        EditorList list;
        list.load(list_bytes());
        benchmark::DoNotOptimize(list.count());
    }
}
BENCHMARK(BM_Load)->Unit(benchmark::kMillisecond);

void BM_Delete(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        EditorList list = half_selected();
        state.ResumeTiming();
        benchmark::DoNotOptimize(list.delete_selected());
    }
}
BENCHMARK(BM_Delete)->Unit(benchmark::kMillisecond);

// Reference: scan from the top, erase each selected entry, look at the same
// place again.
void BM_DeleteLiteral(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        Plain plain = plain_half_selected();
        state.ResumeTiming();
        for (int p = 0; p < int(plain.paths.size()); ++p) {
            if (plain.flags[size_t(p)]) {
                plain.paths.erase(plain.paths.begin() + p);
                plain.flags.erase(plain.flags.begin() + p);
                --p;
            }
        }
        benchmark::DoNotOptimize(plain.paths.size());
    }
}
BENCHMARK(BM_DeleteLiteral)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_Invert(benchmark::State& state)
{
    EditorList list = half_selected();
    for (auto _ : state) {
        list.invert_selection();
        benchmark::DoNotOptimize(list.is_selected(0));
    }
}
BENCHMARK(BM_Invert)->Unit(benchmark::kMillisecond);

void BM_MoveAfter(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        EditorList list = half_selected();
        const int target = target_of(list);
        state.ResumeTiming();
        benchmark::DoNotOptimize(list.move_after(target));
    }
}
BENCHMARK(BM_MoveAfter)->Unit(benchmark::kMillisecond);

// Reference: for each selected entry, insert a copy at the fixed place after
// the target and erase the original.
void BM_MoveAfterLiteral(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        Plain plain = plain_half_selected();
        int t = int(plain.paths.size()) - 1;
        while (t >= 0 && plain.flags[size_t(t)])
            --t;
        state.ResumeTiming();
        for (int p = 0; p < int(plain.paths.size()); ++p) {
            if (!plain.flags[size_t(p)])
                continue;
            plain.paths.insert(plain.paths.begin() + t + 1, plain.paths[size_t(p)]);
            plain.flags.insert(plain.flags.begin() + t + 1, false);
            if (p > t) {
                plain.paths.erase(plain.paths.begin() + p + 1);
                plain.flags.erase(plain.flags.begin() + p + 1);
            } else {
                plain.paths.erase(plain.paths.begin() + p);
                plain.flags.erase(plain.flags.begin() + p);
            }
            --p;
        }
        benchmark::DoNotOptimize(plain.paths.size());
    }
}
BENCHMARK(BM_MoveAfterLiteral)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_Save(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("bench.lst"));
    const EditorList list = half_selected();
    for (auto _ : state) {
        const SaveResult result = save_list_file(path, list_file_content(list, list.encoding()));
        if (!result.ok)
            state.SkipWithError(result.error.toStdString().c_str());
    }
}
BENCHMARK(BM_Save)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
