// MyValue's state and rules: a bar (forward) filled to value / max of its
// background box (back), on a background colour given as hexadecimal text.
//
// Geometry is in twips. A write of value that cannot give a width (max 0, or a
// negative or endless width) stores the value and leaves the bar as it was.
#pragma once

#include "controls/hex_value.h"
#include "controls/property_store.h"
#include "controls/snctrlib_global.h"
#include "controls/twips.h"

#include <QString>
#include <functional>

namespace sonette {

class SNCTRLIB_EXPORT ValueModel {
public:
    using ChangeReport = std::function<void(const QString& key)>;

    static constexpr SizeTwips kNewSize{4665, 3090};
    static constexpr double kDefaultValue = 1;
    static constexpr double kDefaultMax = 100;
    static constexpr qint64 kDefaultColourNumber = 0xE7DFE7;

    ValueModel();

    void set_change_report(ChangeReport report) { m_report = std::move(report); }

    double value() const { return m_value; }
    void set_value(double value);
    double max() const { return m_max; }
    // Nothing is redrawn until the next write of value.
    void set_max(double max);
    // The colour number in upper-case hexadecimal, at least six digits.
    QString bc() const { return colour_number_text(m_colour_number); }
    void set_bc(const QString& text);
    // major.minor.revision of the library.
    static QString ver();

    void resize(SizeTwips size);
    // Also empties the bar (a fill 1 twip wide) until the next write of value.
    void layout_pass();
    // Stores the numbers; nothing is drawn until the layout pass that follows.
    void load(const PropertyStore& store);
    void save(PropertyStore& store) const;

    SizeTwips size() const { return m_size; }
    RectTwips back_rect() const { return m_back; }
    RectTwips fill_rect() const { return m_fill; }
    Rgb back_colour() const { return m_back_colour; }
    qint64 colour_number() const { return m_colour_number; }

private:
    void report(const QString& key) const;

    SizeTwips m_size = kNewSize;
    RectTwips m_back{0, 0, kNewSize.width, kNewSize.height};
    RectTwips m_fill{0, 0, 1, kNewSize.height};
    double m_value = kDefaultValue;
    double m_max = kDefaultMax;
    qint64 m_colour_number = kDefaultColourNumber;
    Rgb m_back_colour;
    bool m_loading = false;
    ChangeReport m_report;
};

} // namespace sonette
