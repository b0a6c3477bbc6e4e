// How the player's windows behave on the desktop: the strip's place in twips,
// dragging it, its opacity, whether the playlist window is shown, and the
// settings "Left", "Top" and "Mode" that carry this to the next run.
#pragma once

#include "platform/settings_store.h"
#include "platform/window_effects.h"

#include <QObject>

namespace sonette {

// Geometry of the player's windows, in twips.
inline constexpr int kPlayerWidthTwips = 1545;
inline constexpr int kPlayerHeightTwips = 195;
inline constexpr int kPlaylistWidthTwips = 1695;
inline constexpr int kDefaultRightMarginTwips = 1050;
inline constexpr int kTranslucentAlpha = 120;
inline constexpr int kOpaqueAlpha = 255;

class WindowBehaviour final : public QObject {
    Q_OBJECT
public:
    WindowBehaviour(SettingsStore& settings, WindowEffects& effects, QObject* parent = nullptr);

    // Before the strip is first shown: topmost and translucent, at its
    // stored place (with none stored, left of the playlist window's width
    // and a margin from the screen's right edge, at the top).
    void place_at_start(int screen_width_twips);

    // The pointer over a control of the strip.
    void hover();
    // Dragging "+": positions in twips within the strip.
    void drag_begin(int x_twips, int y_twips);
    void drag_move(int x_twips, int y_twips);
    void drag_end();
    // cm_more: hides the playlist window when it is shown, shows it otherwise.
    void toggle_playlist();
    // Quit and unload: stores the place and whether the player is in the tray.
    void store_settings();

    int left_twips() const { return m_left_twips; }
    int top_twips() const { return m_top_twips; }
    bool is_dragging() const { return m_dragging; }
    bool is_playlist_shown() const { return m_playlist_shown; }
    bool is_in_tray() const { return m_in_tray; }

signals:
    void moved(int left_twips, int top_twips);
    void playlist_shown_changed(bool shown);

private:
    SettingsStore& m_settings;
    WindowEffects& m_effects;
    int m_left_twips = 0;
    int m_top_twips = 0;
    bool m_playlist_shown = true;
    bool m_in_tray = false;
    bool m_dragging = false;
    int m_drag_x_twips = 0;
    int m_drag_y_twips = 0;
};

} // namespace sonette
