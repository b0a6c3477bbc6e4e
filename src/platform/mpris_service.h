// The player on the desktop media interface (MPRIS2 on D-Bus): media keys,
// panels and command-line clients see and drive it through this service.
#pragma once

#include "platform/media_control.h"
#include "platform/mpris_tracks.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QObject>
#include <QStringList>

namespace sonette {

class MprisPlayerAdaptor;
class MprisTrackListAdaptor;

// The service is also where Qt keeps the call being served, for the adaptors
// that answer with an error.
class MprisService final : public QObject, protected QDBusContext {
    Q_OBJECT

public:
    // Nothing touches the bus before start(). `control` must outlive the
    // service.
    MprisService(MediaControl& control, QDBusConnection connection, QObject* parent = nullptr);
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
    // change touches; before start() they do nothing.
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

private:
    void send_properties_changed(const QString& interface, const QObject& adaptor,
                                 const QStringList& changed, const QStringList& invalidated = {});
    void send_player_changes(const QStringList& changed);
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
};

} // namespace sonette
