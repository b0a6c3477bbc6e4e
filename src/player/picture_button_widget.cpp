#include "player/picture_button_widget.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QToolButton>

namespace sonette {

namespace {

constexpr int kPictureSize = 16;

void draw_folder_search(QPainter& p)
{
    p.setPen(QColor(0x80, 0x60, 0x00));
    p.setBrush(QColor(0xF0, 0xC8, 0x40));
    p.drawRect(1, 4, 10, 8);
    p.drawRect(1, 3, 4, 1);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x20, 0x20, 0x60), 1.5));
    p.drawEllipse(QPointF(10.5, 9.5), 3.0, 3.0);
    p.drawLine(QPointF(12.6, 11.6), QPointF(15, 14));
}

void draw_arrow(QPainter& p)
{
    QPainterPath arrow;
    arrow.moveTo(4, 3);
    arrow.lineTo(12, 8);
    arrow.lineTo(4, 13);
    arrow.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x20, 0x60, 0x20));
    p.drawPath(arrow);
}

QPixmap picture_of(Picture picture)
{
    QPixmap pixmap(kPictureSize, kPictureSize);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    switch (picture) {
    case Picture::FolderSearch: draw_folder_search(p); break;
    case Picture::Arrow: draw_arrow(p); break;
    }
    return pixmap;
}

} // namespace

QToolButton* new_picture_button(Picture picture, const QString& name, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setIcon(QIcon(picture_of(picture)));
    button->setAccessibleName(name);
    button->setToolTip(name);
    button->setAutoRaise(false);
    return button;
}

} // namespace sonette
