#include "player/menu_list_commands.h"

namespace sonette {

MenuListCommands::MenuListCommands(PlaylistModel& model, ListCommands& commands,
                                   NameList reference)
    : m_model(model), m_commands(commands), m_reference(reference)
{
}

void MenuListCommands::menu_opening() { m_pointed_at = m_model.selection(m_reference); }

void MenuListCommands::point_again()
{
    // -1, or a position that a reload meanwhile left outside the list,
    // selects nothing, and the command then does nothing.
    m_model.set_selection(m_reference, m_pointed_at);
}

void MenuListCommands::go_to()
{
    point_again();
    m_commands.go_to(m_reference);
}

void MenuListCommands::temporary_delete()
{
    point_again();
    m_commands.temporary_delete(m_reference);
}

void MenuListCommands::move_up()
{
    point_again();
    m_commands.move_up(m_reference);
}

void MenuListCommands::move_down()
{
    point_again();
    m_commands.move_down(m_reference);
}

void MenuListCommands::move_to_top()
{
    point_again();
    m_commands.move_to_top(m_reference);
}

void MenuListCommands::move_to_bottom()
{
    point_again();
    m_commands.move_to_bottom(m_reference);
}

} // namespace sonette
