// The list commands of the playlist window and the compact window (go to,
// temporary delete and the four moves), carried out on the playlist model and
// the player. Both windows use this one place, with their own name list as
// the reference list.
//
// Every command ends by refreshing the entry tip. Without a usable reference
// selection a command does nothing.
#pragma once

#include "player/player.h"
#include "player/playlist_model.h"

#include <QObject>

namespace sonette {

// Which of the six list commands the popup menu offers.
struct PopupState {
    bool go_to = false;
    bool temporary_delete = false;
    bool move_up = false;
    bool move_down = false;
    bool move_to_top = false;
    bool move_to_bottom = false;

    friend bool operator==(const PopupState&, const PopupState&) = default;
};

class ListCommands final : public QObject {
    Q_OBJECT
public:
    ListCommands(PlaylistModel& model, Player& player, QObject* parent = nullptr);

    // Plays the reference list's selected entry: the entry before it becomes
    // current, then the player's next moves on to it and hands it over. From
    // the compact window its selection is first copied into the playlist
    // window's list, which then plays the entry as its own.
    void go_to(NameList reference);
    // Removes the selected entry; when it was the current one, the entry that
    // followed it (the first one after the last entry) is gone to and plays.
    void temporary_delete(NameList reference);
    void move_up(NameList reference);
    void move_down(NameList reference);
    void move_to_top(NameList reference);
    void move_to_bottom(NameList reference);

    // The six items by the selection of the reference list: nothing on an
    // empty list or without a selection; no moving up from the first entry
    // nor down from the last.
    PopupState popup_state(NameList reference) const;

signals:
    // The go-to procedure ran and the current entry is playing: the playlist
    // window closes its list and shows that entry.
    void went_to(int position);

private:
    void finish();

    PlaylistModel& m_model;
    Player& m_player;
};

} // namespace sonette
