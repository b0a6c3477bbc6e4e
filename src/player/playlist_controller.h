// The logic of the playlist window fm_playlist: what a release of a mouse
// button over its list does, the popup menu's list commands, a scroll by the
// user, and the letter keys.
//
// The menu runs its own event loop, and meanwhile the end of a clip, the
// housekeeping tick or a media client can move the list's selection; the
// entry the user pointed at when the menu opened is what its commands act on.
#pragma once

#include "platform/tray_icon.h"
#include "player/list_commands.h"
#include "player/menu_list_commands.h"
#include "shared/window_requests.h"

#include <QObject>

namespace sonette {

class PlaylistModel;
class WindowBehaviour;

// The row under the pointer in a list that shows rows_in_view rows: the
// first visible row plus ⌊Y / ⌊H / rows⌋⌋, with Y and H first rounded to
// whole twips (halves to even).
int row_under_pointer(int first_visible_row, double y_twips, double list_height_twips,
                      int rows_in_view);

class PlaylistController final : public QObject {
    Q_OBJECT
public:
    PlaylistController(PlaylistModel& model, ListCommands& commands, WindowBehaviour& behaviour,
                       WindowRequests& windows, QObject* parent = nullptr);

    enum class Release { Done, ShowMenu };
    // ls_name_MouseUp: y in twips from the list's top edge. On an empty list
    // every button shows the generator; the left button plays the selected
    // entry (or only closes the list when none is selected); the others
    // select the row under the pointer while the list is open and ask for
    // the menu.
    Release release(MouseButton button, double y_twips, int first_visible_row);
    // The six list items of the menu that release() asked for.
    PopupState popup_state() const { return m_commands.popup_state(NameList::Playlist); }

    // The menu's list commands, on the entry pointed at when it opened.
    void go_to();
    void temporary_delete();
    void move_up();
    void move_down();
    void move_to_top();
    void move_to_bottom();

    // ls_name_DblClick: shows the playlist generator.
    void double_click();
    // The user scrolled the list (the program's own scrolling is not this).
    void scrolled_by_user();

private:
    PlaylistModel& m_model;
    ListCommands& m_commands;
    WindowBehaviour& m_behaviour;
    WindowRequests& m_windows;
    MenuListCommands m_menu;
};

} // namespace sonette
