// The player's commands and state on the desktop media interface.
#include "platform/mpris_player_adaptor.h"

#include "platform/mpris_tracks.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QFileInfo>
#include <QUrl>

namespace sonette {

namespace {

const char* const kTrack = "Track";
const char* const kPlaylist = "Playlist";
const char* const kNone = "None";

} // namespace

MprisPlayerAdaptor::MprisPlayerAdaptor(QObject* service, const QDBusContext& calls,
                                       MediaControl& control, const mpris::TrackIds& ids)
    : QDBusAbstractAdaptor(service)
    , m_calls(calls)
    , m_control(control)
    , m_ids(ids)
{
}

QString MprisPlayerAdaptor::playback_status() const
{
    if (m_control.is_stopped())
        return QStringLiteral("Stopped");
    return m_control.is_playing() ? QStringLiteral("Playing") : QStringLiteral("Paused");
}

void MprisPlayerAdaptor::set_volume(double volume)
{
    m_control.set_volume(qBound(0.0, volume, 1.0));
    emit volume_written();
}

QString MprisPlayerAdaptor::loop_status() const
{
    return QString::fromLatin1(m_control.is_repeating() ? kTrack : kPlaylist);
}

void MprisPlayerAdaptor::set_loop_status(const QString& status)
{
    const bool wants_repeat = status == QLatin1String(kTrack);
    const bool wants_wrap = status == QLatin1String(kPlaylist) || status == QLatin1String(kNone);
    if (!wants_repeat && !wants_wrap)
        return;
    if (wants_repeat != m_control.is_repeating())
        m_control.toggle_repeat();
}

QVariantMap MprisPlayerAdaptor::metadata() const
{
    return mpris::metadata(m_control, m_ids, m_control.current_entry());
}

void MprisPlayerAdaptor::Next()
{
    if (has_entries())
        m_control.next();
}

void MprisPlayerAdaptor::Previous()
{
    if (has_entries())
        m_control.previous();
}

void MprisPlayerAdaptor::Pause()
{
    if (has_entries() && m_control.is_playing())
        m_control.play_pause();
}

void MprisPlayerAdaptor::PlayPause()
{
    if (has_entries())
        m_control.play_pause();
}

void MprisPlayerAdaptor::Stop()
{
    // Stopping is pausing here: the player keeps its current entry.
    Pause();
}

void MprisPlayerAdaptor::Play()
{
    if (has_entries() && !m_control.is_playing())
        m_control.play_pause();
}

void MprisPlayerAdaptor::Seek(qlonglong offset_us)
{
    if (m_control.is_stopped())
        return;
    const qlonglong target = qMax<qlonglong>(m_control.position_us() + offset_us, 0);
    const qlonglong length = m_control.current_tags().length_us;
    if (length > 0 && target > length) {
        m_control.next();
        return;
    }
    seek_to(target);
}

void MprisPlayerAdaptor::SetPosition(const QDBusObjectPath& track, qlonglong position_us)
{
    if (m_control.is_stopped() || position_us < 0)
        return;
    // A client that still shows an entry that is gone must not move this one.
    if (track != m_ids.id(m_control.current_entry(), m_control.entry_count()))
        return;
    const qlonglong length = m_control.current_tags().length_us;
    if (length > 0 && position_us > length)
        return;
    seek_to(position_us);
}

void MprisPlayerAdaptor::seek_to(qlonglong position_us)
{
    m_control.seek(position_us);
    emit Seeked(m_control.position_us());
}

void MprisPlayerAdaptor::OpenUri(const QString& uri)
{
    const QUrl url(uri);
    if (!url.isLocalFile()) {
        refuse(QStringLiteral("Sonette opens local files (file: URIs) only; cannot open %1").arg(uri));
        return;
    }
    const QString path = QFileInfo(url.toLocalFile()).absoluteFilePath();
    if (!m_control.open_file(path))
        refuse(QStringLiteral("%1 is no media file Sonette plays").arg(path));
}

void MprisPlayerAdaptor::refuse(const QString& why) const
{
    if (m_calls.calledFromDBus())
        m_calls.sendErrorReply(QStringLiteral("org.mpris.MediaPlayer2.Sonette.Error.NotSupported"),
                               why);
}

} // namespace sonette
