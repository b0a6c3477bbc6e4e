#include "player/compact_control.h"

#include "player/playlist_controller.h"
#include "player/window_behaviour.h"

namespace sonette {

namespace {
constexpr int kOpaque = 255;
} // namespace

CompactControl::CompactControl(PlaylistModel& model, ListCommands& commands,
                               WindowEffects& effects, WindowRequests& windows,
                               WindowBehaviour& behaviour, PlaylistController& playlist,
                               QObject* parent)
    : QObject(parent),
      m_model(model),
      m_effects(effects),
      m_windows(windows),
      m_behaviour(behaviour),
      m_playlist(playlist),
      m_menu_commands(model, commands, NameList::Compact)
{
    m_tick.setInterval(kCompactTickPeriod_ms);
    connect(&m_tick, &QTimer::timeout, this, &CompactControl::tick);
    connect(&m_behaviour, &WindowBehaviour::compact_window_requested, this,
            &CompactControl::window_shown);
    connect(&m_behaviour, &WindowBehaviour::main_shown, this, &CompactControl::fade_hide);
}

void CompactControl::place_at_start(int screen_width_twips, int screen_height_twips)
{
    m_screen_width_twips = screen_width_twips;
    m_top_twips = screen_height_twips - kCompactHeightTwips - kCompactBottomMarginTwips;
    set_geometry(screen_width_twips - m_width_twips - kCompactRightMarginTwips, m_width_twips);
}

void CompactControl::window_loaded()
{
    m_effects.make_layered(WindowRole::Compact);
    m_effects.make_topmost(WindowRole::Compact);
    m_effects.set_opacity(WindowRole::Compact, kOpaque);
}

void CompactControl::window_shown()
{
    if (!m_tick.isActive())
        m_tick.start();
}

bool CompactControl::is_in_use() const
{
    return m_menu_open || m_pointer_inside ||
           m_effects.foreground_window() == WindowRole::Compact;
}

void CompactControl::tick()
{
    if (is_in_use())
        return;
    fade_hide();
    emit list_scrolled_to(m_model.selection(NameList::Compact));
}

void CompactControl::fade_hide()
{
    for (int alpha = kOpaque; alpha >= 0; --alpha)
        m_effects.set_opacity(WindowRole::Compact, alpha);
    m_windows.hide_window(WindowRole::Compact);
    // The next showing is opaque at once.
    m_effects.set_opacity(WindowRole::Compact, kOpaque);
    m_model.set_selection(NameList::Compact, m_model.current());
    m_tick.stop();
    m_pointer_inside = false;
    emit buttons_rested();
}

void CompactControl::show_main()
{
    // The fade follows from main_shown.
    m_behaviour.show_main();
}

void CompactControl::toggle_list()
{
    if (is_narrow()) {
        // Grows to the left by the list's width less 500 twips.
        set_geometry(m_left_twips - kCompactListWidthTwips + 500,
                     kCompactListWidthTwips + kCompactNarrowWidthTwips);
        return;
    }
    set_geometry(m_screen_width_twips - kCompactNarrowWidthTwips - kCompactRightMarginTwips,
                 kCompactNarrowWidthTwips);
}

void CompactControl::set_geometry(int left_twips, int width_twips)
{
    m_left_twips = left_twips;
    m_width_twips = width_twips;
    emit geometry_changed(m_left_twips, m_top_twips, m_width_twips);
}

CompactControl::Release CompactControl::release(MouseButton button, double y_twips,
                                                int first_visible_row)
{
    if (button == MouseButton::Left) {
        m_model.set_selection(NameList::Playlist, m_model.selection(NameList::Compact));
        m_playlist.release(MouseButton::Left, 0, 0);
        return Release::Done;
    }
    const int row =
        row_under_pointer(first_visible_row, y_twips, kCompactListHeightTwips, kCompactListRows);
    // Below the last entry the selection stays as it was.
    if (m_model.has_position(row))
        m_model.set_selection(NameList::Compact, row);
    m_menu_commands.menu_opening();
    return Release::ShowMenu;
}

void CompactControl::show_generator() { m_playlist.double_click(); }

} // namespace sonette
