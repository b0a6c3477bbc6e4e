// Registration of the desktop media interface and its change signals.
#include "platform/mpris_service.h"

#include "platform/mpris_player_adaptor.h"
#include "platform/mpris_root_adaptor.h"
#include "platform/mpris_tracklist_adaptor.h"

#include <QDBusMessage>
#include <QDBusMetaType>
#include <QMetaObject>
#include <QVariantMap>

namespace sonette {

namespace {

const QString kBusName = QStringLiteral("org.mpris.MediaPlayer2.Sonette");
const QString kObjectPath = QStringLiteral("/org/mpris/MediaPlayer2");
const QString kPlayerInterface = QStringLiteral("org.mpris.MediaPlayer2.Player");
const QString kTrackListInterface = QStringLiteral("org.mpris.MediaPlayer2.TrackList");

} // namespace

MprisService::MprisService(MediaControl& control, QDBusConnection connection, QObject* parent)
    : QObject(parent)
    , m_connection(std::move(connection))
    , m_control(control)
    , m_player(new MprisPlayerAdaptor(this, *this, control, m_ids))
    , m_track_list(new MprisTrackListAdaptor(this, *this, control, m_ids))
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
    if (!m_running)
        return;
    m_connection.unregisterService(kBusName);
    m_connection.unregisterObject(kObjectPath);
}

bool MprisService::start()
{
    if (m_running || !m_connection.isConnected())
        return false;
    if (!m_connection.registerObject(kObjectPath, this, QDBusConnection::ExportAdaptors))
        return false;
    // Another player of ours already owns the name: stay off the bus rather
    // than queue for it.
    if (!m_connection.registerService(kBusName)) {
        m_connection.unregisterObject(kObjectPath);
        return false;
    }
    m_running = true;
    return true;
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
    send_what_can_be_done();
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
    if (m_running)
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
