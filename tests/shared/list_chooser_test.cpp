// ListChooser: how the current list name is settled, and renaming lists.
#include "shared/list_chooser.h"

#include "fake_message_box.h"
#include "fake_settings_store.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace sonette {
namespace {

class ListChooserTest : public testing::Test {
protected:
    void write_list(const QString& name, const QByteArray& content = "/m/a.mp3\r\n")
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    QString path(const QString& name) const { return QDir(dir.path()).filePath(name); }
    QByteArray read(const QString& name) const
    {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    ListChooser make(const QString& command_line = {}, bool editor = false)
    {
        auto loader = [this] { loaded << current; };
        return ListChooser(settings, messages, dir.path(), command_line, current,
                           editor ? ChooserHost::editor(loader) : ChooserHost::player(loader));
    }

    QString last_list(const char* section = "Main") const
    {
        return settings.values.value(FakeSettingsStore::path("Sonette", section, "LastList"));
    }

    QTemporaryDir dir;
    FakeSettingsStore settings;
    FakeMessageBox messages;
    QString current;
    QStringList loaded; // the current list name at each call of the loader
};

// The command line wins over LastList, is stored, and loads once.
TEST_F(ListChooserTest, CommandLineIsAccepted)
{
    settings.values.insert(FakeSettingsStore::path("Sonette", "Main", "LastList"), "old.lst");
    ListChooser chooser = make(QStringLiteral("my list.lst"));
    EXPECT_EQ(chooser.open(), ListChooser::Opening::Accepted);
    EXPECT_EQ(current, QStringLiteral("my list.lst"));
    EXPECT_EQ(loaded, QStringList{"my list.lst"});
    EXPECT_EQ(last_list(), QStringLiteral("my list.lst"));
}

// LastList of the host's own section is accepted without looking at files.
TEST_F(ListChooserTest, LastListOfHostSectionIsAccepted)
{
    write_list("a.lst");
    write_list("b.lst");
    settings.values.insert(FakeSettingsStore::path("Sonette", "Setwright", "LastList"), "ed.lst");
    ListChooser player = make();
    EXPECT_EQ(player.open(), ListChooser::Opening::WaitingForUser);
    ListChooser editor = make({}, true);
    EXPECT_EQ(editor.open(), ListChooser::Opening::Accepted);
    EXPECT_EQ(current, QStringLiteral("ed.lst"));
    EXPECT_EQ(last_list("Setwright"), QStringLiteral("ed.lst"));
}

// Exactly one list file is taken without asking.
TEST_F(ListChooserTest, SingleListIsAccepted)
{
    write_list("only.lst");
    write_list("notes.txt");
    ListChooser chooser = make();
    EXPECT_EQ(chooser.open(), ListChooser::Opening::Accepted);
    EXPECT_EQ(current, QStringLiteral("only.lst"));
    EXPECT_EQ(last_list(), QStringLiteral("only.lst"));
    EXPECT_EQ(loaded.size(), 1);
}

// Several lists wait for the user, sorted by name; choosing needs a selection.
TEST_F(ListChooserTest, SeveralListsWaitForChoice)
{
    write_list("b.lst");
    write_list("a.lst");
    write_list(".hidden.lst");
    QDir(dir.path()).mkdir("dir.lst");
    ListChooser chooser = make();
    EXPECT_EQ(chooser.open(), ListChooser::Opening::WaitingForUser);
    EXPECT_EQ(chooser.catalogue(), QStringList({"a.lst", "b.lst"}));
    EXPECT_EQ(current, QString());
    chooser.choose();
    EXPECT_TRUE(loaded.isEmpty());
    EXPECT_EQ(chooser.close(), ListChooser::Closing::EndProgram);

    chooser.select(1);
    chooser.choose();
    EXPECT_TRUE(chooser.is_accepted());
    EXPECT_EQ(loaded, QStringList{"b.lst"});
    EXPECT_EQ(last_list(), QStringLiteral("b.lst"));
    EXPECT_EQ(chooser.close(), ListChooser::Closing::Closed);
}

// No list at all: "/None/", an empty list, and closing does not end the host.
TEST_F(ListChooserTest, EmptyCatalogueGivesNoneMarker)
{
    ListChooser chooser = make();
    EXPECT_EQ(chooser.open(), ListChooser::Opening::WaitingForUser);
    EXPECT_EQ(current, QStringLiteral("/None/"));
    EXPECT_TRUE(chooser.catalogue().isEmpty());
    EXPECT_EQ(chooser.close(), ListChooser::Closing::Closed);
    EXPECT_TRUE(loaded.isEmpty());
}

// A click offers the entry for renaming.
TEST_F(ListChooserTest, ClickOffersNameForRenaming)
{
    write_list("a.lst");
    write_list("b.lst");
    ListChooser chooser = make();
    chooser.open();
    EXPECT_FALSE(chooser.rename_enabled());
    chooser.click(1);
    EXPECT_TRUE(chooser.rename_enabled());
    EXPECT_EQ(chooser.new_name(), QStringLiteral("b.lst"));
    chooser.click(7);
    EXPECT_EQ(chooser.selection(), 1);
}

struct RenameCase {
    const char* name;
    const char* typed;
    const char* resulting_file;
};

class ListChooserRename : public ListChooserTest, public testing::WithParamInterface<RenameCase> {};

// ".lst" is added unless the name ends in "lst" exactly; the content moves
// whole, and the current name and LastList stay.
TEST_P(ListChooserRename, RenamesToName)
{
    const RenameCase& c = GetParam();
    SCOPED_TRACE(c.name);
    write_list("a.lst", "/m/content.mp3\r\n");
    write_list("z.lst");
    settings.values.insert(FakeSettingsStore::path("Sonette", "Main", "LastList"), "");
    ListChooser chooser = make();
    chooser.open();
    chooser.click(0);
    chooser.set_new_name(QString::fromUtf8(c.typed));
    chooser.rename();
    EXPECT_EQ(read(QString::fromUtf8(c.resulting_file)), QByteArray("/m/content.mp3\r\n"));
    EXPECT_FALSE(QFile::exists(path("a.lst")));
    EXPECT_EQ(chooser.new_name(), QString());
    EXPECT_TRUE(chooser.catalogue().contains("z.lst"));
    EXPECT_EQ(current, QString());
    EXPECT_TRUE(messages.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(Names, ListChooserRename,
                         testing::Values(RenameCase{"plain", "b", "b.lst"},
                                         RenameCase{"upper_case_ext", "b.LST", "b.LST.lst"},
                                         RenameCase{"ends_in_lst", "blst", "blst"},
                                         RenameCase{"replaces_existing", "z.lst", "z.lst"},
                                         RenameCase{"chinese", "我的列表", "我的列表.lst"}),
                         [](const testing::TestParamInfo<RenameCase>& info) {
                             return info.param.name;
                         });

// Renaming to its own name, or to a name that would leave the program
// directory, keeps the list where it is.
TEST_F(ListChooserTest, RenameNeverLosesList)
{
    write_list("a.lst", "/m/keep.mp3\r\n");
    write_list("b.lst");
    ListChooser chooser = make();
    chooser.open();
    for (const char* typed : {"a.lst", "a", "../a.lst", "sub/x", "", "..", "/tmp/x"}) {
        SCOPED_TRACE(typed);
        chooser.click(0);
        chooser.set_new_name(QString::fromUtf8(typed));
        chooser.rename();
        EXPECT_EQ(read("a.lst"), QByteArray("/m/keep.mp3\r\n"));
    }
    EXPECT_EQ(messages.shown.size(), 5u); // every name but the list's own
    EXPECT_EQ(messages.shown.back().title, QStringLiteral("Sonette V3.0"));
    EXPECT_FALSE(QFile::exists(QDir(dir.path()).filePath("../a.lst")));
}

// The command line is the arguments joined by single blanks.
TEST(CommandLine, JoinsArgumentsWithBlanks)
{
    EXPECT_EQ(command_line_text({}), QString());
    EXPECT_EQ(command_line_text({"Playlist", "-", "2026-12-7", "-", "0.lst"}),
              QStringLiteral("Playlist - 2026-12-7 - 0.lst"));
}

} // namespace
} // namespace sonette
