// The logic of the player window fm_player: start-up, the loader load_pls,
// the change-list command, the editor start, the letter keys, dragging and
// quitting with the settings it stores. Playback itself is Player's.
#pragma once

#include "platform/media_control.h"
#include "platform/message_box.h"
#include "platform/process_launcher.h"
#include "platform/settings_store.h"
#include "platform/window_effects.h"
#include "player/player.h"
#include "shared/list_chooser.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace sonette {

// Geometry of the player's windows, in twips.
inline constexpr int kPlayerWidthTwips = 1545;
inline constexpr int kPlayerHeightTwips = 195;
inline constexpr int kPlaylistWidthTwips = 1695;
inline constexpr int kDefaultRightMarginTwips = 1050;
inline constexpr int kTranslucentAlpha = 120;
inline constexpr int kOpaqueAlpha = 255;

struct PlayerServices {
    SettingsStore& settings;
    MessageBox& messages;
    ProcessLauncher& launcher;
    WindowEffects& effects;
};

class PlayerController final : public QObject, public MediaControl {
    Q_OBJECT
public:
    PlayerController(PlayerServices services, Player& player, PlaylistModel& model,
                     QString program_dir, QString command_line, QObject* parent = nullptr);
    ~PlayerController() override;

    // Start-up, in two halves so that the strip can be drawn between them.
    // First the window's effects and its place (screen_width_twips places it
    // when no place is stored); then, once it is shown, the shortcut
    // (set_link, which may do nothing) and the list, settled and loaded.
    // The shortcut waits for the strip because opening its library waits
    // for the dynamic loader, which is busy loading the playback engine.
    void place_window(WindowId player_window, int screen_width_twips);
    void finish_start_up(const std::function<void()>& set_link);

    // Commands.
    void load_pls();
    void change_list();
    void start_editor();
    void quit() override;
    // A key typed while the player window has the focus.
    void key_typed(const QString& text);
    void hover();
    void drag_begin(int x_twips, int y_twips);
    void drag_move(int x_twips, int y_twips);
    void drag_end();
    // cm_more: hides the playlist window when it is shown, shows it otherwise.
    void toggle_playlist();

    const QString& current_list_name() const { return m_current_list_name; }
    bool is_enabled() const { return m_enabled; }
    bool is_dragging() const { return m_dragging; }
    bool is_playlist_shown() const { return m_playlist_shown; }
    int left_twips() const { return m_left_twips; }
    int top_twips() const { return m_top_twips; }
    // The chooser while it waits for the user; nullptr otherwise.
    ListChooser* open_chooser() const { return m_chooser.get(); }
    // The window of the chooser closed.
    void chooser_closed();

    // MediaControl: what media keys and MPRIS clients may do.
    void play_pause() override { m_player.play_pause(); }
    void next() override { m_player.next(); }
    void previous() override { m_player.previous(); }
    void toggle_repeat() override { m_player.toggle_repeat(); }
    bool is_playing() const override { return m_player.is_playing(); }
    bool is_repeating() const override { return m_player.is_repeating(); }
    int current_entry() const override { return m_model.current(); }
    int entry_count() const override { return m_model.count(); }
    QString entry_path(int position) const override;
    QString entry_name(int position) const override;

signals:
    void enabled_changed(bool enabled);
    void playlist_shown_changed(bool shown);
    void moved(int left_twips, int top_twips);
    void chooser_waiting(ListChooser& chooser);
    // The program is to end now (after quitting or a chooser closed with no list).
    void end_program();

private:
    void set_enabled(bool enabled);
    void store_place();
    void report_unusable_list();

    PlayerServices m_services;
    Player& m_player;
    PlaylistModel& m_model;
    QString m_program_dir;
    QString m_command_line;
    QString m_current_list_name;
    std::unique_ptr<ListChooser> m_chooser;
    WindowId m_window = 0;
    bool m_enabled = true;
    int m_left_twips = 0;
    int m_top_twips = 0;
    bool m_playlist_shown = true;
    bool m_dragging = false;
    int m_drag_x_twips = 0;
    int m_drag_y_twips = 0;
};

} // namespace sonette
