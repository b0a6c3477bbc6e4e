#include "player/label_button_widget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace sonette {

LabelButton::LabelButton(const QString& caption, const QString& tooltip, Look look,
                         QWidget* parent)
    : QLabel(caption, parent), m_look(look)
{
    install_button_accessibility();
    set_purpose(tooltip);
    setAlignment(Qt::AlignCenter);
    setMouseTracking(true);
    // Tab reaches it; a click leaves the focus where it was.
    setFocusPolicy(Qt::TabFocus);
    set_pressed_look(false);
}

void LabelButton::set_purpose(const QString& text)
{
    setToolTip(text);
    // A screen reader names the button by what it does; the captions are signs.
    setAccessibleName(text);
}

void LabelButton::set_drag_handle() { m_drag_handle = true; }

void LabelButton::activate()
{
    emit released();
    emit clicked();
}

std::optional<bool> LabelButton::checked() const
{
    if (m_look == Look::ShowsState)
        return m_pressed_look;
    return std::nullopt;
}

void LabelButton::set_pressed_look(bool pressed)
{
    const bool changed = m_pressed_look != pressed;
    m_pressed_look = pressed;
    setFrameStyle(pressed ? QFrame::Panel | QFrame::Sunken : QFrame::NoFrame);
    if (changed && m_look == Look::ShowsState)
        report_state_changed(this);
}

void LabelButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_left_down = true;
    if (m_look == Look::PressedWhileHeld)
        set_pressed_look(true);
    emit pressed(event->position().toPoint());
}

void LabelButton::mouseMoveEvent(QMouseEvent* event)
{
    emit moved(event->position().toPoint());
}

void LabelButton::mouseReleaseEvent(QMouseEvent* event)
{
    const bool over_button = rect().contains(event->position().toPoint());
    const bool was_click = m_left_down && event->button() == Qt::LeftButton;
    if (event->button() == Qt::LeftButton)
        m_left_down = false;
    if (m_look == Look::PressedWhileHeld)
        set_pressed_look(false);
    emit let_go();
    if (!over_button)
        return;
    emit released();
    if (was_click)
        emit clicked();
}

void LabelButton::enterEvent(QEnterEvent* event)
{
    QLabel::enterEvent(event);
    emit hovered();
}

void LabelButton::keyPressEvent(QKeyEvent* event)
{
    // Every other key goes on to the window (the strip's letters).
    if (m_drag_handle) {
        constexpr int kNudgePixels = 10;
        switch (event->key()) {
        case Qt::Key_Left: emit nudged({-kNudgePixels, 0}); return;
        case Qt::Key_Right: emit nudged({kNudgePixels, 0}); return;
        case Qt::Key_Up: emit nudged({0, -kNudgePixels}); return;
        case Qt::Key_Down: emit nudged({0, kNudgePixels}); return;
        default: break;
        }
    } else if (is_activation_key(*event)) {
        activate();
        return;
    }
    QLabel::keyPressEvent(event);
}

void LabelButton::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    paint_focus_mark(*this, painter);
}

} // namespace sonette
