// The editor window on 100,000 entries, on the offscreen platform: opening,
// a click on an entry, and each command from its button to the repainted
// views. bench_editor_list times the same commands on the list alone.
#include "editor/editor.h"
#include "editor/editor_windows.h"
#include "editor/fm_editor.h"
#include "editor/entry_view.h"

#include "fake_clock.h"
#include "fake_message_box.h"
#include "fake_process_launcher.h"
#include "fake_settings_store.h"
#include "platform/qt_window_effects.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

using namespace sonette;

constexpr int kEntries = 100'000;

class Rig {
public:
    Rig()
    {
        QFile file(QDir(m_dir.path()).filePath(QStringLiteral("big.lst")));
        if (file.open(QIODevice::WriteOnly)) {
            QByteArray bytes;
            for (int i = 0; i < kEntries; ++i)
                bytes += "/home/listener/Music/Artist " + QByteArray::number(i % 1000) +
                         "/Track title " + QByteArray::number(i) + ".mp3\r\n";
            file.write(bytes);
        }
    }

    // A fresh editor on the list, shown and painted; when asked, every entry
    // selected (by one invert) but the first `unselected` ones.
    fm_editor& open(bool select, int unselected = 0)
    {
        m_windows.destroy_windows();
        m_editor = std::make_unique<Editor>(EditorServices{m_settings, m_messages, m_clock},
                                            m_windows, m_dir.path(), QStringLiteral("big.lst"));
        m_windows.create_editor(*m_editor);
        fm_editor& window = *m_windows.editor_window();
        window.show();
        m_editor->start();
        if (select) {
            m_editor->invert_selection();
            for (int row = 0; row < unselected; ++row)
                m_editor->toggle(row);
        }
        settle();
        return window;
    }

    Editor& editor() { return *m_editor; }

    static void settle()
    {
        QApplication::processEvents();
        QApplication::processEvents();
    }

private:
    QTemporaryDir m_dir;
    FakeSettingsStore m_settings;
    FakeMessageBox m_messages;
    FakeClock m_clock;
    QtWindowEffects m_effects;
    FakeProcessLauncher m_launcher;
    EditorWindows m_windows{m_effects, m_launcher, m_dir.path()};
    std::unique_ptr<Editor> m_editor;
};

std::unique_ptr<Rig> the_rig;

Rig& rig()
{
    if (!the_rig)
        the_rig = std::make_unique<Rig>();
    return *the_rig;
}

void click(fm_editor& window, const char* button)
{
    QTest::mouseClick(window.findChild<QPushButton*>(QString::fromLatin1(button)), Qt::LeftButton);
    Rig::settle();
}

void BM_WindowOpen(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(&rig().open(false));
}
BENCHMARK(BM_WindowOpen)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_WindowCommand(benchmark::State& state, const char* button)
{
    for (auto _ : state) {
        state.PauseTiming();
        fm_editor& window = rig().open(true);
        state.ResumeTiming();
        click(window, button);
    }
}
BENCHMARK_CAPTURE(BM_WindowCommand, invert, "cm_opp")->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(BM_WindowCommand, delete, "cm_del")->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_WindowMoveAfter(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        rig().open(true, 10);
        state.ResumeTiming();
        rig().editor().open_move();
        Rig::settle();
        rig().editor().confirm_move(int(rig().editor().move_targets().size()) - 1);
        Rig::settle();
    }
}
BENCHMARK(BM_WindowMoveAfter)->Unit(benchmark::kMillisecond)->Iterations(5);

// A click on an entry (toggle and focus), one entry after another.
void BM_WindowToggle(benchmark::State& state)
{
    rig().open(false);
    int row = 0;
    for (auto _ : state) {
        rig().editor().toggle(row);
        Rig::settle();
        row = (row + 2) % kEntries;
    }
}
BENCHMARK(BM_WindowToggle)->Unit(benchmark::kMicrosecond)->Iterations(200);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    the_rig.reset(); // the windows go before the application
    return 0;
}
