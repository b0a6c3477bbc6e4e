// ListChooser: how the current list name is settled, and renaming lists.
#include "shared/list_chooser.h"

#include "fake_message_box.h"
#include "fake_settings_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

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

    ListChooser make(const QString& command_line = {}, bool editor = false,
                     const QString& current = {})
    {
        auto loader = [this](const QString& name) {
            loaded << name;
            return outcome;
        };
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
    QStringList loaded; // the list name of each call of the loader
    LoadOutcome outcome = LoadOutcome::Loaded; // what the loader makes of every list
};

// The command line wins over LastList, is stored, and loads once.
TEST_F(ListChooserTest, CommandLineIsAccepted)
{
    settings.values.insert(FakeSettingsStore::path("Sonette", "Main", "LastList"), "old.lst");
    ListChooser chooser = make(QStringLiteral("my list.lst"));
    EXPECT_EQ(chooser.open(ChooserStart::StartUp), ListChooser::Opening::Accepted);
    EXPECT_EQ(chooser.list_name(), QStringLiteral("my list.lst"));
    EXPECT_EQ(loaded, QStringList{"my list.lst"});
    EXPECT_EQ(last_list(), QStringLiteral("my list.lst"));
}

// LastList of the host's own section is accepted without looking at files.
TEST_F(ListChooserTest, LastListOfHostSectionIsAccepted)
{
    write_list("a.lst");
    write_list("b.lst");
    write_list("ed.lst");
    settings.values.insert(FakeSettingsStore::path("Sonette", "Setwright", "LastList"), "ed.lst");
    ListChooser player = make();
    EXPECT_EQ(player.open(ChooserStart::StartUp), ListChooser::Opening::WaitingForUser);
    ListChooser editor = make({}, true);
    EXPECT_EQ(editor.open(ChooserStart::StartUp), ListChooser::Opening::Accepted);
    EXPECT_EQ(editor.list_name(), QStringLiteral("ed.lst"));
    EXPECT_EQ(last_list("Setwright"), QStringLiteral("ed.lst"));
}

// Exactly one list file is taken without asking.
TEST_F(ListChooserTest, SingleListIsAccepted)
{
    write_list("only.lst");
    write_list("notes.txt");
    ListChooser chooser = make();
    EXPECT_EQ(chooser.open(ChooserStart::StartUp), ListChooser::Opening::Accepted);
    EXPECT_EQ(chooser.list_name(), QStringLiteral("only.lst"));
    EXPECT_EQ(last_list(), QStringLiteral("only.lst"));
    EXPECT_EQ(loaded.size(), 1);
}

// Several lists wait for the user, sorted by name; choosing needs a selection.
TEST_F(ListChooserTest, SeveralListsWaitForChoice)
{
    write_list("b.lst");
    write_list("C.LST");
    write_list("a.lst");
    write_list(".hidden.lst");
    QDir(dir.path()).mkdir("dir.lst");
    ListChooser chooser = make();
    EXPECT_EQ(chooser.open(ChooserStart::StartUp), ListChooser::Opening::WaitingForUser);
    // Sorted as a user reads names, not by character code.
    EXPECT_EQ(chooser.catalogue(), QStringList({"a.lst", "b.lst", "C.LST"}));
    EXPECT_EQ(chooser.list_name(), QString());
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
    EXPECT_EQ(chooser.open(ChooserStart::StartUp), ListChooser::Opening::WaitingForUser);
    EXPECT_EQ(chooser.list_name(), QStringLiteral("/None/"));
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
    chooser.open(ChooserStart::StartUp);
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
    chooser.open(ChooserStart::StartUp);
    chooser.click(0);
    chooser.set_new_name(QString::fromUtf8(c.typed));
    chooser.rename();
    EXPECT_EQ(read(QString::fromUtf8(c.resulting_file)), QByteArray("/m/content.mp3\r\n"));
    EXPECT_FALSE(QFile::exists(path("a.lst")));
    EXPECT_EQ(chooser.new_name(), QString());
    EXPECT_TRUE(chooser.catalogue().contains("z.lst"));
    EXPECT_EQ(chooser.list_name(), QString());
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
    chooser.open(ChooserStart::StartUp);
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

// Catches renames that hide the list from the chooser (a name that begins
// with "."), cut its name short (NUL) or break it over lines, and a rename
// that replaces a pipe or a folder of the new name: each is refused with the
// message for invalid names and the list stays as it was.
TEST_F(ListChooserTest, RenameRefusesHiddenBrokenAndNonFileNames)
{
    write_list("a.lst", "/m/keep.mp3\r\n");
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("pipe.lst")).constData(), 0600), 0);
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.lst"));
    const QString typed_names[] = {
        ".lst", ".hidden", "...", ".a.lst", "a\nb", "a\r\nb", QString::fromLatin1("a\0b", 3), "tab\tname",
        "del\x7f", "pipe.lst", "folder.lst",
    };
    ListChooser chooser = make();
    chooser.open(ChooserStart::StartUp);
    const int row = int(chooser.catalogue().indexOf("a.lst"));
    ASSERT_GE(row, 0);
    for (const QString& typed : typed_names) {
        SCOPED_TRACE(typed.toStdString());
        messages.shown.clear();
        chooser.click(row);
        chooser.set_new_name(typed);
        chooser.rename();
        EXPECT_EQ(read("a.lst"), QByteArray("/m/keep.mp3\r\n"));
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_TRUE(messages.shown.front().text.startsWith(QStringLiteral("无效的列表文件名：")));
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
              QStringList({"a.lst", "pipe.lst"}));
    EXPECT_TRUE(QFileInfo(path("folder.lst")).isDir());
}

// At start-up a LastList whose file was deleted is passed over, so its
// message does not come back at every start; one on the command line is not.
TEST_F(ListChooserTest, DeletedLastListIsPassedOverAtStartUp)
{
    settings.values.insert(FakeSettingsStore::path("Sonette", "Main", "LastList"), "gone.lst");
    write_list("only.lst");
    ListChooser chooser = make();
    EXPECT_EQ(chooser.open(ChooserStart::StartUp), ListChooser::Opening::Accepted);
    EXPECT_EQ(loaded, QStringList{"only.lst"});
    EXPECT_EQ(last_list(), QStringLiteral("only.lst"));

    ListChooser named = make(QStringLiteral("gone.lst"));
    EXPECT_EQ(named.open(ChooserStart::StartUp), ListChooser::Opening::Accepted);
    EXPECT_EQ(loaded.last(), QStringLiteral("gone.lst"));
}

// The change-list command always offers the catalogue: neither the command
// line, nor LastList, nor a single list settles it by itself.
TEST_F(ListChooserTest, ChangeListOffersCatalogue)
{
    write_list("only.lst");
    settings.values.insert(FakeSettingsStore::path("Sonette", "Main", "LastList"), "only.lst");
    ListChooser chooser = make(QStringLiteral("only.lst"), false, QStringLiteral("only.lst"));
    EXPECT_EQ(chooser.open(ChooserStart::ChangeList), ListChooser::Opening::WaitingForUser);
    EXPECT_EQ(chooser.catalogue(), QStringList{"only.lst"});
    EXPECT_TRUE(loaded.isEmpty());
    // Closing without a choice keeps the list in use.
    EXPECT_EQ(chooser.close(), ListChooser::Closing::Closed);

    QFile::remove(path("only.lst"));
    ListChooser empty = make({}, false, QStringLiteral("only.lst"));
    EXPECT_EQ(empty.open(ChooserStart::ChangeList), ListChooser::Opening::WaitingForUser);
    EXPECT_EQ(empty.list_name(), QStringLiteral("only.lst"));
}

// A list the loader finds unusable is not remembered, and forgotten where it
// was: the next start does not run into it again.
TEST_F(ListChooserTest, UnusableListIsNotRemembered)
{
    write_list("song.mp3", QByteArray("ID3\x03\0\0\0", 7));
    settings.values.insert(FakeSettingsStore::path("Sonette", "Main", "LastList"), "old.lst");
    outcome = LoadOutcome::Unusable;
    ListChooser chooser = make(QStringLiteral("song.mp3"));
    chooser.open(ChooserStart::StartUp);
    EXPECT_EQ(loaded, QStringList{"song.mp3"});
    EXPECT_EQ(last_list(), QStringLiteral("old.lst"));

    settings.values.insert(FakeSettingsStore::path("Sonette", "Main", "LastList"), "song.mp3");
    ListChooser again = make();
    again.open(ChooserStart::StartUp);
    EXPECT_EQ(last_list(), QString());

    // A missing list is still remembered, as the user named it.
    outcome = LoadOutcome::Missing;
    ListChooser missing = make(QStringLiteral("new.lst"));
    missing.open(ChooserStart::StartUp);
    EXPECT_EQ(last_list(), QStringLiteral("new.lst"));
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
