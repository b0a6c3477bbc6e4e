// The play/pause image of the player: a drawn glyph stretched over the
// button, with a border while the playing state is on.
#pragma once

#include "shared/accessible_button.h"

#include <QWidget>

namespace sonette {

class PlayButton final : public QWidget, public ActsAsButton {
    Q_OBJECT
public:
    explicit PlayButton(QWidget* parent);

    // A left click: the play/pause toggle.
    void activate() override { emit clicked(); }
    // Pressed in while the player plays: the border.
    bool pressed_in() const override { return m_pressed_look; }

    void set_pressed_look(bool pressed);
    bool has_pressed_look() const { return m_pressed_look; }

signals:
    void clicked();
    void hovered();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool m_pressed_look = false;
    bool m_left_down = false;
};

} // namespace sonette
