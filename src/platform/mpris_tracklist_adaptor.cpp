// The loaded list on the desktop media interface.
#include "platform/mpris_tracklist_adaptor.h"

#include "platform/mpris_tracks.h"

namespace sonette {

MprisTrackListAdaptor::MprisTrackListAdaptor(QObject* service, const QDBusContext& calls,
                                             MediaControl& control, const mpris::TrackIds& ids)
    : QDBusAbstractAdaptor(service)
    , m_calls(calls)
    , m_control(control)
    , m_ids(ids)
{
}

QList<QDBusObjectPath> MprisTrackListAdaptor::tracks() const
{
    const int count = m_control.entry_count();
    return m_ids.ids(mpris::track_window(m_control.current_entry(), count), count);
}

void MprisTrackListAdaptor::announce_replaced()
{
    emit TrackListReplaced(tracks(), m_ids.id(m_control.current_entry(), m_control.entry_count()));
}

void MprisTrackListAdaptor::announce_removed(const QDBusObjectPath& track_id)
{
    emit TrackRemoved(track_id);
}

void MprisTrackListAdaptor::announce_added(int position)
{
    emit TrackAdded(mpris::metadata(m_control, m_ids, position),
                    m_ids.id(position - 1, m_control.entry_count()));
}

QList<QVariantMap>
MprisTrackListAdaptor::GetTracksMetadata(const QList<QDBusObjectPath>& track_ids) const
{
    const int count = m_control.entry_count();
    QList<QVariantMap> result;
    const qsizetype served = qMin<qsizetype>(track_ids.size(), mpris::kMaxTracksSent);
    result.reserve(served);
    // However long the entries (each up to the published bound), the reply
    // stays far below the bus's message limit of 128 MiB, which would close
    // the connection: what does not fit is not served.
    qsizetype bytes = 0;
    for (const QDBusObjectPath& id : track_ids.first(served)) {
        if (const auto position = m_ids.position_of(id, count)) {
            QVariantMap metadata = mpris::metadata(m_control, m_ids, *position);
            bytes += mpris::encoded_size_bound(metadata);
            if (bytes > mpris::kMaxReplyBytes)
                break;
            result.append(std::move(metadata));
        }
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
