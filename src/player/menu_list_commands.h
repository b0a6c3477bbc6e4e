// The six list commands of a list window's popup menu, acting on the entry
// the user pointed at when the menu opened.
//
// The menu runs its own event loop, and meanwhile the end of a clip, a tick
// or a media client can move the reference list's selection (the player
// highlights each new current entry). A command chosen afterwards puts the
// pointed-at entry back as the reference selection first, so it acts on the
// row the user saw under the pointer. With no entry pointed at (none was
// selected), every command does nothing, as the menu offered none of them.
#pragma once

#include "player/list_commands.h"

namespace sonette {

class MenuListCommands {
public:
    // `model` and `commands` must outlive this object.
    MenuListCommands(PlaylistModel& model, ListCommands& commands, NameList reference);

    // The menu is about to open on the reference list's present selection.
    void menu_opening();
    // Which of the six items the menu offers for that entry.
    PopupState popup_state() const { return m_commands.popup_state(m_reference); }

    void go_to();
    void temporary_delete();
    void move_up();
    void move_down();
    void move_to_top();
    void move_to_bottom();

private:
    void point_again();

    PlaylistModel& m_model;
    ListCommands& m_commands;
    NameList m_reference;
    int m_pointed_at = -1;
};

} // namespace sonette
