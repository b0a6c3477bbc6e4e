// Track ids and metadata of the desktop media interface.
#include "platform/mpris_tracks.h"

#include <QUrl>

#include <algorithm>

namespace sonette::mpris {

namespace {

// Our own namespace: paths under /org/mpris are reserved for the interface
// itself, apart from the "no track" id.
constexpr QLatin1String kTrackPrefix("/org/sonette/Track/");
constexpr QLatin1String kNoTrack("/org/mpris/MediaPlayer2/TrackList/NoTrack");

bool is_entry(int position, int count) { return position >= 0 && position < count; }

// Only the spelling we hand out: decimal digits without sign, blanks or
// leading zeros, short enough for an int.
bool is_canonical_number(QStringView digits)
{
    constexpr qsizetype kMaxDigits = 9;
    if (digits.isEmpty() || digits.size() > kMaxDigits)
        return false;
    if (digits.size() > 1 && digits.front() == u'0')
        return false;
    return std::all_of(digits.begin(), digits.end(),
                       [](QChar c) { return c >= u'0' && c <= u'9'; });
}

} // namespace

QDBusObjectPath track_id(int position)
{
    if (position < 0)
        return QDBusObjectPath(QString(kNoTrack));
    return QDBusObjectPath(kTrackPrefix + QString::number(position));
}

std::optional<int> position_of(const QDBusObjectPath& id, int count)
{
    const QString path = id.path();
    if (!path.startsWith(kTrackPrefix))
        return std::nullopt;
    const QStringView digits = QStringView(path).mid(kTrackPrefix.size());
    if (!is_canonical_number(digits))
        return std::nullopt;
    const int position = digits.toInt();
    if (!is_entry(position, count))
        return std::nullopt;
    return position;
}

QList<QDBusObjectPath> track_ids(int count)
{
    QList<QDBusObjectPath> ids;
    ids.reserve(qMax(count, 0));
    for (int position = 0; position < count; ++position)
        ids.append(track_id(position));
    return ids;
}

QVariantMap metadata(const MediaControl& control, int position)
{
    if (!is_entry(position, control.entry_count()))
        return {{QStringLiteral("mpris:trackid"), QVariant::fromValue(track_id(-1))}};
    const QUrl url = QUrl::fromLocalFile(control.entry_path(position));
    return {
        {QStringLiteral("mpris:trackid"), QVariant::fromValue(track_id(position))},
        {QStringLiteral("xesam:url"), url.toString(QUrl::FullyEncoded)},
        {QStringLiteral("xesam:title"), control.entry_name(position)},
    };
}

} // namespace sonette::mpris
