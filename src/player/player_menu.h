// The popup menu mu, the same in every window that shows it: the strip's
// menu has the program's commands; the playlist and compact windows' menus
// add the six list commands in front.
#pragma once

#include "player/list_commands.h"

#include <QString>

#include <functional>

class QAction;
class QMenu;
class QWidget;

namespace sonette {

// The command of each item; an item without one is shown disabled (its
// window is not part of the program yet).
struct MenuCommands {
    std::function<void()> go_to;            // mu_goto
    std::function<void()> temporary_delete; // mu_tdel
    std::function<void()> move_up;          // mu_up
    std::function<void()> move_down;        // mu_down
    std::function<void()> move_to_top;      // mu_top
    std::function<void()> move_to_bottom;   // mu_bottom
    std::function<void()> reload;           // mu_ref
    std::function<void()> creator;          // mu_creator
    std::function<void()> editor;           // mu_editor
    std::function<void()> change_list;      // muChangeList
    std::function<void()> copy;             // mu_copy
    std::function<void()> about;            // mu_about
    std::function<void()> help;             // mu_help
    std::function<void()> tip;              // mu_tip
    std::function<void()> quit;             // mu_quit
};

enum class MenuKind {
    Player,   // the strip's menu
    WithList, // the playlist window's and the compact window's
};

QMenu* build_player_menu(QWidget* parent, MenuKind kind, const MenuCommands& commands);

// The item of that object name ("mu_up", ...), or nullptr.
QAction* menu_item(const QMenu& menu, const QString& name);

// Turns the six list commands of a WithList menu on and off.
void show_popup_state(QMenu& menu, const PopupState& state);

} // namespace sonette
