#include "player/press_label_widget.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace sonette {

PressLabel::PressLabel(const QString& caption, const QString& name, QWidget* parent)
    : QLabel(caption, parent)
{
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
    if (event->key() != Qt::Key_Space && event->key() != Qt::Key_Return) {
        QLabel::keyPressEvent(event);
        return;
    }
    emit released();
}

} // namespace sonette
