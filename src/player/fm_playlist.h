// The playlist window: a frameless one-line list docked to the strip's right
// that opens to eight rows when the user scrolls it. It forwards presses,
// releases, scrolling and keys to the playlist window's logic and shows the
// playlist model's names, with the logic's selection.
#pragma once

#include "player/playlist_item_model.h"

#include <QWidget>

class QListView;
class QMenu;

namespace sonette {

struct MenuCommands;
struct PlayerLogic;

class fm_playlist final : public QWidget {
    Q_OBJECT
public:
    fm_playlist(PlayerLogic& logic, MenuCommands menu_commands, QWidget* parent = nullptr);

    QListView* list() const { return ls_name; }
    QMenu* menu() const { return mu; }
    // The row shown at the list's top edge.
    int first_visible_row() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void add_list_commands(MenuCommands& commands);
    void release(QMouseEvent* event);
    void press(QMouseEvent* event);
    void show_menu(const QPoint& global_position);
    void show_height(int height_twips);
    void show_at_top(int position);
    void show_in_view(int position);
    void dock_at(int left_twips, int top_twips);

    PlayerLogic& m_logic;
    PlaylistItemModel m_items;
    QListView* ls_name;
    QMenu* mu;
};

} // namespace sonette
