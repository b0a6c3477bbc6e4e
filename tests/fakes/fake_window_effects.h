// WindowEffects that remember what each window was told.
#pragma once

#include "platform/window_effects.h"

#include <map>
#include <set>

namespace sonette {

class FakeWindowEffects final : public WindowEffects {
public:
    void make_layered(WindowId window) override { layered.insert(window); }
    void set_opacity(WindowId window, int alpha_0_255) override { opacity[window] = alpha_0_255; }
    void make_topmost(WindowId window) override { topmost.insert(window); }
    WindowId foreground_window() const override { return foreground; }

    std::set<WindowId> layered;
    std::set<WindowId> topmost;
    std::map<WindowId, int> opacity;
    WindowId foreground = 0;
};

} // namespace sonette
