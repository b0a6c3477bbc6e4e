// What a desktop media controller (media keys, MPRIS clients) may do to the
// player: the player's own commands, and what it shows.
#pragma once

#include <QString>

namespace sonette {

class MediaControl {
public:
    virtual ~MediaControl() = default;

    virtual void play_pause() = 0;
    virtual void next() = 0;
    virtual void previous() = 0;
    virtual void quit() = 0;
    // Flips single-track repeat, shown on every indicator.
    virtual void toggle_repeat() = 0;

    virtual bool is_playing() const = 0;
    virtual bool is_repeating() const = 0;
    // -1 when no entry is current.
    virtual int current_entry() const = 0;
    virtual int entry_count() const = 0;
    virtual QString entry_path(int position) const = 0;
    virtual QString entry_name(int position) const = 0;
};

} // namespace sonette
