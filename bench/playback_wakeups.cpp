// What playing costs while nothing else happens: CPU seconds and wake-ups per
// second of the whole process while MpvPlayback plays a long clip (and then
// holds it stopped), against a minimal libmpv client on libmpv's defaults,
// measured in one run.
//
//   playback_wakeups [--seconds N] [--ao NAME] [--skip-reference]
//                    [--reference-only] [--per-thread] [-o name=value ...]
//
// --ao defaults to SONETTE_AUDIO_OUTPUT, else "null" (real time). Each -o is
// an extra libmpv option for the reference client, for trying settings.
#include "platform/mpv_playback.h"

#include <mpv/client.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QtEndian>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <dlfcn.h>
#include <functional>
#include <map>
#include <sys/resource.h>

namespace {

constexpr int kClipSeconds = 40;
constexpr int kRate = 44100;
constexpr int kSettleMs = 1000;

// A 16-bit stereo sine, long enough to outlast the measurement.
bool write_wav(const QString& path)
{
    const quint32 frames = kClipSeconds * kRate;
    const quint32 data_bytes = frames * 4;
    QByteArray wav;
    auto put32 = [&](quint32 v) { wav.append(reinterpret_cast<const char*>(&v), 4); };
    auto put16 = [&](quint16 v) { wav.append(reinterpret_cast<const char*>(&v), 2); };
    wav += "RIFF";
    put32(qToLittleEndian(36 + data_bytes));
    wav += "WAVEfmt ";
    put32(qToLittleEndian(16u));
    put16(qToLittleEndian<quint16>(1));
    put16(qToLittleEndian<quint16>(2));
    put32(qToLittleEndian<quint32>(kRate));
    put32(qToLittleEndian<quint32>(kRate * 4));
    put16(qToLittleEndian<quint16>(4));
    put16(qToLittleEndian<quint16>(16));
    wav += "data";
    put32(qToLittleEndian(data_bytes));
    wav.reserve(wav.size() + data_bytes);
    for (quint32 i = 0; i < frames; ++i) {
        const auto sample = static_cast<qint16>(8000 * std::sin(2 * M_PI * 440 * i / kRate));
        put16(qToLittleEndian<quint16>(sample));
        put16(qToLittleEndian<quint16>(sample));
    }
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(wav) == wav.size();
}

struct Sample {
    double cpu_seconds = 0;
    std::map<QString, QString> names; // per thread
    std::map<QString, long> voluntary; // per thread
    std::map<QString, long> involuntary;
};

long status_field(const QByteArray& status, const char* name)
{
    const int at = status.indexOf(name);
    if (at < 0)
        return 0;
    const QByteArray line = status.mid(at + int(qstrlen(name))).split('\n').first();
    return line.simplified().split(' ').first().toLong(); // "  1234 kB"

}

Sample take_sample()
{
    Sample sample;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    sample.cpu_seconds = usage.ru_utime.tv_sec + usage.ru_utime.tv_usec / 1e6
                         + usage.ru_stime.tv_sec + usage.ru_stime.tv_usec / 1e6;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile file(tasks.filePath(tid + QStringLiteral("/status")));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray status = file.readAll();
        const int name_at = status.indexOf("Name:");
        sample.names[tid] = QString::fromUtf8(status.mid(name_at + 5).split('\n').first().trimmed());
        sample.voluntary[tid] = status_field(status, "voluntary_ctxt_switches:");
        sample.involuntary[tid] = status_field(status, "nonvoluntary_ctxt_switches:");
    }
    return sample;
}

// Switches of the threads alive at the end; a thread born in between
// counts from zero.
long switches_between(const std::map<QString, long>& before, const std::map<QString, long>& after)
{
    long total = 0;
    for (const auto& [tid, count] : after) {
        const auto old = before.find(tid);
        total += count - (old == before.end() ? 0 : old->second);
    }
    return total;
}

void run_loop_for(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}


long self_status_kib(const char* name)
{
    QFile file(QStringLiteral("/proc/self/status"));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return status_field(file.readAll(), name);
}

struct Figures {
    long rss_kib = 0;
    double cpu_seconds = 0;
    double wakeups_per_second = 0;
    double involuntary_per_second = 0;
    size_t threads = 0;
};

bool g_per_thread = false;

void print_threads(const Sample& before, const Sample& after, int seconds)
{
    for (const auto& [tid, count] : after.voluntary) {
        const auto old = before.voluntary.find(tid);
        const long delta = count - (old == before.voluntary.end() ? 0 : old->second);
        std::printf("    %-16s %7.1f /s\n", qPrintable(after.names.at(tid)), double(delta) / seconds);
    }
}

Figures measure(int seconds)
{
    run_loop_for(kSettleMs);
    const Sample before = take_sample();
    run_loop_for(seconds * 1000);
    const Sample after = take_sample();
    Figures figures;
    figures.cpu_seconds = after.cpu_seconds - before.cpu_seconds;
    figures.wakeups_per_second = double(switches_between(before.voluntary, after.voluntary)) / seconds;
    figures.involuntary_per_second =
        double(switches_between(before.involuntary, after.involuntary)) / seconds;
    figures.threads = after.voluntary.size();
    figures.rss_kib = self_status_kib("VmRSS:");
    if (g_per_thread)
        print_threads(before, after, seconds);
    return figures;
}

void print(const char* name, const Figures& f, int seconds)
{
    std::printf("%-22s cpu %6.3f s in %d s (%5.2f %%)  wake-ups %7.1f /s  (+%5.1f /s preempted)  "
                "threads %zu  rss %ld MiB\n",
                name, f.cpu_seconds, seconds, 100 * f.cpu_seconds / seconds, f.wakeups_per_second,
                f.involuntary_per_second, f.threads, f.rss_kib / 1024);
    std::fflush(stdout);
}

class OpenWatcher final : public sonette::PlaybackComponent::Listener {
public:
    void clip_ended() override { ended = true; }
    void clip_opened() override { opened = true; }
    void clip_failed(const QString& reason) override
    {
        failed = true;
        std::fprintf(stderr, "clip failed: %s\n", qPrintable(reason));
    }
    bool opened = false;
    bool failed = false;
    bool ended = false;
};

// The calls run on the UI thread and wait for libmpv's core: how long the
// player's change of entry (stop, set the clip, play) holds the thread.
void print_command_times(sonette::MpvPlayback& playback, const QString& clip)
{
    QElapsedTimer timer;
    qint64 worst_ns = 0;
    qint64 total_ns = 0;
    constexpr int kRounds = 20;
    for (int i = 0; i < kRounds; ++i) {
        timer.start();
        playback.stop();
        playback.set_clip(clip);
        playback.play();
        const qint64 ns = timer.nsecsElapsed();
        worst_ns = std::max(worst_ns, ns);
        total_ns += ns;
        run_loop_for(20);
    }
    std::printf("MpvPlayback: stop + set_clip + play take %lld us on average, %lld us at worst\n",
                total_ns / kRounds / 1000, worst_ns / 1000);
}

bool bench_component(const QString& clip, const QString& ao, int seconds)
{
    sonette::MpvPlaybackOptions options;
    options.audio_output = ao;
    QElapsedTimer since_start;
    since_start.start();
    sonette::MpvPlayback playback(options);
    const qint64 construct_us = since_start.nsecsElapsed() / 1000;
    OpenWatcher watcher;
    playback.set_listener(&watcher);
    playback.set_clip(clip);
    playback.play();
    if (!QTest::qWaitFor([&] { return watcher.opened || watcher.failed; }, 20000) || watcher.failed)
        return false;
    std::printf("MpvPlayback: constructor %lld us, clip opened %lld ms after it began\n",
                construct_us, since_start.elapsed());
    print_command_times(playback, clip);
    const Figures figures = measure(seconds);
    print("MpvPlayback", figures, seconds);
    if (watcher.ended)
        std::fprintf(stderr, "warning: the clip ended during the measurement\n");
    // Stopped (paused) is the other state the player sits in for long.
    const int paused_seconds = std::min(seconds, 10);
    playback.stop();
    print("MpvPlayback stopped", measure(paused_seconds), paused_seconds);
    return true;
}

// A libmpv client as small as it gets: the audio output, no video, the
// documented wakeup-callback drain, nothing else.
class ReferenceClient : public QObject {
public:
    ReferenceClient()
    {
        void* library = dlopen("libmpv.so.2", RTLD_NOW | RTLD_LOCAL);
        if (library == nullptr)
            return;
        m_create = reinterpret_cast<decltype(m_create)>(dlsym(library, "mpv_create"));
        m_set_option = reinterpret_cast<decltype(m_set_option)>(dlsym(library, "mpv_set_option_string"));
        m_initialize = reinterpret_cast<decltype(m_initialize)>(dlsym(library, "mpv_initialize"));
        m_command = reinterpret_cast<decltype(m_command)>(dlsym(library, "mpv_command"));
        m_wait_event = reinterpret_cast<decltype(m_wait_event)>(dlsym(library, "mpv_wait_event"));
        m_set_wakeup = reinterpret_cast<decltype(m_set_wakeup)>(dlsym(library, "mpv_set_wakeup_callback"));
        m_destroy = reinterpret_cast<decltype(m_destroy)>(dlsym(library, "mpv_terminate_destroy"));
        std::setlocale(LC_NUMERIC, "C");
        m_handle = m_create();
    }
    ~ReferenceClient() override
    {
        if (m_handle != nullptr)
            m_destroy(m_handle);
    }

    bool start(const QString& clip, const QString& ao, const QStringList& extra)
    {
        if (m_handle == nullptr)
            return false;
        m_set_option(m_handle, "ao", ao.toUtf8().constData());
        m_set_option(m_handle, "vid", "no");
        for (const QString& option : extra) {
            const int eq = option.indexOf('=');
            const QByteArray name = option.left(eq).toUtf8();
            const QByteArray value = option.mid(eq + 1).toUtf8();
            if (m_set_option(m_handle, name.constData(), value.constData()) < 0)
                std::fprintf(stderr, "option rejected: %s\n", qPrintable(option));
        }
        if (m_initialize(m_handle) < 0)
            return false;
        m_set_wakeup(m_handle, &ReferenceClient::wakeup, this);
        const QByteArray path = QFile::encodeName(clip);
        const char* args[] = {"loadfile", path.constData(), nullptr};
        return m_command(m_handle, args) >= 0;
    }

    bool loaded = false;

private:
    static void wakeup(void* self)
    {
        QMetaObject::invokeMethod(static_cast<ReferenceClient*>(self), &ReferenceClient::drain,
                                  Qt::QueuedConnection);
    }
    void drain()
    {
        for (;;) {
            const mpv_event* event = m_wait_event(m_handle, 0);
            if (event->event_id == MPV_EVENT_NONE)
                return;
            if (event->event_id == MPV_EVENT_FILE_LOADED)
                loaded = true;
        }
    }

    mpv_handle* m_handle = nullptr;
    decltype(&::mpv_create) m_create = nullptr;
    decltype(&::mpv_set_option_string) m_set_option = nullptr;
    decltype(&::mpv_initialize) m_initialize = nullptr;
    decltype(&::mpv_command) m_command = nullptr;
    decltype(&::mpv_wait_event) m_wait_event = nullptr;
    decltype(&::mpv_set_wakeup_callback) m_set_wakeup = nullptr;
    decltype(&::mpv_terminate_destroy) m_destroy = nullptr;
};

bool bench_reference(const QString& clip, const QString& ao, const QStringList& extra, int seconds)
{
    ReferenceClient client;
    if (!client.start(clip, ao, extra))
        return false;
    if (!QTest::qWaitFor([&] { return client.loaded; }, 20000))
        return false;
    print(extra.isEmpty() ? "libmpv defaults" : "libmpv + options", measure(seconds), seconds);
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    int seconds = 30;
    QString ao = qEnvironmentVariable("SONETTE_AUDIO_OUTPUT", QStringLiteral("null"));
    bool component = true;
    bool reference = true;
    QStringList extra;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        const bool has_value = i + 1 < args.size();
        if (args[i] == "--seconds" && has_value)
            seconds = args[++i].toInt();
        else if (args[i] == "--ao" && has_value)
            ao = args[++i];
        else if (args[i] == "-o" && has_value)
            extra << args[++i];
        else if (args[i] == "--skip-reference")
            reference = false;
        else if (args[i] == "--reference-only")
            component = false;
        else if (args[i] == "--per-thread")
            g_per_thread = true;
        else {
            std::fprintf(stderr, "unknown argument: %s\n", qPrintable(args[i]));
            return 2;
        }
    }
    seconds = std::clamp(seconds, 1, kClipSeconds - 5);

    QTemporaryDir dir;
    const QString clip = dir.filePath(QStringLiteral("long.wav"));
    if (!dir.isValid() || !write_wav(clip)) {
        std::fprintf(stderr, "cannot write the clip\n");
        return 1;
    }
    std::printf("audio output %s, %d s clip, %d s measured after %d ms\n", qPrintable(ao),
                kClipSeconds, seconds, kSettleMs);
    if (component && !bench_component(clip, ao, seconds)) {
        std::fprintf(stderr, "MpvPlayback did not play the clip\n");
        return 1;
    }
    if (reference && !bench_reference(clip, ao, extra, seconds)) {
        std::fprintf(stderr, "the reference client did not play the clip\n");
        return 1;
    }
    return 0;
}
