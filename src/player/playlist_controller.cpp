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
      m_windows(windows)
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
    m_pointed_at = m_model.selection(NameList::Playlist);
    return Release::ShowMenu;
}

void PlaylistController::point_again() { m_model.set_selection(NameList::Playlist, m_pointed_at); }

void PlaylistController::go_to()
{
    point_again();
    m_commands.go_to(NameList::Playlist);
}

void PlaylistController::temporary_delete()
{
    point_again();
    m_commands.temporary_delete(NameList::Playlist);
}

void PlaylistController::move_up()
{
    point_again();
    m_commands.move_up(NameList::Playlist);
}

void PlaylistController::move_down()
{
    point_again();
    m_commands.move_down(NameList::Playlist);
}

void PlaylistController::move_to_top()
{
    point_again();
    m_commands.move_to_top(NameList::Playlist);
}

void PlaylistController::move_to_bottom()
{
    point_again();
    m_commands.move_to_bottom(NameList::Playlist);
}

void PlaylistController::double_click() { m_windows.show_window(WindowRole::Generator); }

void PlaylistController::scrolled_by_user() { m_behaviour.open_playlist(); }

} // namespace sonette
