#include "player/player_menu.h"

#include <QCoreApplication>
#include <QAction>
#include <QMenu>

#include <utility>

namespace sonette {

namespace {

void add_item(QMenu& menu, const char* name, const QString& caption,
              const std::function<void()>& command)
{
    QAction* action = menu.addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    action->setEnabled(static_cast<bool>(command));
    if (command)
        QObject::connect(action, &QAction::triggered, &menu, [command] { command(); });
}

void add_separator(QMenu& menu, const char* name)
{
    menu.addSeparator()->setObjectName(QString::fromLatin1(name));
}

void add_list_commands(QMenu& menu, const MenuCommands& c)
{
    add_item(menu, "mu_goto", QCoreApplication::translate("sonette::PlayerMenu", "转到这首"), c.go_to);
    add_separator(menu, "fgf1");
    add_item(menu, "mu_tdel", QCoreApplication::translate("sonette::PlayerMenu", "临时删除"), c.temporary_delete);
    add_item(menu, "mu_up", QCoreApplication::translate("sonette::PlayerMenu", "上移一位"), c.move_up);
    add_item(menu, "mu_down", QCoreApplication::translate("sonette::PlayerMenu", "下移一位"), c.move_down);
    add_item(menu, "mu_top", QCoreApplication::translate("sonette::PlayerMenu", "上移至顶"), c.move_to_top);
    add_item(menu, "mu_bottom", QCoreApplication::translate("sonette::PlayerMenu", "下移至底"), c.move_to_bottom);
}

} // namespace

QMenu* build_player_menu(QWidget* parent, MenuKind kind, const MenuCommands& c)
{
    auto* menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("mu"));
    menu->setAccessibleName(QCoreApplication::translate("sonette::PlayerMenu", "菜单"));
    if (kind == MenuKind::WithList)
        add_list_commands(*menu, c);
    add_item(*menu, "mu_ref", QCoreApplication::translate("sonette::PlayerMenu", "重读列表"), c.reload);
    if (kind == MenuKind::WithList)
        add_separator(*menu, "fgf2");
    add_item(*menu, "mu_creator", QCoreApplication::translate("sonette::PlayerMenu", "列表生成器"), c.creator);
    add_item(*menu, "mu_editor", QCoreApplication::translate("sonette::PlayerMenu", "手动编辑器"), c.editor);
    add_item(*menu, "muChangeList", QCoreApplication::translate("sonette::PlayerMenu", "更换列表"), c.change_list);
    add_item(*menu, "mu_copy", QCoreApplication::translate("sonette::PlayerMenu", "复制列表音乐"), c.copy);
    add_separator(*menu, kind == MenuKind::WithList ? "fgf4" : "fgf2");
    add_item(*menu, "mu_about", QCoreApplication::translate("sonette::PlayerMenu", "关于此程序"), c.about);
    add_item(*menu, "mu_help", QCoreApplication::translate("sonette::PlayerMenu", "使用说明"), c.help);
    add_item(*menu, "mu_tip", QCoreApplication::translate("sonette::PlayerMenu", "你知道吗？"), c.tip);
    add_separator(*menu, "fgf3");
    add_item(*menu, "mu_quit", QCoreApplication::translate("sonette::PlayerMenu", "退出"), c.quit);
    return menu;
}

QAction* menu_item(const QMenu& menu, const QString& name)
{
    for (QAction* action : menu.actions()) {
        if (action->objectName() == name)
            return action;
    }
    return nullptr;
}

} // namespace sonette

namespace sonette {

void show_popup_state(QMenu& menu, const PopupState& state)
{
    const std::pair<const char*, bool> items[] = {
        {"mu_goto", state.go_to},       {"mu_tdel", state.temporary_delete},
        {"mu_up", state.move_up},       {"mu_down", state.move_down},
        {"mu_top", state.move_to_top},  {"mu_bottom", state.move_to_bottom},
    };
    for (const auto& [name, on] : items) {
        if (QAction* item = menu_item(menu, QString::fromLatin1(name)))
            item->setEnabled(on);
    }
}

} // namespace sonette
