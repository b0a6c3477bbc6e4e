// What a desktop media controller (media keys, MPRIS clients) may do to the
// player: the player's own commands, and what it shows.
#pragma once

#include "platform/playback_component.h"

#include <QString>
#include <QStringList>

namespace sonette {

class MediaControl {
public:
    virtual ~MediaControl() = default;

    virtual void play_pause() = 0;
    virtual void next() = 0;
    virtual void previous() = 0;
    virtual void quit() = 0;
    // The player's windows back from the tray, or above the others.
    virtual void raise() = 0;
    // Flips single-track repeat, shown on every indicator.
    virtual void toggle_repeat() = 0;
    // Moves the current entry to this time, in microseconds.
    virtual void seek(qint64 position_us) = 0;
    // 0.0 to 1.0.
    virtual void set_volume(double volume) = 0;
    // Plays this local file the way naming it on the command line does; false
    // (and nothing changes) when it is no media file the player opens.
    virtual bool open_file(const QString& path) = 0;

    virtual bool is_playing() const = 0;
    // Nothing can sound: no entry is current, or every entry failed in a row.
    virtual bool is_stopped() const = 0;
    virtual bool is_repeating() const = 0;
    // The playback time of the current entry, in microseconds.
    virtual qint64 position_us() const = 0;
    virtual double volume() const = 0;
    // What the current entry's file says of itself; empty until it opened.
    virtual ClipTags current_tags() const = 0;
    // A local image file of the current entry's embedded cover; empty when
    // it has none.
    virtual QString current_cover() const = 0;
    // The kinds of file open_file() takes.
    virtual QStringList media_types() const = 0;
    // -1 when no entry is current.
    virtual int current_entry() const = 0;
    virtual int entry_count() const = 0;
    virtual QString entry_path(int position) const = 0;
    virtual QString entry_name(int position) const = 0;
};

} // namespace sonette
