// The loaded list on the desktop media interface.
#include "platform/mpris_tracklist_adaptor.h"

#include "platform/mpris_tracks.h"

namespace sonette {

MprisTrackListAdaptor::MprisTrackListAdaptor(QObject* service, const QDBusContext& calls,
                                             MediaControl& control)
    : QDBusAbstractAdaptor(service)
    , m_calls(calls)
    , m_control(control)
{
}

QList<QDBusObjectPath> MprisTrackListAdaptor::tracks() const
{
    return mpris::track_ids(m_control.entry_count());
}

void MprisTrackListAdaptor::announce_replaced()
{
    emit TrackListReplaced(tracks(), mpris::track_id(m_control.current_entry()));
}

QList<QVariantMap>
MprisTrackListAdaptor::GetTracksMetadata(const QList<QDBusObjectPath>& track_ids) const
{
    const int count = m_control.entry_count();
    QList<QVariantMap> result;
    result.reserve(track_ids.size());
    for (const QDBusObjectPath& id : track_ids) {
        if (const auto position = mpris::position_of(id, count))
            result.append(mpris::metadata(m_control, *position));
    }
    return result;
}

void MprisTrackListAdaptor::GoTo(const QDBusObjectPath& track_id)
{
    if (!m_calls.calledFromDBus())
        return;
    m_calls.sendErrorReply(QStringLiteral("org.mpris.MediaPlayer2.Sonette.Error.NotSupported"),
                   QStringLiteral("Sonette cannot jump to %1 from outside").arg(track_id.path()));
}

} // namespace sonette
