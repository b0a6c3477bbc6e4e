#include "player/window_behaviour.h"

#include "player/player_settings.h"
#include "player/playlist_model.h"
#include "shared/version.h"

#include <algorithm>
#include <climits>
#include <utility>

namespace sonette {

namespace {
const QString kMain = QStringLiteral("Main");
const QString kLeft = QStringLiteral("Left");
const QString kTop = QStringLiteral("Top");
const QString kMode = QStringLiteral("Mode");
const QString kTrayTip = QStringLiteral("Sonette");

// How far a rectangle lies outside a screen, as the sum of both axes.
int distance_outside(const QRect& window, const QRect& screen)
{
    const int dx = std::max({0, screen.left() - window.right(), window.left() - screen.right()});
    const int dy = std::max({0, screen.top() - window.bottom(), window.top() - screen.bottom()});
    return dx + dy;
}
} // namespace

WindowBehaviour::WindowBehaviour(SettingsStore& settings, WindowEffects& effects,
                                 WindowRequests& windows, TrayIcon& tray, PlaylistModel& model,
                                 QObject* parent)
    : QObject(parent),
      m_settings(settings),
      m_effects(effects),
      m_windows(windows),
      m_tray(tray),
      m_model(model)
{
    m_tray.set_listener(this);
    m_housekeeping.setInterval(kHousekeepingPeriod_ms);
    m_topmost.setInterval(kTopmostPeriod_ms);
    connect(&m_housekeeping, &QTimer::timeout, this, &WindowBehaviour::housekeeping_tick);
    connect(&m_topmost, &QTimer::timeout, this, &WindowBehaviour::topmost_tick);
}

WindowBehaviour::~WindowBehaviour() { m_tray.set_listener(nullptr); }

void WindowBehaviour::place_at_start(const ScreenLayout& screens)
{
    m_effects.make_layered(WindowRole::Player);
    m_effects.make_topmost(WindowRole::Player);
    m_effects.set_opacity(WindowRole::Player, kTranslucentAlpha);

    const int default_left = screens.primary_width_twips - kPlaylistWidthTwips -
                             kPlayerWidthTwips - kDefaultRightMarginTwips;
    const QString left = m_settings.value(kSettingsApplication, kMain, kLeft, {});
    const QString top = m_settings.value(kSettingsApplication, kMain, kTop, {});
    m_left_twips = left.isNull() ? default_left : read_number_setting(left);
    m_top_twips = top.isNull() ? 0 : read_number_setting(top);
    keep_on_a_screen(screens);
    emit moved(m_left_twips, m_top_twips);
}

// A place stored on a larger screen, or under another scale, must not leave
// the strip where the user can never reach it.
void WindowBehaviour::keep_on_a_screen(const ScreenLayout& screens)
{
    const QRect strip(m_left_twips, m_top_twips, kPlayerWidthTwips, kPlayerHeightTwips);
    const QRect* nearest = nullptr;
    int nearest_distance = INT_MAX;
    for (const QRect& screen : screens.screens_twips) {
        if (screen.intersects(strip))
            return;
        const int distance = distance_outside(strip, screen);
        if (distance < nearest_distance) {
            nearest_distance = distance;
            nearest = &screen;
        }
    }
    if (!nearest)
        return;
    m_left_twips = std::clamp(m_left_twips, nearest->left(),
                              std::max(nearest->left(), nearest->right() + 1 - kPlayerWidthTwips));
    m_top_twips = std::clamp(m_top_twips, nearest->top(),
                             std::max(nearest->top(), nearest->bottom() + 1 - kPlayerHeightTwips));
}

void WindowBehaviour::show_at_start()
{
    m_housekeeping.start();
    m_topmost.start();
    if (read_flag_setting(m_settings.value(kSettingsApplication, kMain, kMode, {}))) {
        to_tray();
        return;
    }
    m_windows.show_window(WindowRole::Player);
    show_playlist_window();
    dock();
}

void WindowBehaviour::show_playlist_window()
{
    m_windows.show_window(WindowRole::Playlist);
    if (std::exchange(m_playlist_loaded, true))
        return;
    // The playlist window's own load: layered, on top, translucent.
    m_effects.make_layered(WindowRole::Playlist);
    m_effects.make_topmost(WindowRole::Playlist);
    m_effects.set_opacity(WindowRole::Playlist, kTranslucentAlpha);
}

void WindowBehaviour::set_both_opacities(int alpha_0_255)
{
    m_effects.set_opacity(WindowRole::Player, alpha_0_255);
    m_effects.set_opacity(WindowRole::Playlist, alpha_0_255);
}

void WindowBehaviour::hover() { set_both_opacities(kOpaqueAlpha); }

void WindowBehaviour::drag_begin(int x_twips, int y_twips)
{
    m_dragging = true;
    m_drag_x_twips = x_twips;
    m_drag_y_twips = y_twips;
}

void WindowBehaviour::drag_move(int x_twips, int y_twips)
{
    hover();
    if (!m_dragging)
        return;
    m_left_twips += x_twips - m_drag_x_twips;
    m_top_twips += y_twips - m_drag_y_twips;
    emit moved(m_left_twips, m_top_twips);
    dock();
}

void WindowBehaviour::drag_end() { m_dragging = false; }

void WindowBehaviour::dock() { emit docked(playlist_left_twips(), m_top_twips); }

void WindowBehaviour::toggle_playlist() { set_playlist_shown(!m_playlist_shown); }

void WindowBehaviour::set_playlist_shown(bool shown)
{
    if (shown)
        show_playlist_window();
    else
        m_windows.hide_window(WindowRole::Playlist);
    if (m_playlist_shown == shown)
        return;
    m_playlist_shown = shown;
    emit playlist_shown_changed(m_playlist_shown);
}

void WindowBehaviour::open_playlist()
{
    set_both_opacities(kOpaqueAlpha);
    set_playlist_open(true);
}

void WindowBehaviour::close_playlist() { set_playlist_open(false); }

void WindowBehaviour::set_playlist_open(bool open)
{
    if (m_playlist_open == open)
        return;
    m_playlist_open = open;
    emit playlist_height_changed(playlist_height_twips());
}

void WindowBehaviour::to_tray()
{
    m_tray.set_tip(kTrayTip);
    m_tray.set_shown(true);
    m_windows.hide_window(WindowRole::Player);
    m_windows.hide_window(WindowRole::Playlist);
}

void WindowBehaviour::show_main()
{
    m_windows.show_window(WindowRole::Player);
    // The playlist window comes back with the strip, so the next press of
    // cm_more hides it instead of doing nothing visible.
    set_playlist_shown(true);
    dock();
    m_tray.set_shown(false);
    emit main_shown();
}

void WindowBehaviour::bring_forward()
{
    if (is_in_tray()) {
        show_main();
        return;
    }
    m_windows.show_window(WindowRole::Player);
    topmost_tick();
}

void WindowBehaviour::store_settings()
{
    m_settings.set_value(kSettingsApplication, kMain, kLeft, number_setting_text(m_left_twips));
    m_settings.set_value(kSettingsApplication, kMain, kTop, number_setting_text(m_top_twips));
    m_settings.set_value(kSettingsApplication, kMain, kMode, flag_setting_text(m_tray.is_shown()));
}

void WindowBehaviour::housekeeping_tick()
{
    const std::optional<WindowRole> foreground = m_effects.foreground_window();
    if (foreground == WindowRole::Player || foreground == WindowRole::Playlist)
        return;
    m_model.set_selection(NameList::Playlist, m_model.current());
    set_both_opacities(kTranslucentAlpha);
    show_current_in_playlist();
}

void WindowBehaviour::show_current_in_playlist()
{
    // Closed first, then scrolled: a list that was open near its end must
    // still show the current entry as its one row.
    set_playlist_open(false);
    emit playlist_scrolled_to(m_model.current());
}

void WindowBehaviour::topmost_tick()
{
    m_effects.make_topmost(WindowRole::Player);
    m_effects.make_topmost(WindowRole::Playlist);
    m_effects.make_topmost(WindowRole::Compact);
    dock();
}

void WindowBehaviour::tray_pointer_moved()
{
    m_windows.show_window(WindowRole::Compact);
    emit compact_window_requested();
}

void WindowBehaviour::tray_button_released(MouseButton button)
{
    (void)button; // every button pops up the menu
    emit tray_menu_requested();
}

void WindowBehaviour::tray_double_clicked() { show_main(); }

} // namespace sonette
