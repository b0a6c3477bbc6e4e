// NameListModel: an item model over a list of names with selection flags,
// checked by Qt's model tester and by a view's-eye mirror.
#include "shared/name_list_model.h"

#include "item_model_mirror.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QStringListModel>
#include <gtest/gtest.h>

#include <algorithm>

namespace sonette {
namespace {

// An owner with its own selection flags, several rows selected at once, as
// the editor keeps them.
class FlagList final : public NameListSource {
public:
    int row_count() const override { return static_cast<int>(names.size()); }
    QString row_text(int row) const override { return names[static_cast<std::size_t>(row)]; }
    bool is_row_selected(int row) const override { return selected[static_cast<std::size_t>(row)]; }

    std::vector<QString> names{"a", "b", "c", "d"};
    std::vector<bool> selected{false, true, false, true};
};

class NameListModelTest : public testing::Test {
protected:
    void move(int from, int to)
    {
        ASSERT_TRUE(model.begin_move_row(from, to));
        const QString name = list.names[static_cast<std::size_t>(from)];
        const bool flag = list.selected[static_cast<std::size_t>(from)];
        list.names.erase(list.names.begin() + from);
        list.selected.erase(list.selected.begin() + from);
        list.names.insert(list.names.begin() + to, name);
        list.selected.insert(list.selected.begin() + to, flag);
        model.end_move_row();
    }

    FlagList list;
    NameListModel model{list};
    QAbstractItemModelTester tester{&model,
                                    QAbstractItemModelTester::FailureReportingMode::Fatal};
    ItemModelMirror mirror{model, NameListModel::SelectedRole};
};

// Text for display and accessibility, the owner's flag for SelectedRole.
TEST_F(NameListModelTest, ShowsTextAndSelection)
{
    EXPECT_EQ(model.rowCount(), 4);
    const QModelIndex b = model.index(1, 0);
    EXPECT_EQ(b.data(Qt::DisplayRole).toString(), QStringLiteral("b"));
    EXPECT_EQ(b.data(Qt::AccessibleTextRole).toString(), QStringLiteral("b"));
    EXPECT_TRUE(b.data(NameListModel::SelectedRole).toBool());
    EXPECT_FALSE(model.index(2, 0).data(NameListModel::SelectedRole).toBool());
    EXPECT_EQ(model.roleNames().value(NameListModel::SelectedRole), QByteArray("selected"));
}

// Asking outside the list, with another model's index or for a role it does
// not have gives nothing, and never reaches the owner with a bad row.
TEST_F(NameListModelTest, DataIsBoundsChecked)
{
    QStringListModel other(QStringList{"x", "y", "z", "w", "v", "u"});
    const std::vector<QModelIndex> bad{QModelIndex(), model.index(4, 0), model.index(-1, 0),
                                       model.index(0, 1), other.index(5, 0)};
    for (const QModelIndex& index : bad) {
        EXPECT_FALSE(model.data(index, Qt::DisplayRole).isValid());
        EXPECT_FALSE(model.data(index, NameListModel::SelectedRole).isValid());
    }
    EXPECT_FALSE(model.data(model.index(0, 0), Qt::DecorationRole).isValid());
    EXPECT_EQ(model.rowCount(model.index(0, 0)), 0);
}

// Moves down and up arrive at the owner's place in Qt's terms, and a view's
// cache stays equal to the owner's list.
TEST_F(NameListModelTest, MovesReachViewsInPlace)
{
    QSignalSpy moved(&model, &QAbstractItemModel::rowsMoved);
    move(0, 2);
    move(3, 0);
    EXPECT_EQ(mirror.rows(), mirror.fresh());
    EXPECT_EQ(list.names, (std::vector<QString>{"d", "b", "c", "a"}));
    ASSERT_EQ(moved.count(), 2);
    EXPECT_EQ(moved.at(0).at(4).toInt(), 3); // before the row at 3 as counted before the move
    EXPECT_EQ(moved.at(1).at(4).toInt(), 0);
    EXPECT_FALSE(model.begin_move_row(1, 1));
}

// Inserts, removals, resets and changed flags keep a view's cache in step;
// rows_changed leaves out rows outside the list.
TEST_F(NameListModelTest, OtherChangesReachViews)
{
    model.begin_insert_rows(1, 1);
    list.names.insert(list.names.begin() + 1, QStringLiteral("new"));
    list.selected.insert(list.selected.begin() + 1, true);
    model.end_insert_rows();
    model.begin_remove_rows(3, 4);
    list.names.erase(list.names.begin() + 3, list.names.end());
    list.selected.erase(list.selected.begin() + 3, list.selected.end());
    model.end_remove_rows();
    std::fill(list.selected.begin(), list.selected.end(), false);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    model.rows_changed(-5, 9);
    model.rows_changed(3, 7);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(mirror.rows(), mirror.fresh());
    EXPECT_EQ(mirror.rows(), (std::vector<MirrorRow>{{"a", false}, {"new", false}, {"b", false}}));

    model.begin_reset();
    list.names = {QStringLiteral("z")};
    list.selected = {true};
    model.end_reset();
    EXPECT_EQ(mirror.rows(), (std::vector<MirrorRow>{{"z", true}}));
}

} // namespace
} // namespace sonette
