// The one place that makes the player's windows and owns them. The logic asks
// for a window by role; a window is made on its first showing, and one that
// closed is made again the next time it is asked for.
#pragma once

#include "platform/qt_window_effects.h"
#include "platform/system_clock.h"
#include "shared/window_requests.h"

#include <QPointer>
#include <QWidget>

#include <map>
#include <memory>

namespace sonette {

class fm_player;
struct MenuCommands;
struct PlayerLogic;

class PlayerWindows final : public WindowRequests {
public:
    explicit PlayerWindows(QtWindowEffects& effects);
    ~PlayerWindows() override;

    // Makes the strip on the logic, which must outlive this object; before
    // this only the roles of windows that need no logic can be shown.
    void create_strip(PlayerLogic& logic);
    fm_player* strip() const { return m_strip.get(); }

    void show_window(WindowRole role) override;
    void hide_window(WindowRole role) override;
    void close_window(WindowRole role) override;
    bool is_window_shown(WindowRole role) const override;

    // Deletes every window; the program calls it before its logic goes.
    void destroy_windows();

    // The commands of the popup menu, as far as their windows exist.
    MenuCommands menu_commands();

    // The last step of start-up: the tips window shown with its auto-hide
    // mark, or loaded without showing it and with "以后不再自动显示" ticked.
    enum class TipsAtStart { Shown, LoadedHidden };
    void open_tips_at_start(TipsAtStart how);

private:
    QWidget* window_of(WindowRole role) const;
    QWidget* make_window(WindowRole role);
    QWidget* make_chooser();
    QWidget* make_tips();
    QWidget* make_help();
    QWidget* make_about();
    QWidget* make_generator();
    QWidget* make_directory_chooser();
    QWidget* make_copy();
    // The directory chooser delivers to the generator when it is shown, else
    // to the copy window when that is shown.
    void deliver_directory(const QString& directory);
    // Closing the directory chooser enables both windows that open it.
    void directory_chooser_closed();
    QWidget* make_playlist();
    QWidget* make_compact();
    void pop_up_strip_menu();

    QtWindowEffects& m_effects;
    SystemClock m_clock;
    PlayerLogic* m_logic = nullptr;
    std::unique_ptr<fm_player> m_strip;
    // Windows that delete themselves on closing; QPointer forgets them then.
    std::map<WindowRole, QPointer<QWidget>> m_windows;
};

} // namespace sonette
