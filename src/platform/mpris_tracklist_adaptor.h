// The org.mpris.MediaPlayer2.TrackList interface: the loaded list, read only.
#pragma once

#include "platform/media_control.h"
#include "platform/mpris_tracks.h"

#include <QDBusAbstractAdaptor>
#include <QDBusContext>
#include <QDBusObjectPath>
#include <QList>
#include <QVariantMap>

namespace sonette {

class MprisTrackListAdaptor final : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.mpris.MediaPlayer2.TrackList")
    Q_PROPERTY(QList<QDBusObjectPath> Tracks READ tracks)
    Q_PROPERTY(bool CanEditTracks READ can_edit_tracks)

public:
    // `service` is the object registered on the bus; it owns the adaptor.
    // Qt keeps the call being served in the service's `calls`, not in the
    // adaptor.
    MprisTrackListAdaptor(QObject* service, const QDBusContext& calls, MediaControl& control,
                          const mpris::TrackIds& ids);

    // The ids of the entries in list order, built when asked: a list of
    // 100,000 entries costs nothing until a client reads it. A list longer
    // than kMaxTracksSent gives that many around the current entry, so
    // that one read of a huge list neither stalls the player nor swells it
    // and the bus daemon.
    QList<QDBusObjectPath> tracks() const;
    bool can_edit_tracks() const { return false; }

    // Sends TrackListReplaced with the ids of the list as it is now.
    void announce_replaced();
    // Sends TrackRemoved with the id the entry had.
    void announce_removed(const QDBusObjectPath& track_id);
    // Sends TrackAdded for the entry now at `position`, after the entry
    // before it (the "no track" id at the top).
    void announce_added(int position);

public Q_SLOTS:
    // The metadata of each id that names an entry, in the order asked;
    // unknown and stale ids are left out, and ids past the first
    // kMaxTracksSent asked, or past mpris::kMaxReplyBytes of metadata, are
    // not served.
    QList<QVariantMap> GetTracksMetadata(const QList<QDBusObjectPath>& track_ids) const;
    // CanEditTracks is false: both do nothing, as the interface asks.
    void AddTrack(const QString& uri, const QDBusObjectPath& after_track, bool set_as_current) {}
    void RemoveTrack(const QDBusObjectPath& track_id) {}
    // The player has no command to jump to an entry from outside; answered
    // with an error.
    void GoTo(const QDBusObjectPath& track_id);

Q_SIGNALS:
    void TrackListReplaced(const QList<QDBusObjectPath>& tracks, const QDBusObjectPath& current_track);
    void TrackAdded(const QVariantMap& metadata, const QDBusObjectPath& after_track);
    void TrackRemoved(const QDBusObjectPath& track_id);

private:
    const QDBusContext& m_calls;
    MediaControl& m_control;
    const mpris::TrackIds& m_ids;
};

} // namespace sonette
