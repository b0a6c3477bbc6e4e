// WindowEffects that remember what each window was told.
#pragma once

#include "platform/window_effects.h"

#include <map>
#include <set>

namespace sonette {

class FakeWindowEffects final : public WindowEffects {
public:
    void make_layered(WindowRole window) override { layered.insert(window); }
    void set_opacity(WindowRole window, int alpha_0_255) override { opacity[window] = alpha_0_255; }
    void make_topmost(WindowRole window) override { topmost.insert(window); }
    std::optional<WindowRole> foreground_window() const override { return foreground; }

    std::set<WindowRole> layered;
    std::set<WindowRole> topmost;
    std::map<WindowRole, int> opacity;
    std::optional<WindowRole> foreground;
};

} // namespace sonette
