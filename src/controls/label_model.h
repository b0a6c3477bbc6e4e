// MyLabel's state and rules: one line of text over a copy of itself offset
// right and down in the shadow colour.
//
// Geometry is in twips. The text label lb_label1 sits at the top left; the
// shadow label lb_label2 at (shadow_right, shadow_down); both have the same
// size, which the layout pass makes the control's size less the offsets, so
// the two fill the control exactly.
#pragma once

#include "controls/font_spec.h"
#include "controls/hex_value.h"
#include "controls/property_store.h"
#include "controls/snctrlib_global.h"
#include "controls/twips.h"

#include <QString>
#include <functional>

namespace sonette {

class SNCTRLIB_EXPORT LabelModel {
public:
    // Told the key of each property write, so that the host saves it again.
    using ChangeReport = std::function<void(const QString& key)>;

    static constexpr SizeTwips kNewSize{3195, 675};
    static constexpr KeyMatch kKeyMatch = KeyMatch::Exact;

    LabelModel();

    void set_change_report(ChangeReport report) { m_report = std::move(report); }

    QString shadow_color() const { return m_shadow_color_text; }
    void set_shadow_color(const QString& text);
    // 1 opaque, 0 transparent.
    qint16 backstyle() const { return m_backstyle; }
    void set_backstyle(qint16 style);
    QString forecolor() const { return m_forecolor_text; }
    void set_forecolor(const QString& text);
    QString caption() const { return m_caption; }
    void set_caption(const QString& caption);
    qint16 shadow_right() const;
    // Moves the shadow and makes the control as wide as the offset plus the text label.
    void set_shadow_right(qint16 offset);
    qint16 shadow_down() const;
    void set_shadow_down(qint16 offset);
    // Below 1 the text is in front, 1 or more the shadow. Write only.
    void set_order(qint16 order);
    qint16 fontsize() const;
    void set_fontsize(qint16 points);
    QString fontname() const { return m_font.name; }
    void set_fontname(const QString& name);
    bool fontitalic() const { return m_font.italic; }
    void set_fontitalic(bool italic);
    bool fontbold() const { return m_font.bold; }
    void set_fontbold(bool bold);

    // Host calls. resize runs the layout pass.
    void resize(SizeTwips size);
    void layout_pass();
    void load(const PropertyStore& store);
    void save(PropertyStore& store) const;

    // What the widget shows.
    SizeTwips size() const { return m_size; }
    RectTwips text_rect() const { return m_text; }
    RectTwips shadow_rect() const { return m_shadow; }
    Rgb text_colour() const { return m_text_colour; }
    Rgb shadow_colour() const { return m_shadow_colour; }
    bool text_in_front() const { return m_text_in_front; }
    bool opaque() const { return m_backstyle > 0; }
    const FontSpec& font() const { return m_font; }

private:
    void report(const QString& key) const;

    SizeTwips m_size = kNewSize;
    RectTwips m_text;
    RectTwips m_shadow;
    QString m_caption;
    FontSpec m_font{QStringLiteral("Times New Roman"), 8.25, false, false};
    // As written or loaded; normalised only by the property writers.
    QString m_forecolor_text;
    QString m_shadow_color_text;
    Rgb m_text_colour;
    Rgb m_shadow_colour;
    qint16 m_backstyle = 1;
    bool m_text_in_front = true;
    bool m_loading = false;
    ChangeReport m_report;
};

} // namespace sonette
