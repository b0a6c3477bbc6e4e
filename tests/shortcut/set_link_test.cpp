// Tests of the player's setLink step: the shortcut is written once, and skipped without a usable library.
#include "player/set_link.h"
#include "scoped_environment.h"
#include "shell_link_support.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace {

using sonette::setLink;
using sonette::testing_support::load_shell_link;
using sonette::testing_support::passes_desktop_file_validate;
using sonette::testing_support::ScopedEnvironment;

class SetLinkTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_root.isValid());
        // A program folder whose name needs quoting in a desktop entry.
        m_program_dir = m_root.filePath(QStringLiteral("Program Files/Sonette 100%"));
        ASSERT_TRUE(QDir().mkpath(m_program_dir));
        m_data_home = m_root.filePath(QStringLiteral("data"));
        m_environment.set("XDG_DATA_HOME", m_data_home.toStdString());
        m_environment.set("HOME", m_root.path().toStdString());
    }

    void install_library(const QString& source)
    {
        ASSERT_TRUE(QFile::copy(source, QDir(m_program_dir).filePath(QStringLiteral("libPathwick.so"))));
    }

    QString link_file() const { return m_data_home + QStringLiteral("/applications/- Corvid - Sonette.desktop"); }

    QTemporaryDir m_root;
    QString m_program_dir;
    QString m_data_home;
    ScopedEnvironment m_environment;
};

// Catches a shortcut that starts the wrong program, in the wrong folder, with
// the wrong show command, or one the desktop rejects.
TEST_F(SetLinkTest, WritesTheShortcut)
{
    install_library(QStringLiteral(PATHWICK_LIBRARY_FILE));
    setLink(m_program_dir);
    ASSERT_TRUE(QFile::exists(link_file()));
    EXPECT_TRUE(passes_desktop_file_validate(link_file()));
    // The applications folder did not exist: it is made private.
    EXPECT_EQ(QFile::permissions(m_data_home) & (QFileDevice::ReadOther | QFileDevice::ReadGroup), 0);

    auto link = load_shell_link();
    ASSERT_TRUE(link);
    std::string exe, work_dir, args = "x", icon;
    std::int32_t icon_index = -1, show = 0;
    ASSERT_EQ(link->GetShellLinkInfo(link_file().toStdString(), exe, work_dir, args, icon, icon_index, show),
              pathwick::kSuccess);
    const std::string program = (m_program_dir + QStringLiteral("/Sonette")).toStdString();
    EXPECT_EQ(exe, program);
    EXPECT_EQ(work_dir, m_program_dir.toStdString());
    EXPECT_EQ(args, "");
    // The icon shipped in the program directory, not the program itself.
    EXPECT_EQ(icon, (m_program_dir + QStringLiteral("/sonette.png")).toStdString());
    EXPECT_EQ(icon_index, 0);
    EXPECT_EQ(show, cShellLink::SHOWNORMAL);
}

// Catches rewriting the shortcut at every start.
TEST_F(SetLinkTest, SecondStartLeavesTheShortcut)
{
    install_library(QStringLiteral(PATHWICK_LIBRARY_FILE));
    setLink(m_program_dir);
    QFile file(link_file());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Desktop Entry]\nType=Application\nName=Mine\nExec=/bin/sh\n");
    file.close();

    setLink(m_program_dir);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("[Desktop Entry]\nType=Application\nName=Mine\nExec=/bin/sh\n"));
}

// Catches a shortcut left pointing at a program directory that has moved,
// and one written for an installed player, whose package entry is in the menu.
TEST_F(SetLinkTest, FollowsAMovedDirectoryAndSkipsAnInstalledPlayer)
{
    install_library(QStringLiteral(PATHWICK_LIBRARY_FILE));
    setLink(m_program_dir);
    const QString moved = m_root.filePath(QStringLiteral("moved"));
    ASSERT_TRUE(QDir().rename(m_program_dir, moved));
    setLink(moved);

    auto link = load_shell_link();
    ASSERT_TRUE(link);
    std::string exe, work_dir, args, icon;
    std::int32_t icon_index = -1, show = 0;
    ASSERT_EQ(link->GetShellLinkInfo(link_file().toStdString(), exe, work_dir, args, icon, icon_index, show),
              pathwick::kSuccess);
    EXPECT_EQ(exe, (moved + QStringLiteral("/Sonette")).toStdString());
    EXPECT_EQ(icon, (moved + QStringLiteral("/sonette.png")).toStdString());

    ASSERT_TRUE(QFile::remove(link_file()));
    setLink(sonette::ProgramLayout::installed(moved, m_root.filePath(QStringLiteral("lists"))));
    EXPECT_FALSE(QFile::exists(link_file()));
}

// Catches a crash or a stray file when the library is missing, is no
// library, or is a library without the factory.
TEST_F(SetLinkTest, SkippedWithoutAUsableLibrary)
{
    setLink(m_program_dir);
    EXPECT_FALSE(QDir(m_data_home).exists());

    QFile garbage(QDir(m_program_dir).filePath(QStringLiteral("libPathwick.so")));
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    garbage.write("not a library");
    garbage.close();
    setLink(m_program_dir);
    EXPECT_FALSE(QDir(m_data_home).exists());

    ASSERT_TRUE(garbage.remove());
    install_library(QStringLiteral(SNCOMMON_LIBRARY_FILE));
    setLink(m_program_dir);
    EXPECT_FALSE(QDir(m_data_home).exists());
}

} // namespace
