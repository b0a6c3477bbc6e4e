// new_listname: the first free "Playlist - <date> - <n>.lst".
#include "shared/new_listname.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace sonette {
namespace {

void touch(const QTemporaryDir& dir, const QString& name)
{
    QFile file(QDir(dir.path()).filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

// Counts past names already taken; the date has no leading zeros and no "/".
TEST(NewListname, TakesFirstFreeNumber)
{
    QTemporaryDir dir;
    const QDate day(2026, 12, 7);
    EXPECT_EQ(new_listname(dir.path(), day), QStringLiteral("Playlist - 2026-12-7 - 0.lst"));
    touch(dir, "Playlist - 2026-12-7 - 0.lst");
    touch(dir, "Playlist - 2026-12-7 - 1.lst");
    touch(dir, "Playlist - 2026-12-7 - 3.lst");
    EXPECT_EQ(new_listname(dir.path(), day), QStringLiteral("Playlist - 2026-12-7 - 2.lst"));
    EXPECT_EQ(new_listname(dir.path(), QDate(2027, 1, 5)),
              QStringLiteral("Playlist - 2027-1-5 - 0.lst"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 3); // creates nothing
}

} // namespace
} // namespace sonette
