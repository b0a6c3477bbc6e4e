// MyLine's rules: an etched rule 25 twips high, a grey line at 5 and a
// highlight line at 20 across the full width.
#pragma once

#include "controls/snctrlib_global.h"
#include "controls/twips.h"

namespace sonette {

class SNCTRLIB_EXPORT LineModel {
public:
    static constexpr SizeTwips kNewSize{4800, 3600};
    static constexpr double kHeight = 25;
    static constexpr double kGreyLineTop = 5;
    static constexpr double kHighlightLineTop = 20;

    void resize(SizeTwips size)
    {
        m_size = size;
        layout_pass();
    }
    // Whatever height the host gives, the rule is 25 high.
    void layout_pass() { m_size.height = kHeight; }

    SizeTwips size() const { return m_size; }
    // Both lines run from x 0 to the control's width.
    double line_length() const { return m_size.width; }

private:
    SizeTwips m_size = kNewSize;
};

} // namespace sonette
