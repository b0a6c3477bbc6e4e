// fm_player on the offscreen platform: its controls, and that presses and keys
// reach the player's commands and their state shows.
#include "player/fm_player.h"

#include "player/label_button_widget.h"
#include "player/play_button_widget.h"
#include "player/player_windows.h"
#include "accessibility_audit.h"
#include "player_rig.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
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

QAccessibleInterface* accessible(QWidget* widget)
{
    return QAccessible::queryAccessibleInterface(widget);
}

// Catches strip buttons that a screen reader sees as labels or a plain
// picture, names by their signs (">>") or shows without their states.
TEST_F(FmPlayerTest, ScreenReadersFindTheStripButtonsByWhatTheyDo)
{
    // Single-track repeat is a checkable button, which Qt shows as a check
    // box; the play button is pressed in while the player plays.
    const struct {
        QWidget* widget;
        QAccessible::Role role;
        const char* name;
        std::optional<bool> checked;
        bool pressed;
    } expected[] = {
        {window.play_button(), QAccessible::Button, "播放/暂停", std::nullopt, true},
        {button("cm_next"), QAccessible::Button, "下一首", std::nullopt, false},
        {button("cm_prev"), QAccessible::Button, "上一首", std::nullopt, false},
        {button("chk_reply"), QAccessible::CheckBox, "单曲重复(陷入时重复)", false, false},
        {button("cm_move"), QAccessible::Button, "移动窗体", std::nullopt, false},
        {button("cm_tray"), QAccessible::Button, "任务栏模式", std::nullopt, false},
        {button("cm_quit"), QAccessible::Button, "关闭播放器", std::nullopt, false},
        {button("cm_more"), QAccessible::Button, "收起播放列表", std::nullopt, false},
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(e.name);
        QAccessibleInterface* face = accessible(e.widget);
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->role(), e.role);
        EXPECT_EQ(face->text(QAccessible::Name), QString::fromUtf8(e.name));
        EXPECT_EQ(face->state().checkable, e.checked.has_value());
        EXPECT_EQ(face->state().checked, e.checked.value_or(false));
        EXPECT_EQ(face->state().pressed, e.pressed);
        QAccessibleActionInterface* actions = face->actionInterface();
        ASSERT_NE(actions, nullptr);
        // The drag handle has nothing to press.
        EXPECT_EQ(actions->actionNames().contains(QAccessibleActionInterface::pressAction()),
                  e.widget != button("cm_move"));
    }
    EXPECT_EQ(accessible(button("cm_move"))->text(QAccessible::Description), u"方向键移动");
    EXPECT_EQ(accessible(&window)->childCount(), 8);
    const QStringList faults = accessibility_faults(window);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

// Catches states and names read once: repeat and playing change from other
// windows, cm_more's purpose flips with the playlist window.
TEST_F(FmPlayerTest, AccessibleStatesFollowThePlayer)
{
    player.toggle_repeat();
    EXPECT_TRUE(accessible(button("chk_reply"))->state().checked);
    player.play_pause();
    EXPECT_FALSE(accessible(window.play_button())->state().pressed);
    l.behaviour.toggle_playlist();
    EXPECT_EQ(accessible(button("cm_more"))->text(QAccessible::Name), u"展开播放列表");
    // The press action is the button's click.
    accessible(button("chk_reply"))->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_FALSE(player.is_repeating());
    accessible(button("cm_next"))->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(model.current(), 1);
}

// The strip shown and active, for the keyboard.
class FmPlayerKeyboardTest : public FmPlayerTest {
protected:
    void SetUp() override
    {
        window.show();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    QWidget* focused() const { return QApplication::focusWidget(); }
    void type(Qt::Key key) { QTest::keyClick(focused(), key); }
};

// Catches buttons that Tab skips or visits out of their order on the strip.
TEST_F(FmPlayerKeyboardTest, TabWalksTheStripLeftToRight)
{
    EXPECT_EQ(focused(), window.play_button());
    QStringList order;
    for (int i = 0; i < 8; ++i) {
        type(Qt::Key_Tab);
        order << focused()->objectName();
    }
    EXPECT_EQ(order, QStringList({"cm_next", "cm_prev", "chk_reply", "cm_move", "cm_tray", "cm_quit",
                                  "cm_more", "cm_play"}));
}

// Catches Space or Enter doing nothing on a focused button, and the
// strip's letters lost once a button has the focus.
TEST_F(FmPlayerKeyboardTest, SpaceAndEnterActivateTheFocusedButton)
{
    button("cm_next")->setFocus(Qt::TabFocusReason);
    type(Qt::Key_Space);
    EXPECT_EQ(model.current(), 1);
    type(Qt::Key_Return);
    EXPECT_EQ(model.current(), 2);
    type(Qt::Key_B); // a letter goes on to the strip: previous
    EXPECT_EQ(model.current(), 1);

    button("chk_reply")->setFocus(Qt::TabFocusReason);
    type(Qt::Key_Enter);
    EXPECT_TRUE(player.is_repeating());
    window.play_button()->setFocus(Qt::TabFocusReason);
    type(Qt::Key_Space);
    EXPECT_FALSE(player.is_playing());
    button("cm_more")->setFocus(Qt::TabFocusReason);
    type(Qt::Key_Space);
    EXPECT_FALSE(l.behaviour.is_playlist_shown());
}

// Catches a drag handle that the keyboard cannot move: an arrow key moves
// the strip by ten pixels and ends the drag.
TEST_F(FmPlayerKeyboardTest, ArrowKeysOnTheHandleMoveTheStrip)
{
    button("cm_move")->setFocus(Qt::TabFocusReason);
    const int left = l.behaviour.left_twips();
    const int top = l.behaviour.top_twips();
    type(Qt::Key_Left);
    type(Qt::Key_Down);
    EXPECT_EQ(l.behaviour.left_twips(), left - 150);
    EXPECT_EQ(l.behaviour.top_twips(), top + 150);
    EXPECT_FALSE(l.behaviour.is_dragging());
    type(Qt::Key_Space); // nothing to press
    EXPECT_EQ(model.current(), 0);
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
