// One read of the media interface's TrackList.Tracks for a list of 32,767,
// 100,000 and 1,000,000 entries: the time of the call, what the player keeps
// afterwards and what the bus daemon keeps, against a reply of every id of
// the list (what a client gets from an interface that sends the whole list).
#include "platform/mpris_service.h"
#include "platform/mpris_tracks.h"

#include "fake_media_control.h"
#include "platform/mpris/private_bus.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusVariant>
#include <QFile>

#include <malloc.h>

#include <memory>

namespace {

using namespace sonette;

const QString kBusName = QStringLiteral("org.mpris.MediaPlayer2.Sonette");
const QString kPath = QStringLiteral("/org/mpris/MediaPlayer2");
const QString kReferencePath = QStringLiteral("/reference");

// Every id of the list in one property, built when read.
class WholeList final : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.sonette.Reference")
    Q_PROPERTY(QList<QDBusObjectPath> Tracks READ tracks)
public:
    WholeList(QObject* parent, const MediaControl& control)
        : QDBusAbstractAdaptor(parent), m_control(control)
    {
    }
    QList<QDBusObjectPath> tracks() const { return mpris::TrackIds().ids(m_control.entry_count()); }

private:
    const MediaControl& m_control;
};

// The resident set of a process in MB, from /proc.
double rss_mb(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return 0;
}

struct Setup {
    test::PrivateBus bus;
    FakeMediaControl control;
    std::unique_ptr<MprisService> service;
    QObject reference_host;
    std::unique_ptr<QDBusConnection> client;

    explicit Setup(int entries)
    {
        control.paths.reserve(entries);
        for (int i = 0; i < entries; ++i)
            control.paths << QStringLiteral("/home/listener/Music/Album %1/%2.mp3").arg(i % 100).arg(i);
        control.names = control.paths;
        control.current = entries / 2;
        QDBusConnection service_connection =
            QDBusConnection::connectToBus(bus.address(), QStringLiteral("service"));
        service = std::make_unique<MprisService>(control, service_connection);
        (void)service->start();
        new WholeList(&reference_host, control);
        service_connection.registerObject(kReferencePath, &reference_host,
                                          QDBusConnection::ExportAdaptors);
        client = std::make_unique<QDBusConnection>(
            QDBusConnection::connectToBus(bus.address(), QStringLiteral("client")));
    }
    ~Setup()
    {
        service.reset();
        client.reset();
        QDBusConnection::disconnectFromBus(QStringLiteral("client"));
        QDBusConnection::disconnectFromBus(QStringLiteral("service"));
    }

    // The number of ids in the reply.
    qsizetype read(const QString& path, const QString& interface)
    {
        QDBusMessage call = QDBusMessage::createMethodCall(
            kBusName, path, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
        call << interface << QStringLiteral("Tracks");
        const QDBusMessage reply = client->call(call, QDBus::BlockWithGui, 600000);
        const QVariant value = reply.arguments().value(0).value<QDBusVariant>().variant();
        return qdbus_cast<QList<QDBusObjectPath>>(value.value<QDBusArgument>()).size();
    }
};

void read_tracks(benchmark::State& state, const QString& path, const QString& interface)
{
    const int entries = int(state.range(0));
    Setup setup(entries);
    setup.read(path, interface); // the connections' first use costs apart
    malloc_trim(0);
    const double player_before = rss_mb(QCoreApplication::applicationPid());
    const double bus_before = rss_mb(setup.bus.pid());
    qsizetype ids = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(ids = setup.read(path, interface));
    state.counters["ids"] = double(ids);
    state.counters["player_kept_MB"] = rss_mb(QCoreApplication::applicationPid()) - player_before;
    state.counters["bus_kept_MB"] = rss_mb(setup.bus.pid()) - bus_before;
}

void BM_ReadTracks(benchmark::State& state)
{
    read_tracks(state, kPath, QStringLiteral("org.mpris.MediaPlayer2.TrackList"));
}

void BM_WholeListReference(benchmark::State& state)
{
    read_tracks(state, kReferencePath, QStringLiteral("org.sonette.Reference"));
}

BENCHMARK(BM_ReadTracks)->Arg(32767)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(BM_WholeListReference)->Arg(32767)->Arg(100000)->Arg(1000000)
    ->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    qDBusRegisterMetaType<QList<QDBusObjectPath>>();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

#include "mpris_tracks_bench.moc"
