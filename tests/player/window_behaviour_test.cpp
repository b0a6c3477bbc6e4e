// WindowBehaviour: place and docking, hover, the two ticks with their
// foreground test, dragging, the playlist window's shown and open states,
// the tray and its three notifications, and "Mode".
#include "player/window_behaviour.h"

#include "player_rig.h"

#include <QSignalSpy>

namespace sonette {
namespace {

constexpr int kScreenWidthTwips = 1920 * 15;
constexpr int kScreenHeightTwips = 1080 * 15;

QString main_key(const char* key) { return FakeSettingsStore::path("Sonette", "Main", key); }

class WindowBehaviourTest : public testing::Test, protected PlayerRig {
protected:
    WindowBehaviourTest()
    {
        write_list("one.lst", "/m/a.mp3\n/m/b.mp3\n/m/c.mp3\n");
    }

    PlayerLogic& start()
    {
        PlayerLogic& l = make_logic();
        l.behaviour.place_at_start(one_screen());
        l.behaviour.show_at_start();
        l.controller.finish_start_up({});
        windows.requests.clear();
        return l;
    }

    static ScreenLayout one_screen()
    {
        return {kScreenWidthTwips, {QRect(0, 0, kScreenWidthTwips, kScreenHeightTwips)}};
    }

    using Request = FakeWindowRequests::Request;
};

// First start: the strip left of the playlist window's width and a margin,
// both shown and translucent, the playlist window docked at its right edge.
TEST_F(WindowBehaviourTest, FirstStartShowsBothDocked)
{
    PlayerLogic& l = make_logic();
    QSignalSpy docked(&l.behaviour, &WindowBehaviour::docked);
    l.behaviour.place_at_start(one_screen());
    l.behaviour.show_at_start();
    const int left = kScreenWidthTwips - 1695 - 1545 - 1050;
    EXPECT_EQ(l.behaviour.left_twips(), left);
    EXPECT_TRUE(windows.is_window_shown(WindowRole::Player));
    EXPECT_TRUE(windows.is_window_shown(WindowRole::Playlist));
    ASSERT_EQ(docked.count(), 1);
    EXPECT_EQ(docked.at(0).at(0).toInt(), left + 1545);
    EXPECT_EQ(docked.at(0).at(1).toInt(), 0);
    EXPECT_EQ(effects.opacity[WindowRole::Player], kTranslucentAlpha);
    EXPECT_EQ(effects.opacity[WindowRole::Playlist], kTranslucentAlpha);
    EXPECT_FALSE(tray.shown);
}

// A stored place wholly off every screen moves to the nearest edge; one that
// shows any part of the strip stays.
TEST_F(WindowBehaviourTest, StoredPlaceOffScreenMovesToNearestEdge)
{
    const struct {
        const char* left;
        const char* top;
        int expected_left;
        int expected_top;
    } cases[] = {
        {" 60000", " 300", kScreenWidthTwips - 1545, 300},
        {"-9000", "-9000", 0, 0},
        {" 3000", " 99999", 3000, kScreenHeightTwips - 195},
        {"-1500", " 300", -1500, 300}, // partly on the screen
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.left);
        settings.values.insert(main_key("Left"), c.left);
        settings.values.insert(main_key("Top"), c.top);
        PlayerLogic& l = make_logic();
        l.behaviour.place_at_start(one_screen());
        EXPECT_EQ(l.behaviour.left_twips(), c.expected_left);
        EXPECT_EQ(l.behaviour.top_twips(), c.expected_top);
    }
}

// The housekeeping tick does nothing while the strip or the playlist window
// is in the foreground; otherwise it resets both to the current entry,
// translucent and closed.
TEST_F(WindowBehaviourTest, HousekeepingTickHonoursForeground)
{
    PlayerLogic& l = start();
    QSignalSpy scrolled(&l.behaviour, &WindowBehaviour::playlist_scrolled_to);
    l.player.next();
    l.model.set_selection(NameList::Playlist, 2);
    l.behaviour.open_playlist();
    EXPECT_EQ(effects.opacity[WindowRole::Playlist], kOpaqueAlpha);

    for (WindowRole role : {WindowRole::Player, WindowRole::Playlist}) {
        effects.foreground = role;
        l.behaviour.housekeeping_tick();
        EXPECT_TRUE(l.behaviour.is_playlist_open());
        EXPECT_EQ(l.model.selection(NameList::Playlist), 2);
        EXPECT_EQ(effects.opacity[WindowRole::Player], kOpaqueAlpha);
    }
    for (std::optional<WindowRole> other : {std::optional<WindowRole>(WindowRole::Tips),
                                            std::optional<WindowRole>()}) {
        effects.foreground = other;
        l.behaviour.housekeeping_tick();
        EXPECT_FALSE(l.behaviour.is_playlist_open());
        EXPECT_EQ(l.behaviour.playlist_height_twips(), 240);
        EXPECT_EQ(l.model.selection(NameList::Playlist), 1);
        EXPECT_EQ(effects.opacity[WindowRole::Player], kTranslucentAlpha);
        EXPECT_EQ(effects.opacity[WindowRole::Playlist], kTranslucentAlpha);
    }
    ASSERT_EQ(scrolled.count(), 2);
    EXPECT_EQ(scrolled.at(1).at(0).toInt(), 1);
}

// The topmost tick raises the three windows and docks again; it never shows
// or hides a window.
TEST_F(WindowBehaviourTest, TopmostTickRaisesAndDocks)
{
    PlayerLogic& l = start();
    effects.topmost.clear();
    QSignalSpy docked(&l.behaviour, &WindowBehaviour::docked);
    l.behaviour.topmost_tick();
    EXPECT_EQ(effects.topmost, (std::set<WindowRole>{WindowRole::Player, WindowRole::Playlist,
                                                     WindowRole::Compact}));
    EXPECT_EQ(docked.count(), 1);
    EXPECT_TRUE(windows.requests.empty());
}

// Dragging moves the strip by the pointer's travel from the drag origin and
// docks the playlist window on every move; after the release it stops.
TEST_F(WindowBehaviourTest, DragMovesBothWindows)
{
    PlayerLogic& l = start();
    const int left = l.behaviour.left_twips();
    QSignalSpy docked(&l.behaviour, &WindowBehaviour::docked);
    l.behaviour.drag_begin(45, 30);
    l.behaviour.drag_move(75, 60);
    l.behaviour.drag_move(90, 15);
    EXPECT_EQ(l.behaviour.left_twips(), left + 30 + 45);
    EXPECT_EQ(l.behaviour.top_twips(), 30 - 15);
    EXPECT_EQ(docked.count(), 2);
    EXPECT_EQ(docked.last().at(0).toInt(), l.behaviour.left_twips() + 1545);
    l.behaviour.drag_end();
    l.behaviour.drag_move(300, 300);
    EXPECT_EQ(l.behaviour.left_twips(), left + 75);
    EXPECT_EQ(effects.opacity[WindowRole::Playlist], kOpaqueAlpha); // a move is hover
}

// cm_more hides and shows the playlist window, flipping the flag.
TEST_F(WindowBehaviourTest, MoreHidesAndShowsPlaylist)
{
    PlayerLogic& l = start();
    QSignalSpy shown(&l.behaviour, &WindowBehaviour::playlist_shown_changed);
    l.behaviour.toggle_playlist();
    EXPECT_FALSE(windows.is_window_shown(WindowRole::Playlist));
    l.behaviour.toggle_playlist();
    EXPECT_TRUE(windows.is_window_shown(WindowRole::Playlist));
    EXPECT_EQ(shown.count(), 2);
}

// To the tray and back: the icon with its tip, both windows hidden; the
// pointer over the icon asks for the compact window, a release for the
// menu, a double click brings the windows back and takes the icon away.
TEST_F(WindowBehaviourTest, TrayRoundTrip)
{
    PlayerLogic& l = start();
    l.behaviour.toggle_playlist(); // hidden before going to the tray
    QSignalSpy compact(&l.behaviour, &WindowBehaviour::compact_window_requested);
    QSignalSpy menu(&l.behaviour, &WindowBehaviour::tray_menu_requested);
    l.controller.key_typed("m");
    EXPECT_TRUE(tray.shown);
    EXPECT_EQ(tray.tip, QStringLiteral("Sonette"));
    EXPECT_FALSE(windows.is_window_shown(WindowRole::Player));
    EXPECT_FALSE(windows.is_window_shown(WindowRole::Playlist));

    tray.move_pointer_over();
    EXPECT_TRUE(windows.is_window_shown(WindowRole::Compact));
    EXPECT_EQ(compact.count(), 1);
    for (MouseButton button : {MouseButton::Left, MouseButton::Right, MouseButton::Middle})
        tray.release(button);
    EXPECT_EQ(menu.count(), 3);

    tray.double_click();
    EXPECT_FALSE(tray.shown);
    EXPECT_TRUE(windows.is_window_shown(WindowRole::Player));
    EXPECT_TRUE(windows.is_window_shown(WindowRole::Playlist));
    EXPECT_TRUE(l.behaviour.is_playlist_shown()); // the next cm_more hides it
}

// "Mode" is "True" when quitting from the tray, and the next start comes up
// in the tray with both windows hidden; a quit from the strip stores "False".
TEST_F(WindowBehaviourTest, QuitFromTrayStartsInTray)
{
    PlayerLogic& l = start();
    l.behaviour.to_tray();
    l.controller.quit();
    EXPECT_EQ(settings.values.value(main_key("Mode")), QStringLiteral("True"));

    tray.shown = false;
    windows.shown.clear();
    PlayerLogic& again = make_logic();
    again.behaviour.place_at_start(one_screen());
    again.behaviour.show_at_start();
    EXPECT_TRUE(tray.shown);
    EXPECT_FALSE(windows.is_window_shown(WindowRole::Player));
    again.behaviour.show_main();
    again.controller.quit();
    EXPECT_EQ(settings.values.value(main_key("Mode")), QStringLiteral("False"));

    // Only exactly "True" counts.
    settings.values.insert(main_key("Mode"), "true");
    tray.shown = false;
    PlayerLogic& third = make_logic();
    third.behaviour.place_at_start(one_screen());
    third.behaviour.show_at_start();
    EXPECT_FALSE(tray.shown);
}

} // namespace
} // namespace sonette
