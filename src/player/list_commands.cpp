#include "player/list_commands.h"

namespace sonette {

ListCommands::ListCommands(PlaylistModel& model, Player& player, QObject* parent)
    : QObject(parent), m_model(model), m_player(player)
{
}

void ListCommands::go_to(NameList reference)
{
    const int k = m_model.selection(reference);
    if (!m_model.has_position(k))
        return;
    if (reference == NameList::Compact)
        m_model.set_selection(NameList::Playlist, k);
    // For k = 0 no entry is current, and next starts from the first entry.
    m_model.set_current(k - 1);
    m_player.next();
    finish();
    emit went_to(m_model.current());
}

void ListCommands::temporary_delete(NameList reference)
{
    switch (m_model.temporary_delete(reference)) {
    case PlaylistModel::Deleted::Nothing:
        return;
    case PlaylistModel::Deleted::OtherEntry:
        finish();
        return;
    case PlaylistModel::Deleted::CurrentEntry:
        if (!m_model.is_empty()) {
            go_to(reference);
            return;
        }
        // The only entry went: next on the empty list stops playback and
        // leaves no entry current.
        m_player.next();
        finish();
        emit went_to(m_model.current());
        return;
    }
}

void ListCommands::move_up(NameList reference)
{
    if (m_model.move_up(reference))
        finish();
}

void ListCommands::move_down(NameList reference)
{
    if (m_model.move_down(reference))
        finish();
}

void ListCommands::move_to_top(NameList reference)
{
    if (m_model.move_to_top(reference))
        finish();
}

void ListCommands::move_to_bottom(NameList reference)
{
    if (m_model.move_to_bottom(reference))
        finish();
}

PopupState ListCommands::popup_state(NameList reference) const
{
    const int s = m_model.selection(reference);
    if (!m_model.has_position(s))
        return {};
    const bool is_first = s == 0;
    const bool is_last = s == m_model.count() - 1;
    return {
        .go_to = true,
        .temporary_delete = true,
        .move_up = !is_first,
        .move_down = !is_last,
        .move_to_top = !is_first,
        .move_to_bottom = !is_last,
    };
}

void ListCommands::finish() { m_player.changetip(); }

} // namespace sonette
