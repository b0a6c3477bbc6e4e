// Registration of the desktop media interface and its change signals.
#include "platform/mpris_service.h"

#include "platform/mpris_player_adaptor.h"
#include "platform/mpris_root_adaptor.h"
#include "platform/logging.h"
#include "platform/mpris_tracklist_adaptor.h"

#include <QDBusMessage>
#include <QDBusMetaType>
#include <QMetaObject>
#include <QTimer>
#include <QVariantMap>

#include <algorithm>
#include <utility>

namespace sonette {

namespace {

const QString kBusName = QStringLiteral("org.mpris.MediaPlayer2.Sonette");
const QString kObjectPath = QStringLiteral("/org/mpris/MediaPlayer2");
const QString kPlayerInterface = QStringLiteral("org.mpris.MediaPlayer2.Player");
const QString kTrackListInterface = QStringLiteral("org.mpris.MediaPlayer2.TrackList");
const QString kLocalPath = QStringLiteral("/org/freedesktop/DBus/Local");
const QString kLocalInterface = QStringLiteral("org.freedesktop.DBus.Local");

} // namespace

MprisService::MprisService(MediaControl& control, QDBusConnection connection, Connector reconnect,
                           QObject* parent)
    : QObject(parent)
    , m_connection(std::move(connection))
    , m_control(control)
    , m_player(new MprisPlayerAdaptor(this, *this, control, m_ids))
    , m_track_list(new MprisTrackListAdaptor(this, *this, control, m_ids))
    , m_reconnect(std::move(reconnect))
{
    new MprisRootAdaptor(this, control);
    connect(m_player, &MprisPlayerAdaptor::volume_written, this,
            [this] { send_player_changes({QStringLiteral("Volume")}); });
    // The reply type of GetTracksMetadata, aa{sv}.
    qDBusRegisterMetaType<QList<QVariantMap>>();
    // The id argument of TrackAdded and TrackRemoved, which Qt relays only
    // for types it has been told of.
    qRegisterMetaType<QDBusObjectPath>();
}

MprisService::~MprisService()
{
    if (m_running) {
        m_connection.unregisterService(kBusName);
        m_connection.unregisterObject(kObjectPath);
    }
    if (m_own_connection)
        QDBusConnection::disconnectFromBus(m_connection.name());
}

bool MprisService::start()
{
    if (m_running)
        return false;
    return register_on_bus();
}

bool MprisService::register_on_bus()
{
    if (!m_connection.isConnected())
        return false;
    if (!m_connection.registerObject(kObjectPath, this, QDBusConnection::ExportAdaptors))
        return false;
    // Another player of ours already owns the name: stay off the bus rather
    // than queue for it.
    if (!m_connection.registerService(kBusName)) {
        m_connection.unregisterObject(kObjectPath);
        return false;
    }
    // libdbus tells of a closed connection by this signal of its own.
    m_connection.connect(QString(), kLocalPath, kLocalInterface, QStringLiteral("Disconnected"),
                         this, SLOT(connection_lost()));
    m_running = true;
    m_retry_ms = 0;
    return true;
}

// Media keys and every client would be dead for good while the player plays
// on: a new connection is made and the service registered again.
void MprisService::connection_lost()
{
    if (!m_running)
        return;
    qCWarning(lc_mpris).noquote() << "lost the connection to the session bus"
                                  << m_connection.name() << "- connecting again";
    m_running = false;
    m_pending_player_changes.clear();
    if (m_own_connection)
        QDBusConnection::disconnectFromBus(m_connection.name());
    try_to_reconnect();
}

void MprisService::try_to_reconnect()
{
    if (m_running || !m_reconnect)
        return;
    m_connection = m_reconnect();
    m_own_connection = true;
    if (register_on_bus()) {
        qCWarning(lc_mpris).noquote() << "registered again on the session bus";
        // Clients that come back read the whole state afresh.
        list_changed();
        return;
    }
    QDBusConnection::disconnectFromBus(m_connection.name());
    // The bus may be restarting: try again, less often the longer it is away.
    constexpr int kFirstRetryMs = 500;
    constexpr int kLongestRetryMs = 30000;
    m_retry_ms = m_retry_ms == 0 ? kFirstRetryMs : std::min(m_retry_ms * 2, kLongestRetryMs);
    QTimer::singleShot(m_retry_ms, this, &MprisService::try_to_reconnect);
}

void MprisService::playing_changed()
{
    send_player_changes({QStringLiteral("PlaybackStatus")});
}

void MprisService::stopped_changed()
{
    send_player_changes({QStringLiteral("PlaybackStatus"), QStringLiteral("Metadata")});
}

void MprisService::current_opened()
{
    send_player_changes({QStringLiteral("Metadata")});
}

void MprisService::repeat_changed()
{
    send_player_changes({QStringLiteral("LoopStatus")});
}

void MprisService::current_changed()
{
    send_player_changes({QStringLiteral("Metadata")});
}

void MprisService::list_changed()
{
    // The ids follow the list at once, whether or not anything is sent.
    m_ids.reset();
    if (!m_running || m_list_change_pending)
        return;
    m_list_change_pending = true;
    QMetaObject::invokeMethod(this, &MprisService::send_list_changes, Qt::QueuedConnection);
}

void MprisService::send_list_changes()
{
    m_list_change_pending = false;
    // Already a turn of its own: the player's changes go with it, first.
    send_what_can_be_done();
    flush_player_changes();
    send_tracks_invalidated();
    m_track_list->announce_replaced();
}

void MprisService::entry_removed(int position)
{
    const int count = m_control.entry_count();
    const QDBusObjectPath gone = m_ids.id(position, count + 1);
    m_ids.remove(position, count + 1);
    if (!m_running || m_list_change_pending)
        return;
    m_track_list->announce_removed(gone);
    send_tracks_invalidated();
    if (count == 0)
        send_what_can_be_done();
}

void MprisService::entry_moved(int from, int to)
{
    const int count = m_control.entry_count();
    const QDBusObjectPath moved = m_ids.id(from, count);
    m_ids.move(from, to, count);
    if (!m_running || m_list_change_pending)
        return;
    // The interface has no move: the entry leaves and comes back, with its id.
    m_track_list->announce_removed(moved);
    m_track_list->announce_added(to);
    send_tracks_invalidated();
}

// The current entry may have moved or gone, and an emptied or filled list
// changes what can be done.
void MprisService::send_what_can_be_done()
{
    send_player_changes({
        QStringLiteral("Metadata"),
        QStringLiteral("CanGoNext"),
        QStringLiteral("CanGoPrevious"),
        QStringLiteral("CanPlay"),
        QStringLiteral("CanPause"),
    });
}

void MprisService::send_tracks_invalidated()
{
    send_properties_changed(kTrackListInterface, *m_track_list, {}, {QStringLiteral("Tracks")});
}

void MprisService::send_player_changes(const QStringList& changed)
{
    if (!m_running)
        return;
    const bool first = m_pending_player_changes.isEmpty();
    for (const QString& name : changed) {
        if (!m_pending_player_changes.contains(name))
            m_pending_player_changes.append(name);
    }
    if (first)
        QMetaObject::invokeMethod(this, &MprisService::flush_player_changes, Qt::QueuedConnection);
}

void MprisService::flush_player_changes()
{
    const QStringList changed = std::exchange(m_pending_player_changes, {});
    if (m_running && !changed.isEmpty())
        send_properties_changed(kPlayerInterface, *m_player, changed);
}

void MprisService::send_properties_changed(const QString& interface, const QObject& adaptor,
                                           const QStringList& changed,
                                           const QStringList& invalidated)
{
    QVariantMap values;
    for (const QString& name : changed)
        values.insert(name, adaptor.property(name.toLatin1().constData()));
    QDBusMessage signal = QDBusMessage::createSignal(
        kObjectPath, QStringLiteral("org.freedesktop.DBus.Properties"),
        QStringLiteral("PropertiesChanged"));
    signal << interface << values << invalidated;
    m_connection.send(signal);
}

} // namespace sonette
