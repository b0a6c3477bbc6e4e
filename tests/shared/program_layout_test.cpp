// Tests of the program layout: a portable program directory against an
// installed layout, and where the lists of each live.
#include "shared/program_layout.h"
#include "scoped_environment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using sonette::ProgramLayout;

class ProgramLayoutTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_root.isValid()); }

    QString make(const QString& relative)
    {
        const QString path = m_root.filePath(relative);
        EXPECT_TRUE(QDir().mkpath(path));
        return path;
    }

    QTemporaryDir m_root;
};

// Catches an installed layout taken for a portable one (lists in a folder
// owned by root) or a portable one split up (lists not beside the program).
TEST_F(ProgramLayoutTest, PortableUnlessThePrivateLibraryFolderLiesBeside)
{
    const QString portable = make(QStringLiteral("build/bin"));
    const ProgramLayout p = ProgramLayout::detect(portable, QStringLiteral("/data"), QStringLiteral("/home/u"));
    EXPECT_TRUE(p.is_portable());
    for (const QString& folder : {p.programs(), p.libraries(), p.data(), p.lists()})
        EXPECT_EQ(folder, portable);

    const QString bin = make(QStringLiteral("usr/bin"));
    make(QStringLiteral("usr/lib/sonette"));
    const ProgramLayout i = ProgramLayout::detect(bin, QStringLiteral("/data"), QStringLiteral("/home/u"));
    EXPECT_FALSE(i.is_portable());
    EXPECT_EQ(i.programs(), bin);
    EXPECT_EQ(i.libraries(), m_root.filePath(QStringLiteral("usr/lib/sonette")));
    EXPECT_EQ(i.data(), m_root.filePath(QStringLiteral("usr/share/sonette")));
    EXPECT_EQ(i.lists(), QStringLiteral("/data/Sonette"));
}

// Catches lists put below a relative or empty $XDG_DATA_HOME (the current
// folder) instead of the default ~/.local/share.
TEST_F(ProgramLayoutTest, ListFolderOfAnInstalledLayout)
{
    const QString bin = make(QStringLiteral("prefix/bin"));
    make(QStringLiteral("prefix/lib/sonette"));
    const struct {
        const char* data_home;
        const char* lists;
    } cases[] = {
        {"/x/data", "/x/data/Sonette"},
        {"/x/data/", "/x/data/Sonette"},
        {"", "/home/u/.local/share/Sonette"},
        {"relative/data", "/home/u/.local/share/Sonette"},
    };
    for (const auto& c : cases) {
        const ProgramLayout layout =
            ProgramLayout::detect(bin, QString::fromUtf8(c.data_home), QStringLiteral("/home/u"));
        EXPECT_EQ(layout.lists(), QString::fromUtf8(c.lists)) << c.data_home;
    }
}

// Catches the about window or the shortcut step looking for a library
// among the programs of an installed layout, or the reverse.
TEST_F(ProgramLayoutTest, DeliverablesAreFoundWhereTheirKindLives)
{
    const ProgramLayout layout = ProgramLayout::installed(QStringLiteral("/p/bin"), QStringLiteral("/l"));
    EXPECT_EQ(layout.deliverable_file(QStringLiteral("Sonette")), QStringLiteral("/p/bin/Sonette"));
    EXPECT_EQ(layout.deliverable_file(QStringLiteral("Setwright")), QStringLiteral("/p/bin/Setwright"));
    EXPECT_EQ(layout.deliverable_file(QStringLiteral("libSNCtrlib.so")), QStringLiteral("/p/lib/sonette/libSNCtrlib.so"));
    EXPECT_EQ(layout.deliverable_file(QStringLiteral("libSNCommon.so")), QStringLiteral("/p/lib/sonette/libSNCommon.so"));
    const ProgramLayout portable(QStringLiteral("/q"));
    EXPECT_EQ(portable.deliverable_file(QStringLiteral("libSNCommon.so")), QStringLiteral("/q/libSNCommon.so"));
}

// Catches a list folder that is not made on the first start of an
// installed player, or is made readable by others.
TEST_F(ProgramLayoutTest, TheRunningInstalledPlayerMakesItsPrivateListFolder)
{
    const QString bin = make(QStringLiteral("prefix/bin"));
    make(QStringLiteral("prefix/lib/sonette"));
    const QString data_home = m_root.filePath(QStringLiteral("new/data"));
    sonette::testing_support::ScopedEnvironment environment;
    environment.set("XDG_DATA_HOME", data_home.toStdString());

    const ProgramLayout layout = sonette::running_program_layout(bin);
    EXPECT_EQ(layout.lists(), data_home + QStringLiteral("/Sonette"));
    ASSERT_TRUE(QFileInfo(layout.lists()).isDir());
    EXPECT_EQ(QFile::permissions(layout.lists()) & (QFileDevice::ReadOther | QFileDevice::ReadGroup), 0);
    EXPECT_EQ(QFile::permissions(data_home) & (QFileDevice::ReadOther | QFileDevice::ReadGroup), 0);
}

} // namespace
