// The popup menu builder: the same items, names and order in every window,
// and an item is on exactly when it has a command.
#include "player/player_menu.h"

#include <QAction>
#include <QMenu>
#include <QWidget>
#include <gtest/gtest.h>

namespace sonette {
namespace {

QStringList names_of(const QMenu& menu, bool enabled_only)
{
    QStringList names;
    for (const QAction* action : menu.actions()) {
        if (!enabled_only || (action->isEnabled() && !action->isSeparator()))
            names << action->objectName();
    }
    return names;
}

// Both kinds hold their items in the documented order, with the captions of
// the list commands.
TEST(PlayerMenu, ItemsInOrder)
{
    QWidget parent;
    const QMenu* strip = build_player_menu(&parent, MenuKind::Player, {});
    EXPECT_EQ(names_of(*strip, false),
              QStringList({"mu_ref", "mu_creator", "mu_editor", "muChangeList", "mu_copy", "fgf2",
                           "mu_about", "mu_help", "mu_tip", "fgf3", "mu_quit"}));
    const QMenu* list = build_player_menu(&parent, MenuKind::WithList, {});
    EXPECT_EQ(names_of(*list, false),
              QStringList({"mu_goto", "fgf1", "mu_tdel", "mu_up", "mu_down", "mu_top", "mu_bottom",
                           "mu_ref", "fgf2", "mu_creator", "mu_editor", "muChangeList", "mu_copy",
                           "fgf4", "mu_about", "mu_help", "mu_tip", "fgf3", "mu_quit"}));
    EXPECT_EQ(menu_item(*list, "mu_bottom")->text(), QStringLiteral("下移至底"));
    EXPECT_EQ(menu_item(*list, "mu_tip")->text(), QStringLiteral("你知道吗？"));
    EXPECT_EQ(menu_item(*list, "nothing"), nullptr);
}

// An item runs its own command; one without a command is off.
TEST(PlayerMenu, ItemsRunTheirCommands)
{
    QWidget parent;
    QStringList ran;
    MenuCommands commands;
    commands.move_up = [&] { ran << "up"; };
    commands.reload = [&] { ran << "reload"; };
    commands.quit = [&] { ran << "quit"; };
    const QMenu* menu = build_player_menu(&parent, MenuKind::WithList, commands);
    EXPECT_EQ(names_of(*menu, true), QStringList({"mu_up", "mu_ref", "mu_quit"}));
    menu_item(*menu, "mu_ref")->trigger();
    menu_item(*menu, "mu_up")->trigger();
    menu_item(*menu, "mu_down")->trigger(); // off: nothing runs
    EXPECT_EQ(ran, QStringList({"reload", "up"}));
}

} // namespace
} // namespace sonette
