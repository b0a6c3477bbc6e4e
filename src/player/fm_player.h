// The player window: a frameless strip of eight buttons that forwards every
// press, key and drag to the player's logic and shows its state.
#pragma once

#include "player/label_button_widget.h"

#include <QWidget>

class QAction;
class QMenu;

namespace sonette {

class LabelButton;
class PlayButton;
struct MenuCommands;
struct PlayerLogic;

// The places of the label buttons on the strip, left to right after the
// play button.
enum class StripSlot { Next, Previous, Repeat, Move, Tray, Quit, More };

class fm_player final : public QWidget {
    Q_OBJECT
public:
    fm_player(PlayerLogic& logic, const MenuCommands& menu_commands, QWidget* parent = nullptr);

    QMenu* menu() const { return mu; }
    LabelButton* button(const QString& name) const;
    PlayButton* play_button() const { return cm_play; }

signals:
    // Once, when the strip has been drawn for the first time.
    void first_painted();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    LabelButton* add_label_button(const char* name, const QString& caption, const QString& tooltip,
                                  StripSlot slot, LabelButton::Look look);
    void show_playing(bool playing);
    void show_repeat(bool repeating);
    void show_playlist_shown(bool shown);
    void move_to(int left_twips, int top_twips);

    PlayerLogic& m_logic;
    bool m_painted = false;

    PlayButton* cm_play;
    LabelButton* cm_next;
    LabelButton* cm_prev;
    LabelButton* chk_reply;
    LabelButton* cm_move;
    LabelButton* cm_tray;
    LabelButton* cm_quit;
    LabelButton* cm_more;
    QMenu* mu;
};

} // namespace sonette
