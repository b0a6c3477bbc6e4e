// Whole-window opacity and topmost placement, and the foreground window.
#pragma once

#include "platform/window_role.h"

#include <optional>

namespace sonette {

// Each call acts on the window that has the role now; a role with no window
// (not made yet, or closed) is ignored.
class WindowEffects {
public:
    virtual ~WindowEffects() = default;
    virtual void make_layered(WindowRole window) = 0;
    // 0 is invisible, 255 opaque.
    virtual void set_opacity(WindowRole window, int alpha_0_255) = 0;
    // Raises the window above other windows without activating or showing it.
    virtual void make_topmost(WindowRole window) = 0;
    // The window of this program that is in the foreground, if any.
    virtual std::optional<WindowRole> foreground_window() const = 0;
};

} // namespace sonette
