// fm_playlist on the offscreen platform: docked at the strip's right edge,
// the logic's selection shown, a scroll by the user opens the list, a click
// plays the row under the pointer, and only the player's letters count.
#include "player/fm_playlist.h"
#include "accessibility_audit.h"

#include "player/fm_player.h"
#include "player/name_list_view.h"
#include "player/player_windows.h"
#include "player_rig.h"

#include <QListView>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include <stdexcept>

namespace sonette {
namespace {

class FmPlaylistTest : public testing::Test, protected PlayerRig {
protected:
    FmPlaylistTest()
    {
        QByteArray list;
        for (int i = 0; i < 20; ++i)
            list += "/m/tone " + QByteArray::number(i) + ".mp3\n";
        write_list("one.lst", list);
        l.behaviour.place_at_start({1920 * 15, {}});
        l.behaviour.show_at_start();
        l.controller.finish_start_up({});
    }

    fm_playlist& window()
    {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* playlist = qobject_cast<fm_playlist*>(widget))
                return *playlist;
        }
        throw std::runtime_error("no playlist window");
    }
    QListView& list() { return *window().list(); }
    bool row_shows_selected(int row)
    {
        return list().model()->index(row, 0).data(NameListModel::SelectedRole).toBool();
    }

    QtWindowEffects qt_effects;
    PlayerWindows host{qt_effects};
    PlayerLogic& l = make_logic_on(host);

private:
    PlayerLogic& make_logic_on(PlayerWindows& windows_host)
    {
        logic = std::make_unique<PlayerLogic>(
            PlayerServices{settings, messages, launcher, qt_effects, windows_host, playback, tray},
            dir.path(), QString());
        windows_host.create_strip(*logic);
        return *logic;
    }
};

// Docked at the strip's right edge, one row high, the current entry selected.
TEST_F(FmPlaylistTest, DockedOneRowWithCurrentEntry)
{
    fm_playlist& w = window();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.size(), QSize(113, 16));
    EXPECT_EQ(w.pos().x(), host.strip()->pos().x() + 103);
    EXPECT_EQ(w.pos().y(), host.strip()->pos().y());
    EXPECT_EQ(list().model()->rowCount(), 20);
    EXPECT_TRUE(row_shows_selected(0));
    EXPECT_FALSE(row_shows_selected(1));
    EXPECT_EQ(list().toolTip(), QStringLiteral("1/20  tone 0"));
    l.player.next();
    EXPECT_TRUE(row_shows_selected(1));
    EXPECT_EQ(list().toolTip(), QStringLiteral("2/20  tone 1"));
    // The one row follows the entry that plays, as a list box's selection does.
    EXPECT_EQ(w.list()->first_visible_row(), 1);
}

// The wheel opens the list to eight rows; the program's own scrolling (the
// housekeeping tick) never does, and closes it again.
TEST_F(FmPlaylistTest, UserScrollOpensProgramScrollDoesNot)
{
    l.behaviour.housekeeping_tick();
    EXPECT_EQ(window().height(), 16);
    QWheelEvent wheel(QPointF(5, 5), list().viewport()->mapToGlobal(QPointF(5, 5)), QPoint(),
                      QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(list().viewport(), &wheel);
    EXPECT_EQ(window().height(), 100);
    EXPECT_TRUE(l.behaviour.is_playlist_open());
    l.behaviour.housekeeping_tick();
    EXPECT_EQ(window().height(), 16);
}

// A left click on a row of the open list plays that entry and closes the list.
TEST_F(FmPlaylistTest, ClickPlaysRowUnderPointer)
{
    l.behaviour.open_playlist();
    const QRect row3 = list().visualRect(list().model()->index(3, 0));
    QTest::mouseClick(list().viewport(), Qt::LeftButton, {}, row3.center());
    EXPECT_EQ(l.model.current(), 3);
    EXPECT_EQ(playback.clip, QStringLiteral("/m/tone 3.mp3"));
    EXPECT_EQ(window().height(), 16);
    EXPECT_TRUE(row_shows_selected(3));
}

// The player's letters work in the list; Qt's own keys move nothing.
TEST_F(FmPlaylistTest, OnlyPlayerLettersCount)
{
    for (Qt::Key key : {Qt::Key_Down, Qt::Key_End, Qt::Key_T, Qt::Key_PageDown})
        QTest::keyClick(&list(), key);
    EXPECT_EQ(l.model.current(), 0);
    EXPECT_EQ(l.model.selection(NameList::Playlist), 0);
    EXPECT_EQ(list().verticalScrollBar()->value(), 0);
    QTest::keyClick(&list(), Qt::Key_N);
    EXPECT_EQ(l.model.current(), 1);
    QTest::keyClick(&list(), Qt::Key_M);
    EXPECT_TRUE(tray.shown);
    EXPECT_FALSE(window().isVisible());
}

// Catches a list that a screen reader sees without its name or its rows, or
// that Tab never reaches.
TEST_F(FmPlaylistTest, ScreenReadersFindTheListAndItsRows)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&list());
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->role(), QAccessible::List);
    EXPECT_EQ(face->text(QAccessible::Name), u"播放列表");
    QAccessibleTableInterface* rows = face->tableInterface();
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(rows->rowCount(), 20);
    QAccessibleInterface* row = rows->cellAt(3, 0);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->role(), QAccessible::ListItem);
    EXPECT_EQ(row->text(QAccessible::Name), u"tone 3");

    // The logic's selection is the one a screen reader hears, and marking it
    // scrolls nothing.
    const auto selected_rows = [rows] {
        QList<int> selected;
        for (QAccessibleInterface* cell : rows->selectedCells())
            selected << cell->tableCellInterface()->rowIndex();
        return selected;
    };
    EXPECT_EQ(selected_rows(), QList<int>{0});
    l.model.set_selection(NameList::Playlist, 5);
    EXPECT_EQ(selected_rows(), QList<int>{5});
    EXPECT_TRUE(rows->cellAt(5, 0)->state().selected);
    l.model.set_selection(NameList::Playlist, -1);
    EXPECT_TRUE(selected_rows().isEmpty());
    window().list()->scrollToTop();
    window().list()->mark_selected(15);
    EXPECT_EQ(selected_rows(), QList<int>{15});
    EXPECT_EQ(window().list()->first_visible_row(), 0);
    const QStringList faults = accessibility_faults(window());
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

} // namespace
} // namespace sonette
