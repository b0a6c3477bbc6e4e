// The org.mpris.MediaPlayer2.Player interface: the player's own commands and
// what it shows, as a desktop media controller sees them.
#pragma once

#include "platform/media_control.h"
#include "platform/mpris_tracks.h"

#include <QDBusAbstractAdaptor>
#include <QDBusContext>
#include <QDBusObjectPath>
#include <QVariantMap>

namespace sonette {

class MprisPlayerAdaptor final : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.mpris.MediaPlayer2.Player")
    Q_PROPERTY(QString PlaybackStatus READ playback_status)
    Q_PROPERTY(QString LoopStatus READ loop_status WRITE set_loop_status)
    Q_PROPERTY(double Rate READ rate)
    Q_PROPERTY(double MinimumRate READ rate)
    Q_PROPERTY(double MaximumRate READ rate)
    Q_PROPERTY(bool Shuffle READ shuffle)
    Q_PROPERTY(QVariantMap Metadata READ metadata)
    Q_PROPERTY(double Volume READ volume)
    Q_PROPERTY(qlonglong Position READ position_us)
    Q_PROPERTY(bool CanGoNext READ has_entries)
    Q_PROPERTY(bool CanGoPrevious READ has_entries)
    Q_PROPERTY(bool CanPlay READ has_entries)
    Q_PROPERTY(bool CanPause READ has_entries)
    Q_PROPERTY(bool CanSeek READ can_seek)
    Q_PROPERTY(bool CanControl READ can_control)

public:
    // `service` is the object registered on the bus; it owns the adaptor.
    // Qt keeps the call being served in the service's `calls`, not in the
    // adaptor.
    MprisPlayerAdaptor(QObject* service, const QDBusContext& calls, MediaControl& control,
                       const mpris::TrackIds& ids);

    // "Playing" or "Paused": the player has no stopped state of its own.
    QString playback_status() const;
    // "Track" while single-track repeat is on, else "Playlist": the list
    // always wraps to the first entry, so there is no "None".
    QString loop_status() const;
    // Repeat is flipped only when the asked value differs from what is
    // shown; "None" counts as "Playlist". Unknown values change nothing.
    void set_loop_status(const QString& status);
    double rate() const { return 1.0; }
    bool shuffle() const { return false; }
    QVariantMap metadata() const;
    double volume() const { return 1.0; }
    // No seeking and no playback clock: the position always reads 0.
    qlonglong position_us() const { return 0; }
    bool has_entries() const { return m_control.entry_count() > 0; }
    bool can_seek() const { return false; }
    bool can_control() const { return true; }

public Q_SLOTS:
    // On an empty list every command does nothing (CanPlay etc. are false).
    void Next();
    void Previous();
    void Pause();
    void PlayPause();
    void Stop();
    void Play();
    // CanSeek is false: both do nothing, as the interface asks.
    void Seek(qlonglong offset_us) {}
    void SetPosition(const QDBusObjectPath& track, qlonglong position_us) {}
    // The list comes from list files only; answered with an error.
    void OpenUri(const QString& uri);

private:
    const QDBusContext& m_calls;
    MediaControl& m_control;
    const mpris::TrackIds& m_ids;
};

} // namespace sonette
