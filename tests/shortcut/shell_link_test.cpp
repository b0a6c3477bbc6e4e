// Tests of CreateShellLink and GetShellLinkInfo: valid desktop entries that read back, atomic writes, failures.
#include "fifo_guard.h"
#include "shell_link_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using sonette::testing_support::load_shell_link;
using sonette::testing_support::passes_desktop_file_validate;

struct LinkFields {
    std::string exe_file;
    std::string work_dir;
    std::string exe_args;
    std::string icon_file;
    std::int32_t icon_index = 0;
    std::int32_t show_command = cShellLink::SHOWNORMAL;

    bool operator==(const LinkFields&) const = default;
};

void PrintTo(const LinkFields& f, std::ostream* out)
{
    *out << "{" << f.exe_file << " | " << f.work_dir << " | " << f.exe_args << " | " << f.icon_file << " | "
         << f.icon_index << " | " << f.show_command << "}";
}

LinkFields target_only(const char* exe_file)
{
    LinkFields fields;
    fields.exe_file = exe_file;
    return fields;
}

class ShellLinkTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(m_link);
    }

    std::string path(const char* name) const { return m_dir.filePath(QString::fromUtf8(name)).toStdString(); }

    std::int32_t create(const std::string& link_file, const LinkFields& f)
    {
        const auto show = static_cast<cShellLink::SHOWCMDFLAGS>(f.show_command);
        return m_link->CreateShellLink(link_file, f.exe_file, f.work_dir, f.exe_args, f.icon_file, f.icon_index,
                                       show);
    }

    std::int32_t read(const std::string& link_file, LinkFields& f)
    {
        return m_link->GetShellLinkInfo(link_file, f.exe_file, f.work_dir, f.exe_args, f.icon_file, f.icon_index,
                                        f.show_command);
    }

    QByteArray contents(const std::string& file) const
    {
        QFile in(QString::fromStdString(file));
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }

    QStringList files() const { return QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden); }

    void write(const std::string& file, const QByteArray& text)
    {
        QFile out(QString::fromStdString(file));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(text);
    }

    QTemporaryDir m_dir;
    sonette::LibraryObject<cShellLink> m_link = load_shell_link();
};

// Catches entries the desktop rejects, and anything lost on the way back:
// blanks, quotes, %, backslashes and Chinese in every text.
TEST_F(ShellLinkTest, WrittenEntriesValidateAndReadBack)
{
    const LinkFields cases[] = {
        { "/opt/sonette/Sonette", "/opt/sonette", "", "/opt/sonette/Sonette", 0, cShellLink::SHOWNORMAL },
        { "/opt/my player/Sonette", "/opt/my player", "--title \"Hello World\" 100%", "/opt/my player/icon.png", 3,
          cShellLink::SHOWMAXIMIZE },
        { "/usr/bin/player", "", R"(say \"hi\" C:\dir\ "D:\a b\\" $HOME `x` 'y')", "", 0, cShellLink::SHOWMINIMIZE },
        { "/音乐/播放器", "/音乐/工作 目录", "%f %%U \"列表 一.lst\"", "sonette", -1, 1 },
    };
    int number = 0;
    for (const LinkFields& fields : cases) {
        const std::string file = path(("link" + std::to_string(++number) + ".desktop").c_str());
        SCOPED_TRACE(file);
        ASSERT_EQ(create(file, fields), pathwick::kSuccess);
        EXPECT_TRUE(passes_desktop_file_validate(QString::fromStdString(file)));
        LinkFields back;
        back.show_command = 0;
        ASSERT_EQ(read(file, back), pathwick::kSuccess);
        EXPECT_EQ(back, fields);
    }
}

// Catches a wrong description, name or show command in the file itself.
TEST_F(ShellLinkTest, EntryKeys)
{
    const std::string file = path("- Corvid - Sonette.desktop");
    ASSERT_EQ(create(file, { "/opt/s/Sonette", "/opt/s", "", "/opt/s/Sonette", 0, cShellLink::SHOWNORMAL }),
              pathwick::kSuccess);
    const QByteArray text = contents(file);
    EXPECT_TRUE(text.startsWith("[Desktop Entry]\n"));
    for (const char* line : { "\nType=Application\n", "\nName=- Corvid - Sonette\n", "\nComment=ShellLink Sample\n",
                              "\nExec=/opt/s/Sonette\n", "\nPath=/opt/s\n", "\nIcon=/opt/s/Sonette\n",
                              "\nX-Pathwick-ShowCmd=5\n", "\nX-Pathwick-IconIndex=0\n" }) {
        EXPECT_TRUE(text.contains(line)) << line;
    }
    EXPECT_EQ(QFile::permissions(QString::fromStdString(file)) & QFileDevice::ReadOther, QFileDevice::ReadOther);
}

// Catches writing something when the link or target name is missing.
TEST_F(ShellLinkTest, EmptyNamesWriteNothing)
{
    EXPECT_EQ(create("", target_only("/bin/true")), pathwick::kFailure);
    EXPECT_EQ(create(path("x.desktop"), target_only("")), pathwick::kFailure);
    EXPECT_TRUE(files().isEmpty());
}

// Catches leftovers or a half-written link: an old file is replaced whole,
// and a write that cannot finish leaves no file behind.
TEST_F(ShellLinkTest, WritesAreAtomic)
{
    const std::string file = path("old.desktop");
    write(file, QByteArray(10000, 'z'));
    ASSERT_EQ(create(file, target_only("/bin/new")), pathwick::kSuccess);
    EXPECT_FALSE(contents(file).contains("zz"));
    EXPECT_EQ(files(), QStringList { QStringLiteral("old.desktop") });

    // A folder in the way: the rename fails and the temporary file goes.
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("taken.desktop")));
    EXPECT_EQ(create(path("taken.desktop"), target_only("/bin/new")), pathwick::kFailure);
    // No folder to write into.
    EXPECT_EQ(create(path("missing/x.desktop"), target_only("/bin/new")), pathwick::kFailure);
    EXPECT_EQ(create(path("old.desktop/x.desktop"), target_only("/bin/new")), pathwick::kFailure);
    EXPECT_EQ(files(), (QStringList { QStringLiteral("old.desktop"), QStringLiteral("taken.desktop") }));
}

// Catches a reader that blocks on a FIFO of the entry's name, and a write
// that replaces a FIFO, or a device reached through a link, by a file. A
// link to a regular entry is written through and stays a link.
TEST_F(ShellLinkTest, OnlyRegularFilesAreReadOrReplaced)
{
    const std::string fifo = path("pipe.desktop");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    LinkFields kept { "e", "w", "a", "i", 9, 9 };
    std::int32_t status = pathwick::kSuccess;
    EXPECT_TRUE(sonette::testing_support::returns_without_blocking(fifo, [&] { status = read(fifo, kept); }));
    EXPECT_EQ(status, pathwick::kFailure);

    ASSERT_EQ(::symlink("pipe.desktop", path("to_pipe.desktop").c_str()), 0);
    EXPECT_EQ(create(fifo, target_only("/bin/new")), pathwick::kFailure);
    EXPECT_EQ(create(path("to_pipe.desktop"), target_only("/bin/new")), pathwick::kFailure);
    struct stat status_of_fifo {};
    ASSERT_EQ(::lstat(fifo.c_str(), &status_of_fifo), 0);
    EXPECT_TRUE(S_ISFIFO(status_of_fifo.st_mode));

    write(path("real.desktop"), "old");
    ASSERT_EQ(::symlink("real.desktop", path("to_real.desktop").c_str()), 0);
    ASSERT_EQ(create(path("to_real.desktop"), target_only("/bin/new")), pathwick::kSuccess);
    EXPECT_TRUE(QFileInfo(QString::fromStdString(path("to_real.desktop"))).isSymLink());
    EXPECT_TRUE(contents(path("real.desktop")).contains("/bin/new"));
    EXPECT_EQ(files(), (QStringList { "real.desktop", "to_pipe.desktop", "to_real.desktop" }));
}

// Catches reading what is no program entry, and outputs changed on failure.
TEST_F(ShellLinkTest, ReadFailuresLeaveOutputs)
{
    write(path("text.desktop"), "just text\n");
    write(path("link.desktop"), "[Desktop Entry]\nType=Link\nName=x\nURL=https://example.org\n");
    write(path("noexec.desktop"), "[Desktop Entry]\nType=Application\nName=x\n");
    write(path("late.desktop"), "[Other]\nType=Application\nExec=/bin/x\n[Desktop Entry]\nType=Application\n");
    write(path("quote.desktop"), "[Desktop Entry]\nType=Application\nName=x\nExec=\"/bin/x\n");
    for (const std::string& file : { std::string(), path("missing.desktop"), path("text.desktop"),
                                    path("link.desktop"), path("noexec.desktop"), path("late.desktop"),
                                    path("quote.desktop") }) {
        SCOPED_TRACE(file);
        LinkFields kept { "e", "w", "a", "i", 9, 9 };
        EXPECT_EQ(read(file, kept), pathwick::kFailure);
        EXPECT_EQ(kept, (LinkFields { "e", "w", "a", "i", 9, 9 }));
    }
}

// Catches requiring our own keys, or taking an action's Exec: an entry
// written by someone else reads with the defaults.
TEST_F(ShellLinkTest, ForeignEntryReadsWithDefaults)
{
    write(path("foreign.desktop"), "# made by hand\n[Desktop Entry]\nVersion=1.0\nType = Application\n"
                                   "Name=Foreign\nName[zh_CN]=外来\nExec=/usr/bin/foreign --new\nIcon=foreign\n"
                                   "\n[Desktop Action new]\nName=New\nExec=/usr/bin/other\n");
    LinkFields back { "e", "w", "a", "i", 9, 9 };
    ASSERT_EQ(read(path("foreign.desktop"), back), pathwick::kSuccess);
    EXPECT_EQ(back, (LinkFields { "/usr/bin/foreign", "", "--new", "foreign", 0, cShellLink::SHOWNORMAL }));
}

} // namespace
