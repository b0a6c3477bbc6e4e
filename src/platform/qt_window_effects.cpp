#include "platform/qt_window_effects.h"

#include <QApplication>

namespace sonette {

void QtWindowEffects::attach(WindowRole role, QWidget* window) { m_windows[role] = window; }

QWidget* QtWindowEffects::widget_of(WindowRole role) const
{
    const auto found = m_windows.find(role);
    return found == m_windows.end() ? nullptr : found->second.data();
}

void QtWindowEffects::make_layered(WindowRole window)
{
    // Every Qt top-level window can take an opacity; nothing to switch on.
    (void)window;
}

void QtWindowEffects::set_opacity(WindowRole window, int alpha_0_255)
{
    QWidget* widget = widget_of(window);
    const int alpha = qBound(0, alpha_0_255, 255);
    // Qt keeps the opacity as a byte, so the comparison is exact.
    if (!widget || qRound(widget->windowOpacity() * 255) == alpha)
        return;
    widget->setWindowOpacity(alpha / 255.0);
    // Qt queues the new opacity on its connection to the X server and writes
    // it out only with the next request; a timer tick sends none, so the
    // window would stay as it was. A repaint goes out at once.
    widget->update();
}

void QtWindowEffects::make_topmost(WindowRole window)
{
    QWidget* widget = widget_of(window);
    if (!widget || (widget->windowFlags() & Qt::WindowStaysOnTopHint))
        return;
    // Changing the flags of a shown window hides it; restore what it was
    // without activating it.
    const bool was_visible = widget->isVisible();
    const bool was_activating = !widget->testAttribute(Qt::WA_ShowWithoutActivating);
    widget->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    if (was_visible && !widget->isVisible()) {
        widget->setAttribute(Qt::WA_ShowWithoutActivating, true);
        widget->show();
        widget->setAttribute(Qt::WA_ShowWithoutActivating, !was_activating);
    }
}

std::optional<WindowRole> QtWindowEffects::foreground_window() const
{
    const QWidget* active = QApplication::activeWindow();
    if (!active)
        return std::nullopt;
    for (const auto& [role, window] : m_windows) {
        if (window.data() == active)
            return role;
    }
    return std::nullopt;
}

} // namespace sonette
