// The desktop media interface as a client on the bus sees it: a private
// dbus-daemon, the service on one connection, the test as a client on another.
#include "platform/mpris_service.h"
#include "platform/mpris_tracks.h"

#include "fake_media_control.h"
#include "log_capture.h"
#include "private_bus.h"

#include <gmock/gmock.h>

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <functional>
#include <memory>

namespace sonette {
namespace {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAreArray;

const QString kBusName = QStringLiteral("org.mpris.MediaPlayer2.Sonette");
const QString kPath = QStringLiteral("/org/mpris/MediaPlayer2");
const QString kRoot = QStringLiteral("org.mpris.MediaPlayer2");
const QString kPlayer = QStringLiteral("org.mpris.MediaPlayer2.Player");
const QString kTrackList = QStringLiteral("org.mpris.MediaPlayer2.TrackList");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");
const QString kNoTrack = QStringLiteral("/org/mpris/MediaPlayer2/TrackList/NoTrack");
constexpr int kSignalWaitMs = 5000;

const QStringList kThreeEntries = {
    QStringLiteral("/music/one.mp3"),
    QStringLiteral("/music/两只老虎 #2.wma"),
    QStringLiteral("/music/three.rm"),
};

// Nested containers arrive from the bus still marshalled.
template <typename T>
T unwrap(const QVariant& value)
{
    if (value.metaType() == QMetaType::fromType<QDBusArgument>())
        return qdbus_cast<T>(value.value<QDBusArgument>());
    return value.value<T>();
}

QString track_path(const QVariant& trackid) { return trackid.value<QDBusObjectPath>().path(); }

// Every message of one signal the client connection received.
class SignalRecorder : public QObject {
    Q_OBJECT
public:
    QList<QDBusMessage> messages;
public Q_SLOTS:
    void record(const QDBusMessage& message) { messages << message; }
};

struct PropertiesChange {
    QString interface;
    QVariantMap changed;
    QStringList invalidated;
};

PropertiesChange properties_change(const QDBusMessage& message)
{
    const QList<QVariant> args = message.arguments();
    return {args.value(0).toString(), unwrap<QVariantMap>(args.value(1)),
            unwrap<QStringList>(args.value(2))};
}

class MprisServiceTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_bus = new test::PrivateBus; }
    static void TearDownTestSuite()
    {
        delete s_bus;
        s_bus = nullptr;
    }

    void SetUp() override
    {
        ASSERT_FALSE(s_bus->address().isEmpty()) << s_bus->error().toStdString();
        static int s_round = 0;
        ++s_round;
        m_service_name = QStringLiteral("mpris-service-%1").arg(s_round);
        m_client_name = QStringLiteral("mpris-client-%1").arg(s_round);
        QDBusConnection service_connection =
            QDBusConnection::connectToBus(s_bus->address(), m_service_name);
        ASSERT_TRUE(service_connection.isConnected());
        client = std::make_unique<QDBusConnection>(
            QDBusConnection::connectToBus(s_bus->address(), m_client_name));
        ASSERT_TRUE(client->isConnected());
        control.load(kThreeEntries);
        service = std::make_unique<MprisService>(control, service_connection);
    }

    void TearDown() override
    {
        service.reset();
        client.reset();
        QDBusConnection::disconnectFromBus(m_client_name);
        QDBusConnection::disconnectFromBus(m_service_name);
    }

    void start() { ASSERT_TRUE(service->start()); }
    QDBusConnection service_connection() const { return QDBusConnection(m_service_name); }

    // A call from the client; the service answers on this thread, so the
    // wait keeps the event loop running.
    QDBusMessage call(const QString& interface, const QString& method,
                      const QList<QVariant>& args = {})
    {
        QDBusMessage message = QDBusMessage::createMethodCall(kBusName, kPath, interface, method);
        message.setArguments(args);
        return client->call(message, QDBus::BlockWithGui, kSignalWaitMs);
    }

    QVariant get(const QString& interface, const QString& name)
    {
        const QDBusMessage reply = call(kProperties, QStringLiteral("Get"), {interface, name});
        EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage)
            << name.toStdString() << ": " << reply.errorMessage().toStdString();
        return reply.arguments().value(0).value<QDBusVariant>().variant();
    }

    QDBusMessage set(const QString& interface, const QString& name, const QVariant& value)
    {
        return call(kProperties, QStringLiteral("Set"),
                    {interface, name, QVariant::fromValue(QDBusVariant(value))});
    }

    // The bus learns of the client's match rule some time after connect()
    // returns; until a probe of the same signal arrives, a signal of the
    // service could pass the client by.
    void listen(const QString& interface, const QString& name, SignalRecorder& recorder)
    {
        ASSERT_TRUE(client->connect(QString(), kPath, interface, name, &recorder,
                                    SLOT(record(QDBusMessage))));
        constexpr int kProbeEveryMs = 20;
        bool heard = false;
        for (int waited_ms = 0; !heard && waited_ms < kSignalWaitMs; waited_ms += kProbeEveryMs) {
            service_connection().send(QDBusMessage::createSignal(kPath, interface, name));
            heard = QTest::qWaitFor([&] { return !recorder.messages.isEmpty(); }, kProbeEveryMs);
        }
        ASSERT_TRUE(heard) << "the bus never routed " << name.toStdString() << " to the client";
        settle();
        recorder.messages.clear();
    }

    // Signals of the service reach the client before the reply to a later
    // call does: after one round trip, whatever was sent has arrived.
    void settle()
    {
        call(QStringLiteral("org.freedesktop.DBus.Peer"), QStringLiteral("Ping"));
        QCoreApplication::processEvents();
    }

    static test::PrivateBus* s_bus;
    FakeMediaControl control;
    std::unique_ptr<QDBusConnection> client;
    std::unique_ptr<MprisService> service;

private:
    QString m_service_name;
    QString m_client_name;
};

test::PrivateBus* MprisServiceTest::s_bus = nullptr;

// A wrong value or type of a fixed property makes clients misread the player.
TEST_F(MprisServiceTest, FixedPropertiesReadAsPublished)
{
    start();
    struct Case {
        QString interface;
        QString name;
        QVariant expected;
    };
    const Case cases[] = {
        {kRoot, QStringLiteral("Identity"), QStringLiteral("Sonette")},
        {kRoot, QStringLiteral("DesktopEntry"), QStringLiteral("sonette")},
        {kRoot, QStringLiteral("CanQuit"), true},
        {kRoot, QStringLiteral("CanRaise"), true},
        {kRoot, QStringLiteral("HasTrackList"), true},
        {kRoot, QStringLiteral("SupportedUriSchemes"), QStringList{QStringLiteral("file")}},
        {kPlayer, QStringLiteral("Rate"), 1.0},
        {kPlayer, QStringLiteral("MinimumRate"), 1.0},
        {kPlayer, QStringLiteral("MaximumRate"), 1.0},
        {kPlayer, QStringLiteral("Shuffle"), false},
        {kPlayer, QStringLiteral("CanSeek"), true},
        {kPlayer, QStringLiteral("CanControl"), true},
        {kTrackList, QStringLiteral("CanEditTracks"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        const QVariant value = get(c.interface, c.name);
        EXPECT_EQ(value.metaType(), c.expected.metaType());
        EXPECT_EQ(value, c.expected);
    }
    // Exactly what OpenUri takes.
    EXPECT_EQ(unwrap<QStringList>(get(kRoot, QStringLiteral("SupportedMimeTypes"))),
              control.media_types());
}

// Status, loop and the Can* flags must follow the player, not a snapshot.
TEST_F(MprisServiceTest, StatePropertiesFollowThePlayer)
{
    start();
    EXPECT_EQ(get(kPlayer, QStringLiteral("PlaybackStatus")), QStringLiteral("Playing"));
    EXPECT_EQ(get(kPlayer, QStringLiteral("LoopStatus")), QStringLiteral("Playlist"));
    for (const char* name : {"CanGoNext", "CanGoPrevious", "CanPlay", "CanPause"})
        EXPECT_EQ(get(kPlayer, QString::fromLatin1(name)), true) << name;

    control.position = 12'345'678;
    control.volume_level = 0.25;
    EXPECT_EQ(get(kPlayer, QStringLiteral("Position")), qlonglong(12'345'678));
    EXPECT_EQ(get(kPlayer, QStringLiteral("Volume")), 0.25);

    control.playing = false;
    EXPECT_EQ(get(kPlayer, QStringLiteral("PlaybackStatus")), QStringLiteral("Paused"));
    // Every entry failed: nothing sounds, whatever the play button shows.
    control.playing = true;
    control.stopped = true;
    EXPECT_EQ(get(kPlayer, QStringLiteral("PlaybackStatus")), QStringLiteral("Stopped"));

    control.stopped = false;
    control.repeating = true;
    control.load({});
    EXPECT_EQ(get(kPlayer, QStringLiteral("PlaybackStatus")), QStringLiteral("Stopped"));
    EXPECT_EQ(get(kPlayer, QStringLiteral("LoopStatus")), QStringLiteral("Track"));
    for (const char* name : {"CanGoNext", "CanGoPrevious", "CanPlay", "CanPause"})
        EXPECT_EQ(get(kPlayer, QString::fromLatin1(name)), false) << name;
}

// Seek is relative and SetPosition absolute; each reaches the player only
// with a time inside the clip (or, for Seek, before its start, which is the
// start), and past the end Seek moves on as Next does. Each seek is
// announced with the new position.
TEST_F(MprisServiceTest, SeekAndSetPositionMoveInsideTheClip)
{
    start();
    SignalRecorder seeked;
    listen(kPlayer, QStringLiteral("Seeked"), seeked);
    constexpr qlonglong kSecond = 1'000'000;
    const QDBusObjectPath current = mpris::track_id(1);
    const QDBusObjectPath other = mpris::track_id(2);
    struct Case {
        const char* what;
        const char* method;
        QList<QVariant> args;
        qlonglong length;
        bool stopped;
        QList<qint64> seeks;
        int next_calls;
    };
    const Case cases[] = {
        {"forward", "Seek", {5 * kSecond}, 60 * kSecond, false, {15 * kSecond}, 0},
        {"back before the start", "Seek", {-20 * kSecond}, 60 * kSecond, false, {0}, 0},
        {"past the end", "Seek", {55 * kSecond}, 60 * kSecond, false, {}, 1},
        {"unknown length", "Seek", {500 * kSecond}, 0, false, {510 * kSecond}, 0},
        {"while stopped", "Seek", {5 * kSecond}, 60 * kSecond, true, {}, 0},
        {"to a time", "SetPosition", {QVariant::fromValue(current), 30 * kSecond}, 60 * kSecond,
         false, {30 * kSecond}, 0},
        {"of another entry", "SetPosition", {QVariant::fromValue(other), 30 * kSecond},
         60 * kSecond, false, {}, 0},
        {"before the start", "SetPosition", {QVariant::fromValue(current), qlonglong(-1)}, 60 * kSecond, false,
         {}, 0},
        {"past the end", "SetPosition", {QVariant::fromValue(current), 61 * kSecond},
         60 * kSecond, false, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.method) + " " + c.what);
        control.current = 1;
        control.position = 10 * kSecond;
        control.tags.length_us = c.length;
        control.stopped = c.stopped;
        control.seeks.clear();
        control.next_calls = 0;
        seeked.messages.clear();
        const QDBusMessage reply = call(kPlayer, QString::fromLatin1(c.method), c.args);
        EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
        settle();
        EXPECT_EQ(control.seeks, c.seeks);
        EXPECT_EQ(control.next_calls, c.next_calls);
        ASSERT_EQ(seeked.messages.size(), c.seeks.size());
        if (!c.seeks.isEmpty())
            EXPECT_EQ(seeked.messages[0].arguments().value(0).toLongLong(), c.seeks[0]);
    }
}

// Volume is written through to the player within 0..1 and announced;
// Shuffle takes a write without an error and stays off.
TEST_F(MprisServiceTest, VolumeAndShuffleCanBeWritten)
{
    start();
    SignalRecorder properties;
    listen(kProperties, QStringLiteral("PropertiesChanged"), properties);
    const struct {
        double written;
        double kept;
    } cases[] = {{0.5, 0.5}, {0.0, 0.0}, {2.0, 1.0}, {-0.5, 0.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written);
        properties.messages.clear();
        const QDBusMessage reply = set(kPlayer, QStringLiteral("Volume"), c.written);
        EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
        EXPECT_EQ(control.volume_level, c.kept);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !properties.messages.isEmpty(); }, kSignalWaitMs));
        EXPECT_EQ(properties_change(properties.messages[0]).changed,
                  (QVariantMap{{QStringLiteral("Volume"), c.kept}}));
    }
    const QDBusMessage shuffle = set(kPlayer, QStringLiteral("Shuffle"), true);
    EXPECT_EQ(shuffle.type(), QDBusMessage::ReplyMessage) << shuffle.errorMessage().toStdString();
    EXPECT_EQ(get(kPlayer, QStringLiteral("Shuffle")), false);
}

// Each method must reach the player's own command, and Play/Pause/Stop only
// when they change something, or they would toggle the wrong way.
TEST_F(MprisServiceTest, MethodsReachThePlayersCommands)
{
    start();
    struct Case {
        const char* method;
        bool playing;
        int play_pause_calls;
        int next_calls;
        int previous_calls;
    };
    const Case cases[] = {
        {"PlayPause", true, 1, 0, 0}, {"PlayPause", false, 1, 0, 0},
        {"Play", false, 1, 0, 0},     {"Play", true, 0, 0, 0},
        {"Pause", true, 1, 0, 0},     {"Pause", false, 0, 0, 0},
        {"Stop", true, 1, 0, 0},      {"Stop", false, 0, 0, 0},
        {"Next", true, 0, 1, 0},      {"Previous", false, 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.method) + (c.playing ? " while playing" : " while paused"));
        control = FakeMediaControl{};
        control.load(kThreeEntries);
        control.playing = c.playing;
        const QDBusMessage reply = call(kPlayer, QString::fromLatin1(c.method));
        EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
        EXPECT_EQ(control.play_pause_calls, c.play_pause_calls);
        EXPECT_EQ(control.next_calls, c.next_calls);
        EXPECT_EQ(control.previous_calls, c.previous_calls);
        EXPECT_EQ(control.quit_calls, 0);
    }
}

// With nothing loaded the Can* flags are false, so the commands must not act.
TEST_F(MprisServiceTest, MethodsDoNothingOnAnEmptyList)
{
    start();
    control.load({});
    for (bool playing : {true, false}) {
        control.playing = playing;
        for (const char* method : {"PlayPause", "Play", "Pause", "Stop", "Next", "Previous"})
            EXPECT_EQ(call(kPlayer, QString::fromLatin1(method)).type(), QDBusMessage::ReplyMessage);
    }
    EXPECT_EQ(control.play_pause_calls + control.next_calls + control.previous_calls, 0);
}

// Quit must reach the player once (it runs just after the reply leaves);
// Raise brings it forward and must not quit.
TEST_F(MprisServiceTest, QuitReachesThePlayer)
{
    start();
    const QDBusMessage reply = call(kRoot, QStringLiteral("Quit"));
    EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage);
    EXPECT_TRUE(QTest::qWaitFor([&] { return control.quit_calls == 1; }, kSignalWaitMs));
    EXPECT_EQ(call(kRoot, QStringLiteral("Raise")).type(), QDBusMessage::ReplyMessage);
    EXPECT_EQ(control.raise_calls, 1);
    EXPECT_EQ(control.quit_calls, 1);
}

// Setting LoopStatus must flip repeat exactly when the shown value changes:
// a second flip would leave both indicators of the player wrong.
TEST_F(MprisServiceTest, SettingLoopStatusTogglesRepeatOnce)
{
    start();
    struct Case {
        bool repeating;
        const char* value;
        int toggles;
        const char* shown_after;
    };
    const Case cases[] = {
        {false, "Track", 1, "Track"},    {false, "Playlist", 0, "Playlist"},
        {false, "None", 0, "Playlist"},  {false, "Sometimes", 0, "Playlist"},
        {true, "Track", 0, "Track"},     {true, "Playlist", 1, "Playlist"},
        {true, "None", 1, "Playlist"},   {true, "", 0, "Track"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.repeating ? "on, " : "off, ") + c.value);
        control.repeating = c.repeating;
        control.toggle_repeat_calls = 0;
        set(kPlayer, QStringLiteral("LoopStatus"), QString::fromLatin1(c.value));
        EXPECT_EQ(control.toggle_repeat_calls, c.toggles);
        EXPECT_EQ(get(kPlayer, QStringLiteral("LoopStatus")), QString::fromLatin1(c.shown_after));
    }
}

// The current entry's id, a file URL a client can open (blank, '#' and
// Chinese escaped) and its display name; the "no track" id when none.
TEST_F(MprisServiceTest, MetadataDescribesTheCurrentEntry)
{
    start();
    control.current = 1;
    QVariantMap metadata = unwrap<QVariantMap>(get(kPlayer, QStringLiteral("Metadata")));
    EXPECT_EQ(track_path(metadata.value(QStringLiteral("mpris:trackid"))),
              QStringLiteral("/org/sonette/Track/1"));
    EXPECT_EQ(metadata.value(QStringLiteral("xesam:url")).toString(),
              QStringLiteral("file:///music/%E4%B8%A4%E5%8F%AA%E8%80%81%E8%99%8E%20%232.wma"));
    EXPECT_EQ(metadata.value(QStringLiteral("xesam:title")).toString(),
              QStringLiteral("两只老虎 #2.wma"));

    EXPECT_FALSE(metadata.contains(QStringLiteral("mpris:length"))) << "no length before it opened";

    // Once the file opened, what it says of itself; the title stays the
    // display name.
    control.tags = {QStringLiteral("王菲"), QStringLiteral("Album"), 187'500'000};
    metadata = unwrap<QVariantMap>(get(kPlayer, QStringLiteral("Metadata")));
    EXPECT_EQ(metadata.value(QStringLiteral("mpris:length")), qlonglong(187'500'000));
    EXPECT_EQ(metadata.value(QStringLiteral("mpris:length")).metaType(),
              QMetaType::fromType<qlonglong>());
    EXPECT_EQ(unwrap<QStringList>(metadata.value(QStringLiteral("xesam:artist"))),
              QStringList{QStringLiteral("王菲")});
    EXPECT_EQ(metadata.value(QStringLiteral("xesam:album")), QStringLiteral("Album"));
    EXPECT_FALSE(metadata.contains(QStringLiteral("mpris:artUrl")));
    control.cover = QStringLiteral("/cache/封面 1.png");
    metadata = unwrap<QVariantMap>(get(kPlayer, QStringLiteral("Metadata")));
    EXPECT_EQ(metadata.value(QStringLiteral("mpris:artUrl")).toString(),
              QStringLiteral("file:///cache/%E5%B0%81%E9%9D%A2%201.png"));
    EXPECT_EQ(metadata.value(QStringLiteral("xesam:title")).toString(),
              QStringLiteral("两只老虎 #2.wma"));

    control.current = -1;
    metadata = unwrap<QVariantMap>(get(kPlayer, QStringLiteral("Metadata")));
    EXPECT_THAT(metadata.keys(), ElementsAre(QStringLiteral("mpris:trackid")));
    EXPECT_EQ(track_path(metadata.value(QStringLiteral("mpris:trackid"))), kNoTrack);
}

// Tracks in list order; GetTracksMetadata in the order asked, skipping ids
// that name no entry (a stale position must not read past the list).
TEST_F(MprisServiceTest, TrackListGivesIdsAndMetadataInOrder)
{
    start();
    const auto tracks = unwrap<QList<QDBusObjectPath>>(get(kTrackList, QStringLiteral("Tracks")));
    ASSERT_EQ(tracks.size(), 3);
    for (int position = 0; position < 3; ++position)
        EXPECT_EQ(tracks[position], mpris::track_id(position));

    const QList<QDBusObjectPath> asked = {
        tracks[2], QDBusObjectPath(kNoTrack), tracks[0],
        QDBusObjectPath(QStringLiteral("/org/sonette/Track/3")),
        QDBusObjectPath(QStringLiteral("/elsewhere/Track/1")),
    };
    const QDBusMessage reply = call(kTrackList, QStringLiteral("GetTracksMetadata"),
                                    {QVariant::fromValue(asked)});
    ASSERT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
    EXPECT_EQ(reply.signature(), QStringLiteral("aa{sv}"));
    const auto metadata = unwrap<QList<QVariantMap>>(reply.arguments().value(0));
    ASSERT_EQ(metadata.size(), 2);
    EXPECT_EQ(metadata[0].value(QStringLiteral("xesam:title")).toString(), QStringLiteral("three.rm"));
    EXPECT_EQ(track_path(metadata[0].value(QStringLiteral("mpris:trackid"))), tracks[2].path());
    EXPECT_EQ(metadata[1].value(QStringLiteral("xesam:title")).toString(), QStringLiteral("one.mp3"));
}

// The tags are those of the file that was opened: another entry must not
// show the current entry's artist.
TEST_F(MprisServiceTest, OnlyTheCurrentEntryCarriesTags)
{
    start();
    control.current = 0;
    control.tags = {QStringLiteral("Artist"), QStringLiteral("Album"), 1'000'000};
    const QDBusMessage reply = call(kTrackList, QStringLiteral("GetTracksMetadata"),
                                    {QVariant::fromValue(QList<QDBusObjectPath>{
                                        mpris::track_id(0), mpris::track_id(1)})});
    const auto metadata = unwrap<QList<QVariantMap>>(reply.arguments().value(0));
    ASSERT_EQ(metadata.size(), 2);
    EXPECT_TRUE(metadata[0].contains(QStringLiteral("xesam:artist")));
    EXPECT_FALSE(metadata[1].contains(QStringLiteral("xesam:artist")));
    EXPECT_FALSE(metadata[1].contains(QStringLiteral("mpris:length")));
}

// A long list goes as a bounded window around the current entry, in order,
// in Tracks, in TrackListReplaced and in what GetTracksMetadata serves: a
// whole list of a million entries stalls the player and swells it and the
// bus daemon by hundreds of megabytes.
TEST_F(MprisServiceTest, TracksOfALongListAreAWindowAroundTheCurrentEntry)
{
    constexpr int kEntries = 100000;
    QStringList paths;
    paths.reserve(kEntries);
    for (int i = 0; i < kEntries; ++i)
        paths << QStringLiteral("/music/%1.mp3").arg(i);
    control.load(paths);
    control.current = 70000;
    start();
    const auto tracks = unwrap<QList<QDBusObjectPath>>(get(kTrackList, QStringLiteral("Tracks")));
    ASSERT_EQ(tracks.size(), mpris::kMaxTracksSent);
    EXPECT_EQ(tracks.front(), mpris::track_id(70000 - mpris::kMaxTracksSent / 2));
    EXPECT_EQ(tracks.back(), mpris::track_id(70000 + mpris::kMaxTracksSent / 2 - 1));

    SignalRecorder replaced;
    listen(kTrackList, QStringLiteral("TrackListReplaced"), replaced);
    service->list_changed();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !replaced.messages.isEmpty(); }, kSignalWaitMs));
    EXPECT_EQ(unwrap<QList<QDBusObjectPath>>(replaced.messages[0].arguments().value(0)), tracks);

    QList<QDBusObjectPath> asked;
    for (int i = 0; i < mpris::kMaxTracksSent + 5; ++i)
        asked << mpris::track_id(i);
    const QDBusMessage reply = call(kTrackList, QStringLiteral("GetTracksMetadata"),
                                    {QVariant::fromValue(asked)});
    EXPECT_EQ(unwrap<QList<QVariantMap>>(reply.arguments().value(0)).size(),
              mpris::kMaxTracksSent);
}

// Catches a GetTracksMetadata reply over the bus's message limit (128 MiB),
// which makes the bus close the player's connection: 3,000 entries at the
// longest published name (4,096 characters of three UTF-8 bytes each, about
// 49 KB of metadata apiece) would take about 147 MB. The reply is cut to
// what fits in kMaxReplyBytes, arrives, and the service stays on the bus.
TEST_F(MprisServiceTest, MetadataOfLongEntriesStaysUnderTheBusLimit)
{
    constexpr int kEntries = 3000;
    const QString long_name(mpris::kMaxPublishedChars, u'歌');
    QStringList paths;
    for (int i = 0; i < kEntries; ++i)
        paths << QStringLiteral("/") + long_name + QString::number(i);
    control.load(paths);
    control.names = paths;
    start();
    QList<QDBusObjectPath> asked;
    for (int i = 0; i < kEntries; ++i)
        asked << mpris::track_id(i);
    const QDBusMessage reply = call(kTrackList, QStringLiteral("GetTracksMetadata"),
                                    {QVariant::fromValue(asked)});
    ASSERT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
    const auto metadata = unwrap<QList<QVariantMap>>(reply.arguments().value(0));
    EXPECT_GT(metadata.size(), 0);
    EXPECT_LT(metadata.size(), kEntries);
    qsizetype bytes = 0;
    for (const QVariantMap& entry : metadata)
        bytes += mpris::encoded_size_bound(entry);
    EXPECT_LE(bytes, mpris::kMaxReplyBytes);
    EXPECT_TRUE(service_connection().isConnected());
    EXPECT_EQ(get(kPlayer, QStringLiteral("PlaybackStatus")), QStringLiteral("Playing"));
}

// Each hook must announce the properties it changes, with their new values.
TEST_F(MprisServiceTest, HooksSendPropertiesChanged)
{
    start();
    SignalRecorder recorder;
    listen(kProperties, QStringLiteral("PropertiesChanged"), recorder);
    struct Case {
        const char* hook;
        std::function<void()> change;
        QVariantMap changed;
    };
    const Case cases[] = {
        {"playing_changed", [&] { control.playing = false; service->playing_changed(); },
         {{QStringLiteral("PlaybackStatus"), QStringLiteral("Paused")}}},
        {"repeat_changed", [&] { control.repeating = true; service->repeat_changed(); },
         {{QStringLiteral("LoopStatus"), QStringLiteral("Track")}}},
        {"current_changed", [&] { control.current = 2; service->current_changed(); },
         {{QStringLiteral("Metadata"), QStringLiteral("/org/sonette/Track/2")}}},
        {"current_opened",
         [&] {
             control.tags.length_us = 2'000'000;
             service->current_opened();
         },
         {{QStringLiteral("Metadata"), QStringLiteral("/org/sonette/Track/2")}}},
        {"stopped_changed",
         [&] {
             control.current = -1;
             service->stopped_changed();
         },
         {{QStringLiteral("PlaybackStatus"), QStringLiteral("Stopped")},
          {QStringLiteral("Metadata"), kNoTrack}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hook);
        recorder.messages.clear();
        c.change();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !recorder.messages.isEmpty(); }, kSignalWaitMs));
        settle();
        ASSERT_EQ(recorder.messages.size(), 1);
        const PropertiesChange change = properties_change(recorder.messages[0]);
        EXPECT_EQ(change.interface, kPlayer);
        EXPECT_THAT(change.invalidated, ::testing::IsEmpty());
        ASSERT_EQ(change.changed.keys(), c.changed.keys());
        // Metadata is compared by the id of the entry it describes, which
        // must be the one now current, with that entry's values.
        for (const QString& name : c.changed.keys()) {
            if (name != QLatin1String("Metadata")) {
                EXPECT_EQ(change.changed.value(name), c.changed.value(name)) << name.toStdString();
                continue;
            }
            const auto sent = unwrap<QVariantMap>(change.changed.value(name));
            EXPECT_EQ(track_path(sent.value(QStringLiteral("mpris:trackid"))),
                      c.changed.value(name).toString());
            EXPECT_EQ(sent, mpris::metadata(control, mpris::TrackIds(), control.current));
        }
    }
}

// Catches a signal per change: a pass over a million entries sent a million
// PropertiesChanged. Changes of one turn of the event loop go as one signal
// with the values at its end.
TEST_F(MprisServiceTest, ChangesOfOneTurnGoAsOneSignal)
{
    start();
    SignalRecorder recorder;
    listen(kProperties, QStringLiteral("PropertiesChanged"), recorder);
    for (int i = 0; i < 1000; ++i) {
        control.current = i % 3;
        service->current_changed();
        control.playing = i % 2 == 0;
        service->playing_changed();
    }
    service->repeat_changed();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !recorder.messages.isEmpty(); }, kSignalWaitMs));
    settle();
    ASSERT_EQ(recorder.messages.size(), 1);
    const PropertiesChange change = properties_change(recorder.messages[0]);
    EXPECT_THAT(change.changed.keys(),
                UnorderedElementsAreArray({QStringLiteral("Metadata"), QStringLiteral("PlaybackStatus"),
                                           QStringLiteral("LoopStatus")}));
    EXPECT_EQ(change.changed.value(QStringLiteral("PlaybackStatus")), QStringLiteral("Paused"));
    const auto metadata = unwrap<QVariantMap>(change.changed.value(QStringLiteral("Metadata")));
    EXPECT_EQ(track_path(metadata.value(QStringLiteral("mpris:trackid"))),
              QStringLiteral("/org/sonette/Track/0"));
}

// Catches the player dropping off the bus for good: once the bus closed its
// connection (as it does for a reply over its message limit, or when it
// restarts), media keys and every client were dead while it played on. The
// service connects again and registers its name and object there.
TEST(MprisReconnectTest, LostConnectionIsMadeAgain)
{
    auto first_bus = std::make_unique<test::PrivateBus>();
    test::PrivateBus second_bus;
    ASSERT_FALSE(first_bus->address().isEmpty()) << first_bus->error().toStdString();
    ASSERT_FALSE(second_bus.address().isEmpty()) << second_bus.error().toStdString();
    FakeMediaControl control;
    control.load({QStringLiteral("/music/a.mp3")});
    int connections = 0;
    {
        MprisService service(
            control, QDBusConnection::connectToBus(first_bus->address(), QStringLiteral("lost-first")),
            [&] {
                ++connections;
                return QDBusConnection::connectToBus(second_bus.address(), QStringLiteral("lost-again"));
            });
        ASSERT_TRUE(service.start());
        const LogCapture log;
        first_bus.reset();
        ASSERT_TRUE(QTest::qWaitFor([&] { return connections > 0 && service.is_running(); }, 10000))
            << connections;
        EXPECT_EQ(connections, 1);
        QDBusConnection client = QDBusConnection::connectToBus(second_bus.address(), QStringLiteral("lost-client"));
        QDBusMessage call = QDBusMessage::createMethodCall(kBusName, kPath, kProperties, QStringLiteral("Get"));
        call.setArguments({kPlayer, QStringLiteral("PlaybackStatus")});
        const QDBusMessage reply = client.call(call, QDBus::BlockWithGui, kSignalWaitMs);
        EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
        EXPECT_FALSE(log.warnings("sonette.mpris").isEmpty());
    }
    QDBusConnection::disconnectFromBus(QStringLiteral("lost-client"));
    QDBusConnection::disconnectFromBus(QStringLiteral("lost-first"));
}

// A new list changes the current entry and what can be done, invalidates
// Tracks without sending it, and replaces the track list once for a burst
// of changes (each replacement carries every id).
TEST_F(MprisServiceTest, ListChangeReplacesTheTrackListOnce)
{
    start();
    SignalRecorder properties;
    SignalRecorder replaced;
    listen(kProperties, QStringLiteral("PropertiesChanged"), properties);
    listen(kTrackList, QStringLiteral("TrackListReplaced"), replaced);

    control.load({QStringLiteral("/other/a.mp3"), QStringLiteral("/other/b.mp3")});
    service->list_changed();
    control.current = 1;
    service->list_changed();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !replaced.messages.isEmpty(); }, kSignalWaitMs));
    settle();

    ASSERT_EQ(properties.messages.size(), 2);
    const PropertiesChange player = properties_change(properties.messages[0]);
    EXPECT_EQ(player.interface, kPlayer);
    EXPECT_THAT(player.changed.keys(),
                UnorderedElementsAreArray({QStringLiteral("Metadata"), QStringLiteral("CanGoNext"),
                                           QStringLiteral("CanGoPrevious"), QStringLiteral("CanPlay"),
                                           QStringLiteral("CanPause")}));
    EXPECT_EQ(player.changed.value(QStringLiteral("CanPlay")), true);
    const auto metadata = unwrap<QVariantMap>(player.changed.value(QStringLiteral("Metadata")));
    EXPECT_EQ(metadata.value(QStringLiteral("xesam:title")), QStringLiteral("b.mp3"));

    const PropertiesChange track_list = properties_change(properties.messages[1]);
    EXPECT_EQ(track_list.interface, kTrackList);
    EXPECT_TRUE(track_list.changed.isEmpty());
    EXPECT_THAT(track_list.invalidated, ElementsAre(QStringLiteral("Tracks")));

    ASSERT_EQ(replaced.messages.size(), 1);
    const QList<QVariant> args = replaced.messages[0].arguments();
    EXPECT_THAT(unwrap<QList<QDBusObjectPath>>(args.value(0)),
                ElementsAre(mpris::track_id(0), mpris::track_id(1)));
    EXPECT_EQ(args.value(1).value<QDBusObjectPath>(), mpris::track_id(1));

    // A change after the burst was sent is announced again.
    service->list_changed();
    ASSERT_TRUE(QTest::qWaitFor([&] { return replaced.messages.size() == 2; }, kSignalWaitMs));
}

// A moved entry leaves and comes back where it now stands, and a deleted one
// leaves, each with the id it had: a client's cache by id stays right and
// nothing else of the list is sent again.
TEST_F(MprisServiceTest, RowChangesSendTheEntryThatChanged)
{
    start();
    SignalRecorder removed;
    SignalRecorder added;
    SignalRecorder properties;
    listen(kTrackList, QStringLiteral("TrackRemoved"), removed);
    listen(kTrackList, QStringLiteral("TrackAdded"), added);
    listen(kProperties, QStringLiteral("PropertiesChanged"), properties);
    const auto id_of = [](const QDBusMessage& message) {
        return message.arguments().value(0).value<QDBusObjectPath>();
    };

    // one 两只老虎 three -> three one 两只老虎
    control.paths.move(2, 0);
    control.names.move(2, 0);
    service->entry_moved(2, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !added.messages.isEmpty(); }, kSignalWaitMs));
    settle();
    ASSERT_EQ(removed.messages.size(), 1);
    EXPECT_EQ(id_of(removed.messages[0]), mpris::track_id(2));
    ASSERT_EQ(added.messages.size(), 1);
    const auto metadata = unwrap<QVariantMap>(added.messages[0].arguments().value(0));
    EXPECT_EQ(track_path(metadata.value(QStringLiteral("mpris:trackid"))),
              QStringLiteral("/org/sonette/Track/2"));
    EXPECT_EQ(metadata.value(QStringLiteral("xesam:title")), QStringLiteral("three.rm"));
    EXPECT_EQ(added.messages[0].arguments().value(1).value<QDBusObjectPath>().path(), kNoTrack);
    ASSERT_EQ(properties.messages.size(), 1);
    EXPECT_EQ(properties_change(properties.messages[0]).interface, kTrackList);
    EXPECT_THAT(properties_change(properties.messages[0]).invalidated,
                ElementsAre(QStringLiteral("Tracks")));

    // three one 两只老虎 -> three 两只老虎
    removed.messages.clear();
    control.paths.removeAt(1);
    control.names.removeAt(1);
    service->entry_removed(1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !removed.messages.isEmpty(); }, kSignalWaitMs));
    EXPECT_EQ(id_of(removed.messages[0]), mpris::track_id(0));
    EXPECT_THAT(unwrap<QList<QDBusObjectPath>>(get(kTrackList, QStringLiteral("Tracks"))),
                ElementsAre(mpris::track_id(2), mpris::track_id(1)));
    const QDBusMessage reply =
        call(kTrackList, QStringLiteral("GetTracksMetadata"),
             {QVariant::fromValue(QList<QDBusObjectPath>{mpris::track_id(0), mpris::track_id(1)})});
    const auto found = unwrap<QList<QVariantMap>>(reply.arguments().value(0));
    ASSERT_EQ(found.size(), 1) << "the gone entry's id must name nothing";
    EXPECT_EQ(found[0].value(QStringLiteral("xesam:title")), QStringLiteral("两只老虎 #2.wma"));
}

// Emptying the list by deleting entries tells that nothing can be played;
// row changes inside a burst of list changes are left to the replaced list.
TEST_F(MprisServiceTest, RowChangesOfAnEmptiedOrReplacedList)
{
    control.load({QStringLiteral("/music/only.mp3")});
    start();
    SignalRecorder properties;
    SignalRecorder removed;
    SignalRecorder replaced;
    listen(kProperties, QStringLiteral("PropertiesChanged"), properties);
    listen(kTrackList, QStringLiteral("TrackRemoved"), removed);
    listen(kTrackList, QStringLiteral("TrackListReplaced"), replaced);

    control.load({});
    service->entry_removed(0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return properties.messages.size() == 2; }, kSignalWaitMs));
    settle();
    ASSERT_EQ(removed.messages.size(), 1);
    const PropertiesChange player = properties_change(properties.messages[1]);
    EXPECT_EQ(player.interface, kPlayer);
    EXPECT_EQ(player.changed.value(QStringLiteral("CanPlay")), false);

    removed.messages.clear();
    control.load(kThreeEntries);
    service->list_changed();
    control.paths.move(0, 2);
    control.names.move(0, 2);
    service->entry_moved(0, 2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !replaced.messages.isEmpty(); }, kSignalWaitMs));
    settle();
    EXPECT_TRUE(removed.messages.isEmpty());
    EXPECT_THAT(unwrap<QList<QDBusObjectPath>>(replaced.messages[0].arguments().value(0)),
                ElementsAre(mpris::track_id(1), mpris::track_id(2), mpris::track_id(0)));
}

// Hooks fired before the service is on the bus must send nothing.
TEST_F(MprisServiceTest, HooksBeforeStartSendNothing)
{
    SignalRecorder recorder;
    listen(kProperties, QStringLiteral("PropertiesChanged"), recorder);
    service->playing_changed();
    service->repeat_changed();
    service->current_changed();
    service->list_changed();
    service->entry_moved(0, 1);
    control.paths.removeAt(0);
    control.names.removeAt(0);
    service->entry_removed(0);
    start();
    settle();
    EXPECT_TRUE(recorder.messages.isEmpty());
}

// Without a usable bus the player must carry on: start() says false and
// leaves nothing registered; a destroyed service frees the name.
TEST_F(MprisServiceTest, StartFailsWithoutABusOrWhenTheNameIsTaken)
{
    const QString lost_name = QStringLiteral("mpris-nowhere");
    {
        QDBusConnection nowhere =
            QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/bus"), lost_name);
        MprisService offline(control, nowhere);
        EXPECT_FALSE(offline.start());
        EXPECT_FALSE(offline.is_running());
    }
    QDBusConnection::disconnectFromBus(lost_name);

    ASSERT_TRUE(client->registerService(kBusName));
    EXPECT_FALSE(service->start());
    EXPECT_FALSE(service->is_running());
    EXPECT_EQ(service_connection().objectRegisteredAt(kPath), nullptr);
    ASSERT_TRUE(client->unregisterService(kBusName));

    start();
    EXPECT_FALSE(service->start()) << "a second start must not register twice";
    service.reset();
    FakeMediaControl other;
    MprisService successor(other, *client);
    EXPECT_TRUE(successor.start()) << "the destroyed service kept the name";
}

// OpenUri hands a local media file to the player; any other URI, and a file
// the player does not take, is refused with an error rather than ignored.
TEST_F(MprisServiceTest, OpenUriTakesLocalMediaFilesOnly)
{
    start();
    control.openable = {QStringLiteral("/music/两只老虎 #2.mp3")};
    const struct {
        const char* uri;
        bool taken;
    } cases[] = {
        {"file:///music/%E4%B8%A4%E5%8F%AA%E8%80%81%E8%99%8E%20%232.mp3", true},
        {"file:///music/other.mp3", false},
        {"http://example.org/a.mp3", false},
        {"/music/two.mp3", false},
        {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.uri);
        control.opened.clear();
        const QDBusMessage reply =
            call(kPlayer, QStringLiteral("OpenUri"), {QString::fromUtf8(c.uri)});
        if (c.taken) {
            EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
            EXPECT_EQ(control.opened, control.openable);
        } else {
            EXPECT_EQ(reply.type(), QDBusMessage::ErrorMessage);
            EXPECT_EQ(reply.errorName(),
                      QStringLiteral("org.mpris.MediaPlayer2.Sonette.Error.NotSupported"));
            EXPECT_TRUE(control.opened.isEmpty());
        }
    }
}

// Jumping to a track is not offered; the caller must get an error rather
// than believe it worked.
TEST_F(MprisServiceTest, GoToAnswersWithAnError)
{
    start();
    const QDBusMessage go_to = call(kTrackList, QStringLiteral("GoTo"),
                                    {QVariant::fromValue(mpris::track_id(1))});
    EXPECT_EQ(go_to.type(), QDBusMessage::ErrorMessage);
    EXPECT_EQ(control.next_calls + control.previous_calls + control.play_pause_calls, 0);
}

// A real MPRIS client must find the player on the bus and read it.
TEST_F(MprisServiceTest, PlayerctlSeesThePlayer)
{
    const QString playerctl = QStandardPaths::findExecutable(QStringLiteral("playerctl"));
    if (playerctl.isEmpty())
        GTEST_SKIP() << "playerctl is not installed";
    start();
    control.current = 2;

    auto run = [&](const QStringList& args) {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), s_bus->address());
        process.setProcessEnvironment(env);
        process.start(playerctl, QStringList{QStringLiteral("-p"), QStringLiteral("Sonette")} + args);
        // The service answers on this thread: keep the event loop running.
        const bool finished = QTest::qWaitFor(
            [&] { return process.state() == QProcess::NotRunning; }, kSignalWaitMs);
        EXPECT_TRUE(finished) << "playerctl did not finish";
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
        return QString::fromUtf8(process.readAllStandardOutput());
    };

    const QString metadata = run({QStringLiteral("metadata")});
    EXPECT_THAT(metadata.toStdString(), ::testing::HasSubstr("xesam:title"));
    EXPECT_THAT(metadata.toStdString(), ::testing::HasSubstr("three.rm"));
    EXPECT_THAT(metadata.toStdString(), ::testing::HasSubstr("file:///music/three.rm"));
    EXPECT_EQ(run({QStringLiteral("status")}).trimmed(), QStringLiteral("Playing"));
    run({QStringLiteral("next")});
    EXPECT_EQ(control.next_calls, 1);
}

} // namespace
} // namespace sonette

#include "mpris_service_test.moc"
