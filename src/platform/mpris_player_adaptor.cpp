// The player's commands and state on the desktop media interface.
#include "platform/mpris_player_adaptor.h"

#include "platform/mpris_tracks.h"

#include <QDBusConnection>
#include <QDBusMessage>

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
    return m_control.is_playing() ? QStringLiteral("Playing") : QStringLiteral("Paused");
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

void MprisPlayerAdaptor::OpenUri(const QString& uri)
{
    if (!m_calls.calledFromDBus())
        return;
    m_calls.sendErrorReply(QStringLiteral("org.mpris.MediaPlayer2.Sonette.Error.NotSupported"),
                   QStringLiteral("Sonette plays list files only; cannot open %1").arg(uri));
}

} // namespace sonette
