// WindowEffects through Qt window flags and window opacity.
#pragma once

#include "platform/window_effects.h"

class QWidget;

namespace sonette {

// WindowId is the address of the QWidget of a top-level window.
inline WindowId window_id(const QWidget* widget) { return reinterpret_cast<WindowId>(widget); }

class QtWindowEffects final : public WindowEffects {
public:
    void make_layered(WindowId window) override;
    void set_opacity(WindowId window, int alpha_0_255) override;
    void make_topmost(WindowId window) override;
    WindowId foreground_window() const override;
};

} // namespace sonette
