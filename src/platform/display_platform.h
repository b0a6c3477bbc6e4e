// The Qt platform the programs run on. Their windows place themselves, dock
// to each other and stay above other windows, which a native Wayland client
// cannot do; in a Wayland session they therefore run through XWayland (Qt's
// xcb platform) unless the user has chosen a platform in QT_QPA_PLATFORM.
#pragma once

#include <QString>

namespace sonette {

// What the environment says about the session.
struct SessionDisplay {
    QString qt_qpa_platform;  // QT_QPA_PLATFORM
    QString xdg_session_type; // XDG_SESSION_TYPE
    QString wayland_display;  // WAYLAND_DISPLAY
    QString x_display;        // DISPLAY: XWayland's, in a Wayland session
};

enum class DisplayPlatform {
    UserChoice,  // QT_QPA_PLATFORM is set: left as it is
    Default,     // not a Wayland session: Qt's own choice (xcb)
    XWayland,    // a Wayland session with XWayland: xcb
    WaylandOnly, // a Wayland session without XWayland: native, with less behaviour
};

DisplayPlatform choose_display_platform(const SessionDisplay& session);

// Before the QApplication is made: chooses from the environment, sets
// QT_QPA_PLATFORM=xcb for XWayland, and for a Wayland session without
// XWayland says once, in the log, what will not work.
DisplayPlatform prepare_display_platform();

} // namespace sonette
