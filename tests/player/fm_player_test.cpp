// fm_player on the offscreen platform: its controls, and that presses and keys
// reach the player's commands and their state shows.
#include "player/fm_player.h"

#include "player/label_button_widget.h"
#include "player/play_button_widget.h"
#include "player/player_windows.h"
#include "player_rig.h"

#include <QAction>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>

namespace sonette {
namespace {

class FmPlayerTest : public testing::Test, protected PlayerRig {
protected:
    FmPlayerTest()
    {
        write_list("one.lst", "/m/a.mp3\n/m/b.mp3\n/m/c.mp3\n");
        l.behaviour.place_at_start({1920 * 15, {}});
        l.controller.finish_start_up({});
    }

    LabelButton* button(const char* name) { return window.button(QString::fromLatin1(name)); }
    fm_player& make_strip()
    {
        windows_host.create_strip(l);
        return *windows_host.strip();
    }

    QtWindowEffects qt_effects;
    PlayerWindows windows_host{qt_effects};
    PlayerLogic& l = make_logic();
    fm_player& window = make_strip();
    PlaylistModel& model = l.model;
    Player& player = l.player;
};

// The strip: 1545 x 195 twips, seven label buttons with their captions and
// tooltips, right of the 270-twip image.
TEST_F(FmPlayerTest, BuildsStripOfButtons)
{
    EXPECT_EQ(window.size(), QSize(103, 13));
    const struct {
        const char* name;
        const char* caption;
        const char* tooltip;
    } expected[] = {
        {"cm_next", ">>", "下一首"},   {"cm_prev", "<<", "上一首"},
        {"chk_reply", "R", "单曲重复(陷入时重复)"}, {"cm_move", "+", "移动窗体"},
        {"cm_tray", "↓", "任务栏模式"}, {"cm_quit", "Ｘ", "关闭播放器"},
        {"cm_more", "M<", "收起播放列表"},
    };
    int left = 18;
    for (const auto& e : expected) {
        SCOPED_TRACE(e.name);
        LabelButton* b = button(e.name);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->text(), QString::fromUtf8(e.caption));
        EXPECT_EQ(b->toolTip(), QString::fromUtf8(e.tooltip));
        EXPECT_EQ(b->geometry(), QRect(left, 0, 13, 13));
        left += 12;
    }
    EXPECT_EQ(window.play_button()->toolTip(), QStringLiteral("播放/暂停"));
    EXPECT_EQ(button("cm_next")->font().family(), QStringLiteral("Times New Roman"));
    EXPECT_DOUBLE_EQ(button("cm_next")->font().pointSizeF(), 7.5);
    EXPECT_DOUBLE_EQ(button("cm_move")->font().pointSizeF(), 10.5);
}

// A release of any button over cm_next performs next; the pressed look lasts
// from press to release.
TEST_F(FmPlayerTest, ReleaseOverButtonPerformsCommand)
{
    LabelButton* next = button("cm_next");
    QTest::mousePress(next, Qt::LeftButton);
    EXPECT_TRUE(next->has_pressed_look());
    QTest::mouseRelease(next, Qt::LeftButton);
    EXPECT_FALSE(next->has_pressed_look());
    EXPECT_EQ(model.current(), 1);
    QTest::mousePress(next, Qt::RightButton);
    QTest::mouseRelease(next, Qt::RightButton);
    EXPECT_EQ(model.current(), 2);
    QTest::mouseClick(button("cm_prev"), Qt::LeftButton);
    EXPECT_EQ(model.current(), 1);
}

// A quick drag lets go of "+" outside it: the drag ends all the same, and a
// later pass of the pointer over "+" does not move the strip.
TEST_F(FmPlayerTest, ReleaseOutsideMoveEndsDrag)
{
    LabelButton* move = button("cm_move");
    QTest::mousePress(move, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_TRUE(l.behaviour.is_dragging());
    QTest::mouseRelease(move, Qt::LeftButton, {}, QPoint(60, 40));
    EXPECT_FALSE(l.behaviour.is_dragging());
    const int left = l.behaviour.left_twips();
    QMouseEvent pass(QEvent::MouseMove, QPointF(5, 5), move->mapToGlobal(QPointF(5, 5)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(move, &pass);
    EXPECT_EQ(l.behaviour.left_twips(), left);
}

// The play image and chk_reply show their states as borders.
TEST_F(FmPlayerTest, BordersShowPlayingAndRepeat)
{
    EXPECT_TRUE(window.play_button()->has_pressed_look());
    QTest::mouseClick(window.play_button(), Qt::LeftButton);
    EXPECT_FALSE(player.is_playing());
    EXPECT_FALSE(window.play_button()->has_pressed_look());

    LabelButton* reply = button("chk_reply");
    QTest::mouseClick(reply, Qt::LeftButton);
    EXPECT_TRUE(player.is_repeating());
    EXPECT_TRUE(reply->has_pressed_look());
    player.toggle_repeat(); // from another window: the border follows
    EXPECT_FALSE(reply->has_pressed_look());
}

// Letter keys typed on the window reach the commands.
TEST_F(FmPlayerTest, LetterKeysReachCommands)
{
    QTest::keyClick(&window, Qt::Key_N);
    QTest::keyClick(&window, Qt::Key_N, Qt::ShiftModifier);
    EXPECT_EQ(model.current(), 2);
    QTest::keyClick(&window, Qt::Key_Q);
    EXPECT_EQ(model.current(), 2);
}

// cm_more flips its caption and tooltip.
TEST_F(FmPlayerTest, MoreButtonFlipsCaption)
{
    LabelButton* more = button("cm_more");
    QTest::mouseClick(more, Qt::LeftButton);
    EXPECT_EQ(more->text(), QStringLiteral("M>"));
    EXPECT_EQ(more->toolTip(), QStringLiteral("展开播放列表"));
    QTest::mouseClick(more, Qt::LeftButton);
    EXPECT_EQ(more->text(), QStringLiteral("M<"));
}

// The menu holds its items in order; items without their windows are disabled.
TEST_F(FmPlayerTest, MenuItems)
{
    QStringList names;
    QStringList enabled;
    for (QAction* action : window.menu()->actions()) {
        names << action->objectName();
        if (action->isEnabled() && !action->isSeparator())
            enabled << action->objectName();
    }
    EXPECT_EQ(names, QStringList({"mu_ref", "mu_creator", "mu_editor", "muChangeList", "mu_copy",
                                  "fgf2", "mu_about", "mu_help", "mu_tip", "fgf3", "mu_quit"}));
    EXPECT_EQ(enabled, QStringList({"mu_ref", "mu_creator", "mu_editor", "muChangeList", "mu_copy",
                                    "mu_about", "mu_help", "mu_tip",
                                    "mu_quit"}));
    for (QAction* action : window.menu()->actions())
        if (action->objectName() == "mu_editor")
            action->trigger();
    ASSERT_EQ(launcher.starts.size(), 1u);
    EXPECT_EQ(launcher.starts[0].arguments, QStringList{"one.lst"});
}

} // namespace
} // namespace sonette
