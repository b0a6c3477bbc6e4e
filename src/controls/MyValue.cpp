// MyValue: a bar filled to value / max on a background colour.
#include "controls/MyValue.h"

#include "controls/control_accessible.h"
#include "controls/control_paint.h"

#include <QPainter>

namespace sonette {

MyValue::MyValue(QWidget* parent)
    : SNControl(parent)
{
    m_model.set_change_report([this](const QString& key) { emit property_changed(key); });
    set_size_twips(m_model.size());
}

void MyValue::load(const PropertyStore& store)
{
    take_host_size();
    m_model.load(store);
    follow_model();
}

void MyValue::set_value(double value)
{
    take_host_size();
    m_model.set_value(value);
    follow_model();
    report_value_changed(this, m_model.value());
}

void MyValue::set_max(double max)
{
    take_host_size();
    m_model.set_max(max);
    follow_model();
}

void MyValue::set_bc(const QString& text)
{
    take_host_size();
    m_model.set_bc(text);
    follow_model();
}

void MyValue::paintEvent(QPaintEvent*)
{
    take_host_size();
    QPainter painter(this);
    painter.fillRect(pixel_rect(m_model.back_rect()), to_qcolor(m_model.back_colour()));
    const QRect fill = pixel_rect(m_model.fill_rect());
    if (!fill.isEmpty())
        painter.drawImage(fill, value_fill_picture());
}

} // namespace sonette
