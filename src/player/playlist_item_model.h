// One name list of the playlist model (the playlist window's or the compact
// window's) as the item model its view shows: the display names with that
// list's selection, told of every change at row level, so a view keeps its
// scroll position through the list commands.
#pragma once

#include "player/playlist_model.h"
#include "shared/name_list_model.h"

namespace sonette {

class PlaylistItemModel final : private NameListSource {
public:
    // `model` must outlive this object.
    PlaylistItemModel(const PlaylistModel& model, NameList list);

    NameListModel& items() { return m_items; }
    const NameListModel& items() const { return m_items; }

private:
    int row_count() const override;
    QString row_text(int row) const override;
    bool is_row_selected(int row) const override;

    void show_selection(NameList list, int previous, int position);

    const PlaylistModel& m_model;
    NameList m_list;
    NameListModel m_items;
    bool m_moving = false;
};

} // namespace sonette
