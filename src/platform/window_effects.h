// Whole-window opacity and topmost placement, and the foreground window.
#pragma once

#include <cstdint>

namespace sonette {

// A window as the effects see it; the real implementation wraps a QWidget.
using WindowId = std::uintptr_t;

class WindowEffects {
public:
    virtual ~WindowEffects() = default;
    virtual void make_layered(WindowId window) = 0;
    // 0 is invisible, 255 opaque.
    virtual void set_opacity(WindowId window, int alpha_0_255) = 0;
    virtual void make_topmost(WindowId window) = 0;
    // 0 when no window of this program is in the foreground.
    virtual WindowId foreground_window() const = 0;
};

} // namespace sonette
