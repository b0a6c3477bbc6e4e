// How soon a command is heard: the delay from a media command sent on the
// session bus (Pause, Play, Next) to the silence, the sound or the next
// clip's first sound as they leave the sound server, and the silence between
// a clip that plays to its end and the next one, read from a null sink's
// monitor through parec.
//
//   command_latency --service BUS_NAME --monitor SOURCE [--rounds N]
//                   [--fragment-ms MS]
//
// The recording asks the server for fragments of MS milliseconds (5 by
// default). A recorder is a client of the same server: on PipeWire, whose
// graph runs at the shortest period any client asks for, MS must not be below
// the player's own period, or the player would run at the recorder's period
// and the figures would hide the delays its own period causes.
//
// The player must be playing a list of two clips that loop: a quiet one
// (peak 1,000 to 8,000) and a loud one (peak at least 12,000), each a few
// seconds long. How long the loud clip is heard shows whether its end was
// cut or stretched on the way to the next clip. A moment is the start of the first 2-ms block at that level,
// timed by the arrival of its chunk from parec (asked for 5-ms fragments), so
// figures lean late by up to one fragment.
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QElapsedTimer>
#include <QProcess>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <limits>
#include <vector>

namespace {

constexpr int kRate = 44100;
constexpr int kBlockSamples = kRate / 500; // 2 ms: more than half a cycle of the 440 Hz tones
constexpr qint64 kBlockNs = 1000000000LL * kBlockSamples / kRate;
constexpr int kSilentBelow = 100;
constexpr int kQuietFrom = 1000;
constexpr int kQuietBelow = 8000;
constexpr int kLoudFrom = 12000;
constexpr int kTimeoutMs = 5000;

enum class Level { Silent, Quiet, Loud, Other };

Level level_of(int peak)
{
    if (peak < kSilentBelow)
        return Level::Silent;
    if (peak >= kLoudFrom)
        return Level::Loud;
    if (peak >= kQuietFrom && peak < kQuietBelow)
        return Level::Quiet;
    return Level::Other;
}

// The monitor's samples as 2-ms blocks. A block's moment follows from its
// place in the continuous recording: sample n sounded at offset + n / rate,
// where offset is the smallest arrival time of a chunk less the moment of its
// last sample, that is, of the chunk that came soonest after it was played.
class Monitor {
public:
    bool start(const QString& source, int fragment_ms)
    {
        m_clock.start();
        QObject::connect(&m_parec, &QProcess::readyReadStandardOutput, [this] { read(); });
        m_parec.start(QStringLiteral("parec"),
                      {QStringLiteral("--raw"), QStringLiteral("--format=s16le"),
                       QStringLiteral("--rate=%1").arg(kRate), QStringLiteral("--channels=1"),
                       QStringLiteral("--latency-msec=%1").arg(fragment_ms), QStringLiteral("-d"), source});
        return m_parec.waitForStarted(5000);
    }
    ~Monitor()
    {
        m_parec.terminate();
        m_parec.waitForFinished(2000);
    }

    qint64 now_ns() const { return m_clock.nsecsElapsed(); }

    // The start of the first block at or after from_ns at which want holds
    // for `blocks` blocks in a row; -1 when none came within the timeout.
    qint64 wait_for(qint64 from_ns, const std::function<bool(Level)>& want, int blocks = 1)
    {
        qint64 found = -1;
        const bool seen = QTest::qWaitFor(
            [&] {
                found = find(from_ns, want, blocks);
                return found >= 0;
            },
            kTimeoutMs);
        return seen ? found : -1;
    }

    // The end of the last block before before_ns at which want held.
    qint64 last_before(qint64 before_ns, const std::function<bool(Level)>& want) const
    {
        for (qsizetype i = qsizetype(m_levels.size()) - 1; i >= 0; --i) {
            if (start_of(i) < before_ns && want(m_levels[size_t(i)]))
                return start_of(i) + kBlockNs;
        }
        return -1;
    }

private:
    qint64 start_of(qsizetype block) const { return m_offset_ns + block * kBlockNs; }

    qint64 find(qint64 from_ns, const std::function<bool(Level)>& want, int blocks) const
    {
        int run = 0;
        for (qsizetype i = 0; i < qsizetype(m_levels.size()); ++i) {
            if (start_of(i) < from_ns)
                continue;
            run = want(m_levels[size_t(i)]) ? run + 1 : 0;
            if (run == blocks)
                return start_of(i - blocks + 1);
        }
        return -1;
    }

    void read()
    {
        const qint64 arrived_ns = now_ns();
        m_pending += m_parec.readAllStandardOutput();
        const qsizetype count = m_pending.size() / (2 * kBlockSamples);
        for (qsizetype b = 0; b < count; ++b) {
            int peak = 0;
            for (int s = 0; s < kBlockSamples; ++s) {
                qint16 sample;
                std::memcpy(&sample, m_pending.constData() + 2 * (b * kBlockSamples + s), 2);
                peak = std::max(peak, std::abs(int(sample)));
            }
            m_levels.push_back(level_of(peak));
        }
        m_pending.remove(0, count * 2 * kBlockSamples);
        const qint64 offset_ns = arrived_ns - qint64(m_levels.size()) * kBlockNs;
        m_offset_ns = std::min(m_offset_ns, offset_ns);
    }

    QProcess m_parec;
    QElapsedTimer m_clock;
    QByteArray m_pending;
    std::vector<Level> m_levels;
    qint64 m_offset_ns = std::numeric_limits<qint64>::max();
};

bool is(Level level, Level wanted)
{
    return level == wanted;
}

struct Figures {
    std::vector<double> pause, play, next, gap, heard;
};

void print(const char* name, std::vector<double> values)
{
    if (values.empty()) {
        std::printf("  %-28s not seen\n", name);
        return;
    }
    std::sort(values.begin(), values.end());
    std::printf("  %-28s median %6.1f ms   (min %.1f, max %.1f, %zu times)\n", name,
                values[values.size() / 2], values.front(), values.back(), values.size());
}

class Player {
public:
    explicit Player(QString service) : m_service(std::move(service)) {}
    // Sent without waiting for the reply: the user's moment is the sending.
    void send(const char* method) const
    {
        QDBusConnection::sessionBus().send(QDBusMessage::createMethodCall(
            m_service, QStringLiteral("/org/mpris/MediaPlayer2"),
            QStringLiteral("org.mpris.MediaPlayer2.Player"), QLatin1String(method)));
    }

private:
    QString m_service;
};

double ms_between(qint64 from_ns, qint64 to_ns)
{
    return double(to_ns - from_ns) / 1e6;
}

// One round: the quiet clip sounds; Pause, Play, Next, then the loud clip
// plays to its end and the quiet one follows.
bool run_round(Monitor& monitor, const Player& player, Figures& figures)
{
    const auto quiet = [](Level l) { return is(l, Level::Quiet); };
    const auto loud = [](Level l) { return is(l, Level::Loud); };
    const auto silent = [](Level l) { return is(l, Level::Silent); };
    if (monitor.wait_for(monitor.now_ns(), quiet, 50) < 0) {
        std::fprintf(stderr, "the quiet clip is not playing\n");
        return false;
    }
    QTest::qWait(300);

    qint64 sent = monitor.now_ns();
    player.send("Pause");
    const qint64 silence = monitor.wait_for(sent, silent, 25);
    if (silence >= 0)
        figures.pause.push_back(ms_between(sent, silence));
    QTest::qWait(300);

    sent = monitor.now_ns();
    player.send("Play");
    const qint64 resumed = monitor.wait_for(sent, quiet);
    if (resumed >= 0)
        figures.play.push_back(ms_between(sent, resumed));
    QTest::qWait(300);

    sent = monitor.now_ns();
    player.send("Next");
    const qint64 next = monitor.wait_for(sent, loud);
    if (next < 0)
        return false;
    figures.next.push_back(ms_between(sent, next));

    // The loud clip plays out; the quiet one follows on its own.
    const qint64 following = monitor.wait_for(next, quiet, 5);
    if (following < 0)
        return false;
    const qint64 loud_end = monitor.last_before(following, loud);
    figures.gap.push_back(ms_between(loud_end, following));
    figures.heard.push_back(ms_between(next, loud_end));
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QString service;
    QString source;
    int rounds = 5;
    int fragment_ms = 5;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == "--service")
            service = args[i + 1];
        else if (args[i] == "--monitor")
            source = args[i + 1];
        else if (args[i] == "--rounds")
            rounds = args[i + 1].toInt();
        else if (args[i] == "--fragment-ms")
            fragment_ms = std::max(1, args[i + 1].toInt());
    }
    if (service.isEmpty() || source.isEmpty()) {
        std::fprintf(stderr, "usage: command_latency --service BUS_NAME --monitor SOURCE [--rounds N] "
                             "[--fragment-ms MS]\n");
        return 2;
    }
    Monitor monitor;
    if (!monitor.start(source, fragment_ms)) {
        std::fprintf(stderr, "cannot start parec\n");
        return 1;
    }
    const Player player(service);
    Figures figures;
    for (int round = 0; round < rounds; ++round) {
        if (!run_round(monitor, player, figures)) {
            std::fprintf(stderr, "round %d failed\n", round + 1);
            break;
        }
    }
    print("Pause to silence", figures.pause);
    print("Play to sound", figures.play);
    print("Next to the next clip", figures.next);
    print("silence between two clips", figures.gap);
    print("loud clip heard for", figures.heard);
    return figures.gap.size() == size_t(rounds) ? 0 : 1;
}
