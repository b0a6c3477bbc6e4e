// MyLabel's state and rules.
#include "controls/label_model.h"

#include "controls/rounding.h"

namespace sonette {
namespace {

const QString kDefaultShadowColor = QStringLiteral("FFFFFF");
const QString kDefaultForecolor = QStringLiteral("000000");

} // namespace

LabelModel::LabelModel()
    : m_text{0, 0, kNewSize.width, kNewSize.height}
    , m_shadow{0, 0, kNewSize.width, kNewSize.height}
{
}

void LabelModel::report(const QString& key) const
{
    // Loading is the host's own reading, not a change to save again.
    if (m_report && !m_loading)
        m_report(key);
}

void LabelModel::set_shadow_color(const QString& text)
{
    m_shadow_color_text = normalised_colour_text(text);
    m_shadow_colour = colour_from_text(m_shadow_color_text);
    report(QStringLiteral("shadow_color"));
}

void LabelModel::set_backstyle(qint16 style) { m_backstyle = style > 0 ? 1 : 0; }

void LabelModel::set_forecolor(const QString& text)
{
    m_forecolor_text = normalised_colour_text(text);
    m_text_colour = colour_from_text(m_forecolor_text);
    report(QStringLiteral("forecolor"));
}

void LabelModel::set_caption(const QString& caption)
{
    m_caption = caption;
    report(QStringLiteral("caption"));
}

qint16 LabelModel::shadow_right() const { return rounded_saturated<qint16>(m_shadow.left); }

void LabelModel::set_shadow_right(qint16 offset)
{
    m_shadow.left = offset;
    resize({offset + m_text.width, m_size.height});
    report(QStringLiteral("shadow_right"));
}

qint16 LabelModel::shadow_down() const { return rounded_saturated<qint16>(m_shadow.top); }

void LabelModel::set_shadow_down(qint16 offset)
{
    m_shadow.top = offset;
    resize({m_size.width, offset + m_text.height});
    report(QStringLiteral("shadow_down"));
}

void LabelModel::set_order(qint16 order)
{
    m_text_in_front = order < 1;
    report(QStringLiteral("order"));
}

qint16 LabelModel::fontsize() const { return rounded_saturated<qint16>(m_font.size_points); }

void LabelModel::set_fontsize(qint16 points)
{
    m_font.size_points = points;
    report(QStringLiteral("fontsize"));
}

void LabelModel::set_fontname(const QString& name)
{
    m_font.name = name;
    report(QStringLiteral("fontname"));
}

void LabelModel::set_fontitalic(bool italic)
{
    m_font.italic = italic;
    report(QStringLiteral("fontitalic"));
}

void LabelModel::set_fontbold(bool bold)
{
    m_font.bold = bold;
    report(QStringLiteral("fontbold"));
}

void LabelModel::resize(SizeTwips size)
{
    m_size = size;
    layout_pass();
}

void LabelModel::layout_pass()
{
    m_text.width = m_size.width - shadow_right();
    m_text.height = m_size.height - shadow_down();
    m_shadow.width = m_text.width;
    m_shadow.height = m_text.height;
    // The stored texts as they stand: a loaded text may be short or long.
    m_text_colour = colour_from_text(m_forecolor_text);
    m_shadow_colour = colour_from_text(m_shadow_color_text);
}

void LabelModel::load(const PropertyStore& store)
{
    m_loading = true;
    set_fontname(store.read_text(u"fontname", QStringLiteral("Times New Roman"), kKeyMatch));
    set_fontsize(store.read_int16(u"fontsize", 9, kKeyMatch));
    set_fontitalic(store.read_bool(u"fontitalic", false, kKeyMatch));
    set_fontbold(store.read_bool(u"fontbold", false, kKeyMatch));
    set_backstyle(store.read_int16(u"backstyle", 1, kKeyMatch));
    set_caption(store.read_text(u"caption", QString(), kKeyMatch));
    // Straight into the shadow's place: the control keeps its size.
    m_shadow.left = store.read_single(u"shadow_right", 0, kKeyMatch);
    m_shadow.top = store.read_single(u"shadow_down", 0, kKeyMatch);
    // Kept as stored; the colours follow at the next layout pass.
    m_shadow_color_text = store.read_text(u"shadow_color", kDefaultShadowColor, kKeyMatch);
    m_forecolor_text = store.read_text(u"forecolor", kDefaultForecolor, kKeyMatch);
    m_loading = false;
}

void LabelModel::save(PropertyStore& store) const
{
    store.write(QStringLiteral("fontname"), m_font.name, kKeyMatch);
    store.write(QStringLiteral("fontsize"), static_cast<float>(m_font.size_points), kKeyMatch);
    store.write(QStringLiteral("fontitalic"), m_font.italic, kKeyMatch);
    store.write(QStringLiteral("fontbold"), m_font.bold, kKeyMatch);
    store.write(QStringLiteral("backstyle"), m_backstyle, kKeyMatch);
    store.write(QStringLiteral("caption"), m_caption, kKeyMatch);
    store.write(QStringLiteral("shadow_right"), static_cast<float>(m_shadow.left), kKeyMatch);
    store.write(QStringLiteral("shadow_down"), static_cast<float>(m_shadow.top), kKeyMatch);
    store.write_unless_default(QStringLiteral("shadow_color"), m_shadow_color_text, kDefaultShadowColor, kKeyMatch);
    store.write_unless_default(QStringLiteral("forecolor"), m_forecolor_text, kDefaultForecolor, kKeyMatch);
}

} // namespace sonette
