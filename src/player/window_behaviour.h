// How the player's windows behave on the desktop: the strip's place in twips
// with the playlist window docked to its right, translucency and hover, the
// housekeeping and topmost ticks, dragging, showing and hiding the playlist
// window, the tray, and the settings "Left", "Top" and "Mode" that carry this
// to the next run.
//
// The two ticks run on timers of their own; tests call them directly.
#pragma once

#include "platform/settings_store.h"
#include "platform/tray_icon.h"
#include "platform/window_effects.h"
#include "shared/window_requests.h"

#include <QObject>
#include <QRect>
#include <QTimer>

#include <vector>

namespace sonette {

class PlaylistModel;

// Geometry of the player's windows, in twips.
inline constexpr int kPlayerWidthTwips = 1545;
inline constexpr int kPlayerHeightTwips = 195;
inline constexpr int kPlaylistWidthTwips = 1695;
inline constexpr int kPlaylistClosedHeightTwips = 240; // one row
inline constexpr int kPlaylistOpenHeightTwips = 1500;  // eight rows
inline constexpr int kDefaultRightMarginTwips = 1050;
inline constexpr int kTranslucentAlpha = 120;
inline constexpr int kOpaqueAlpha = 255;
inline constexpr int kHousekeepingPeriod_ms = 2000;
inline constexpr int kTopmostPeriod_ms = 60000;

// The screens as the program starts, in twips.
struct ScreenLayout {
    int primary_width_twips = 0;
    // Every screen's rectangle; empty when not known (nothing is moved then).
    std::vector<QRect> screens_twips;
};

class WindowBehaviour final : public QObject, private TrayIcon::Listener {
    Q_OBJECT
public:
    WindowBehaviour(SettingsStore& settings, WindowEffects& effects, WindowRequests& windows,
                    TrayIcon& tray, PlaylistModel& model, QObject* parent = nullptr);
    ~WindowBehaviour() override;

    // Before the strip is first shown: layered, topmost and translucent, at
    // its stored place (with none stored, left of the playlist window's width
    // and a margin from the primary screen's right edge, at the top). A place
    // that would leave the strip wholly outside every screen is moved to the
    // nearest screen edge.
    void place_at_start(const ScreenLayout& screens);
    // Shows the strip and the docked playlist window, or goes to the tray when
    // the player quit from there; the two ticks start.
    void show_at_start();

    // The pointer over a control of the strip or over the playlist.
    void hover();
    // Dragging "+": positions in twips within "+". A release of the button
    // ends the drag wherever the pointer is.
    void drag_begin(int x_twips, int y_twips);
    void drag_move(int x_twips, int y_twips);
    void drag_end();
    // cm_more: hides the playlist window when it is shown, shows it otherwise.
    void toggle_playlist();
    // The user scrolled the playlist: both windows opaque, the list open.
    void open_playlist();
    // The list back to one row.
    void close_playlist();
    // The list closed with the current entry as its one row (after go to).
    void show_current_in_playlist();
    // "↓", the letter M and start-up in tray mode: the icon in the tray, the
    // strip and the playlist window hidden.
    void to_tray();
    // The compact window's show command and the tray's double click: the
    // strip and the playlist window back, the icon out of the tray.
    void show_main();
    // A second start of the program with nothing to open: the strip back
    // from the tray, or the strip and the playlist window above the others.
    void bring_forward();
    // Quit and unload: stores the place and whether the player is in the tray.
    void store_settings();

    // Every 2 s: unless the user works in the strip or the playlist window,
    // the list goes back to the current entry, both windows translucent and
    // the list closed.
    void housekeeping_tick();
    // Every 60 s: the three windows on top again, the playlist window docked.
    void topmost_tick();

    int left_twips() const { return m_left_twips; }
    int top_twips() const { return m_top_twips; }
    int playlist_left_twips() const { return m_left_twips + kPlayerWidthTwips; }
    int playlist_height_twips() const
    {
        return m_playlist_open ? kPlaylistOpenHeightTwips : kPlaylistClosedHeightTwips;
    }
    bool is_dragging() const { return m_dragging; }
    bool is_playlist_shown() const { return m_playlist_shown; }
    // The window counts as open exactly when its list is 1500 twips high.
    bool is_playlist_open() const { return m_playlist_open; }
    bool is_in_tray() const { return m_tray.is_shown(); }

signals:
    void moved(int left_twips, int top_twips);
    // The playlist window's place: at the strip's right edge, its top edge.
    void docked(int left_twips, int top_twips);
    void playlist_shown_changed(bool shown);
    // The list's height in twips (one row or eight).
    void playlist_height_changed(int height_twips);
    // The list is to show this entry as its top row (-1: none).
    void playlist_scrolled_to(int position);
    // A button was released over the tray icon: the strip's menu, at the pointer.
    void tray_menu_requested();
    // The pointer came over the tray icon; the compact window has been shown.
    void compact_window_requested();
    // show_main() has brought the main windows back; the compact window goes.
    void main_shown();

private:
    void tray_pointer_moved() override;
    void tray_button_released(MouseButton button) override;
    void tray_double_clicked() override;

    void set_both_opacities(int alpha_0_255);
    void dock();
    void set_playlist_open(bool open);
    void set_playlist_shown(bool shown);
    void show_playlist_window();
    void keep_on_a_screen(const ScreenLayout& screens);

    SettingsStore& m_settings;
    WindowEffects& m_effects;
    WindowRequests& m_windows;
    TrayIcon& m_tray;
    PlaylistModel& m_model;
    QTimer m_housekeeping;
    QTimer m_topmost;
    int m_left_twips = 0;
    int m_top_twips = 0;
    bool m_playlist_shown = true;
    bool m_playlist_open = false;
    bool m_playlist_loaded = false;
    bool m_dragging = false;
    int m_drag_x_twips = 0;
    int m_drag_y_twips = 0;
};

} // namespace sonette
