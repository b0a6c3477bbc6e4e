// CompactControl: the compact window's place and width, when it fades out,
// the fade itself, the release of a mouse button over its list and its
// menu's commands.
#include "player/compact_control.h"

#include "fake_playback.h"
#include "fake_settings_store.h"
#include "fake_tray_icon.h"
#include "player/playlist_controller.h"
#include "player/window_behaviour.h"
#include "playlist_model_state.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace sonette {
namespace {

// A screen of 1024 × 768 pixels.
constexpr int kScreenWidthTwips = 15360;
constexpr int kScreenHeightTwips = 11520;

// Every opacity and every window request, in the order made.
struct Journal {
    std::vector<std::string> entries;
};

class JournalEffects final : public WindowEffects {
public:
    explicit JournalEffects(Journal& journal) : m_journal(journal) {}
    void make_layered(WindowRole role) override { add(role, "layered"); }
    void set_opacity(WindowRole role, int alpha) override
    {
        add(role, "opacity " + std::to_string(alpha));
    }
    void make_topmost(WindowRole role) override { add(role, "topmost"); }
    std::optional<WindowRole> foreground_window() const override { return foreground; }

    std::optional<WindowRole> foreground;

private:
    void add(WindowRole role, const std::string& what)
    {
        if (role == WindowRole::Compact)
            m_journal.entries.push_back(what);
        else
            m_journal.entries.push_back(what + " (other window)");
    }
    Journal& m_journal;
};

class JournalWindows final : public WindowRequests {
public:
    explicit JournalWindows(Journal& journal) : m_journal(journal) {}
    void show_window(WindowRole role) override { add("show", role); }
    void hide_window(WindowRole role) override { add("hide", role); }
    void close_window(WindowRole role) override { add("close", role); }
    bool is_window_shown(WindowRole) const override { return false; }

private:
    void add(const char* request, WindowRole role)
    {
        const char* name = role == WindowRole::Compact     ? "compact"
                           : role == WindowRole::Generator ? "generator"
                           : role == WindowRole::Player    ? "strip"
                           : role == WindowRole::Playlist  ? "playlist"
                                                           : "other";
        m_journal.entries.push_back(std::string(request) + ' ' + name);
    }
    Journal& m_journal;
};

class CompactControlTest : public testing::Test {
protected:
    // Loads the letters and plays `current` as the loader and the user would.
    void start(const std::string& letters, int current)
    {
        player.set_list(letter_entries(letters));
        player.next();
        while (model.current() != current)
            player.next();
        playback.calls.clear();
        journal.entries.clear();
    }

    // The opacities 255, 254, ... 0 of a whole fade.
    static std::vector<std::string> fade_steps()
    {
        std::vector<std::string> steps;
        for (int alpha = 255; alpha >= 0; --alpha)
            steps.push_back("opacity " + std::to_string(alpha));
        return steps;
    }

    Journal journal;
    JournalEffects effects{journal};
    JournalWindows windows{journal};
    FakePlayback playback;
    PlaylistModel model;
    Player player{playback, model};
    ListCommands commands{model, player};
    FakeSettingsStore settings;
    FakeTrayIcon tray;
    WindowBehaviour behaviour{settings, effects, windows, tray, model};
    PlaylistController playlist{model, commands, behaviour, windows};
    CompactControl compact{model, commands, effects, windows, behaviour, playlist};
};

// The window stands 1000 twips left of the screen's right edge and 500 above
// its bottom, wide, with its list.
TEST_F(CompactControlTest, PlacedAtBottomRightWide)
{
    QSignalSpy geometry(&compact, &CompactControl::geometry_changed);
    compact.place_at_start(kScreenWidthTwips, kScreenHeightTwips);
    EXPECT_EQ(compact.left_twips(), kScreenWidthTwips - 2985 - 1000);
    EXPECT_EQ(compact.top_twips(), kScreenHeightTwips - 2325 - 500);
    EXPECT_EQ(compact.width_twips(), 2985);
    EXPECT_FALSE(compact.is_narrow());
    ASSERT_EQ(geometry.count(), 1);
    EXPECT_EQ(geometry.at(0), (QVariantList{11375, 8695, 2985}));
    EXPECT_FALSE(compact.is_ticking());
}

// Narrowing puts the button column 1000 twips from the screen's right edge;
// widening grows the window to the left by the list's width less 500, each
// time again; the top edge never moves.
TEST_F(CompactControlTest, NarrowAndWideWithTheirLeftEdges)
{
    compact.place_at_start(kScreenWidthTwips, kScreenHeightTwips);
    struct Expected {
        int width;
        int left;
        bool narrow;
    };
    const int narrow_left = kScreenWidthTwips - 1200 - 1000;
    const std::vector<Expected> presses{
        {1200, narrow_left, true},
        {3015, narrow_left - 1315, false},
        {1200, narrow_left, true},
        {3015, narrow_left - 1315, false},
    };
    QSignalSpy geometry(&compact, &CompactControl::geometry_changed);
    for (std::size_t i = 0; i < presses.size(); ++i) {
        SCOPED_TRACE(i);
        compact.toggle_list();
        EXPECT_EQ(compact.width_twips(), presses[i].width);
        EXPECT_EQ(compact.left_twips(), presses[i].left);
        EXPECT_EQ(compact.is_narrow(), presses[i].narrow);
        EXPECT_EQ(geometry.takeLast(),
                  (QVariantList{presses[i].left, 8695, presses[i].width}));
    }
}

// The tick leaves a window in use alone (foreground, its menu open, the
// pointer over it) and otherwise fades it out, hides it, shows the current
// entry selected at the top of its list and stops.
TEST_F(CompactControlTest, TickFadesOnlyWhenNotInUse)
{
    struct Case {
        const char* name;
        std::optional<WindowRole> foreground;
        bool menu_open;
        bool pointer_inside;
        bool fades;
    };
    const std::vector<Case> cases{
        {"foreground", WindowRole::Compact, false, false, false},
        {"menu open", std::nullopt, true, false, false},
        {"pointer over it", WindowRole::Player, false, true, false},
        {"another program", std::nullopt, false, false, true},
        {"the strip", WindowRole::Player, false, false, true},
        {"the playlist window", WindowRole::Playlist, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start("abcde", 3);
        model.set_selection(NameList::Compact, 1);
        compact.window_shown();
        effects.foreground = c.foreground;
        compact.set_menu_open(c.menu_open);
        compact.set_pointer_inside(c.pointer_inside);
        QSignalSpy scrolled(&compact, &CompactControl::list_scrolled_to);
        QSignalSpy rested(&compact, &CompactControl::buttons_rested);

        compact.tick();

        EXPECT_EQ(compact.is_ticking(), !c.fades);
        EXPECT_EQ(!journal.entries.empty(), c.fades);
        EXPECT_EQ(model.selection(NameList::Compact), c.fades ? 3 : 1);
        EXPECT_EQ(rested.count(), c.fades ? 1 : 0);
        if (c.fades) {
            ASSERT_EQ(scrolled.count(), 1);
            EXPECT_EQ(scrolled.at(0).at(0).toInt(), 3);
        } else {
            EXPECT_EQ(scrolled.count(), 0);
        }
        compact.set_menu_open(false);
        compact.set_pointer_inside(false);
        compact.fade_hide();
    }
}

// The fade sets every opacity from 255 down to 0 in order, then hides the
// window and makes it opaque again for its next showing; nothing else comes
// between.
TEST_F(CompactControlTest, FadeRunsEveryStepThenHidesOpaque)
{
    start("abc", 0);
    compact.window_shown();
    compact.fade_hide();
    std::vector<std::string> expected = fade_steps();
    expected.push_back("hide compact");
    expected.push_back("opacity 255");
    EXPECT_EQ(journal.entries, expected);
    EXPECT_FALSE(compact.is_ticking());
}

// The pointer that left with the fade does not keep the next showing in use.
TEST_F(CompactControlTest, FadeForgetsThePointer)
{
    start("abc", 0);
    compact.window_shown();
    compact.set_pointer_inside(true);
    compact.show_main();
    compact.window_shown();
    compact.tick();
    EXPECT_FALSE(compact.is_ticking());
}

// The pointer over the tray icon shows the window and starts the tick; the
// tick runs until a fade stops it.
TEST_F(CompactControlTest, TickRunsFromShowingToFade)
{
    start("abc", 0);
    tray.move_pointer_over();
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"show compact"}));
    EXPECT_TRUE(compact.is_ticking());
    effects.foreground = WindowRole::Compact;
    compact.tick();
    tray.move_pointer_over();
    EXPECT_TRUE(compact.is_ticking());
    effects.foreground.reset();
    compact.tick();
    EXPECT_FALSE(compact.is_ticking());
}

// "显示主窗体" and the tray's double click bring the strip and the playlist
// window back, take the icon away, set the playlist-shown flag and then fade
// this window out.
TEST_F(CompactControlTest, ShowMainBringsMainWindowsBackThenFades)
{
    for (bool by_double_click : {false, true}) {
        SCOPED_TRACE(by_double_click ? "double click" : "显示主窗体");
        start("abc", 2);
        behaviour.toggle_playlist(); // hidden with cm_more before going to the tray
        behaviour.to_tray();
        tray.move_pointer_over();
        model.set_selection(NameList::Compact, 0);
        journal.entries.clear();
        if (by_double_click)
            tray.double_click();
        else
            compact.show_main();
        EXPECT_FALSE(tray.shown);
        EXPECT_TRUE(behaviour.is_playlist_shown());
        EXPECT_FALSE(compact.is_ticking());
        EXPECT_EQ(model.selection(NameList::Compact), 2);
        const auto first_fade_step =
            std::find(journal.entries.begin(), journal.entries.end(), "opacity 255");
        const std::vector<std::string> before_fade(journal.entries.begin(), first_fade_step);
        EXPECT_NE(std::find(before_fade.begin(), before_fade.end(), "show strip"), before_fade.end());
        EXPECT_NE(std::find(before_fade.begin(), before_fade.end(), "show playlist"),
                  before_fade.end());
        std::vector<std::string> fade = fade_steps();
        fade.push_back("hide compact");
        fade.push_back("opacity 255");
        EXPECT_EQ(std::vector<std::string>(first_fade_step, journal.entries.end()), fade);
    }
}

// The window's setup when it is made: layered, topmost, opaque, only itself.
TEST_F(CompactControlTest, LoadedLayeredTopmostOpaque)
{
    compact.window_loaded();
    EXPECT_EQ(journal.entries,
              (std::vector<std::string>{"layered", "topmost", "opacity 255"}));
}

// A right or middle release selects the row under the pointer: the first
// visible row plus ⌊Y / 201⌋ (2010 twips shown as ten rows), Y rounded to
// whole twips, halves to even; below the last entry the selection stays.
TEST_F(CompactControlTest, ReleaseSelectsRowUnderPointer)
{
    struct Case {
        const char* name;
        MouseButton button;
        int first_visible;
        double y_twips;
        int selected;
    };
    const std::vector<Case> cases{
        {"450 below the top", MouseButton::Right, 0, 450, 2},
        {"middle button", MouseButton::Middle, 0, 450, 2},
        {"scrolled by five", MouseButton::Right, 5, 400, 6},
        {"top row", MouseButton::Right, 0, 0, 0},
        {"last twip of row 0", MouseButton::Right, 0, 200.4, 0},
        {"half rounds to even, down", MouseButton::Right, 0, 200.5, 0},
        {"half rounds to even, up", MouseButton::Right, 0, 201.5, 1},
        {"exactly one row", MouseButton::Right, 0, 201, 1},
        {"bottom row", MouseButton::Right, 10, 2009, 19},
        {"past the last entry", MouseButton::Right, 15, 2000, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start("abcdefghijklmnopqrst", 0);
        model.set_selection(NameList::Compact, 4);
        EXPECT_EQ(compact.release(c.button, c.y_twips, c.first_visible),
                  CompactControl::Release::ShowMenu);
        EXPECT_EQ(model.selection(NameList::Compact), c.selected);
        EXPECT_EQ(model.selection(NameList::Playlist), 0);
        EXPECT_EQ(playback.calls, QStringList());
    }
}

// On an empty list the menu still opens, with every list command off.
TEST_F(CompactControlTest, ReleaseOnEmptyListOffersNoListCommand)
{
    EXPECT_EQ(compact.release(MouseButton::Right, 450, 0), CompactControl::Release::ShowMenu);
    EXPECT_EQ(compact.menu_commands().popup_state(), PopupState{});
    EXPECT_EQ(model.selection(NameList::Compact), -1);
}

// The left button copies this list's selection into the playlist window's
// list and runs that window's release: the entry plays (the row under the
// pointer does not count); on an empty list the generator shows.
TEST_F(CompactControlTest, LeftReleaseHandsOverToPlaylistWindow)
{
    start("abcde", 0);
    model.set_selection(NameList::Compact, 3);
    EXPECT_EQ(compact.release(MouseButton::Left, 450, 0), CompactControl::Release::Done);
    EXPECT_EQ(playback.calls, QStringList({"258", "102 /m/d.mp3", "257"}));
    EXPECT_EQ(state_of(model), (ModelState{"abcde", 3, 3, 3}));

    player.clear_list();
    journal.entries.clear();
    EXPECT_EQ(compact.release(MouseButton::Left, 0, 0), CompactControl::Release::Done);
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"show generator"}));
}

// "列表生成器" and the double click show the generator.
TEST_F(CompactControlTest, GeneratorShown)
{
    compact.show_generator();
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"show generator"}));
}

// A command acts on the row the menu opened on, even after the end of a clip
// moved the list's highlight to the next entry while the menu was open; the
// list commands use this list as the reference list.
TEST_F(CompactControlTest, MenuCommandsActOnThePointedRow)
{
    start("abcde", 0);
    ASSERT_EQ(compact.release(MouseButton::Right, 450, 0), CompactControl::Release::ShowMenu);
    EXPECT_EQ(compact.menu_commands().popup_state(),
              (PopupState{true, true, true, true, true, true}));
    compact.set_menu_open(true);
    playback.finish_clip(); // the player moves on to b and highlights it
    model.set_selection(NameList::Compact, 1);
    compact.menu_commands().move_to_top();
    compact.set_menu_open(false);
    // c went to the top; b stays current, and this list's highlight returns to it.
    EXPECT_EQ(state_of(model), (ModelState{"cabde", 2, 2, 2}));
}

// Each command of the menu, from this window, on the pointed row.
TEST_F(CompactControlTest, MenuCommandsFromThisWindow)
{
    using Command = void (MenuListCommands::*)();
    struct Case {
        const char* name;
        Command command;
        ModelState state;
    };
    const std::vector<Case> cases{
        {"go to", &MenuListCommands::go_to, {"abcde", 2, 2, 2}},
        {"temporary delete", &MenuListCommands::temporary_delete, {"abde", 0, 0, 0}},
        {"up one", &MenuListCommands::move_up, {"acbde", 0, 0, 0}},
        {"down one", &MenuListCommands::move_down, {"abdce", 0, 0, 0}},
        {"to the top", &MenuListCommands::move_to_top, {"cabde", 1, 1, 1}},
        {"to the bottom", &MenuListCommands::move_to_bottom, {"abdec", 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start("abcde", 0);
        model.set_selection(NameList::Playlist, 0);
        compact.release(MouseButton::Right, 450, 0);
        (compact.menu_commands().*c.command)();
        EXPECT_EQ(state_of(model), c.state);
    }
}

// Without a row pointed at, no command changes anything.
TEST_F(CompactControlTest, MenuCommandsWithoutPointedRowDoNothing)
{
    start("abc", 1);
    model.set_selection(NameList::Compact, -1);
    compact.release(MouseButton::Right, 5000, 0); // past the last entry
    model.set_selection(NameList::Compact, 2);
    for (auto command : {&MenuListCommands::go_to, &MenuListCommands::temporary_delete,
                         &MenuListCommands::move_up, &MenuListCommands::move_down,
                         &MenuListCommands::move_to_top, &MenuListCommands::move_to_bottom}) {
        (compact.menu_commands().*command)();
        EXPECT_EQ(state_of(model), (ModelState{"abc", 1, 1, -1}));
    }
    EXPECT_EQ(playback.calls, QStringList());
}

} // namespace
} // namespace sonette
