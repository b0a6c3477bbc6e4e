// A full failed pass over a list whose 1,000,000 entries all name missing
// files (the 2 MB list "a,a,a,..."), with the real playback component: from
// the command to the player standing still with every entry failed. Against
// the floor of the work, 1,000,000 stat() calls of the same path.
#include "platform/mpv_playback.h"
#include "player/player.h"
#include "player/playlist_model.h"
#include "shared/playlist_file.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace {

using namespace sonette;

constexpr int kEntries = 1'000'000;

PlaylistEntries missing_entries(const QString& program_dir)
{
    QByteArray list;
    list.reserve(kEntries * 2);
    for (int i = 0; i < kEntries; ++i)
        list += i + 1 < kEntries ? "a," : "a\r\n";
    return parse_playlist(list, program_dir, PathStyle::Posix);
}

void BM_FullFailedPass(benchmark::State& state)
{
    QTemporaryDir dir;
    MpvPlaybackOptions options;
    options.audio_output = QStringLiteral("null");
    MpvPlayback playback(options);
    PlaylistModel model;
    Player player(playback, model);
    int signals_sent = 0;
    QObject::connect(&player, &Player::current_changed, [&] { ++signals_sent; });
    for (auto _ : state) {
        state.PauseTiming();
        player.set_list(missing_entries(dir.path()));
        signals_sent = 0;
        state.ResumeTiming();
        player.next();
        while (!player.is_stopped())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    state.counters["current_changed"] = signals_sent;
    state.counters["entries"] = kEntries;
}

void BM_StatReference(benchmark::State& state)
{
    QTemporaryDir dir;
    const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("a")));
    for (auto _ : state) {
        int missing = 0;
        for (int i = 0; i < kEntries; ++i) {
            struct stat status {};
            missing += ::stat(path.constData(), &status) != 0;
        }
        benchmark::DoNotOptimize(missing);
    }
}

BENCHMARK(BM_FullFailedPass)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_StatReference)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // The log names the first few entries of the pass; keep it off the figures.
    QLoggingCategory::setFilterRules(QStringLiteral("sonette.playback.warning=false"));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
