// MyProgressBar's state and rules, and MySignal's sweep.
#include "controls/progress_bar_model.h"

namespace sonette {

void ProgressBarModel::report(const QString& key) const
{
    if (m_report && !m_loading)
        m_report(key);
}

void ProgressBarModel::place_block(qint32 value)
{
    if (m_max == 0) {
        m_block.left = -m_block.width;
        return;
    }
    m_block.left = m_track.width * static_cast<double>(value) / static_cast<double>(m_max) - m_block.width;
}

void ProgressBarModel::set_value(qint32 value)
{
    place_block(value);
    m_value = value;
    report(QStringLiteral("value"));
}

void ProgressBarModel::set_max(qint32 max)
{
    m_max = max;
    place_block(m_value);
    report(QStringLiteral("max"));
}

void ProgressBarModel::set_backcolor(qint32 colour)
{
    m_backcolor = colour;
    report(QStringLiteral("backcolor"));
}

Rgb ProgressBarModel::backcolor_rgb() const
{
    const auto bits = static_cast<quint32>(m_backcolor);
    return {static_cast<int>(bits & 0xFF), static_cast<int>((bits >> 8) & 0xFF), static_cast<int>((bits >> 16) & 0xFF)};
}

void ProgressBarModel::resize(SizeTwips size)
{
    m_size = size;
    layout_pass();
}

void ProgressBarModel::layout_pass()
{
    m_track = {0, 0, m_size.width, m_size.height};
    m_block.height = m_size.height - 2 * kBlockMargin;
    m_block.width = m_block.height * 435 / 225;
    m_block.left = -m_block.width;
}

void ProgressBarModel::load(const PropertyStore& store)
{
    m_loading = true;
    m_max = store.read_int32(u"max", 100);
    m_backcolor = store.read_int32(u"backcolor", kWhite);
    m_value = store.read_int32(u"value", 0);
    m_loading = false;
}

void ProgressBarModel::save(PropertyStore& store) const
{
    store.write(QStringLiteral("max"), m_max);
    store.write(QStringLiteral("backcolor"), m_backcolor);
    store.write(QStringLiteral("value"), m_value);
}

SignalSweep::SignalSweep(ProgressBarModel& bar)
    : m_bar(bar)
{
    m_bar.set_max(100);
    m_bar.set_backcolor(ProgressBarModel::kWhite);
    m_bar.set_value(0);
}

bool SignalSweep::step()
{
    if (!m_shown)
        return false;
    m_bar.set_value(m_bar.value() + 1);
    if (m_bar.value() == m_bar.max() + kOvershoot)
        m_bar.set_value(0);
    return true;
}

} // namespace sonette
