// The list commands on a list of 100,000 entries with both name lists'
// item models attached, against std::rotate of the same paths: what one
// command costs beyond moving the entries.
#include "fake_playback.h"
#include "player/list_commands.h"
#include "player/playlist_item_model.h"

#include "music_paths.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <algorithm>
#include <vector>

namespace {

using namespace sonette;

constexpr int kEntries = 100000;

PlaylistEntries make_entries() { return bench::music_library_entries(kEntries); }

struct Rig {
    Rig()
    {
        player.set_list(make_entries());
        player.next();
    }

    FakePlayback playback;
    PlaylistModel model;
    Player player{playback, model};
    ListCommands commands{model, player};
    PlaylistItemModel playlist_view{model, NameList::Playlist};
    PlaylistItemModel compact_view{model, NameList::Compact};
};

// The last entry to the top and back to the bottom: two whole-list moves.
void BM_MoveLastToTopAndBack(benchmark::State& state)
{
    Rig rig;
    for (auto _ : state) {
        rig.model.set_selection(NameList::Playlist, kEntries - 1);
        rig.commands.move_to_top(NameList::Playlist);
        rig.model.set_selection(NameList::Playlist, 0);
        rig.commands.move_to_bottom(NameList::Playlist);
        rig.playback.calls.clear();
    }
    benchmark::DoNotOptimize(rig.model.count());
}
BENCHMARK(BM_MoveLastToTopAndBack)->Unit(benchmark::kMicrosecond);

// The same two moves done by std::rotate on the paths alone.
void BM_RotatePaths(benchmark::State& state)
{
    std::vector<QString> paths = make_entries().paths;
    for (auto _ : state) {
        std::rotate(paths.begin(), paths.end() - 1, paths.end());
        std::rotate(paths.begin(), paths.begin() + 1, paths.end());
        benchmark::DoNotOptimize(paths.data());
    }
}
BENCHMARK(BM_RotatePaths)->Unit(benchmark::kMicrosecond);

// Deleting the first entry, the current one, which also goes to the next.
void BM_DeleteCurrentFirstEntry(benchmark::State& state)
{
    Rig rig;
    for (auto _ : state) {
        state.PauseTiming();
        if (rig.model.count() < 2) {
            rig.player.set_list(make_entries());
            rig.player.next();
        }
        rig.model.set_current(0);
        rig.model.set_selection(NameList::Compact, 0);
        rig.playback.calls.clear();
        state.ResumeTiming();
        rig.commands.temporary_delete(NameList::Compact);
    }
    benchmark::DoNotOptimize(rig.model.count());
}
BENCHMARK(BM_DeleteCurrentFirstEntry)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
