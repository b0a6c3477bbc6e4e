// The list commands on 100,000 entries with the real playlist window shown
// (offscreen platform), each followed by the window's repaint, against the
// same commands with no window: what a command costs on screen.
#include "fake_message_box.h"
#include "fake_playback.h"
#include "fake_process_launcher.h"
#include "fake_settings_store.h"
#include "fake_tray_icon.h"
#include "fake_window_effects.h"
#include "fake_window_requests.h"
#include "player/fm_playlist.h"
#include "player/name_list_view.h"
#include "player/player_logic.h"
#include "player/player_menu.h"

#include "music_paths.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QListView>

#include <memory>

namespace {

using namespace sonette;

constexpr int kEntries = 100000;

PlaylistEntries make_entries() { return bench::music_library_entries(kEntries); }

struct Rig {
    explicit Rig(bool with_window)
    {
        logic.player.set_list(make_entries());
        logic.player.next();
        if (!with_window)
            return;
        window = std::make_unique<fm_playlist>(logic, MenuCommands{});
        window->show();
        logic.behaviour.open_playlist();
        // The current entry near the middle, in view, as a user would have it.
        logic.model.set_selection(NameList::Playlist, kEntries / 2);
        QApplication::processEvents();
    }

    // The command's own row changes reach the view, which repaints now.
    void show()
    {
        if (!window)
            return;
        QApplication::processEvents();
        window->list()->viewport()->repaint();
    }

    FakeSettingsStore settings;
    FakeMessageBox messages;
    FakeProcessLauncher launcher;
    FakeWindowEffects effects;
    FakeWindowRequests windows;
    FakePlayback playback;
    FakeTrayIcon tray;
    PlayerLogic logic{{settings, messages, launcher, effects, windows, playback, tray},
                      QString(), QString()};
    std::unique_ptr<fm_playlist> window;
};

// The entry in view to the top and back to the bottom, through the popup
// menu's commands.
void BM_MoveToTopAndBack(benchmark::State& state)
{
    Rig rig(state.range(0) != 0);
    PlaylistController& playlist = rig.logic.playlist;
    for (auto _ : state) {
        rig.logic.model.set_selection(NameList::Playlist, kEntries / 2);
        playlist.release(MouseButton::Right, 0, kEntries / 2);
        playlist.move_to_top();
        rig.show();
        rig.logic.model.set_selection(NameList::Playlist, 0);
        playlist.release(MouseButton::Right, 0, 0);
        playlist.move_to_bottom();
        rig.show();
        rig.playback.calls.clear();
    }
}
BENCHMARK(BM_MoveToTopAndBack)->Arg(0)->Arg(1)->ArgName("window")->Unit(benchmark::kMicrosecond);

// A temporary delete of an entry that is not current, in view.
void BM_TemporaryDelete(benchmark::State& state)
{
    Rig rig(state.range(0) != 0);
    PlaylistController& playlist = rig.logic.playlist;
    for (auto _ : state) {
        state.PauseTiming();
        if (rig.logic.model.count() < kEntries / 2 + 2) {
            rig.logic.player.set_list(make_entries());
            rig.logic.player.next();
        }
        rig.logic.model.set_selection(NameList::Playlist, kEntries / 2);
        playlist.release(MouseButton::Right, 0, kEntries / 2);
        state.ResumeTiming();
        playlist.temporary_delete();
        rig.show();
    }
}
BENCHMARK(BM_TemporaryDelete)->Arg(0)->Arg(1)->ArgName("window")->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
