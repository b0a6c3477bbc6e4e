// The player as desktop media controllers (media keys, MPRIS clients) see
// it: its commands and what it plays, nothing else.
#pragma once

#include "platform/media_control.h"

#include <functional>

namespace sonette {

class Player;
class PlaylistModel;

class MediaAdapter final : public MediaControl {
public:
    MediaAdapter(Player& player, const PlaylistModel& model, std::function<void()> quit);

    void play_pause() override;
    void next() override;
    void previous() override;
    void quit() override;
    void toggle_repeat() override;
    bool is_playing() const override;
    bool is_repeating() const override;
    int current_entry() const override;
    int entry_count() const override;
    // Empty for a position outside the list.
    QString entry_path(int position) const override;
    QString entry_name(int position) const override;

private:
    bool has_entry(int position) const;

    Player& m_player;
    const PlaylistModel& m_model;
    std::function<void()> m_quit;
};

} // namespace sonette
