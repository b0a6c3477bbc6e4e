// The player's label buttons: a caption that shows a border while pressed
// (or, for a state button, while its state is on) and reports releases.
#pragma once

#include "shared/accessible_button.h"

#include <QLabel>

namespace sonette {

class LabelButton final : public QLabel, public ActsAsButton {
    Q_OBJECT
public:
    enum class Look { PressedWhileHeld, ShowsState };

    LabelButton(const QString& caption, const QString& tooltip, Look look, QWidget* parent);

    // What the button does, shown as its tooltip and told to assistive tools.
    void set_purpose(const QString& text);
    // The drag handle: no press; arrow keys nudge the window instead.
    void set_drag_handle();

    // A left click over the button: released, then clicked.
    void activate() override;
    std::optional<bool> checked() const override;
    bool is_drag_handle() const override { return m_drag_handle; }

    // The border: the pressed look.
    void set_pressed_look(bool pressed);
    bool has_pressed_look() const { return m_pressed_look; }

signals:
    void pressed(QPoint position);
    void moved(QPoint position);
    // Any mouse button released over the button.
    void released();
    // A mouse button pressed on the button was released, over it or not.
    void let_go();
    // The left button pressed and released over the button.
    void clicked();
    void hovered();
    // An arrow key on the drag handle: the window is to move by this much.
    void nudged(QPoint pixels);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    Look m_look;
    bool m_drag_handle = false;
    bool m_pressed_look = false;
    bool m_left_down = false;
};

} // namespace sonette
