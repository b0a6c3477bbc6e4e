// The compact control window of tray mode: a column of six buttons, the
// repeat box and three rules, and beside them the playlist's names with the
// track list label. It forwards presses and releases to the compact
// window's logic and the player's commands, and shows their state.
#pragma once

#include "player/playlist_item_model.h"

#include <QWidget>

class QLabel;
class QMenu;
class QPushButton;

namespace sonette {

class CompactControl;
class MyComBut;
class NameListView;
struct MenuCommands;
struct PlayerLogic;

class fm_mu final : public QWidget {
    Q_OBJECT
public:
    // `logic` must outlive the window. The menu's list commands, the
    // generator and quit are this window's own; the other items come in
    // `menu_commands`.
    fm_mu(PlayerLogic& logic, MenuCommands menu_commands, QWidget* parent = nullptr);

    MyComBut* button(const QString& name) const;
    QPushButton* repeat_box() const { return mu_reply; }
    NameListView* list() const { return ls; }
    QMenu* menu() const { return mu; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    MyComBut* add_button(const char* name, const QString& caption, const QString& tooltip,
                         int top_twips);
    void add_rule(const char* name, int top_twips);
    void add_own_commands(MenuCommands& commands);
    void press(QMouseEvent* event);
    void release(QMouseEvent* event);
    void show_menu(const QPoint& global_position);
    void show_geometry(int left_twips, int top_twips, int width_twips);
    void rest_buttons();

    PlayerLogic& m_logic;
    CompactControl& m_compact;
    PlaylistItemModel m_items;
    MyComBut* mu_show;
    MyComBut* mu_play;
    MyComBut* mu_next;
    MyComBut* mu_prev;
    MyComBut* mu_list;
    QPushButton* mu_reply;
    MyComBut* mu_end;
    NameListView* ls;
    QLabel* Label1;
    QMenu* mu;
};

} // namespace sonette
