// MyLabel: one line of text with a drop shadow, drawn from LabelModel.
#include "controls/MyLabel.h"

#include "controls/control_accessible.h"
#include "controls/control_paint.h"

#include <QPainter>

namespace sonette {

MyLabel::MyLabel(QWidget* parent)
    : SNControl(parent)
{
    m_model.set_change_report([this](const QString& key) { emit property_changed(key); });
    set_size_twips(m_model.size());
}

void MyLabel::load(const PropertyStore& store)
{
    take_host_size();
    m_model.load(store);
    follow_model();
}

void MyLabel::set_shadow_color(const QString& text)
{
    take_host_size();
    m_model.set_shadow_color(text);
    follow_model();
}

void MyLabel::set_backstyle(qint16 style)
{
    take_host_size();
    m_model.set_backstyle(style);
    follow_model();
}

void MyLabel::set_forecolor(const QString& text)
{
    take_host_size();
    m_model.set_forecolor(text);
    follow_model();
}

void MyLabel::set_caption(const QString& caption)
{
    take_host_size();
    m_model.set_caption(caption);
    follow_model();
    report_name_changed(this);
}

void MyLabel::set_shadow_right(qint16 offset)
{
    take_host_size();
    m_model.set_shadow_right(offset);
    follow_model();
}

void MyLabel::set_shadow_down(qint16 offset)
{
    take_host_size();
    m_model.set_shadow_down(offset);
    follow_model();
}

void MyLabel::set_order(qint16 order)
{
    take_host_size();
    m_model.set_order(order);
    follow_model();
}

void MyLabel::set_fontsize(qint16 points)
{
    take_host_size();
    m_model.set_fontsize(points);
    follow_model();
}

void MyLabel::set_fontname(const QString& name)
{
    take_host_size();
    m_model.set_fontname(name);
    follow_model();
}

void MyLabel::set_fontitalic(bool italic)
{
    take_host_size();
    m_model.set_fontitalic(italic);
    follow_model();
}

void MyLabel::set_fontbold(bool bold)
{
    take_host_size();
    m_model.set_fontbold(bold);
    follow_model();
}

void MyLabel::paintEvent(QPaintEvent*)
{
    take_host_size();
    QPainter painter(this);
    if (m_model.opaque())
        painter.fillRect(rect(), palette().window());
    painter.setFont(to_qfont(m_model.font()));
    const auto draw_label = [&](RectTwips place, Rgb colour) {
        const QRect box = pixel_rect(place);
        painter.save();
        painter.setClipRect(box);
        painter.setPen(to_qcolor(colour));
        painter.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, m_model.caption());
        painter.restore();
    };
    // The one in front is drawn last.
    if (m_model.text_in_front()) {
        draw_label(m_model.shadow_rect(), m_model.shadow_colour());
        draw_label(m_model.text_rect(), m_model.text_colour());
    } else {
        draw_label(m_model.text_rect(), m_model.text_colour());
        draw_label(m_model.shadow_rect(), m_model.shadow_colour());
    }
}

} // namespace sonette
