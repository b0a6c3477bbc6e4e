// The settings store on a settings file that is a FIFO or a link.
#include "platform/qsettings_store.h"

#include "fifo_guard.h"
#include "scoped_environment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace sonette {
namespace {

class SettingsStoreTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_environment.set("XDG_CONFIG_HOME", m_config.path().toStdString());
        ASSERT_TRUE(QDir(m_config.path()).mkdir("Sonette"));
    }
    std::string ini() const { return m_config.filePath("Sonette/Sonette.ini").toStdString(); }

    QTemporaryDir m_config;
    testing_support::ScopedEnvironment m_environment;
    QSettingsStore m_store;
};

// Catches the hang before any window when Sonette.ini is a FIFO: its
// settings read as the defaults, and saving does not write through it.
TEST_F(SettingsStoreTest, FifoSettingsFileGivesDefaults)
{
    ASSERT_EQ(::mkfifo(ini().c_str(), 0600), 0);
    QString value;
    EXPECT_TRUE(testing_support::returns_without_blocking(
        ini(), [&] { value = m_store.value("Sonette", "Main", "Left", "default"); }));
    EXPECT_EQ(value, "default");
    EXPECT_TRUE(testing_support::returns_without_blocking(
        ini(), [&] { m_store.set_value("Sonette", "Main", "Left", "120"); }));
    struct stat status {};
    ASSERT_EQ(::lstat(ini().c_str(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
}

// Catches the save that renamed a new file over the device a link led to
// (a copy of /dev/zero as root, a FIFO otherwise), and a link into a dotfile
// folder that stops working.
TEST_F(SettingsStoreTest, LinksAreFollowedOnlyToRegularFiles)
{
    const std::string device = m_config.filePath("device").toStdString();
    if (::geteuid() != 0 || ::mknod(device.c_str(), S_IFCHR | 0600, makedev(1, 5)) != 0) {
        ASSERT_EQ(::mkfifo(device.c_str(), 0600), 0);
    }
    struct stat before {};
    ASSERT_EQ(::lstat(device.c_str(), &before), 0);
    ASSERT_EQ(::symlink(device.c_str(), ini().c_str()), 0);
    EXPECT_TRUE(testing_support::returns_without_blocking(
        device, [&] { m_store.set_value("Sonette", "Main", "Left", "120"); }));
    struct stat after {};
    ASSERT_EQ(::lstat(device.c_str(), &after), 0);
    EXPECT_EQ(after.st_mode & S_IFMT, before.st_mode & S_IFMT);
    EXPECT_EQ(after.st_rdev, before.st_rdev);

    ASSERT_EQ(::unlink(ini().c_str()), 0);
    ASSERT_TRUE(QDir(m_config.path()).mkdir("dotfiles"));
    const QString kept = m_config.filePath("dotfiles/Sonette.ini");
    ASSERT_EQ(::symlink(QFile::encodeName(kept).constData(), ini().c_str()), 0);
    m_store.set_value("Sonette", "Main", "Left", "120");
    EXPECT_TRUE(QFileInfo(QString::fromStdString(ini())).isSymLink());
    EXPECT_TRUE(QFileInfo(kept).isFile());
    EXPECT_EQ(m_store.value("Sonette", "Main", "Left", "default"), "120");
}

} // namespace
} // namespace sonette
