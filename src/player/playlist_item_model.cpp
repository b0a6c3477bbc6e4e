#include "player/playlist_item_model.h"

namespace sonette {

PlaylistItemModel::PlaylistItemModel(const PlaylistModel& model, NameList list)
    : m_model(model), m_list(list), m_items(*this)
{
    using M = PlaylistModel;
    NameListModel* items = &m_items;
    QObject::connect(&model, &M::about_to_reset, items, &NameListModel::begin_reset);
    QObject::connect(&model, &M::was_reset, items, &NameListModel::end_reset);
    QObject::connect(&model, &M::row_about_to_be_removed, items,
                     [items](int position) { items->begin_remove_rows(position, position); });
    QObject::connect(&model, &M::row_removed, items, &NameListModel::end_remove_rows);
    QObject::connect(&model, &M::row_about_to_be_moved, items,
                     [this](int from, int to) { m_moving = m_items.begin_move_row(from, to); });
    QObject::connect(&model, &M::row_moved, items, [this] {
        if (m_moving)
            m_items.end_move_row();
        m_moving = false;
    });
    QObject::connect(&model, &M::selection_changed, items,
                     [this](NameList changed, int previous, int position) {
                         show_selection(changed, previous, position);
                     });
}

int PlaylistItemModel::row_count() const { return m_model.count(); }

QString PlaylistItemModel::row_text(int row) const { return m_model.name(row); }

bool PlaylistItemModel::is_row_selected(int row) const { return m_model.selection(m_list) == row; }

void PlaylistItemModel::show_selection(NameList list, int previous, int position)
{
    if (list != m_list)
        return;
    m_items.rows_changed(previous, previous);
    m_items.rows_changed(position, position);
}

} // namespace sonette
