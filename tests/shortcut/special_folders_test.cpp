// Tests of GetSystemFolderPath: the XDG equivalents of the special folders, their defaults, and folders with none.
#include "scoped_environment.h"
#include "shell_link_support.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace {

using sonette::testing_support::load_shell_link;
using sonette::testing_support::ScopedEnvironment;

class SpecialFoldersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_home_dir.isValid());
        ASSERT_TRUE(m_link);
        m_home = m_home_dir.path().toStdString();
        m_environment.set("HOME", m_home);
        for (const char* name : { "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_DATA_DIRS", "XDG_CONFIG_DIRS" })
            m_environment.unset(name);
    }

    // The path of folder `id`, or "<none>" when the method reports failure.
    std::string folder(std::int16_t id)
    {
        std::string path = "<unchanged>";
        if (m_link->GetSystemFolderPath(0, id, path) != pathwick::kSuccess)
            return path == "<unchanged>" ? "<none>" : "<changed on failure>";
        return path;
    }

    void write_user_dirs(const char* text)
    {
        ASSERT_TRUE(QDir(m_home_dir.path()).mkpath(QStringLiteral(".config")));
        QFile file(m_home_dir.filePath(QStringLiteral(".config/user-dirs.dirs")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    QTemporaryDir m_home_dir;
    std::string m_home;
    ScopedEnvironment m_environment;
    sonette::LibraryObject<cShellLink> m_link = load_shell_link();
};

struct FolderCase {
    std::int16_t id;
    std::string expected;
};

// Catches a wrong mapping or a wrong default for any identifier.
TEST_F(SpecialFoldersTest, DefaultsBelowHome)
{
    const FolderCase cases[] = {
        { cShellLink::CSIDL_PROGRAMS, m_home + "/.local/share/applications" },
        { cShellLink::CSIDL_STARTMENU, m_home + "/.local/share/applications" },
        { cShellLink::CSIDL_DESKTOP, m_home + "/Desktop" },
        { cShellLink::CSIDL_DESKTOPDIRECTORY, m_home + "/Desktop" },
        { cShellLink::CSIDL_PERSONAL, m_home },
        { cShellLink::CSIDL_TEMPLATES, m_home },
        { cShellLink::CSIDL_STARTUP, m_home + "/.config/autostart" },
        { cShellLink::CSIDL_APPDATA, m_home + "/.config" },
        { cShellLink::CSIDL_FONTS, m_home + "/.local/share/fonts" },
        { cShellLink::CSIDL_COMMON_PROGRAMS, "/usr/local/share/applications" },
        { cShellLink::CSIDL_COMMON_STARTMENU, "/usr/local/share/applications" },
        { cShellLink::CSIDL_COMMON_STARTUP, "/etc/xdg/autostart" },
    };
    for (const FolderCase& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(folder(c.id), c.expected);
    }
}

// Catches ignoring the XDG variables, keeping a trailing slash, or taking a
// relative setting (which the base directory rules say to ignore).
TEST_F(SpecialFoldersTest, XdgVariables)
{
    m_environment.set("XDG_DATA_HOME", "/data/home/");
    m_environment.set("XDG_CONFIG_HOME", "/config/home");
    m_environment.set("XDG_DATA_DIRS", "relative:/opt/share:/usr/share");
    m_environment.set("XDG_CONFIG_DIRS", "/etc/site:/etc/xdg");
    EXPECT_EQ(folder(cShellLink::CSIDL_PROGRAMS), "/data/home/applications");
    EXPECT_EQ(folder(cShellLink::CSIDL_APPDATA), "/config/home");
    EXPECT_EQ(folder(cShellLink::CSIDL_STARTUP), "/config/home/autostart");
    EXPECT_EQ(folder(cShellLink::CSIDL_COMMON_PROGRAMS), "/opt/share/applications");
    EXPECT_EQ(folder(cShellLink::CSIDL_COMMON_STARTUP), "/etc/site/autostart");

    m_environment.set("XDG_DATA_HOME", "data");
    EXPECT_EQ(folder(cShellLink::CSIDL_PROGRAMS), m_home + "/.local/share/applications");
}

// Catches misreading user-dirs.dirs: $HOME, absolute and ignored relative values.
TEST_F(SpecialFoldersTest, UserDirectories)
{
    write_user_dirs("# written by xdg-user-dirs-update\n"
                    "XDG_DESKTOP_DIR=\"$HOME/桌面\"\n"
                    "XDG_DOCUMENTS_DIR=\"/srv/my \\\"docs\\\"\"\n"
                    "XDG_TEMPLATES_DIR=\"relative/templates\"\n");
    EXPECT_EQ(folder(cShellLink::CSIDL_DESKTOP), m_home + "/桌面");
    EXPECT_EQ(folder(cShellLink::CSIDL_DESKTOPDIRECTORY), m_home + "/桌面");
    EXPECT_EQ(folder(cShellLink::CSIDL_PERSONAL), "/srv/my \"docs\"");
    EXPECT_EQ(folder(cShellLink::CSIDL_TEMPLATES), m_home);
}

// Catches inventing folders: virtual and unmatched folders fail and leave
// the output alone.
TEST_F(SpecialFoldersTest, FoldersWithoutEquivalent)
{
    const std::int16_t ids[] = { cShellLink::CSIDL_CONTROLS, cShellLink::CSIDL_PRINTERS,
                                   cShellLink::CSIDL_FAVORITES, cShellLink::CSIDL_RECENT, cShellLink::CSIDL_SENDTO,
                                   cShellLink::CSIDL_BITBUCKET, cShellLink::CSIDL_DRIVES, cShellLink::CSIDL_NETWORK,
                                   cShellLink::CSIDL_NETHOOD, cShellLink::CSIDL_COMMON_DESKTOPDIRECTORY,
                                   cShellLink::CSIDL_PRINTHOOD, std::int16_t(1), std::int16_t(12), std::int16_t(-1),
                                   std::int16_t(300) };
    for (const std::int16_t id : ids) {
        SCOPED_TRACE(id);
        EXPECT_EQ(folder(id), "<none>");
    }
}

} // namespace
