// Tests of the platform choice: XWayland in a Wayland session, the user's
// QT_QPA_PLATFORM above everything, nothing changed outside Wayland.
#include "platform/display_platform.h"
#include "scoped_environment.h"

#include <gtest/gtest.h>

namespace {

using sonette::DisplayPlatform;
using sonette::SessionDisplay;

// Catches a native Wayland start where XWayland is there (no placement, no
// docking, not on top), a user's choice overridden, and an X session touched.
TEST(DisplayPlatformTest, ChoiceBySession)
{
    const struct {
        SessionDisplay session;
        DisplayPlatform expected;
    } cases[] = {
        {{"", "wayland", "wayland-0", ":0"}, DisplayPlatform::XWayland},
        {{"", "", "wayland-0", ":1"}, DisplayPlatform::XWayland},
        {{"", "Wayland", "", ":0"}, DisplayPlatform::XWayland},
        {{"", "wayland", "wayland-0", ""}, DisplayPlatform::WaylandOnly},
        {{"wayland", "wayland", "wayland-0", ":0"}, DisplayPlatform::UserChoice},
        {{"offscreen", "x11", "", ":0"}, DisplayPlatform::UserChoice},
        {{"", "x11", "", ":0"}, DisplayPlatform::Default},
        {{"", "tty", "", ""}, DisplayPlatform::Default},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sonette::choose_display_platform(c.session), c.expected)
            << "QT_QPA_PLATFORM=" << c.session.qt_qpa_platform.toStdString()
            << " XDG_SESSION_TYPE=" << c.session.xdg_session_type.toStdString()
            << " WAYLAND_DISPLAY=" << c.session.wayland_display.toStdString()
            << " DISPLAY=" << c.session.x_display.toStdString();
}

// Catches a choice made but not handed to Qt (and to the editor the player
// starts), or a platform set without a Wayland session.
TEST(DisplayPlatformTest, PreparingSetsXcbOnlyForXWayland)
{
    sonette::testing_support::ScopedEnvironment environment;
    environment.unset("QT_QPA_PLATFORM");
    environment.set("XDG_SESSION_TYPE", "wayland");
    environment.set("WAYLAND_DISPLAY", "wayland-0");
    environment.set("DISPLAY", ":0");
    EXPECT_EQ(sonette::prepare_display_platform(), DisplayPlatform::XWayland);
    EXPECT_EQ(qEnvironmentVariable("QT_QPA_PLATFORM"), QStringLiteral("xcb"));

    environment.unset("QT_QPA_PLATFORM");
    environment.unset("DISPLAY");
    EXPECT_EQ(sonette::prepare_display_platform(), DisplayPlatform::WaylandOnly);
    EXPECT_FALSE(qEnvironmentVariableIsSet("QT_QPA_PLATFORM"));

    environment.set("XDG_SESSION_TYPE", "x11");
    environment.unset("WAYLAND_DISPLAY");
    environment.set("DISPLAY", ":0");
    EXPECT_EQ(sonette::prepare_display_platform(), DisplayPlatform::Default);
    EXPECT_FALSE(qEnvironmentVariableIsSet("QT_QPA_PLATFORM"));
}

} // namespace
