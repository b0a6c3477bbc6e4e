// How the logic asks for windows: by role, never by holding a widget. The
// user-interface layer makes a window on its first showing and owns it.
#pragma once

#include "platform/window_role.h"

namespace sonette {

class WindowRequests {
public:
    virtual ~WindowRequests() = default;
    // Shows the window without blocking, making it first when it does not
    // exist; a window already shown stays as it is.
    virtual void show_window(WindowRole role) = 0;
    virtual void hide_window(WindowRole role) = 0;
    // Closes and unloads the window; nothing when it does not exist.
    virtual void close_window(WindowRole role) = 0;
    virtual bool is_window_shown(WindowRole role) const = 0;
};

} // namespace sonette
