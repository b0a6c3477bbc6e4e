// MyComBut's state and rules.
#include "controls/combut_model.h"

#include "controls/rounding.h"

namespace sonette {
namespace {

// Centres a box of the given size in a container of the given size; the
// result is relative to the container.
RectTwips centred(SizeTwips box, double container_width, double container_height)
{
    return {(container_width - box.width) / 2, (container_height - box.height) / 2, box.width, box.height};
}

} // namespace

ComButModel::ComButModel(TextMeasure measure)
    : m_measure(std::move(measure))
{
    fit_label_to_caption();
    m_frame = centred(kFrameSize, m_size.width, m_size.height);
    m_lb = centred({m_lb.width, m_lb.height}, kFrameSize.width, kFrameSize.height);
    m_txt = centred(kTextBoxSize, m_size.width, m_size.height);
}

void ComButModel::report(const QString& key) const
{
    if (m_report && !m_loading)
        m_report(key);
}

void ComButModel::fit_label_to_caption()
{
    if (!m_measure)
        return;
    const SizeTwips fitted = m_measure(m_caption, m_font);
    m_lb.width = fitted.width;
    m_lb.height = fitted.height;
}

void ComButModel::hover(HoverPart part, HoverPeers& peers)
{
    if (part == HoverPart::PushButton)
        return;
    const bool every_control = part == HoverPart::Surface;
    for (int index = 0; index < peers.count(); ++index) {
        if (every_control || peers.is_combut(index))
            static_cast<void>(peers.cm_hide(index)); // a refusal is skipped
    }
    m_raised = true;
}

void ComButModel::set_caption(const QString& caption)
{
    m_caption = caption;
    fit_label_to_caption();
    report(QStringLiteral("Caption"));
}

qint16 ComButModel::fontsize() const { return rounded_saturated<qint16>(m_font.size_points); }

void ComButModel::set_fontsize(qint16 points)
{
    m_font.size_points = points;
    fit_label_to_caption();
    layout_pass();
    report(QStringLiteral("Fontsize"));
}

void ComButModel::set_fontname(const QString& name)
{
    m_font.name = name;
    fit_label_to_caption();
    report(QStringLiteral("Fontname"));
}

void ComButModel::set_fontitalic(bool italic)
{
    m_font.italic = italic;
    fit_label_to_caption();
    report(QStringLiteral("Fontitalic"));
}

void ComButModel::set_fontbold(bool bold)
{
    m_font.bold = bold;
    fit_label_to_caption();
    report(QStringLiteral("Fontbold"));
}

void ComButModel::resize(SizeTwips size)
{
    m_size = size;
    layout_pass();
}

void ComButModel::layout_pass()
{
    // Never smaller than the caption label.
    if (m_size.height < m_lb.height)
        m_size.height = m_lb.height;
    if (m_size.width < m_lb.width)
        m_size.width = m_lb.width;
    m_cm = {0, 0, m_size.width, m_size.height};
    m_txt = centred(kTextBoxSize, m_cm.width, m_cm.height);
    m_frame = centred(kFrameSize, m_cm.width, m_cm.height);
    m_lb = centred({m_lb.width, m_lb.height}, m_frame.width, m_frame.height);
}

void ComButModel::load(const PropertyStore& store)
{
    m_loading = true;
    set_fontname(store.read_text(u"Fontname", QStringLiteral("Times New Roman"), kKeyMatch));
    set_fontsize(store.read_int16(u"Fontsize", 9, kKeyMatch));
    set_fontitalic(store.read_bool(u"Fontitalic", false, kKeyMatch));
    set_fontbold(store.read_bool(u"Fontbold", false, kKeyMatch));
    set_caption(store.read_text(u"Caption", QString(), kKeyMatch));
    m_loading = false;
}

void ComButModel::save(PropertyStore& store) const
{
    store.write(QStringLiteral("Fontname"), m_font.name, kKeyMatch);
    store.write(QStringLiteral("Fontsize"), static_cast<float>(m_font.size_points), kKeyMatch);
    store.write(QStringLiteral("Fontitalic"), m_font.italic, kKeyMatch);
    store.write(QStringLiteral("Fontbold"), m_font.bold, kKeyMatch);
    store.write(QStringLiteral("Caption"), m_caption, kKeyMatch);
}

} // namespace sonette
