// WindowEffects through Qt window flags and window opacity.
#pragma once

#include "platform/window_effects.h"

#include <QPointer>
#include <QWidget>

#include <map>

namespace sonette {

class QtWindowEffects final : public WindowEffects {
public:
    // The window that has the role from now on; a closed window drops out by
    // itself, and a later window of the same role replaces it.
    void attach(WindowRole role, QWidget* window);

    void make_layered(WindowRole window) override;
    void set_opacity(WindowRole window, int alpha_0_255) override;
    void make_topmost(WindowRole window) override;
    std::optional<WindowRole> foreground_window() const override;

private:
    QWidget* widget_of(WindowRole role) const;

    std::map<WindowRole, QPointer<QWidget>> m_windows;
};

} // namespace sonette
