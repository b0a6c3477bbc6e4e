// PlaylistModel: the list commands keep the three lists in step and report
// each change once, around the whole command.
#include "player/playlist_model.h"

#include "playlist_model_state.h"

#include <gtest/gtest.h>

namespace sonette {
namespace {

enum class Command { Up, Down, Top, Bottom, Delete };

// Runs a command; true when the model says it ran.
bool run(PlaylistModel& model, Command command, NameList reference)
{
    switch (command) {
    case Command::Up:
        return model.move_up(reference);
    case Command::Down:
        return model.move_down(reference);
    case Command::Top:
        return model.move_to_top(reference);
    case Command::Bottom:
        return model.move_to_bottom(reference);
    case Command::Delete:
        return model.temporary_delete(reference) != PlaylistModel::Deleted::Nothing;
    }
    return false;
}

NameList other(NameList list)
{
    return list == NameList::Playlist ? NameList::Compact : NameList::Playlist;
}

struct Start {
    std::string letters;
    NameList reference;
    int k;       // the reference list's selection
    int current;
    int other;   // the other name list's selection
};

void set_up(PlaylistModel& model, const Start& start)
{
    model.load(letter_entries(start.letters));
    model.set_current(start.current);
    model.set_selection(other(start.reference), start.other);
    model.set_selection(start.reference, start.k);
}

constexpr NameList P = NameList::Playlist;
constexpr NameList C = NameList::Compact;

struct CommandCase {
    const char* name;
    Start start;
    Command command;
    ModelState expected;
    std::vector<std::string> reports;

    friend void PrintTo(const CommandCase& c, std::ostream* os) { *os << c.name; }
};

class PlaylistCommand : public testing::TestWithParam<CommandCase> {};

// Each command against the documented steps: the current entry stays on its
// entry unless it is the one moved or deleted, the other window's highlight
// follows its entry (and is lost when it was on the moved one), and the
// reports name the change once, before and after it.
TEST_P(PlaylistCommand, ChangesListsInStepAndReportsOnce)
{
    const CommandCase& c = GetParam();
    PlaylistModel model;
    set_up(model, c.start);
    ModelRecorder recorder(model);
    EXPECT_TRUE(run(model, c.command, c.start.reference));
    EXPECT_EQ(state_of(model), c.expected);
    EXPECT_EQ(recorder.reports, c.reports);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, PlaylistCommand,
    testing::Values(
        CommandCase{"up_before_current", {"abcde", P, 1, 3, 3}, Command::Up, {"bacde", 3, 3, 3},
                    {"about_to_move 1>0", "moved 1>0", "selection Playlist 0>3"}},
        CommandCase{"up_past_current", {"abcde", P, 3, 2, 2}, Command::Up, {"abdce", 3, 3, 3},
                    {"about_to_move 3>2", "moved 3>2", "selection Playlist 2>3"}},
        CommandCase{"up_current", {"abcde", P, 2, 2, 2}, Command::Up, {"acbde", 1, 1, 1},
                    {"about_to_move 2>1", "moved 2>1"}},
        CommandCase{"up_last_entry", {"abcde", P, 4, 0, 0}, Command::Up, {"abced", 0, 0, 0},
                    {"about_to_move 4>3", "moved 4>3", "selection Playlist 3>0"}},
        CommandCase{"up_other_list_on_moved_entry", {"abcde", P, 2, 0, 2}, Command::Up,
                    {"acbde", 0, 0, -1},
                    {"about_to_move 2>1", "moved 2>1", "selection Playlist 1>0",
                     "selection Compact 1>-1"}},
        CommandCase{"up_no_current", {"abcde", P, 2, -1, -1}, Command::Up, {"acbde", -1, -1, -1},
                    {"about_to_move 2>1", "moved 2>1", "selection Playlist 1>-1"}},
        CommandCase{"up_current_two_entries_from_compact", {"ab", C, 1, 1, 1}, Command::Up,
                    {"ba", 0, 0, 0}, {"about_to_move 1>0", "moved 1>0"}},
        CommandCase{"down_before_current", {"abcde", P, 0, 3, 3}, Command::Down,
                    {"bacde", 3, 3, 3},
                    {"about_to_move 0>1", "moved 0>1", "selection Playlist 1>3"}},
        CommandCase{"down_onto_current", {"abcde", P, 1, 2, 2}, Command::Down, {"acbde", 1, 1, 1},
                    {"about_to_move 1>2", "moved 1>2", "selection Playlist 2>1"}},
        CommandCase{"down_current", {"abcde", P, 2, 2, 2}, Command::Down, {"abdce", 3, 3, 3},
                    {"about_to_move 2>3", "moved 2>3"}},
        CommandCase{"down_current_first_entry", {"abcde", P, 0, 0, 0}, Command::Down,
                    {"bacde", 1, 1, 1}, {"about_to_move 0>1", "moved 0>1"}},
        CommandCase{"down_from_compact_other_list_on_it", {"abcde", C, 3, 1, 3}, Command::Down,
                    {"abced", 1, -1, 1},
                    {"about_to_move 3>4", "moved 3>4", "selection Playlist 4>-1",
                     "selection Compact 4>1"}},
        CommandCase{"top_past_current", {"abcde", P, 3, 1, 1}, Command::Top, {"dabce", 2, 2, 2},
                    {"about_to_move 3>0", "moved 3>0", "selection Playlist 0>2"}},
        CommandCase{"top_after_current", {"abcde", P, 2, 4, 4}, Command::Top, {"cabde", 4, 4, 4},
                    {"about_to_move 2>0", "moved 2>0", "selection Playlist 0>4"}},
        CommandCase{"top_current_last_entry", {"abcde", P, 4, 4, 4}, Command::Top,
                    {"eabcd", 0, 0, 0}, {"about_to_move 4>0", "moved 4>0"}},
        CommandCase{"top_no_current_makes_it_current", {"abcde", P, 2, -1, -1}, Command::Top,
                    {"cabde", 0, 0, 0},
                    {"about_to_move 2>0", "moved 2>0", "current 0", "selection Compact -1>0"}},
        CommandCase{"top_current_from_compact", {"abcde", C, 1, 1, 3}, Command::Top,
                    {"bacde", 0, 0, 0},
                    {"about_to_move 1>0", "moved 1>0", "selection Playlist 3>0"}},
        CommandCase{"bottom_before_current", {"abcde", P, 1, 3, 3}, Command::Bottom,
                    {"acdeb", 2, 2, 2},
                    {"about_to_move 1>4", "moved 1>4", "selection Playlist 4>2"}},
        CommandCase{"bottom_current_first_entry", {"abcde", P, 0, 0, 0}, Command::Bottom,
                    {"bcdea", 4, 4, 4}, {"about_to_move 0>4", "moved 0>4"}},
        CommandCase{"bottom_no_current_makes_it_current", {"abcde", P, 3, -1, -1},
                    Command::Bottom, {"abced", 4, 4, 4},
                    {"about_to_move 3>4", "moved 3>4", "current 4", "selection Compact -1>4"}},
        CommandCase{"bottom_past_current", {"abcde", P, 2, 0, 0}, Command::Bottom,
                    {"abdec", 0, 0, 0},
                    {"about_to_move 2>4", "moved 2>4", "selection Playlist 4>0"}},
        CommandCase{"delete_before_current", {"abcde", P, 1, 3, 3}, Command::Delete,
                    {"acde", 2, 2, 2},
                    {"about_to_remove 1", "removed 1", "selection Playlist -1>2"}},
        CommandCase{"delete_after_current", {"abcde", P, 3, 1, 1}, Command::Delete,
                    {"abce", 1, 1, 1},
                    {"about_to_remove 3", "removed 3", "selection Playlist -1>1"}},
        CommandCase{"delete_current_selects_following", {"abcde", P, 2, 2, 2}, Command::Delete,
                    {"abde", 2, 2, 2},
                    {"about_to_remove 2", "removed 2", "current 2", "selection Playlist -1>2",
                     "selection Compact -1>2"}},
        CommandCase{"delete_current_last_entry_wraps", {"abcde", P, 4, 4, 4}, Command::Delete,
                    {"abcd", 0, 0, 0},
                    {"about_to_remove 4", "removed 4", "current 0", "selection Playlist -1>0",
                     "selection Compact -1>0"}},
        CommandCase{"delete_only_entry", {"a", P, 0, 0, 0}, Command::Delete, {"", -1, -1, -1},
                    {"about_to_remove 0", "removed 0", "current -1"}},
        CommandCase{"delete_no_current", {"abcde", P, 2, -1, -1}, Command::Delete,
                    {"abde", -1, -1, -1}, {"about_to_remove 2", "removed 2"}},
        CommandCase{"delete_from_compact_other_list_on_it", {"abcde", C, 0, 2, 0},
                    Command::Delete, {"bcde", 1, -1, 1},
                    {"about_to_remove 0", "removed 0", "selection Compact -1>1"}}),
    [](const testing::TestParamInfo<CommandCase>& info) { return info.param.name; });

struct RefusedCase {
    const char* name;
    Start start;
    Command command;

    friend void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }
};

class PlaylistCommandRefused : public testing::TestWithParam<RefusedCase> {};

// A command whose reference selection it cannot use changes nothing and
// reports nothing (no position derived from "none" is ever used).
TEST_P(PlaylistCommandRefused, ChangesNothingAndReportsNothing)
{
    const RefusedCase& c = GetParam();
    PlaylistModel model;
    set_up(model, c.start);
    const ModelState before = state_of(model);
    ModelRecorder recorder(model);
    EXPECT_FALSE(run(model, c.command, c.start.reference));
    EXPECT_EQ(state_of(model), before);
    EXPECT_EQ(recorder.reports, std::vector<std::string>());
}

INSTANTIATE_TEST_SUITE_P(
    Refused, PlaylistCommandRefused,
    testing::Values(RefusedCase{"up_first", {"abc", P, 0, 1, 1}, Command::Up},
                    RefusedCase{"top_first", {"abc", C, 0, 1, 1}, Command::Top},
                    RefusedCase{"down_last", {"abc", P, 2, 1, 1}, Command::Down},
                    RefusedCase{"bottom_last", {"abc", C, 2, 1, 1}, Command::Bottom},
                    RefusedCase{"up_one_entry", {"a", P, 0, 0, 0}, Command::Up},
                    RefusedCase{"down_one_entry", {"a", P, 0, 0, 0}, Command::Down},
                    RefusedCase{"top_one_entry", {"a", C, 0, 0, 0}, Command::Top},
                    RefusedCase{"bottom_one_entry", {"a", C, 0, 0, 0}, Command::Bottom},
                    RefusedCase{"up_no_selection", {"abc", P, -1, 1, 1}, Command::Up},
                    RefusedCase{"down_no_selection", {"abc", C, -1, 1, 1}, Command::Down},
                    RefusedCase{"top_no_selection", {"abc", P, -1, -1, 2}, Command::Top},
                    RefusedCase{"bottom_no_selection", {"abc", C, -1, -1, 0}, Command::Bottom},
                    RefusedCase{"delete_no_selection", {"abc", P, -1, 1, 1}, Command::Delete},
                    RefusedCase{"delete_no_selection_compact", {"abc", C, -1, -1, -1},
                                Command::Delete},
                    RefusedCase{"up_empty", {"", P, -1, -1, -1}, Command::Up},
                    RefusedCase{"bottom_empty", {"", C, -1, -1, -1}, Command::Bottom},
                    RefusedCase{"delete_empty", {"", P, -1, -1, -1}, Command::Delete}),
    [](const testing::TestParamInfo<RefusedCase>& info) { return info.param.name; });

// Setting the current entry or a highlight reports only a real change, and a
// load replaces everything with one reset pair.
TEST(PlaylistModel, ReportsOnlyRealChanges)
{
    PlaylistModel model;
    ModelRecorder recorder(model);
    model.load(letter_entries("abc"));
    model.set_current(1);
    model.set_current(1);
    model.set_current(7); // outside: none
    model.set_selection(NameList::Compact, 2);
    model.set_selection(NameList::Compact, 2);
    model.set_current(2);
    model.highlight_current();
    model.clear();
    EXPECT_EQ(recorder.reports,
              (std::vector<std::string>{"about_to_reset", "reset", "current 1", "current -1",
                                        "selection Compact -1>2", "current 2",
                                        "selection Playlist -1>2", "about_to_reset", "reset"}));
    EXPECT_EQ(state_of(model), (ModelState{"", -1, -1, -1}));
}

// A load leaves nothing current or highlighted, whatever was before.
TEST(PlaylistModel, LoadClearsCurrentAndHighlights)
{
    PlaylistModel model;
    model.load(letter_entries("abc"));
    model.set_current(2);
    model.highlight_current();
    model.load(letter_entries("de"));
    EXPECT_EQ(state_of(model), (ModelState{"de", -1, -1, -1}));
}

} // namespace
} // namespace sonette
