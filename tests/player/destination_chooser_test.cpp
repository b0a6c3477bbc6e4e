// DestinationChooser: drives, the chosen directory and its recipient.
#include "player/destination_chooser.h"

#include "shared/qt_printers.h"

#include <gtest/gtest.h>

namespace sonette {
namespace {

// Lines in the form of /proc/self/mountinfo, some of each kind.
const QByteArray kMountinfo =
    "22 1 8:2 / / rw,relatime shared:1 - ext4 /dev/sda2 rw\n"
    "23 22 0:21 / /proc rw,nosuid shared:12 - proc proc rw\n"
    "24 22 0:22 / /sys rw,nosuid shared:2 - sysfs sysfs rw\n"
    "25 22 0:5 / /dev rw,nosuid shared:3 - devtmpfs udev rw\n"
    "26 22 0:23 / /run rw,nosuid shared:5 - tmpfs tmpfs rw\n"
    "27 22 8:1 / /boot/efi rw,relatime shared:7 - vfat /dev/sda1 rw\n"
    "28 22 8:3 / /home rw,relatime shared:8 - ext4 /dev/sda3 rw\n"
    "29 26 8:17 / /run/media/ann/USB\\040STICK rw,nosuid shared:9 - vfat /dev/sdb1 rw\n"
    "30 22 0:40 / /mnt/share rw,relatime shared:10 - cifs //nas/music rw\n"
    "31 22 7:0 / /snap/core/1 ro,nodev shared:11 - squashfs /dev/loop0 ro\n"
    "32 22 0:41 / /media/cd ro,relatime shared:13 - iso9660 /dev/sr0 ro\n"
    "33 22 0:42 / /tmp rw shared:14 - tmpfs tmpfs rw\n"
    "34 22 0:43 / /data rw,relatime shared:15 - xfs /dev/sdc1 rw\n"
    "not a mount line\n";

// "/" first, then home, then the user's volumes in mount order: removable
// media, shares, other disks; no pseudo or system mounts; escapes undone.
TEST(Drives, FromTheMountTable)
{
    EXPECT_EQ(drives_from_mountinfo(kMountinfo, QStringLiteral("/home/ann")),
              QStringList({"/", "/home/ann", "/home", "/run/media/ann/USB STICK", "/mnt/share",
                           "/media/cd", "/data"}));
    EXPECT_EQ(drives_from_mountinfo({}, QStringLiteral("/")), QStringList({"/"}));
}

// The current drive is the longest one holding the directory.
TEST(Drives, DriveHoldingADirectory)
{
    const QStringList drives{"/", "/home/ann", "/home", "/media/cd"};
    EXPECT_EQ(drive_holding(drives, QStringLiteral("/home/ann/Music")), 1);
    EXPECT_EQ(drive_holding(drives, QStringLiteral("/home/annex")), 2);
    EXPECT_EQ(drive_holding(drives, QStringLiteral("/media/cd")), 3);
    EXPECT_EQ(drive_holding(drives, QStringLiteral("/usr/share")), 0);
}

// A chosen directory always ends with "/"; the root keeps its single one.
TEST(ChosenDirectory, EndsWithOneSlash)
{
    EXPECT_EQ(chosen_directory_text(QStringLiteral("/home/ann")), QStringLiteral("/home/ann/"));
    EXPECT_EQ(chosen_directory_text(QStringLiteral("/home/ann/")), QStringLiteral("/home/ann/"));
    EXPECT_EQ(chosen_directory_text(QStringLiteral("/")), QStringLiteral("/"));
    EXPECT_EQ(chosen_directory_text(QString()), QString());
}

// The generator wins whenever it is shown, whoever opened the chooser.
TEST(DirectoryRecipient, GeneratorFirst)
{
    EXPECT_EQ(directory_recipient(true, true), DirectoryRecipient::Generator);
    EXPECT_EQ(directory_recipient(true, false), DirectoryRecipient::Generator);
    EXPECT_EQ(directory_recipient(false, true), DirectoryRecipient::Copy);
    EXPECT_EQ(directory_recipient(false, false), DirectoryRecipient::None);
}

class DestinationChooserTest : public testing::Test {
protected:
    QStringList drives{"/", "/home/ann", "/media/cd"};
    QStringList unreadable{"/media/cd"};
    DestinationChooser chooser{{[this] { return drives; },
                                [this](const QString& d) { return !unreadable.contains(d); }},
                               QStringLiteral("/home/ann/Music")};
};

// It opens on the drive of the working directory with nothing chosen, so
// OK does nothing until the tree reports a directory.
TEST_F(DestinationChooserTest, OpensAtTheWorkingDirectory)
{
    EXPECT_EQ(chooser.current_drive(), 1);
    EXPECT_EQ(chooser.tree_root(), QStringLiteral("/home/ann"));
    EXPECT_EQ(chooser.start_directory(), QStringLiteral("/home/ann/Music"));
    EXPECT_EQ(chooser.confirm(), std::nullopt);
    chooser.set_tree_directory(QStringLiteral("/home/ann/Music"));
    EXPECT_EQ(chooser.confirm(), QStringLiteral("/home/ann/Music/"));
}

// An unreadable drive changes nothing; a readable one moves the tree there.
TEST_F(DestinationChooserTest, UnreadableDriveChangesNothing)
{
    chooser.set_tree_directory(QStringLiteral("/home/ann/Music"));
    EXPECT_FALSE(chooser.select_drive(2));
    EXPECT_FALSE(chooser.select_drive(7));
    EXPECT_EQ(chooser.current_drive(), 1);
    EXPECT_EQ(chooser.chosen(), QStringLiteral("/home/ann/Music/"));
    EXPECT_TRUE(chooser.select_drive(0));
    EXPECT_EQ(chooser.tree_root(), QStringLiteral("/"));
    EXPECT_EQ(chooser.chosen(), QStringLiteral("/"));
}

// F5 reads the drives again and keeps the current one where it still is.
TEST_F(DestinationChooserTest, RefreshKeepsOrReplacesTheCurrentDrive)
{
    drives = {"/", "/media/new", "/home/ann"};
    chooser.refresh();
    EXPECT_EQ(chooser.drives(), drives);
    EXPECT_EQ(chooser.current_drive(), 2);
    drives = {"/"};
    chooser.refresh();
    EXPECT_EQ(chooser.current_drive(), 0);
}

} // namespace
} // namespace sonette
