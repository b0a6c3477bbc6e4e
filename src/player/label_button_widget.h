// The player's label buttons: a caption that shows a border while pressed
// (or, for a state button, while its state is on) and reports releases.
#pragma once

#include <QLabel>

namespace sonette {

class LabelButton final : public QLabel {
    Q_OBJECT
public:
    enum class Look { PressedWhileHeld, ShowsState };

    LabelButton(const QString& caption, const QString& tooltip, Look look, QWidget* parent);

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

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;

private:
    Look m_look;
    bool m_pressed_look = false;
    bool m_left_down = false;
};

} // namespace sonette
