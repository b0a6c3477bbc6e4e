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

std::optional<int> number_of(const QDBusObjectPath& id)
{
    const QString path = id.path();
    if (!path.startsWith(kTrackPrefix))
        return std::nullopt;
    const QStringView digits = QStringView(path).mid(kTrackPrefix.size());
    if (!is_canonical_number(digits))
        return std::nullopt;
    return digits.toInt();
}

} // namespace

QString published_text(const QString& text)
{
    if (text.size() <= kMaxPublishedChars)
        return text;
    qsizetype cut = kMaxPublishedChars;
    // Never half a surrogate pair.
    if (text.at(cut - 1).isHighSurrogate())
        --cut;
    return text.left(cut);
}

qsizetype encoded_size_bound(const QVariantMap& metadata)
{
    // Key, signature and alignment of one dictionary entry, generously.
    constexpr qsizetype kFraming = 64;
    qsizetype bytes = 0;
    for (auto it = metadata.cbegin(); it != metadata.cend(); ++it) {
        bytes += kFraming + it.key().size() * 3;
        const QVariant& value = it.value();
        if (value.metaType() == QMetaType::fromType<QString>())
            bytes += value.toString().size() * 3;
        else if (value.metaType() == QMetaType::fromType<QStringList>())
            for (const QString& text : value.toStringList())
                bytes += kFraming + text.size() * 3;
        else if (value.metaType() == QMetaType::fromType<QDBusObjectPath>())
            bytes += value.value<QDBusObjectPath>().path().size();
        else
            bytes += 8;
    }
    return bytes;
}

QDBusObjectPath track_id(int number)
{
    if (number < 0)
        return QDBusObjectPath(QString(kNoTrack));
    return QDBusObjectPath(kTrackPrefix + QString::number(number));
}

void TrackIds::reset()
{
    m_number_at.clear();
    m_position_of.clear();
}

void TrackIds::spell_out(int count)
{
    m_number_at.resize(static_cast<std::size_t>(count));
    for (int position = 0; position < count; ++position)
        m_number_at[static_cast<std::size_t>(position)] = position;
    m_position_of = m_number_at;
}

void TrackIds::remove(int position, int count_before)
{
    if (!is_spelled_out())
        spell_out(count_before);
    if (!is_entry(position, static_cast<int>(m_number_at.size())))
        return;
    const auto gone = m_number_at.begin() + position;
    m_position_of[static_cast<std::size_t>(*gone)] = -1;
    m_number_at.erase(gone);
    for (std::size_t p = static_cast<std::size_t>(position); p < m_number_at.size(); ++p)
        m_position_of[static_cast<std::size_t>(m_number_at[p])] = static_cast<int>(p);
}

void TrackIds::move(int from, int to, int count)
{
    if (!is_spelled_out())
        spell_out(count);
    const int size = static_cast<int>(m_number_at.size());
    if (!is_entry(from, size) || !is_entry(to, size) || from == to)
        return;
    const auto first = m_number_at.begin();
    if (from < to)
        std::rotate(first + from, first + from + 1, first + to + 1);
    else
        std::rotate(first + to, first + from, first + from + 1);
    for (int p = std::min(from, to); p <= std::max(from, to); ++p)
        m_position_of[static_cast<std::size_t>(m_number_at[static_cast<std::size_t>(p)])] = p;
}

QDBusObjectPath TrackIds::id(int position, int count) const
{
    if (!is_entry(position, count))
        return track_id(-1);
    if (is_spelled_out() && position < static_cast<int>(m_number_at.size()))
        return track_id(m_number_at[static_cast<std::size_t>(position)]);
    return track_id(position);
}

std::optional<int> TrackIds::position_of(const QDBusObjectPath& id, int count) const
{
    const std::optional<int> number = number_of(id);
    if (!number)
        return std::nullopt;
    int position = *number;
    if (is_spelled_out()) {
        if (*number >= static_cast<int>(m_position_of.size()))
            return std::nullopt;
        position = m_position_of[static_cast<std::size_t>(*number)];
    }
    if (!is_entry(position, count))
        return std::nullopt;
    return position;
}

QList<QDBusObjectPath> TrackIds::ids(TrackWindow window, int count) const
{
    window.first = qMax(window.first, 0);
    window.end = qMin(window.end, count);
    QList<QDBusObjectPath> ids;
    ids.reserve(qMax(window.end - window.first, 0));
    for (int position = window.first; position < window.end; ++position)
        ids.append(id(position, count));
    return ids;
}

TrackWindow track_window(int current, int count)
{
    if (count <= kMaxTracksSent)
        return {0, qMax(count, 0)};
    const int first = qBound(0, current - kMaxTracksSent / 2, count - kMaxTracksSent);
    return {first, first + kMaxTracksSent};
}

QVariantMap metadata(const MediaControl& control, const TrackIds& ids, int position)
{
    const int count = control.entry_count();
    if (!is_entry(position, count))
        return {{QStringLiteral("mpris:trackid"), QVariant::fromValue(track_id(-1))}};
    QVariantMap metadata = {
        {QStringLiteral("mpris:trackid"), QVariant::fromValue(ids.id(position, count))},
        {QStringLiteral("xesam:title"), published_text(control.entry_name(position))},
    };
    // A path that does not begin with "/" (a drive path of a list written on
    // Windows) names no local file and has no file:// URL.
    const QString path = control.entry_path(position);
    if (path.startsWith(u'/')) {
        const QUrl url = QUrl::fromLocalFile(published_text(path));
        metadata.insert(QStringLiteral("xesam:url"), url.toString(QUrl::FullyEncoded));
    }
    if (position != control.current_entry())
        return metadata;
    // Only the current entry's file has been opened; its tags are bounded too.
    const ClipTags tags = control.current_tags();
    if (tags.length_us > 0)
        metadata.insert(QStringLiteral("mpris:length"), qlonglong(tags.length_us));
    if (!tags.artist.isEmpty())
        metadata.insert(QStringLiteral("xesam:artist"), QStringList{published_text(tags.artist)});
    if (!tags.album.isEmpty())
        metadata.insert(QStringLiteral("xesam:album"), published_text(tags.album));
    if (const QString cover = control.current_cover(); !cover.isEmpty())
        metadata.insert(QStringLiteral("mpris:artUrl"),
                        QUrl::fromLocalFile(cover).toString(QUrl::FullyEncoded));
    return metadata;
}

} // namespace sonette::mpris
