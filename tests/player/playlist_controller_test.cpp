// The playlist window's logic: the release procedure with its row rule, the
// popup menu acting on the entry pointed at, scrolling and double clicks.
#include "player/playlist_controller.h"

#include "player_rig.h"

namespace sonette {
namespace {

// ⌊Y / ⌊H / rows⌋⌋ after rounding both to whole twips, halves to even.
TEST(RowUnderPointer, Table)
{
    const struct {
        int first;
        double y;
        double height;
        int rows;
        int expected;
    } cases[] = {
        {5, 400, 1500, 8, 7},    // 187 twips a row
        {0, 186, 1500, 8, 0},    {0, 187, 1500, 8, 1},
        {0, 186.5, 1500, 8, 0},  // 186.5 rounds to 186
        {0, 187.5, 1500, 8, 1},  // 187.5 rounds to 188
        {2, 0, 1500, 8, 2},      {0, 1499, 1500, 8, 8},
        {3, 402, 2010, 10, 5},   // the compact window: 201 twips a row
        {0, 50, 0, 8, 0},        // no height: the first visible row
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.y << " in " << c.height);
        EXPECT_EQ(row_under_pointer(c.first, c.y, c.height, c.rows), c.expected);
    }
}

class PlaylistControllerTest : public testing::Test, protected PlayerRig {
protected:
    PlayerLogic& start(const QByteArray& list = "/m/a.mp3\n/m/b.mp3\n/m/c.mp3\n/m/d.mp3\n")
    {
        write_list("one.lst", list);
        PlayerLogic& l = make_logic();
        l.behaviour.place_at_start({1920 * 15, {}});
        l.behaviour.show_at_start();
        l.controller.finish_start_up({});
        windows.requests.clear();
        return l;
    }
    using Release = PlaylistController::Release;
};

// A left release plays the selected entry and closes the list on it.
TEST_F(PlaylistControllerTest, LeftReleasePlaysSelectedEntry)
{
    PlayerLogic& l = start();
    l.behaviour.open_playlist();
    l.model.set_selection(NameList::Playlist, 2);
    EXPECT_EQ(l.playlist.release(MouseButton::Left, 0, 0), Release::Done);
    EXPECT_EQ(l.model.current(), 2);
    EXPECT_EQ(playback.clip, QStringLiteral("/m/c.mp3"));
    EXPECT_FALSE(l.behaviour.is_playlist_open());
    EXPECT_EQ(l.model.selection(NameList::Playlist), 2);
    EXPECT_EQ(l.player.tip(), QStringLiteral("3/4  c"));
}

// Go to while paused makes the entry current without sounding.
TEST_F(PlaylistControllerTest, GoToWhilePausedStaysSilent)
{
    PlayerLogic& l = start();
    l.player.play_pause();
    l.model.set_selection(NameList::Playlist, 3);
    l.playlist.release(MouseButton::Left, 0, 0);
    EXPECT_EQ(l.model.current(), 3);
    EXPECT_EQ(playback.clip, QStringLiteral("/m/d.mp3"));
    EXPECT_FALSE(playback.sounding);
}

// With nothing selected a left release only closes the list; on an empty
// list every button asks for the generator and no menu opens.
TEST_F(PlaylistControllerTest, ReleaseWithoutSelectionOrEntries)
{
    PlayerLogic& l = start();
    l.behaviour.open_playlist();
    l.model.set_selection(NameList::Playlist, -1);
    const QStringList calls = playback.calls;
    EXPECT_EQ(l.playlist.release(MouseButton::Left, 0, 0), Release::Done);
    EXPECT_FALSE(l.behaviour.is_playlist_open());
    EXPECT_EQ(playback.calls, calls);

    PlayerLogic& empty = start("");
    for (MouseButton button : {MouseButton::Left, MouseButton::Right, MouseButton::Middle})
        EXPECT_EQ(empty.playlist.release(button, 0, 0), Release::Done);
    ASSERT_EQ(windows.requests.size(), 3u);
    EXPECT_EQ(windows.requests[0].role, WindowRole::Generator);
}

// A right or middle release picks the row under the pointer only while the
// list is open, keeps the selection below the last entry, and asks for the
// menu with the popup rules of that selection.
TEST_F(PlaylistControllerTest, RightReleasePicksRowWhileOpen)
{
    PlayerLogic& l = start();
    EXPECT_EQ(l.playlist.release(MouseButton::Right, 400, 0), Release::ShowMenu);
    EXPECT_EQ(l.model.selection(NameList::Playlist), 0); // closed: unchanged
    PopupState first;
    first.go_to = first.temporary_delete = first.move_down = first.move_to_bottom = true;
    EXPECT_EQ(l.playlist.popup_state(), first);

    l.behaviour.open_playlist();
    EXPECT_EQ(l.playlist.release(MouseButton::Middle, 400, 1), Release::ShowMenu);
    EXPECT_EQ(l.model.selection(NameList::Playlist), 3);
    PopupState last;
    last.go_to = last.temporary_delete = last.move_up = last.move_to_top = true;
    EXPECT_EQ(l.playlist.popup_state(), last);

    l.playlist.release(MouseButton::Right, 1400, 0); // below the last entry
    EXPECT_EQ(l.model.selection(NameList::Playlist), 3);
}

// The menu's commands act on the entry pointed at when it opened, even when
// the end of a clip moved the selection meanwhile.
TEST_F(PlaylistControllerTest, MenuActsOnEntryPointedAt)
{
    PlayerLogic& l = start();
    l.behaviour.open_playlist();
    l.playlist.release(MouseButton::Right, 200, 0); // row 1, "b"
    playback.finish_clip();                          // a clip ends under the menu
    EXPECT_EQ(l.model.selection(NameList::Playlist), 1); // the highlight followed
    l.player.next();
    EXPECT_EQ(l.model.selection(NameList::Playlist), 2);
    l.playlist.move_to_top();
    EXPECT_EQ(l.model.path(0), QStringLiteral("/m/b.mp3"));
    EXPECT_EQ(l.model.path(2), QStringLiteral("/m/c.mp3"));
    EXPECT_EQ(l.model.current(), 2);
    EXPECT_EQ(l.player.tip(), QStringLiteral("3/4  c"));
}

// Temporary delete of the current last entry wraps to the first entry, which
// plays; deleting the only entry stops playback and clears the tip.
TEST_F(PlaylistControllerTest, DeletingCurrentLastEntryWraps)
{
    PlayerLogic& l = start("/m/a.mp3\n/m/b.mp3\n");
    l.player.next();
    l.playlist.release(MouseButton::Right, 0, 0);
    l.playlist.temporary_delete();
    EXPECT_EQ(l.model.count(), 1);
    EXPECT_EQ(l.model.current(), 0);
    EXPECT_EQ(playback.clip, QStringLiteral("/m/a.mp3"));
    EXPECT_TRUE(playback.sounding);

    l.playlist.release(MouseButton::Right, 0, 0);
    l.playlist.temporary_delete();
    EXPECT_TRUE(l.model.is_empty());
    EXPECT_EQ(l.model.current(), -1);
    EXPECT_EQ(playback.calls.last(), QStringLiteral("258"));
    EXPECT_EQ(l.player.tip(), QString());
}

// Only a scroll by the user opens the list and makes both windows opaque; a
// double click asks for the generator.
TEST_F(PlaylistControllerTest, ScrollOpensAndDoubleClickShowsGenerator)
{
    PlayerLogic& l = start();
    l.playlist.scrolled_by_user();
    EXPECT_TRUE(l.behaviour.is_playlist_open());
    EXPECT_EQ(l.behaviour.playlist_height_twips(), 1500);
    EXPECT_EQ(effects.opacity[WindowRole::Playlist], kOpaqueAlpha);
    l.playlist.double_click();
    ASSERT_EQ(windows.requests.size(), 1u);
    EXPECT_EQ(windows.requests[0].role, WindowRole::Generator);
}

} // namespace
} // namespace sonette
