// MyProgressBar: a track with a green block whose right edge marks value / max.
#include "controls/MyProgressBar.h"

#include "controls/control_accessible.h"
#include "controls/control_paint.h"

#include <QPainter>

namespace sonette {

MyProgressBar::MyProgressBar(QWidget* parent)
    : SNControl(parent)
{
    m_model.set_change_report([this](const QString& key) { emit property_changed(key); });
    set_size_twips(m_model.size());
}

void MyProgressBar::load(const PropertyStore& store)
{
    take_host_size();
    m_model.load(store);
    follow_model();
}

void MyProgressBar::set_value(qint32 value)
{
    take_host_size();
    m_model.set_value(value);
    follow_model();
    report_value_changed(this, m_model.value());
}

void MyProgressBar::set_max(qint32 max)
{
    take_host_size();
    m_model.set_max(max);
    follow_model();
}

void MyProgressBar::set_backcolor(qint32 colour)
{
    take_host_size();
    m_model.set_backcolor(colour);
    follow_model();
}

void MyProgressBar::show_state()
{
    const QRect block = pixel_rect(m_model.block_rect());
    if (size() != m_shown_size || m_model.backcolor() != m_shown_backcolor)
        update();
    else if (block != m_shown_block)
        update(block.united(m_shown_block));
    m_shown_block = block;
    m_shown_size = size();
    m_shown_backcolor = m_model.backcolor();
}

void MyProgressBar::paintEvent(QPaintEvent*)
{
    take_host_size();
    QPainter painter(this);
    painter.fillRect(pixel_rect(m_model.track_rect()), to_qcolor(m_model.backcolor_rgb()));
    const QRect block = pixel_rect(m_model.block_rect());
    if (!block.isEmpty())
        painter.drawImage(block, progress_block_picture());
}

} // namespace sonette
