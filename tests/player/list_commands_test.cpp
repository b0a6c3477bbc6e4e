// ListCommands: the list commands of both windows on the model and the
// player; what they hand to playback, the tip, and the popup rules.
#include "player/list_commands.h"

#include "fake_playback.h"
#include "playlist_model_state.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace sonette {
namespace {

QString clip(char letter) { return QStringLiteral("/m/%1.mp3").arg(QLatin1Char(letter)); }

class ListCommandsTest : public testing::Test {
protected:
    // Loads the letters, plays `current` as the loader and the user would,
    // and highlights `selected` in the reference list.
    void start(const std::string& letters, int current, NameList reference, int selected)
    {
        player.set_list(letter_entries(letters));
        player.next();
        while (model.current() != current)
            player.next();
        model.set_selection(reference, selected);
        playback.calls.clear();
    }

    FakePlayback playback;
    PlaylistModel model;
    Player player{playback, model};
    ListCommands commands{model, player};
    QSignalSpy went_to{&commands, &ListCommands::went_to};
};

// Go to plays the reference list's entry, also the first one (through "no
// entry current"), and tells the window which entry plays.
TEST_F(ListCommandsTest, GoToPlaysSelectedEntry)
{
    for (int k : {3, 0}) {
        SCOPED_TRACE(k);
        start("abcde", 1, NameList::Playlist, k);
        commands.go_to(NameList::Playlist);
        const char letter = static_cast<char>('a' + k);
        EXPECT_EQ(playback.calls, QStringList({"258", "102 " + clip(letter), "257"}));
        EXPECT_EQ(state_of(model), (ModelState{"abcde", k, k, k}));
        EXPECT_EQ(player.tip(), QStringLiteral("%1/5  %2").arg(k + 1).arg(QLatin1Char(letter)));
        ASSERT_EQ(went_to.count(), 1);
        EXPECT_EQ(went_to.takeFirst().at(0).toInt(), k);
    }
}

// From the compact window, its own selection plays, not the playlist
// window's highlight.
TEST_F(ListCommandsTest, GoToFromCompactPlaysCompactSelection)
{
    start("abcde", 0, NameList::Playlist, 4);
    model.set_selection(NameList::Compact, 2);
    commands.go_to(NameList::Compact);
    EXPECT_EQ(playback.clip, clip('c'));
    EXPECT_EQ(state_of(model), (ModelState{"abcde", 2, 2, 2}));
}

// Deleting the current entry plays the one that followed it; after the last
// entry that is the first one; deleting another entry leaves playback alone.
TEST_F(ListCommandsTest, TemporaryDeleteHandsOverOnlyForCurrentEntry)
{
    struct Case {
        const char* name;
        NameList reference;
        int current;
        int deleted;
        QStringList calls;
        ModelState state;
        QString tip;
        int went_to;
    };
    const std::vector<Case> cases{
        {"current", NameList::Playlist, 2, 2, {"258", "102 " + clip('d'), "257"},
         {"abde", 2, 2, 2}, "3/4  d", 1},
        {"current_last_wraps", NameList::Compact, 4, 4, {"258", "102 " + clip('a'), "257"},
         {"abcd", 0, 0, 0}, "1/4  a", 1},
        {"other_entry", NameList::Compact, 3, 1, {}, {"acde", 2, 2, 2}, "3/4  d", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        went_to.clear();
        start("abcde", c.current, c.reference, c.deleted);
        commands.temporary_delete(c.reference);
        EXPECT_EQ(playback.calls, c.calls);
        EXPECT_EQ(state_of(model), c.state);
        EXPECT_EQ(player.tip(), c.tip);
        EXPECT_EQ(went_to.count(), c.went_to);
    }
}

// Deleting the only entry stops playback and leaves nothing current and no
// tip; the window still hears that the go-to ran.
TEST_F(ListCommandsTest, TemporaryDeleteOfOnlyEntryStops)
{
    start("a", 0, NameList::Playlist, 0);
    commands.temporary_delete(NameList::Playlist);
    EXPECT_EQ(playback.calls, QStringList({"258"}));
    EXPECT_FALSE(playback.sounding);
    EXPECT_EQ(state_of(model), (ModelState{"", -1, -1, -1}));
    EXPECT_EQ(player.tip(), QString());
    ASSERT_EQ(went_to.count(), 1);
    EXPECT_EQ(went_to.takeFirst().at(0).toInt(), -1);
}

// Moves never touch playback; the tip and the player's current position
// follow the moved current entry (the media interface reads the latter).
TEST_F(ListCommandsTest, MovesRefreshTipWithoutTouchingPlayback)
{
    start("abcde", 3, NameList::Playlist, 3);
    QSignalSpy current_spy(&player, &Player::current_changed);
    commands.move_to_top(NameList::Playlist);
    EXPECT_EQ(player.tip(), QStringLiteral("1/5  d"));
    commands.move_down(NameList::Playlist);
    EXPECT_EQ(player.tip(), QStringLiteral("2/5  d"));
    model.set_selection(NameList::Playlist, 0);
    commands.move_to_bottom(NameList::Playlist);
    EXPECT_EQ(player.tip(), QStringLiteral("1/5  d"));
    model.set_selection(NameList::Compact, 4);
    commands.move_up(NameList::Compact);
    EXPECT_EQ(player.tip(), QStringLiteral("1/5  d"));
    EXPECT_EQ(state_of(model), (ModelState{"dbcae", 0, 0, 0}));
    EXPECT_TRUE(playback.calls.isEmpty());
    ASSERT_EQ(current_spy.count(), 3);
    EXPECT_EQ(current_spy.at(0).at(0).toInt(), 0);
    EXPECT_EQ(current_spy.at(1).at(0).toInt(), 1);
    EXPECT_EQ(current_spy.at(2).at(0).toInt(), 0);
    EXPECT_EQ(went_to.count(), 0);
}

// Without a usable reference selection every command, go to included, does
// nothing: no playback call, no report, no tip change.
TEST_F(ListCommandsTest, UnusableSelectionDoesNothing)
{
    start("abc", 1, NameList::Playlist, -1);
    const ModelState before = state_of(model);
    const QString tip = player.tip();
    ModelRecorder recorder(model);
    QSignalSpy tip_spy(&player, &Player::tip_changed);
    for (NameList reference : {NameList::Playlist, NameList::Compact}) {
        model.set_selection(NameList::Compact, -1);
        commands.go_to(reference);
        commands.temporary_delete(reference);
        commands.move_up(reference);
        commands.move_down(reference);
        commands.move_to_top(reference);
        commands.move_to_bottom(reference);
    }
    EXPECT_TRUE(playback.calls.isEmpty());
    EXPECT_EQ(recorder.reports, std::vector<std::string>{"selection Compact 1>-1"});
    EXPECT_EQ(state_of(model), (ModelState{before.order, 1, -1, -1}));
    EXPECT_EQ(tip_spy.count(), 0);
    EXPECT_EQ(player.tip(), tip);
    EXPECT_EQ(went_to.count(), 0);
}

struct PopupCase {
    const char* name;
    std::string letters;
    int selected;
    PopupState expected;

    friend void PrintTo(const PopupCase& c, std::ostream* os) { *os << c.name; }
};

class ListCommandsPopup : public ListCommandsTest,
                          public testing::WithParamInterface<PopupCase> {};

// The six items follow the reference list's selection; both windows alike.
TEST_P(ListCommandsPopup, FollowsReferenceSelection)
{
    const PopupCase& c = GetParam();
    for (NameList reference : {NameList::Playlist, NameList::Compact}) {
        SCOPED_TRACE(list_name(reference));
        player.set_list(letter_entries(c.letters));
        model.set_selection(reference, c.selected);
        EXPECT_EQ(commands.popup_state(reference), c.expected);
    }
}

constexpr bool on = true;
constexpr bool off = false;

INSTANTIATE_TEST_SUITE_P(
    Rules, ListCommandsPopup,
    testing::Values(PopupCase{"empty", "", -1, {off, off, off, off, off, off}},
                    PopupCase{"no_selection", "abc", -1, {off, off, off, off, off, off}},
                    PopupCase{"first", "abc", 0, {on, on, off, on, off, on}},
                    PopupCase{"middle", "abc", 1, {on, on, on, on, on, on}},
                    PopupCase{"last", "abc", 2, {on, on, on, off, on, off}},
                    PopupCase{"one_entry", "a", 0, {on, on, off, off, off, off}}),
    [](const testing::TestParamInfo<PopupCase>& info) { return info.param.name; });

} // namespace
} // namespace sonette
