// The playlist window: a frameless one-line list docked to the strip's right
// that opens to eight rows when the user scrolls it. It forwards presses,
// releases, scrolling and keys to the playlist window's logic and shows the
// playlist model's names, with the logic's selection.
#pragma once

#include "player/playlist_item_model.h"

#include <QWidget>

class QMenu;

namespace sonette {

class NameListView;
struct MenuCommands;
struct PlayerLogic;

class fm_playlist final : public QWidget {
    Q_OBJECT
public:
    fm_playlist(PlayerLogic& logic, MenuCommands menu_commands, QWidget* parent = nullptr);

    NameListView* list() const { return ls_name; }
    QMenu* menu() const { return mu; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void add_list_commands(MenuCommands& commands);
    void release(QMouseEvent* event);
    void press(QMouseEvent* event);
    void show_menu(const QPoint& global_position);
    void show_height(int height_twips);
    void dock_at(int left_twips, int top_twips);

    PlayerLogic& m_logic;
    PlaylistItemModel m_items;
    NameListView* ls_name;
    QMenu* mu;
};

} // namespace sonette
