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
    Q_PROPERTY(bool Shuffle READ shuffle WRITE set_shuffle)
    Q_PROPERTY(QVariantMap Metadata READ metadata)
    Q_PROPERTY(double Volume READ volume WRITE set_volume)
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

    // "Stopped" while nothing can sound (no entry current, or every entry
    // failed), else "Playing" or "Paused".
    QString playback_status() const;
    // "Track" while single-track repeat is on, else "Playlist": the list
    // always wraps to the first entry, so there is no "None".
    QString loop_status() const;
    // Repeat is flipped only when the asked value differs from what is
    // shown; "None" counts as "Playlist". Unknown values change nothing.
    void set_loop_status(const QString& status);
    double rate() const { return 1.0; }
    // The list order is the user's: a wish for shuffle is answered without
    // an error and changes nothing.
    bool shuffle() const { return false; }
    void set_shuffle(bool) {}
    QVariantMap metadata() const;
    double volume() const { return m_control.volume(); }
    // Clamped to 0.0 (silent) and 1.0 (the file's own level).
    void set_volume(double volume);
    qlonglong position_us() const { return m_control.position_us(); }
    bool has_entries() const { return m_control.entry_count() > 0; }
    bool can_seek() const { return true; }
    bool can_control() const { return true; }

public Q_SLOTS:
    // On an empty list every command does nothing (CanPlay etc. are false).
    void Next();
    void Previous();
    void Pause();
    void PlayPause();
    void Stop();
    void Play();
    // Relative to the position; before the start is the start, past the
    // end of a clip of known length is the next entry.
    void Seek(qlonglong offset_us);
    // Only for the current entry's id and a time inside its clip.
    void SetPosition(const QDBusObjectPath& track, qlonglong position_us);
    // A local file (file: URI) the player takes as media plays as a
    // temporary list; anything else is answered with an error.
    void OpenUri(const QString& uri);

Q_SIGNALS:
    void Seeked(qlonglong position_us);
    // Volume was written: the service announces it.
    void volume_written();

private:
    void seek_to(qlonglong position_us);
    void refuse(const QString& why) const;

    const QDBusContext& m_calls;
    MediaControl& m_control;
    const mpris::TrackIds& m_ids;
};

} // namespace sonette
