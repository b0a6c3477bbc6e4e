// The logging categories of the programs, one per area. A failure that the
// user would otherwise only see as "nothing happens" leaves one qCWarning
// line naming the file (or device) and the reason:
//
//     qCWarning(lc_playback).noquote() << "cannot play" << path << "-" << reason;
//
// QT_LOGGING_RULES="sonette.*.warning=false" silences them; nothing is shown
// on screen.
#pragma once

#include <QLoggingCategory>

namespace sonette {

// sonette.playback: a clip that cannot be played, an audio output that
// cannot be opened, a playback engine that cannot be loaded or has stopped.
inline const QLoggingCategory& lc_playback()
{
    static const QLoggingCategory category("sonette.playback");
    return category;
}

// sonette.lists: a list file that cannot be read or is not a list.
inline const QLoggingCategory& lc_lists()
{
    static const QLoggingCategory category("sonette.lists");
    return category;
}

// sonette.mpris: the desktop media interface lost its bus connection.
inline const QLoggingCategory& lc_mpris()
{
    static const QLoggingCategory category("sonette.mpris");
    return category;
}

// sonette.settings: a settings file that is not used (not a regular file).
inline const QLoggingCategory& lc_settings()
{
    static const QLoggingCategory category("sonette.settings");
    return category;
}

} // namespace sonette
