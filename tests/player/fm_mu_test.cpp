// fm_mu on the offscreen platform: its controls, that presses and releases
// reach the compact window's logic and the player, and that the repeat box
// and the list show their state.
#include "player/fm_mu.h"
#include "accessibility_audit.h"

#include "controls/MyComBut.h"
#include "player/compact_control.h"
#include "player/name_list_view.h"
#include "player/player_menu.h"
#include "player_rig.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace sonette {
namespace {

class FmMuTest : public testing::Test, protected PlayerRig {
protected:
    FmMuTest()
    {
        write_list("one.lst", "/m/a.mp3\n/m/b.mp3\n/m/c.mp3\n/m/d.mp3\n/m/e.mp3\n");
        l.controller.finish_start_up({});
        compact.place_at_start(1024 * 15, 768 * 15);
    }

    MyComBut* button(const char* name) { return window->button(QString::fromLatin1(name)); }
    void click(const char* name) { button(name)->push_button()->click(); }
    QPoint row_point(int y_twips) { return QPoint(10, y_twips / 15); }

    PlayerLogic& l = make_logic();
    CompactControl& compact = l.compact;
    std::unique_ptr<fm_mu> window = std::make_unique<fm_mu>(l, MenuCommands{});
};

// The column of six buttons, three rules and the repeat box left of the list
// and its label, all named for screen readers, in a 2985 × 2325 window.
TEST_F(FmMuTest, BuildsColumnAndList)
{
    EXPECT_EQ(window->size(), QSize(199, 155));
    EXPECT_EQ(window->pos(), QPoint(758, 580));
    const struct {
        const char* name;
        const char* caption;
        const char* tooltip;
        int top_px;
    } buttons[] = {
        {"mu_show", "显示主窗体", "窗体模式", 0}, {"mu_play", "播放/暂停", "", 24},
        {"mu_next", "下一首", "", 44},            {"mu_prev", "上一首", "", 64},
        {"mu_list", "播放列表", "展开/收起播放列表", 84}, {"mu_end", "退出", "关闭播放器", 136},
    };
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.name);
        MyComBut* combut = button(b.name);
        ASSERT_NE(combut, nullptr);
        EXPECT_EQ(combut->caption(), QString::fromUtf8(b.caption));
        EXPECT_EQ(combut->toolTip(), QString::fromUtf8(b.tooltip));
        EXPECT_EQ(combut->accessibleName(), QString::fromUtf8(b.caption));
        EXPECT_EQ(combut->geometry(), QRect(0, b.top_px, 77, 17));
    }
    QPushButton* reply = window->repeat_box();
    EXPECT_EQ(reply->text(), QStringLiteral("单曲重复"));
    EXPECT_EQ(reply->toolTip(), QStringLiteral("陷入时重复"));
    EXPECT_TRUE(reply->isCheckable());
    EXPECT_EQ(reply->geometry(), QRect(0, 108, 77, 21));
    EXPECT_EQ(window->findChildren<SNControl*>().size(), 6 + 3);
    EXPECT_EQ(window->list()->geometry(), QRect(80, 0, 121, 134));
    EXPECT_EQ(window->list()->model()->rowCount(), 5);
    auto* label = window->findChild<QLabel*>(QStringLiteral("Label1"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QStringLiteral("曲目列表"));
    EXPECT_TRUE(window->testAttribute(Qt::WA_ShowWithoutActivating));
}

// "播放列表" hides the list at the narrow width and shows it again wide.
TEST_F(FmMuTest, ListButtonNarrowsAndWidens)
{
    window->show();
    click("mu_list");
    EXPECT_EQ(window->size(), QSize(80, 155));
    EXPECT_EQ(window->x(), (15360 - 2200) / 15);
    EXPECT_FALSE(window->list()->isVisible());
    click("mu_list");
    EXPECT_EQ(window->size(), QSize(201, 155));
    EXPECT_TRUE(window->list()->isVisible());
}

// The buttons reach the player's commands.
TEST_F(FmMuTest, ButtonsReachCommands)
{
    click("mu_next");
    EXPECT_EQ(l.model.current(), 1);
    click("mu_prev");
    click("mu_prev");
    EXPECT_EQ(l.model.current(), 4);
    click("mu_play");
    EXPECT_FALSE(l.player.is_playing());
    l.behaviour.to_tray();
    click("mu_show");
    EXPECT_FALSE(tray.shown);
    EXPECT_TRUE(windows.is_window_shown(WindowRole::Player));
    QSignalSpy ended(&l.controller, &PlayerController::end_program);
    click("mu_end");
    EXPECT_EQ(ended.count(), 1);
}

// A press of the box or of the player's "R" changes the repeat state once,
// and the box shows it either way.
TEST_F(FmMuTest, RepeatBoxChangesRepeatOncePerPress)
{
    QSignalSpy changes(&l.player, &Player::repeat_changed);
    QTest::mouseClick(window->repeat_box(), Qt::LeftButton);
    EXPECT_TRUE(l.player.is_repeating());
    EXPECT_TRUE(window->repeat_box()->isChecked());
    l.player.toggle_repeat(); // the strip's "R"
    EXPECT_FALSE(l.player.is_repeating());
    EXPECT_FALSE(window->repeat_box()->isChecked());
    QTest::mouseClick(window->repeat_box(), Qt::LeftButton);
    EXPECT_TRUE(l.player.is_repeating());
    EXPECT_EQ(changes.count(), 3);
}

// A left press and release on a row plays it, through the playlist window's
// release with this list's selection.
TEST_F(FmMuTest, LeftReleasePlaysTheRow)
{
    window->show();
    QWidget* viewport = window->list()->viewport();
    const QRect row3 = window->list()->visualRect(window->list()->model()->index(3, 0));
    QTest::mouseClick(viewport, Qt::LeftButton, {}, row3.center());
    EXPECT_EQ(l.model.current(), 3);
    EXPECT_EQ(playback.clip, QStringLiteral("/m/d.mp3"));
}

// A right release selects the row under the pointer and opens the menu with
// the list commands for that row; the open menu keeps the window from
// fading; a double click shows the generator.
TEST_F(FmMuTest, RightReleaseOpensMenuForRowUnderPointer)
{
    window->show();
    compact.window_shown();
    QStringList enabled;
    bool ticking_under_menu = false;
    QTimer::singleShot(0, window.get(), [&] {
        for (QAction* action : window->menu()->actions())
            if (action->isEnabled() && !action->isSeparator())
                enabled << action->objectName();
        compact.tick();
        ticking_under_menu = compact.is_ticking();
        window->menu()->close();
    });
    // The fifth row as drawn, the last entry: the rows are drawn as high as
    // the release procedure counts them.
    const QRect row4 = window->list()->visualRect(window->list()->model()->index(4, 0));
    EXPECT_EQ(row4.height(), 13);
    QTest::mouseClick(window->list()->viewport(), Qt::RightButton, {}, row4.center());
    EXPECT_EQ(l.model.selection(NameList::Compact), 4);
    EXPECT_EQ(enabled,
              QStringList({"mu_goto", "mu_tdel", "mu_up", "mu_top", "mu_creator", "mu_quit"}));
    EXPECT_TRUE(ticking_under_menu);
    EXPECT_EQ(l.model.current(), 0);

    QTest::mouseDClick(window->list()->viewport(), Qt::LeftButton, {}, row_point(0));
    EXPECT_TRUE(windows.is_window_shown(WindowRole::Generator));
}

// The menu's move acts on this list and its order shows in the list.
TEST_F(FmMuTest, MenuCommandReordersTheList)
{
    window->show();
    QTimer::singleShot(0, window.get(), [&] {
        menu_item(*window->menu(), QStringLiteral("mu_top"))->trigger();
        window->menu()->close();
    });
    QTest::mouseClick(window->list()->viewport(), Qt::RightButton, {}, row_point(450));
    const QAbstractItemModel* rows = window->list()->model();
    EXPECT_EQ(rows->index(0, 0).data().toString(), QStringLiteral("c"));
    EXPECT_EQ(rows->index(1, 0).data().toString(), QStringLiteral("a"));
    EXPECT_EQ(l.model.current(), 1);
}

// The fade leaves every button flat; the tick puts the current entry at the
// top of the list.
TEST_F(FmMuTest, FadeRestsButtonsAndShowsCurrentEntry)
{
    window->show();
    MyComBut* play = button("mu_play");
    QTest::mouseMove(play, QPoint(5, 5));
    ASSERT_TRUE(play->raised());
    compact.tick();
    for (MyComBut* combut : window->findChildren<MyComBut*>())
        EXPECT_FALSE(combut->raised()) << combut->objectName().toStdString();
    EXPECT_EQ(l.model.selection(NameList::Compact), 0);
}

// The list's tooltip is the player's entry tip.
TEST_F(FmMuTest, ListTooltipFollowsTip)
{
    EXPECT_EQ(window->list()->toolTip(), QStringLiteral("1/5  a"));
    l.player.next();
    EXPECT_EQ(window->list()->toolTip(), QStringLiteral("2/5  b"));
}

// Catches a control of the compact window that a screen reader cannot name
// or that Tab skips (the repeat box among them).
TEST_F(FmMuTest, EveryControlIsNamedAndReachable)
{
    const QStringList faults = accessibility_faults(*window);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    QAccessibleInterface* repeat = QAccessible::queryAccessibleInterface(window->findChild<QWidget*>("mu_reply"));
    ASSERT_NE(repeat, nullptr);
    EXPECT_TRUE(repeat->state().checkable);
    l.player.toggle_repeat();
    EXPECT_TRUE(repeat->state().checked);
}

} // namespace
} // namespace sonette
