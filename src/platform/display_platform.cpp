// The choice of Qt's platform for Wayland sessions.
#include "platform/display_platform.h"

#include <QLoggingCategory>
#include <QtGlobal>

namespace sonette {

Q_LOGGING_CATEGORY(lcDisplay, "sonette.display")

DisplayPlatform choose_display_platform(const SessionDisplay& session)
{
    if (!session.qt_qpa_platform.isEmpty())
        return DisplayPlatform::UserChoice;
    const bool wayland = !session.wayland_display.isEmpty() ||
                         session.xdg_session_type.compare(QLatin1String("wayland"), Qt::CaseInsensitive) == 0;
    if (!wayland)
        return DisplayPlatform::Default;
    return session.x_display.isEmpty() ? DisplayPlatform::WaylandOnly : DisplayPlatform::XWayland;
}

DisplayPlatform prepare_display_platform()
{
    const SessionDisplay session{qEnvironmentVariable("QT_QPA_PLATFORM"), qEnvironmentVariable("XDG_SESSION_TYPE"),
                                 qEnvironmentVariable("WAYLAND_DISPLAY"), qEnvironmentVariable("DISPLAY")};
    const DisplayPlatform choice = choose_display_platform(session);
    switch (choice) {
    case DisplayPlatform::XWayland:
        // Programs started from here (the editor) inherit the choice.
        qputenv("QT_QPA_PLATFORM", "xcb");
        break;
    case DisplayPlatform::WaylandOnly:
        qCWarning(lcDisplay, "Wayland session without XWayland (DISPLAY is not set): the windows cannot "
                             "place themselves, dock to each other or stay above other windows, and the "
                             "tray icon needs a StatusNotifierItem host");
        break;
    case DisplayPlatform::UserChoice:
    case DisplayPlatform::Default:
        break;
    }
    return choice;
}

} // namespace sonette
