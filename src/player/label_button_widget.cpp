#include "player/label_button_widget.h"

#include <QMouseEvent>

namespace sonette {

LabelButton::LabelButton(const QString& caption, const QString& tooltip, Look look,
                         QWidget* parent)
    : QLabel(caption, parent), m_look(look)
{
    setToolTip(tooltip);
    // A screen reader names the button by what it does; the captions are signs.
    setAccessibleName(tooltip);
    setAlignment(Qt::AlignCenter);
    setMouseTracking(true);
    set_pressed_look(false);
}

void LabelButton::set_pressed_look(bool pressed)
{
    m_pressed_look = pressed;
    setFrameStyle(pressed ? QFrame::Panel | QFrame::Sunken : QFrame::NoFrame);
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

} // namespace sonette
