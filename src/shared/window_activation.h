// When a window of the program counts as activated or deactivated.
//
// Only a change between windows of this program counts: the focus moving to
// another application leaves the window the program's last active one, so
// that turning from there to another window of the program still
// deactivates it, and coming back to it from there activates nothing.
#pragma once

#include "platform/window_role.h"

#include <optional>
#include <utility>

namespace sonette {

// Where the keyboard focus went.
enum class FocusTarget {
    ThisWindow,
    OtherWindowOfProgram,
    OtherApplication, // or no window at all
};

// Where the focus is, as seen from the window of role `own`, given the
// program's foreground window (none when the focus is in another application).
inline FocusTarget focus_target(WindowRole own, std::optional<WindowRole> foreground)
{
    if (!foreground)
        return FocusTarget::OtherApplication;
    return *foreground == own ? FocusTarget::ThisWindow : FocusTarget::OtherWindowOfProgram;
}

enum class ActivationChange { None, Activated, Deactivated };

class WindowActivation {
public:
    // A window being shown counts as activated by the showing; it becomes the
    // active window once the focus reaches it (a window manager may first
    // hand the focus to a window shown before it).
    void shown()
    {
        m_active = false;
        m_awaiting_focus = true;
    }
    // A hidden window is nobody's active window.
    void hidden()
    {
        m_active = false;
        m_awaiting_focus = false;
    }

    ActivationChange focus_moved(FocusTarget target)
    {
        switch (target) {
        case FocusTarget::ThisWindow:
            if (m_active)
                return ActivationChange::None;
            m_active = true;
            // The showing was the activation already.
            if (std::exchange(m_awaiting_focus, false))
                return ActivationChange::None;
            return ActivationChange::Activated;
        case FocusTarget::OtherWindowOfProgram:
            if (!m_active)
                return ActivationChange::None;
            m_active = false;
            return ActivationChange::Deactivated;
        case FocusTarget::OtherApplication:
            return ActivationChange::None;
        }
        return ActivationChange::None;
    }

    // The program's last active window.
    bool is_active() const { return m_active; }

private:
    bool m_active = false;
    bool m_awaiting_focus = false;
};

} // namespace sonette
