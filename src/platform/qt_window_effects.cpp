#include "platform/qt_window_effects.h"

#include <QApplication>
#include <QWidget>

namespace sonette {

namespace {
QWidget* widget_of(WindowId window) { return reinterpret_cast<QWidget*>(window); }
} // namespace

void QtWindowEffects::make_layered(WindowId window)
{
    // Every Qt top-level window can take an opacity; nothing to switch on.
    (void)window;
}

void QtWindowEffects::set_opacity(WindowId window, int alpha_0_255)
{
    if (QWidget* widget = widget_of(window))
        widget->setWindowOpacity(qBound(0, alpha_0_255, 255) / 255.0);
}

void QtWindowEffects::make_topmost(WindowId window)
{
    QWidget* widget = widget_of(window);
    if (!widget)
        return;
    // Changing the flags of a shown window hides it; restore what it was.
    const bool was_visible = widget->isVisible();
    if (!(widget->windowFlags() & Qt::WindowStaysOnTopHint))
        widget->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    if (was_visible && !widget->isVisible())
        widget->show();
}

WindowId QtWindowEffects::foreground_window() const
{
    return window_id(QApplication::activeWindow());
}

} // namespace sonette
