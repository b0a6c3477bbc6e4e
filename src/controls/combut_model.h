// MyComBut's state and rules: a flat caption that turns into a push button
// under the mouse, while every other MyComBut of the window turns flat again.
//
// Parts, top to bottom: cm (the push button, hidden when flat, covering the
// control), frame (a fixed 975 × 555 box centred in the control that clips
// the caption), lb (the caption label, sized to its text, centred in frame)
// and txt (a 75 × 135 text box under frame that takes the focus after a click).
// Geometry is in twips; lb's rectangle is relative to frame.
#pragma once

#include "controls/font_spec.h"
#include "controls/property_store.h"
#include "controls/snctrlib_global.h"
#include "controls/twips.h"

#include <QString>
#include <functional>

namespace sonette {

// The controls of the window that holds a MyComBut, in the window's order
// (the MyComBut itself included), as its hover reset sees them.
class SNCTRLIB_EXPORT HoverPeers {
public:
    virtual ~HoverPeers() = default;
    virtual int count() const = 0;
    virtual bool is_combut(int index) const = 0;
    // Calls the control's cmHide; false when it has none or it failed.
    virtual bool cm_hide(int index) = 0;
};

// Where the mouse moved.
enum class HoverPart { Label, Surface, PushButton };

class SNCTRLIB_EXPORT ComButModel {
public:
    using ChangeReport = std::function<void(const QString& key)>;
    // The size a label takes for its caption in a font (it sizes itself to it).
    using TextMeasure = std::function<SizeTwips(const QString& caption, const FontSpec& font)>;

    static constexpr SizeTwips kNewSize{4800, 3600};
    static constexpr SizeTwips kFrameSize{975, 555};
    static constexpr SizeTwips kTextBoxSize{75, 135};
    static constexpr KeyMatch kKeyMatch = KeyMatch::IgnoreCase;

    explicit ComButModel(TextMeasure measure);

    void set_change_report(ChangeReport report) { m_report = std::move(report); }

    // Flat look.
    void cmHide() { m_raised = false; }
    bool raised() const { return m_raised; }

    // A move over lb resets every MyComBut of the window; a move over the
    // control's own surface calls cmHide on every control that has it; either
    // then raises this one. A move over the raised push button changes nothing.
    // A control whose cmHide fails does not stop the loop.
    void hover(HoverPart part, HoverPeers& peers);

    QString caption() const { return m_caption; }
    // lb sizes itself to the new caption in place; it is centred again only at the next layout pass.
    void set_caption(const QString& caption);
    qint16 fontsize() const;
    // Also runs the layout pass, so the caption is centred again at once.
    void set_fontsize(qint16 points);
    QString fontname() const { return m_font.name; }
    void set_fontname(const QString& name);
    bool fontitalic() const { return m_font.italic; }
    void set_fontitalic(bool italic);
    bool fontbold() const { return m_font.bold; }
    void set_fontbold(bool bold);

    void resize(SizeTwips size);
    void layout_pass();
    void load(const PropertyStore& store);
    void save(PropertyStore& store) const;

    SizeTwips size() const { return m_size; }
    RectTwips cm_rect() const { return m_cm; }
    RectTwips frame_rect() const { return m_frame; }
    RectTwips lb_rect() const { return m_lb; }
    RectTwips txt_rect() const { return m_txt; }
    const FontSpec& font() const { return m_font; }

private:
    void report(const QString& key) const;
    void fit_label_to_caption();

    TextMeasure m_measure;
    SizeTwips m_size = kNewSize;
    RectTwips m_cm{0, 0, kNewSize.width, kNewSize.height};
    RectTwips m_frame{0, 0, kFrameSize.width, kFrameSize.height};
    RectTwips m_lb;
    RectTwips m_txt{0, 0, kTextBoxSize.width, kTextBoxSize.height};
    QString m_caption = QStringLiteral("Button");
    FontSpec m_font{QStringLiteral("Times New Roman"), 9, false, false};
    bool m_raised = false;
    bool m_loading = false;
    ChangeReport m_report;
};

} // namespace sonette
