// Loading a large list into the player's model with load_pls, against a plain
// getline loop and wc -l over the same file; time and memory per entry.
#include "fake_message_box.h"
#include "fake_playback.h"
#include "fake_process_launcher.h"
#include "fake_settings_store.h"
#include "fake_window_effects.h"
#include "fake_tray_icon.h"
#include "fake_window_requests.h"
#include "player/player_logic.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <malloc.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

extern char** environ;

namespace {

using namespace sonette;

// A list as the generator writes it: one full path per line, CR LF, UTF-8.
// One entry in eight has Chinese folder and title names, as a real collection
// of this player's users would.
QByteArray make_list(int entries)
{
    QByteArray bytes;
    bytes.reserve(qsizetype(entries) * 76);
    for (int i = 0; i < entries; ++i) {
        const bool chinese = i % 8 == 7;
        bytes += chinese ? "/home/listener/Music/歌手 " : "/home/listener/Music/Artist ";
        bytes += QByteArray::number(i % 1000);
        bytes += chinese ? "/专辑 " : "/Album ";
        bytes += QByteArray::number(i % 100);
        bytes += "/";
        bytes += QByteArray::number(i % 20 + 1).rightJustified(2, '0');
        bytes += chinese ? " - 曲名 " : " - Track title ";
        bytes += QByteArray::number(i);
        bytes += ".mp3\r\n";
    }
    return bytes;
}

// The program directory of the benchmark: one list file per size, written
// once for the whole run.
class Fixtures {
public:
    QString program_dir() const { return m_dir.path(); }

    static QString list_name(int entries) { return QStringLiteral("list-%1.lst").arg(entries); }

    QString file(int entries)
    {
        const QString path = m_dir.filePath(list_name(entries));
        if (m_sizes.count(entries) == 0) {
            const QByteArray bytes = make_list(entries);
            QFile file(path);
            if (file.open(QIODevice::WriteOnly))
                file.write(bytes);
            m_sizes[entries] = bytes.size();
        }
        return path;
    }

    qsizetype size(int entries)
    {
        file(entries);
        return m_sizes[entries];
    }

private:
    QTemporaryDir m_dir;
    std::map<int, qsizetype> m_sizes;
};

Fixtures& fixtures()
{
    static Fixtures instance;
    return instance;
}

// Everything allocated through malloc, the mmap'ed large blocks included
// (vectors of 100,000 strings are above the mmap threshold).
size_t heap_in_use()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// A field of /proc/self/status in bytes ("VmRSS", "VmHWM"), 0 when absent.
size_t status_bytes(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.compare(0, field.size() + 1, field + ":") == 0)
            return size_t(std::stoull(line.substr(field.size() + 1))) * 1024;
    }
    return 0;
}

size_t resident_bytes() { return status_bytes("VmRSS"); }

// Makes the peak resident size (VmHWM) start again from the present one.
void reset_resident_peak()
{
    std::ofstream clear_refs("/proc/self/clear_refs");
    clear_refs << "5";
}

// The player as the program builds it, on the fake platform, with the list
// named on the command line so that the chooser accepts it at once.
class LoadedPlayer {
public:
    enum class Start { Now, Later };

    explicit LoadedPlayer(int entries, Start start = Start::Now)
        : m_logic({m_settings, m_messages, m_launcher, m_effects, m_windows, m_playback, m_tray},
                  fixtures().program_dir(), Fixtures::list_name(entries))
    {
        fixtures().file(entries);
        if (start == Start::Now)
            start_up();
    }

    // The chooser settles the list at start-up and runs the first load_pls.
    void start_up() { m_logic.session.start_up(); }
    void load_pls() { m_logic.session.reload(); }
    void clear() { m_logic.player.clear_list(); }
    void forget_calls() { m_playback.calls.clear(); }
    const PlaylistModel& model() const { return m_logic.model; }
    // The first entry is handed over and sounding, as after a real load.
    bool first_entry_playing() const
    {
        return model().current() == 0 && m_playback.sounding && m_playback.clip == model().path(0);
    }

private:
    FakePlayback m_playback;
    FakeSettingsStore m_settings;
    FakeMessageBox m_messages;
    FakeProcessLauncher m_launcher;
    FakeWindowEffects m_effects;
    FakeWindowRequests m_windows;
    FakeTrayIcon m_tray;
    PlayerLogic m_logic;
};

void set_counters(benchmark::State& state, int entries)
{
    state.SetItemsProcessed(state.iterations() * entries);
    state.SetBytesProcessed(state.iterations() * fixtures().size(entries));
}

double megabytes_between(size_t before, size_t after) { return (double(after) - double(before)) / 1e6; }

// What the loaded model costs, measured outside the timed loop (mallinfo2
// walks the heap): the heap of a player that has loaded the list less the
// heap before that player existed, so the model's vectors count in full (an
// emptied model keeps their capacity) and the player's own few hundred bytes
// are a rounding error. Beside it, resident memory: its growth right after
// the load (freed transient blocks that malloc keeps count here), after
// giving free memory back with malloc_trim, and its peak during the load.
void set_memory_counters(benchmark::State& state, std::unique_ptr<LoadedPlayer>& player,
                         int entries)
{
    player.reset();
    malloc_trim(0);
    const size_t heap_before = heap_in_use();
    const size_t rss_before = resident_bytes();
    reset_resident_peak();
    player = std::make_unique<LoadedPlayer>(entries);
    const size_t heap_loaded = heap_in_use();
    const size_t rss_loaded = resident_bytes();
    const size_t rss_peak = status_bytes("VmHWM");
    malloc_trim(0);
    const size_t rss_trimmed = resident_bytes();
    if (player->model().count() != entries)
        state.SkipWithError("the list was not loaded");
    const double model_bytes = double(heap_loaded) - double(heap_before);
    state.counters["model_MB"] = model_bytes / 1e6;
    state.counters["model_bytes_per_entry"] = model_bytes / entries;
    state.counters["rss_MB"] = megabytes_between(rss_before, rss_loaded);
    state.counters["rss_trimmed_MB"] = megabytes_between(rss_before, rss_trimmed);
    state.counters["rss_peak_MB"] = megabytes_between(rss_before, rss_peak);
}

// load_pls at start-up: a new player settles its list and loads it into a
// model that has never held one. Each round starts on the heap state of the
// getline reference's: what the previous round built was freed (outside the
// time), and the containers start with no capacity.
void BM_LoadPls(benchmark::State& state)
{
    const int entries = int(state.range(0));
    std::unique_ptr<LoadedPlayer> player;
    for (auto _ : state) {
        state.PauseTiming();
        player.reset();
        player = std::make_unique<LoadedPlayer>(entries, LoadedPlayer::Start::Later);
        state.ResumeTiming();
        player->start_up();
        benchmark::DoNotOptimize(player->model().count());
    }
    if (player->model().count() != entries || !player->first_entry_playing())
        state.SkipWithError("the list was not loaded and started");
    set_counters(state, entries);
    set_memory_counters(state, player, entries);
}

// load_pls as the reload command runs it: over a loaded model of the same
// size, which it empties first.
void BM_ReloadPls(benchmark::State& state)
{
    const int entries = int(state.range(0));
    LoadedPlayer player(entries);
    for (auto _ : state) {
        player.load_pls();
        benchmark::DoNotOptimize(player.model().count());
        state.PauseTiming();
        player.forget_calls();
        state.ResumeTiming();
    }
    if (player.model().count() != entries || !player.first_entry_playing())
        state.SkipWithError("the list was not loaded and started");
    set_counters(state, entries);
}

// The reference: a plain std::getline loop over the same file keeping each
// line, with no decoding, no fields, no completion and no names; its memory
// is measured the same way.
std::unique_ptr<std::vector<std::string>> read_lines(const std::string& path)
{
    auto lines = std::make_unique<std::vector<std::string>>();
    std::ifstream in(path, std::ios::binary);
    std::string line;
    while (std::getline(in, line))
        lines->push_back(line);
    return lines;
}

void BM_GetlineReference(benchmark::State& state)
{
    const int entries = int(state.range(0));
    const std::string path = QFile::encodeName(fixtures().file(entries)).toStdString();
    for (auto _ : state) {
        auto lines = read_lines(path);
        benchmark::DoNotOptimize(lines->data());
        state.PauseTiming();
        if (lines->size() != size_t(entries))
            state.SkipWithError("wrong number of lines");
        lines.reset();
        state.ResumeTiming();
    }
    set_counters(state, entries);

    malloc_trim(0);
    const size_t heap_empty = heap_in_use();
    auto lines = read_lines(path);
    const double heap_bytes = double(heap_in_use()) - double(heap_empty);
    state.counters["model_MB"] = heap_bytes / 1e6;
    state.counters["model_bytes_per_entry"] = heap_bytes / entries;
}

// The second reference: `wc -l` on the same file, exec included, started with
// an argument vector and its output thrown away.
bool run_wc(const std::string& path)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    std::string program = "wc";
    std::string option = "-l";
    std::string file = path;
    char* argv[] = {program.data(), option.data(), file.data(), nullptr};
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, "wc", &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        return false;
    int status = 0;
    return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void BM_WcLineCountReference(benchmark::State& state)
{
    const int entries = int(state.range(0));
    const std::string path = QFile::encodeName(fixtures().file(entries)).toStdString();
    for (auto _ : state) {
        if (!run_wc(path)) {
            state.SkipWithError("wc -l failed");
            break;
        }
    }
    set_counters(state, entries);
}

BENCHMARK(BM_LoadPls)->Arg(32767)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReloadPls)->Arg(32767)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GetlineReference)->Arg(32767)->Arg(100000)->Unit(benchmark::kMillisecond);
// wc runs in another process: its wall time is the figure.
BENCHMARK(BM_WcLineCountReference)
    ->Arg(32767)
    ->Arg(100000)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // QObjects of the player want an application object, as in the program.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
