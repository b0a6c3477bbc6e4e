// The windows host and the Qt window effects: windows are made on request by
// role, a closed window is forgotten and made again, effects reach the window
// that has the role now.
#include "player/player_windows.h"

#include "player/fm_player.h"
#include "player_rig.h"
#include "player/fm_tip.h"
#include "player/player_menu.h"
#include "shared/fmChoise.h"

#include <QAction>
#include <QCheckBox>
#include <QMenu>

#include <QApplication>
#include <QTest>

namespace sonette {
namespace {

class PlayerWindowsTest : public testing::Test, protected PlayerRig {
protected:
    QtWindowEffects qt_effects;
    PlayerWindows host{qt_effects};

    // The tips window the host made, if it is there.
    static fm_tip* tips_window()
    {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* tips = qobject_cast<fm_tip*>(window))
                return tips;
        return nullptr;
    }
};

// The chooser window is made when the session waits, forgotten when it
// closes, and made anew for the next change-list command.
TEST_F(PlayerWindowsTest, ChooserIsMadeOnRequestAndForgottenWhenClosed)
{
    write_list("a.lst", "/m/a.mp3\n");
    write_list("b.lst", "/m/b.mp3\n");
    PlayerLogic logic({settings, messages, launcher, qt_effects, host, playback, tray}, dir.path(), {});
    host.create_strip(logic);
    host.show_window(WindowRole::Player);
    logic.controller.finish_start_up({});
    ASSERT_TRUE(host.is_window_shown(WindowRole::Chooser));
    EXPECT_FALSE(host.strip()->isEnabled());

    host.close_window(WindowRole::Chooser);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(host.is_window_shown(WindowRole::Chooser));
    EXPECT_EQ(logic.session.open_chooser(), nullptr);

    // A new request makes a new window, never the deleted one.
    logic.session.change_list();
    EXPECT_TRUE(host.is_window_shown(WindowRole::Chooser));
    host.close_window(WindowRole::Chooser);
}

// The menu's about, help and tips items show their windows, made on request;
// the tips window at start either shows with its auto-hide mark or stays
// hidden with its check box ticked.
TEST_F(PlayerWindowsTest, InformationWindowsOpenFromTheMenuAndAtStart)
{
    write_list("SN_Tips.txt", "one\r\ntwo\r\n");
    write_list("SN_Help.txt", "help\r\n");
    PlayerLogic logic({settings, messages, launcher, qt_effects, host, playback, tray}, dir.path(), {});
    host.create_strip(logic);

    host.open_tips_at_start(PlayerWindows::TipsAtStart::LoadedHidden);
    EXPECT_FALSE(host.is_window_shown(WindowRole::Tips));
    QMenu* menu = host.strip()->menu();
    for (const char* item : {"mu_about", "mu_help", "mu_tip"})
        menu_item(*menu, QString::fromLatin1(item))->trigger();
    EXPECT_TRUE(host.is_window_shown(WindowRole::About));
    EXPECT_TRUE(host.is_window_shown(WindowRole::Help));
    ASSERT_TRUE(host.is_window_shown(WindowRole::Tips));
    ASSERT_NE(tips_window(), nullptr);
    EXPECT_EQ(tips_window()->windowTitle(), "你知道吗？");
    EXPECT_TRUE(tips_window()->no_auto_show_box()->isChecked());
    EXPECT_TRUE(messages.shown.empty());
    for (WindowRole role : {WindowRole::About, WindowRole::Help, WindowRole::Tips})
        host.close_window(role);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(settings.values.value(FakeSettingsStore::path("Sonette", "Main", "Tips")), "False")
        << "the hidden load ticked the box, and the menu showed that same window";

    host.open_tips_at_start(PlayerWindows::TipsAtStart::Shown);
    ASSERT_TRUE(host.is_window_shown(WindowRole::Tips));
    ASSERT_NE(tips_window(), nullptr);
    EXPECT_EQ(tips_window()->windowTitle(), "你知道吗？（自动隐藏）");
    EXPECT_FALSE(tips_window()->no_auto_show_box()->isChecked());
    host.close_window(WindowRole::Tips);
    EXPECT_EQ(settings.values.value(FakeSettingsStore::path("Sonette", "Main", "Tips")), "True");
}

// Effects act on the window that has the role; a closed window is ignored
// and the foreground query names the role of the active window.
TEST_F(PlayerWindowsTest, EffectsFollowTheWindowOfTheRole)
{
    auto* first = new QWidget;
    first->setAttribute(Qt::WA_DeleteOnClose);
    qt_effects.attach(WindowRole::Tips, first);
    qt_effects.set_opacity(WindowRole::Tips, 120);
    EXPECT_NEAR(first->windowOpacity(), 120 / 255.0, 0.01);
    first->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    qt_effects.set_opacity(WindowRole::Tips, 255); // no window: nothing happens
    qt_effects.make_topmost(WindowRole::Tips);

    QWidget second;
    qt_effects.attach(WindowRole::Tips, &second);
    second.show();
    QApplication::setActiveWindow(&second);
    EXPECT_EQ(qt_effects.foreground_window(), WindowRole::Tips);
    QWidget stranger;
    stranger.show();
    QApplication::setActiveWindow(&stranger);
    EXPECT_EQ(qt_effects.foreground_window(), std::nullopt);
}

// Making a window topmost again never shows a hidden window.
TEST_F(PlayerWindowsTest, TopmostKeepsHiddenWindowHidden)
{
    QWidget hidden;
    qt_effects.attach(WindowRole::Playlist, &hidden);
    qt_effects.make_topmost(WindowRole::Playlist);
    EXPECT_TRUE(hidden.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(hidden.isVisible());

    QWidget shown;
    shown.show();
    qt_effects.attach(WindowRole::Compact, &shown);
    qt_effects.make_topmost(WindowRole::Compact);
    EXPECT_TRUE(shown.isVisible());
    EXPECT_TRUE(shown.windowFlags() & Qt::WindowStaysOnTopHint);
}

} // namespace
} // namespace sonette
