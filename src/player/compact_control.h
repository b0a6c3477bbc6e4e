// The logic of the compact control window fm_mu, the control panel of tray
// mode: its place and width in twips, when it fades out and hides, the
// release of a mouse button over its list, and its menu's list commands.
//
// The window is shown when the pointer comes over the tray icon; from then a
// tick every 2 s looks whether the user works in it (it is the foreground
// window, its menu is open, or the pointer is over it), and otherwise fades
// it out in 256 steps and hides it. The tick stops with the fade, so a
// hidden window costs nothing.
//
// The fade holds the thread for its 256 opacity changes, so nothing can come
// between them, and always ends hidden at opacity 255.
#pragma once

#include "platform/tray_icon.h"
#include "platform/window_effects.h"
#include "player/list_commands.h"
#include "player/menu_list_commands.h"
#include "shared/window_requests.h"

#include <QObject>
#include <QTimer>

namespace sonette {

class PlaylistController;
class WindowBehaviour;

// Geometry of the compact window, in twips.
inline constexpr int kCompactWideWidthTwips = 2985; // as the window loads, with its list
inline constexpr int kCompactHeightTwips = 2325;
inline constexpr int kCompactNarrowWidthTwips = 1200; // the button column alone
inline constexpr int kCompactListWidthTwips = 1815;
inline constexpr int kCompactListHeightTwips = 2010;
inline constexpr int kCompactRightMarginTwips = 1000;
inline constexpr int kCompactBottomMarginTwips = 500;
inline constexpr int kCompactListRows = 10;
inline constexpr int kCompactTickPeriod_ms = 2000;

class CompactControl final : public QObject {
    Q_OBJECT
public:
    // The pointer over the tray icon shows the window through `behaviour`,
    // and the main windows coming back (from here or by the tray's double
    // click) fade it out. The left release goes to `playlist`, the playlist
    // window's logic.
    CompactControl(PlaylistModel& model, ListCommands& commands, WindowEffects& effects,
                   WindowRequests& windows, WindowBehaviour& behaviour,
                   PlaylistController& playlist, QObject* parent = nullptr);

    // At program start, the window hidden: near the screen's bottom right.
    void place_at_start(int screen_width_twips, int screen_height_twips);
    // The window has been made: layered, topmost, opaque.
    void window_loaded();
    // The tray has shown the window: the tick starts, unless it runs already
    // (hovering the icon again does not put off the fade).
    void window_shown();

    // Every 2 s while the window is shown.
    void tick();
    // Fades the window out and hides it; the list shows the current entry
    // and the tick stops.
    void fade_hide();

    // "显示主窗体": the main windows back, the icon out of the tray, this
    // window faded out.
    void show_main();
    // "播放列表": narrow (the buttons alone, at the screen's right) or wide.
    void toggle_list();

    enum class Release { Done, ShowMenu };
    // ls_MouseUp, y in twips from the list's top edge. The left button plays
    // this list's selection through the playlist window's release; the
    // others select the row under the pointer and ask for the menu.
    Release release(MouseButton button, double y_twips, int first_visible_row);
    // ls_DblClick and "列表生成器": the playlist generator.
    void show_generator();

    // The menu's list commands, on the entry pointed at when it opened.
    MenuListCommands& menu_commands() { return m_menu_commands; }
    // While the menu is open the window counts as in use.
    void set_menu_open(bool open) { m_menu_open = open; }
    // The pointer entered or left the window.
    void set_pointer_inside(bool inside) { m_pointer_inside = inside; }

    int left_twips() const { return m_left_twips; }
    int top_twips() const { return m_top_twips; }
    int width_twips() const { return m_width_twips; }
    // Narrow exactly when 1200 twips wide; the list shows otherwise.
    bool is_narrow() const { return m_width_twips == kCompactNarrowWidthTwips; }
    bool is_ticking() const { return m_tick.isActive(); }

signals:
    void geometry_changed(int left_twips, int top_twips, int width_twips);
    // The list is to show this entry as its top row (-1: none).
    void list_scrolled_to(int position);
    // Every MyComBut of the window back to its flat look.
    void buttons_rested();

private:
    bool is_in_use() const;
    void set_geometry(int left_twips, int width_twips);

    PlaylistModel& m_model;
    WindowEffects& m_effects;
    WindowRequests& m_windows;
    WindowBehaviour& m_behaviour;
    PlaylistController& m_playlist;
    MenuListCommands m_menu_commands;
    QTimer m_tick;
    int m_screen_width_twips = 0;
    int m_left_twips = 0;
    int m_top_twips = 0;
    int m_width_twips = kCompactWideWidthTwips;
    bool m_menu_open = false;
    bool m_pointer_inside = false;
};

} // namespace sonette
