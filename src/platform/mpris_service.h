// The player on the desktop media interface (MPRIS2 on D-Bus): media keys,
// panels and command-line clients see and drive it through this service.
#pragma once

#include "platform/media_control.h"
#include "platform/mpris_tracks.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QObject>
#include <QStringList>

#include <functional>

namespace sonette {

class MprisPlayerAdaptor;
class MprisTrackListAdaptor;

// The service is also where Qt keeps the call being served, for the adaptors
// that answer with an error.
class MprisService final : public QObject, protected QDBusContext {
    Q_OBJECT

public:
    // Makes a new connection to the bus, after the old one was lost.
    using Connector = std::function<QDBusConnection()>;

    // Nothing touches the bus before start(). `control` must outlive the
    // service. When the connection is lost (the bus closes it, or restarts),
    // `reconnect` is called for a new one and the service registers again,
    // retrying at growing intervals while the bus is away; without it the
    // service stays off the bus.
    MprisService(MediaControl& control, QDBusConnection connection, Connector reconnect = {},
                 QObject* parent = nullptr);
    ~MprisService() override;

    // Registers /org/mpris/MediaPlayer2 and takes the name
    // org.mpris.MediaPlayer2.Sonette. False when the connection is not
    // connected, the path or the name is taken, or the service already runs;
    // the player then simply runs without it. Anything half registered is
    // undone.
    [[nodiscard]] bool start();
    bool is_running() const { return m_running; }

public Q_SLOTS:
    // The player's change hooks. Each sends PropertiesChanged with what the
    // change touches, with the values of the next turn of the event loop:
    // however many changes come in one turn, one signal goes. Before start()
    // they do nothing.
    void playing_changed();
    // Stopped or not: PlaybackStatus, Position and Metadata.
    void stopped_changed();
    // The current entry's file opened: its length and tags are known.
    void current_opened();
    void repeat_changed();
    void current_changed();
    // Also sends TrackListReplaced and marks Tracks as changed (without its
    // value: a long list is sent only to whoever asks for it). Sent once on
    // the next turn of the event loop, however many changes came before:
    // TrackListReplaced carries every id, about 20 ms for 100,000 entries,
    // and a list filled or emptied entry by entry must not pay that each time.
    void list_changed();
    // One entry went, or moved to `to`: TrackRemoved (and TrackAdded where
    // it now stands) with the ids the entries keep, and Tracks marked as
    // changed. Within a burst of list changes not yet sent they only keep
    // the ids in step: the replaced list will carry them.
    void entry_removed(int position);
    void entry_moved(int from, int to);

private Q_SLOTS:
    void connection_lost();

private:
    bool register_on_bus();
    void try_to_reconnect();
    void send_properties_changed(const QString& interface, const QObject& adaptor,
                                 const QStringList& changed, const QStringList& invalidated = {});
    void send_player_changes(const QStringList& changed);
    void flush_player_changes();
    void send_list_changes();

    void send_tracks_invalidated();
    void send_what_can_be_done();

    QDBusConnection m_connection;
    MediaControl& m_control;
    // Before the adaptors, which read it.
    mpris::TrackIds m_ids;
    MprisPlayerAdaptor* m_player;
    MprisTrackListAdaptor* m_track_list;
    bool m_running = false;
    bool m_list_change_pending = false;
    QStringList m_pending_player_changes; // sent on the next turn of the event loop
    Connector m_reconnect;
    bool m_own_connection = false; // made by m_reconnect, closed by us
    int m_retry_ms = 0;
};

} // namespace sonette
