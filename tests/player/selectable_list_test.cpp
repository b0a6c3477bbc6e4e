// SelectableList: the selection follows its entry through inserts and removals.
#include "player/selectable_list.h"

#include <gtest/gtest.h>

namespace sonette {
namespace {

SelectableList<int> list_with_selection(int selection)
{
    SelectableList<int> list;
    for (int i = 0; i < 5; ++i)
        list.append(i * 10);
    list.set_selection(selection);
    return list;
}

struct EditCase {
    const char* name;
    bool insert;
    int position;
    int expected_selection;

    friend void PrintTo(const EditCase& c, std::ostream* os) { *os << c.name; }
};

class SelectableListEdit : public testing::TestWithParam<EditCase> {};

// Before, at and after the selected entry (2), for insert and remove; out of
// range edits change nothing.
TEST_P(SelectableListEdit, SelectionFollowsEntry)
{
    const EditCase& c = GetParam();
    SCOPED_TRACE(c.name);
    SelectableList<int> list = list_with_selection(2);
    const int count_before = list.count();
    if (c.insert)
        list.insert(c.position, -1);
    else
        list.remove(c.position);
    EXPECT_EQ(list.selection(), c.expected_selection);
    const bool in_range = c.insert ? c.position >= 0 && c.position <= count_before
                                   : c.position >= 0 && c.position < count_before;
    EXPECT_EQ(list.count(), in_range ? count_before + (c.insert ? 1 : -1) : count_before);
    if (list.selection() >= 0) {
        EXPECT_EQ(list.at(list.selection()), 20);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Edits, SelectableListEdit,
    testing::Values(EditCase{"insert_before", true, 0, 3}, EditCase{"insert_at", true, 2, 3},
                    EditCase{"insert_after", true, 3, 2}, EditCase{"insert_at_end", true, 5, 2},
                    EditCase{"remove_before", false, 1, 1},
                    EditCase{"remove_selected", false, 2, -1},
                    EditCase{"remove_after", false, 4, 2},
                    EditCase{"insert_out_of_range", true, 6, 2},
                    EditCase{"insert_negative", true, -1, 2},
                    EditCase{"remove_out_of_range", false, 5, 2},
                    EditCase{"remove_negative", false, -1, 2}),
    [](const testing::TestParamInfo<EditCase>& info) { return info.param.name; });

struct MoveCase {
    const char* name;
    int from;
    int to;
    std::vector<int> expected_items;
    int expected_selection;

    friend void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.name; }
};

class SelectableListMove : public testing::TestWithParam<MoveCase> {};

// The entries between shift by one place and the selection stays on its
// entry (20, at 2); a self-move and moves outside the list change nothing.
TEST_P(SelectableListMove, SelectionStaysOnItsEntry)
{
    const MoveCase& c = GetParam();
    SCOPED_TRACE(c.name);
    SelectableList<int> list = list_with_selection(2);
    ListSelection selection;
    selection.reset(5);
    selection.set_selection(2);
    list.move(c.from, c.to);
    selection.move(c.from, c.to);
    EXPECT_EQ(list.items(), c.expected_items);
    EXPECT_EQ(list.selection(), c.expected_selection);
    EXPECT_EQ(selection.selection(), c.expected_selection);
    EXPECT_EQ(selection.count(), 5);
}

INSTANTIATE_TEST_SUITE_P(
    Moves, SelectableListMove,
    testing::Values(MoveCase{"selected_down", 2, 4, {0, 10, 30, 40, 20}, 4},
                    MoveCase{"selected_up", 2, 0, {20, 0, 10, 30, 40}, 0},
                    MoveCase{"before_to_after", 0, 3, {10, 20, 30, 0, 40}, 1},
                    MoveCase{"after_to_before", 4, 1, {0, 40, 10, 20, 30}, 3},
                    MoveCase{"after_to_selected_place", 3, 2, {0, 10, 30, 20, 40}, 3},
                    MoveCase{"before_to_selected_place", 1, 2, {0, 20, 10, 30, 40}, 1},
                    MoveCase{"both_after", 3, 4, {0, 10, 20, 40, 30}, 2},
                    MoveCase{"self_move", 2, 2, {0, 10, 20, 30, 40}, 2},
                    MoveCase{"to_outside", 1, 5, {0, 10, 20, 30, 40}, 2},
                    MoveCase{"from_outside", 5, 1, {0, 10, 20, 30, 40}, 2},
                    MoveCase{"from_negative", -1, 0, {0, 10, 20, 30, 40}, 2}),
    [](const testing::TestParamInfo<MoveCase>& info) { return info.param.name; });

// A selection outside the list means none.
TEST(SelectableList, SelectionOutsideListIsNone)
{
    SelectableList<int> list = list_with_selection(7);
    EXPECT_EQ(list.selection(), -1);
    list.set_selection(4);
    EXPECT_EQ(list.selection(), 4);
    list.set_selection(-5);
    EXPECT_EQ(list.selection(), -1);
}

} // namespace
} // namespace sonette
