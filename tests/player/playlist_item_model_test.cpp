// PlaylistItemModel: each name list of the playlist model as an item model,
// kept in step at row level while the list commands run.
#include "player/playlist_item_model.h"

#include "fake_playback.h"
#include "item_model_mirror.h"
#include "player/list_commands.h"
#include "playlist_model_state.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <functional>

namespace sonette {
namespace {

std::vector<MirrorRow> truth(const PlaylistModel& model, NameList list)
{
    std::vector<MirrorRow> rows;
    for (int i = 0; i < model.count(); ++i)
        rows.push_back({model.name(i), model.selection(list) == i});
    return rows;
}

// One view's side: the item model under Qt's tester and a mirror of what
// the view has been told.
struct View {
    View(const PlaylistModel& model, NameList list) : items(model, list), list(list) {}

    PlaylistItemModel items;
    NameList list;
    QAbstractItemModelTester tester{&items.items(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal};
    ItemModelMirror mirror{items.items(), NameListModel::SelectedRole};
    QSignalSpy resets{&items.items(), &QAbstractItemModel::modelReset};
};

class PlaylistItemModelTest : public testing::Test {
protected:
    void expect_views_in_step(const char* step)
    {
        SCOPED_TRACE(step);
        for (View* view : {&playlist_view, &compact_view}) {
            SCOPED_TRACE(list_name(view->list));
            EXPECT_EQ(view->items.items().rowCount(), model.count());
            EXPECT_EQ(view->mirror.fresh(), truth(model, view->list));
            EXPECT_EQ(view->mirror.rows(), view->mirror.fresh());
        }
    }

    FakePlayback playback;
    PlaylistModel model;
    Player player{playback, model};
    ListCommands commands{model, player};
    View playlist_view{model, NameList::Playlist};
    View compact_view{model, NameList::Compact};
};

// Every command from either window reaches both views as row changes, never
// as a reset, and what each view was told matches the model afterwards.
TEST_F(PlaylistItemModelTest, ViewsFollowCommandsRowByRow)
{
    player.set_list(letter_entries("abcdefg"));
    player.next();
    expect_views_in_step("load");
    playlist_view.resets.clear();
    compact_view.resets.clear();

    using Step = std::pair<const char*, std::function<void()>>;
    const auto select = [this](NameList list, int k) { model.set_selection(list, k); };
    const std::vector<Step> steps{
        {"go_to", [&] { select(NameList::Playlist, 3); commands.go_to(NameList::Playlist); }},
        {"up_current", [&] { commands.move_up(NameList::Playlist); }},
        {"top_other", [&] { select(NameList::Compact, 5); commands.move_to_top(NameList::Compact); }},
        {"down_other", [&] { select(NameList::Playlist, 0); commands.move_down(NameList::Playlist); }},
        {"bottom_current", [&] { select(NameList::Compact, model.current());
                                 commands.move_to_bottom(NameList::Compact); }},
        {"delete_other", [&] { select(NameList::Playlist, 1); commands.temporary_delete(NameList::Playlist); }},
        {"delete_current_last", [&] { select(NameList::Compact, model.current());
                                      commands.temporary_delete(NameList::Compact); }},
        {"delete_current", [&] { select(NameList::Playlist, model.current());
                                 commands.temporary_delete(NameList::Playlist); }},
        {"refused_up_first", [&] { select(NameList::Playlist, 0); commands.move_up(NameList::Playlist); }},
        {"next", [&] { player.next(); }},
    };
    for (const auto& [name, run] : steps) {
        run();
        expect_views_in_step(name);
    }
    EXPECT_EQ(playlist_view.resets.count(), 0);
    EXPECT_EQ(compact_view.resets.count(), 0);
    EXPECT_EQ(model.count(), 4);

    player.clear_list();
    expect_views_in_step("clear");
    EXPECT_EQ(playlist_view.resets.count(), 1);
}

// A move reaches the view as one row move to the right place, so the view
// keeps its scroll position and its rows.
TEST_F(PlaylistItemModelTest, MoveIsOneRowMove)
{
    player.set_list(letter_entries("abcde"));
    QSignalSpy moved(&compact_view.items.items(), &QAbstractItemModel::rowsMoved);
    QSignalSpy removed(&compact_view.items.items(), &QAbstractItemModel::rowsRemoved);
    model.set_selection(NameList::Compact, 1);
    commands.move_to_bottom(NameList::Compact);
    ASSERT_EQ(moved.count(), 1);
    EXPECT_EQ(moved.at(0).at(1).toInt(), 1);
    EXPECT_EQ(moved.at(0).at(4).toInt(), 5);
    EXPECT_EQ(removed.count(), 0);
    expect_views_in_step("bottom");
}

} // namespace
} // namespace sonette
