#include "player/playlist_controller.h"

#include "controls/rounding.h"
#include "player/playlist_model.h"
#include "player/window_behaviour.h"

#include <cmath>

namespace sonette {

namespace {
constexpr int kOpenRows = 8;
} // namespace

int row_under_pointer(int first_visible_row, double y_twips, double list_height_twips,
                      int rows_in_view)
{
    const double height = round_half_even(list_height_twips);
    const double row_height = std::floor(height / rows_in_view);
    if (row_height <= 0)
        return first_visible_row;
    return first_visible_row + static_cast<int>(std::floor(round_half_even(y_twips) / row_height));
}

PlaylistController::PlaylistController(PlaylistModel& model, ListCommands& commands,
                                       WindowBehaviour& behaviour, WindowRequests& windows,
                                       QObject* parent)
    : QObject(parent),
      m_model(model),
      m_commands(commands),
      m_behaviour(behaviour),
      m_windows(windows),
      m_menu(model, commands, NameList::Playlist)
{
}

PlaylistController::Release PlaylistController::release(MouseButton button, double y_twips,
                                                        int first_visible_row)
{
    if (m_model.is_empty()) {
        m_windows.show_window(WindowRole::Generator);
        return Release::Done;
    }
    if (button == MouseButton::Left) {
        if (m_model.has_position(m_model.selection(NameList::Playlist)))
            m_commands.go_to(NameList::Playlist);
        else
            m_behaviour.close_playlist();
        return Release::Done;
    }
    if (m_behaviour.is_playlist_open()) {
        const int row = row_under_pointer(first_visible_row, y_twips,
                                          m_behaviour.playlist_height_twips(), kOpenRows);
        // Below the last entry the selection stays as it was.
        if (m_model.has_position(row))
            m_model.set_selection(NameList::Playlist, row);
    }
    m_menu.menu_opening();
    return Release::ShowMenu;
}

void PlaylistController::go_to() { m_menu.go_to(); }

void PlaylistController::temporary_delete() { m_menu.temporary_delete(); }

void PlaylistController::move_up() { m_menu.move_up(); }

void PlaylistController::move_down() { m_menu.move_down(); }

void PlaylistController::move_to_top() { m_menu.move_to_top(); }

void PlaylistController::move_to_bottom() { m_menu.move_to_bottom(); }

void PlaylistController::double_click() { m_windows.show_window(WindowRole::Generator); }

void PlaylistController::scrolled_by_user() { m_behaviour.open_playlist(); }

} // namespace sonette
