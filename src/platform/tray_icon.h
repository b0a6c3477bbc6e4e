// The tray icon: shown or not, its tip, and what the pointer does over it.
#pragma once

#include <QString>

namespace sonette {

enum class MouseButton { Left, Right, Middle };

class TrayIcon {
public:
    // Notifications arrive from the event loop, never from inside a call of
    // set_shown() or set_tip().
    class Listener {
    public:
        virtual ~Listener() = default;
        // The pointer moved over the icon.
        virtual void tray_pointer_moved() = 0;
        // A mouse button was released over the icon.
        virtual void tray_button_released(MouseButton button) = 0;
        // The icon was double-clicked. A double click is reported alone: the
        // release of its first click is not reported as a release.
        virtual void tray_double_clicked() = 0;
    };

    virtual ~TrayIcon() = default;
    virtual void set_listener(Listener* listener) = 0;
    // The in-tray state: whether the icon is in the tray now.
    virtual bool is_shown() const = 0;
    virtual void set_shown(bool shown) = 0;
    virtual void set_tip(const QString& tip) = 0;
};

} // namespace sonette
