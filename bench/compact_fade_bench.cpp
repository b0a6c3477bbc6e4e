// The compact window's fade-out: CompactControl::fade_hide on a shown window
// through the Qt window effects (256 opacity changes, the hide, opacity back),
// against a plain hide of the same window; and the process's CPU while the
// window stays hidden afterwards, against the same event loop without the
// compact window's logic. Run it on the platform the program uses (xcb under
// Xvfb, with a compositor to make the opacity real).
#include "fake_playback.h"
#include "fake_settings_store.h"
#include "fake_tray_icon.h"
#include "player/compact_control.h"
#include "player/playlist_controller.h"
#include "player/window_behaviour.h"
#include "platform/qt_window_effects.h"
#include "shared/window_requests.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <ctime>
#include <memory>
#include <utility>

namespace {

using namespace sonette;

double process_cpu_ms()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// Hides and shows the real window for the compact window's role.
class WidgetRequests final : public WindowRequests {
public:
    explicit WidgetRequests(QWidget& window) : m_window(window) {}
    void show_window(WindowRole) override { m_window.show(); }
    void hide_window(WindowRole) override { m_window.hide(); }
    void close_window(WindowRole) override { m_window.close(); }
    bool is_window_shown(WindowRole) const override { return m_window.isVisible(); }

private:
    QWidget& m_window;
};

struct Rig {
    Rig()
    {
        window.setFixedSize(199, 155);
        effects.attach(WindowRole::Compact, &window);
        PlaylistEntries entries;
        entries.paths = {QStringLiteral("/m/a.mp3"), QStringLiteral("/m/b.mp3")};
        player.set_list(std::move(entries));
        player.next();
    }

    void show_settled()
    {
        window.show();
        QApplication::processEvents();
    }

    QWidget window;
    QtWindowEffects effects;
    WidgetRequests windows{window};
    FakePlayback playback;
    PlaylistModel model;
    Player player{playback, model};
    ListCommands commands{model, player};
    FakeSettingsStore settings;
    FakeTrayIcon tray;
    WindowBehaviour behaviour{settings, effects, windows, tray, model};
    PlaylistController playlist{model, commands, behaviour, windows};
    CompactControl compact{model, commands, effects, windows, behaviour, playlist};
};

// The fade as the tick runs it: 256 steps, hide, opacity back to 255.
void BM_FadeHide(benchmark::State& state)
{
    Rig rig;
    for (auto _ : state) {
        state.PauseTiming();
        rig.show_settled();
        rig.compact.window_shown();
        state.ResumeTiming();
        rig.compact.fade_hide();
    }
}
BENCHMARK(BM_FadeHide)->Unit(benchmark::kMicrosecond);

// Reference: the same window hidden at once.
void BM_PlainHide(benchmark::State& state)
{
    Rig rig;
    for (auto _ : state) {
        state.PauseTiming();
        rig.show_settled();
        state.ResumeTiming();
        rig.window.hide();
    }
}
BENCHMARK(BM_PlainHide)->Unit(benchmark::kMicrosecond);

// CPU of the process over 3 s of its event loop, from half a second after
// the window has faded (arg 1), against the event loop with no compact
// window logic (arg 0); `ticks` counts the compact window's ticks meanwhile.
void BM_IdleAfterFade(benchmark::State& state)
{
    for (auto _ : state) {
        std::unique_ptr<Rig> rig;
        int ticks = 0;
        if (state.range(0) == 1) {
            rig = std::make_unique<Rig>();
            rig->show_settled();
            rig->compact.window_shown();
            rig->compact.tick();
            QObject::connect(&rig->compact, &CompactControl::list_scrolled_to, [&ticks] { ++ticks; });
        }
        // What the fade itself left to handle (the window system's replies to
        // its requests) is not part of the idle cost.
        QTimer::singleShot(500, [] { QApplication::exit(0); });
        QApplication::exec();
        QElapsedTimer wall;
        wall.start();
        const double cpu_before = process_cpu_ms();
        QTimer::singleShot(3000, [] { QApplication::exit(0); });
        QApplication::exec();
        state.counters["cpu_ms_per_s"] = (process_cpu_ms() - cpu_before) * 1000.0 / wall.elapsed();
        state.counters["ticks"] = ticks;
    }
}
BENCHMARK(BM_IdleAfterFade)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
