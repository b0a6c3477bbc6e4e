#include "player/player_icon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace sonette {

namespace {
QPixmap draw_icon(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 32.0, size / 32.0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x2b, 0x4c, 0x6f));
    painter.drawEllipse(QRectF(1, 1, 30, 30));
    // An eighth note: head, stem and flag.
    painter.setBrush(QColor(0xf4, 0xe9, 0xd0));
    painter.save();
    painter.translate(12.5, 22.5);
    painter.rotate(-20);
    painter.drawEllipse(QRectF(-4.5, -3.2, 9, 6.4));
    painter.restore();
    painter.drawRect(QRectF(15.6, 7, 2.2, 15.5));
    QPainterPath flag;
    flag.moveTo(17.8, 7);
    flag.cubicTo(19, 11, 24.5, 11.5, 22.5, 17.5);
    flag.cubicTo(22.8, 13.5, 20, 12.5, 17.8, 12.2);
    flag.closeSubpath();
    painter.drawPath(flag);
    return pixmap;
}
} // namespace

QIcon player_icon()
{
    QIcon icon;
    for (int size : {16, 22, 24, 32, 48, 64})
        icon.addPixmap(draw_icon(size));
    return icon;
}

} // namespace sonette
