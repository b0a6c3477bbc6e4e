// How the entries of the list appear on the desktop media interface: track
// ids derived from positions and the metadata of one entry.
#pragma once

#include "platform/media_control.h"

#include <QDBusObjectPath>
#include <QList>
#include <QVariantMap>

#include <optional>

namespace sonette::mpris {

// The id of the entry at `position`; the interface's "no track" id for -1
// (or any other negative position).
QDBusObjectPath track_id(int position);

// The position an id names, when it is one of the ids of a list of `count`
// entries; nothing for the "no track" id, foreign paths and stale positions.
std::optional<int> position_of(const QDBusObjectPath& id, int count);

// The ids of a list of `count` entries, in list order. Built on each call:
// a long list is never held twice.
QList<QDBusObjectPath> track_ids(int count);

// mpris:trackid, xesam:url and xesam:title of the entry at `position`; only
// the "no track" id when the position is outside the list.
QVariantMap metadata(const MediaControl& control, int position);

} // namespace sonette::mpris
