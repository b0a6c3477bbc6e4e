// The player window: a frameless strip of eight buttons that forwards every
// press, key and drag to PlayerController and Player and shows their state.
#pragma once

#include <QWidget>

class QAction;
class QMenu;

namespace sonette {

class LabelButton;
class Player;
class PlayerController;
class PlayButton;

class fm_player final : public QWidget {
    Q_OBJECT
public:
    fm_player(PlayerController& controller, Player& player, QWidget* parent = nullptr);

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
                                  int slot, bool shows_state);
    void build_menu();
    void show_playing(bool playing);
    void show_repeat(bool repeating);
    void show_playlist_shown(bool shown);
    void move_to(int left_twips, int top_twips);

    PlayerController& m_controller;
    Player& m_player;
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
