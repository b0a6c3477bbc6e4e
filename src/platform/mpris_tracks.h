// How the entries of the list appear on the desktop media interface: track
// ids that stay with their entries, and the metadata of one entry.
#pragma once

#include "platform/media_control.h"

#include <QDBusObjectPath>
#include <QList>
#include <QVariantMap>

#include <optional>
#include <vector>

namespace sonette::mpris {

// The id with `number`; the interface's "no track" id for -1 (or any other
// negative number).
QDBusObjectPath track_id(int number);

// The most ids one reply or signal carries: a list up to this length goes
// whole, a longer one as this many entries around the current one.
inline constexpr int kMaxTracksSent = 10000;

// The positions [first, end) of the ids sent for a list of `count` entries
// whose current entry is `current` (-1: none, the window starts at the top).
struct TrackWindow {
    int first = 0;
    int end = 0;
};
TrackWindow track_window(int current, int count);

// The track ids of the entries of one list. When a list is loaded each
// entry's id number is its position; an entry keeps its id while entries
// move and go, so a client that cached it by id still finds the right one,
// and a gone entry's id names nothing. Until something moves or goes the
// ids cost nothing.
//
// `count` is the number of entries of the list as it is now; the id of a
// position outside it is the "no track" id.
class TrackIds {
public:
    // A new list: ids are positions again.
    void reset();
    // The entry at `position` went from a list that held `count_before`.
    void remove(int position, int count_before);
    // The entry at `from` now stands at `to`; the list holds `count`.
    void move(int from, int to, int count);

    QDBusObjectPath id(int position, int count) const;
    // The position an id names, when it is the id of one of the `count`
    // entries; nothing for the "no track" id, foreign paths and ids of
    // entries that went.
    std::optional<int> position_of(const QDBusObjectPath& id, int count) const;
    // The ids of all entries in list order, built on each call: a long list
    // is never held twice.
    QList<QDBusObjectPath> ids(int count) const { return ids({0, count}, count); }
    // The ids of the positions of `window`.
    QList<QDBusObjectPath> ids(TrackWindow window, int count) const;

private:
    bool is_spelled_out() const { return !m_number_at.empty(); }
    void spell_out(int count);

    std::vector<int> m_number_at;   // id number by position; empty: the position
    std::vector<int> m_position_of; // position by id number; -1 once the entry went
};

// The longest path the system accepts, in characters: an entry longer than
// that names no file (it cannot play), and what is published of its title and
// path is cut to it, so that no list line can make a reply of the bus exceed
// the bus's message limit (which would cost the player its connection).
inline constexpr qsizetype kMaxPublishedChars = 4096;

// What one reply of ours may hold: half the bus's message limit (128 MiB).
inline constexpr qsizetype kMaxReplyBytes = qsizetype(64) << 20;

// An upper bound of the bytes the metadata takes on the bus (its texts as
// UTF-8, at most three bytes a UTF-16 unit, and what frames each value).
qsizetype encoded_size_bound(const QVariantMap& metadata);

// `text` cut to kMaxPublishedChars, never inside a surrogate pair.
QString published_text(const QString& text);

// mpris:trackid, xesam:url and xesam:title of the entry at `position`, and
// for the current entry what its file says (mpris:length, xesam:artist,
// xesam:album, mpris:artUrl); only the "no track" id when the position is outside the list.
// The texts and the path of the URL are cut to kMaxPublishedChars, and an
// entry that is no full local path (a drive path) has no URL.
QVariantMap metadata(const MediaControl& control, const TrackIds& ids, int position);

} // namespace sonette::mpris
