#include "player/play_button_widget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace sonette {

PlayButton::PlayButton(QWidget* parent) : QWidget(parent)
{
    install_button_accessibility();
    setToolTip(tr("播放/暂停"));
    setAccessibleName(tr("播放/暂停"));
    setMouseTracking(true);
    setFocusPolicy(Qt::TabFocus);
}

void PlayButton::set_pressed_look(bool pressed)
{
    if (m_pressed_look == pressed)
        return;
    m_pressed_look = pressed;
    update();
    report_state_changed(this);
}

void PlayButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = QRectF(rect()).adjusted(2, 2, -2, -2);
    const QColor ink = palette().color(QPalette::WindowText);

    // A play triangle on the left half, two pause bars on the right half.
    const qreal half = area.width() / 2;
    QPainterPath triangle;
    triangle.moveTo(area.left(), area.top());
    triangle.lineTo(area.left() + half - 1, area.center().y());
    triangle.lineTo(area.left(), area.bottom());
    triangle.closeSubpath();
    painter.fillPath(triangle, ink);
    const qreal bar = qMax<qreal>(1.0, half / 4);
    painter.fillRect(QRectF(area.left() + half + bar * 0.5, area.top(), bar, area.height()), ink);
    painter.fillRect(QRectF(area.left() + half + bar * 2.5, area.top(), bar, area.height()), ink);

    if (m_pressed_look) {
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(palette().color(QPalette::Dark));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    if (hasFocus())
        paint_focus_mark(*this, painter);
}

void PlayButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_left_down = true;
}

void PlayButton::mouseReleaseEvent(QMouseEvent* event)
{
    const bool was_click = m_left_down && event->button() == Qt::LeftButton;
    if (event->button() == Qt::LeftButton)
        m_left_down = false;
    if (was_click && rect().contains(event->position().toPoint()))
        emit clicked();
}

void PlayButton::keyPressEvent(QKeyEvent* event)
{
    // Every other key goes on to the window (the strip's letters).
    if (!is_activation_key(*event)) {
        QWidget::keyPressEvent(event);
        return;
    }
    activate();
}

void PlayButton::enterEvent(QEnterEvent* event)
{
    QWidget::enterEvent(event);
    emit hovered();
}

} // namespace sonette
