// The window side of WindowActivation, and placing a dialog in the middle of the screen.
#pragma once

#include "platform/qt_window_effects.h"
#include "shared/window_activation.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace sonette {

// Where the focus is, as seen from `window`, given the program's foreground
// window (0 when the focus is in another application).
inline FocusTarget focus_target(const QWidget* window, WindowId foreground)
{
    if (foreground == 0)
        return FocusTarget::OtherApplication;
    return foreground == window_id(window) ? FocusTarget::ThisWindow : FocusTarget::OtherWindowOfProgram;
}

// Places a top-level window, by its present size, in the middle of the screen.
inline void centre_on_screen(QWidget* window)
{
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

} // namespace sonette
