#include "player/press_label_widget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace sonette {

PressLabel::PressLabel(const QString& caption, const QString& name, QWidget* parent)
    : QLabel(caption, parent)
{
    install_button_accessibility();
    setAlignment(Qt::AlignCenter);
    QFont bold = font();
    bold.setBold(true);
    bold.setPointSize(12);
    setFont(bold);
    setFrameStyle(QFrame::NoFrame);
    setAccessibleName(name);
    setToolTip(name);
    // Reachable from the keyboard too, as a button is.
    setFocusPolicy(Qt::TabFocus);
}

void PressLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
    event->accept();
}

void PressLabel::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    setFrameStyle(QFrame::NoFrame);
    emit released();
}

void PressLabel::keyPressEvent(QKeyEvent* event)
{
    if (!is_activation_key(*event)) {
        QLabel::keyPressEvent(event);
        return;
    }
    activate();
}

void PressLabel::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    paint_focus_mark(*this, painter);
}

} // namespace sonette
