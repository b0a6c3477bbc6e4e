// ListCreator: the generator's picked directories, its generation on a
// worker and the editor shortcut.
#include "player/list_creator.h"

#include "fake_clock.h"
#include "fake_message_box.h"
#include "scratch_tree.h"
#include "shared/qt_printers.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace sonette {
namespace {

using testing_support::ScratchTree;

const QString kFirstList = QStringLiteral("Playlist - 2026-12-7 - 0.lst");

class ListCreatorTest : public testing::Test {
protected:
    // Runs a generation to its end and returns what it wrote.
    NewListFile generate()
    {
        QSignalSpy generated(&creator, &ListCreator::generated);
        creator.generate();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !generated.isEmpty(); }, 10000));
        EXPECT_FALSE(creator.is_generating());
        return generated.isEmpty() ? NewListFile{}
                                   : generated.first().first().value<NewListFile>();
    }

    ScratchTree program;
    ScratchTree media;
    FakeMessageBox messages;
    FakeClock clock;
    int editor_starts = 0;
    bool editor_starts_ok = true;
    ListCreator creator{{messages, clock,
                         [this] {
                             ++editor_starts;
                             return editor_starts_ok;
                         }},
                        program.root()};
};

// Without a picked directory: the message, and the options stay usable.
TEST_F(ListCreatorTest, GenerateWithNoDirectoryOnlyTellsTheUser)
{
    creator.generate();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, QStringLiteral("请先选择包含媒体文件的路径"));
    EXPECT_EQ(messages.shown[0].title, QStringLiteral("Sonette V3.0"));
    EXPECT_EQ(messages.shown[0].buttons, MessageButtons::Ok);
    EXPECT_TRUE(creator.is_options_enabled());
    EXPECT_FALSE(creator.is_generating());
    EXPECT_TRUE(program.names().isEmpty());
}

// Directories are kept as a list (a ";" in a name survives), shown with
// ";" after each; the pattern starts at the media default.
TEST_F(ListCreatorTest, KeepsPickedDirectoriesWhole)
{
    EXPECT_EQ(creator.pattern(), QStringLiteral("*.mp1;*.mp2;*.mp3;*.ra;*.rm;*.wma"));
    creator.take_directory(QStringLiteral("/music/a;b"));
    creator.take_directory(QStringLiteral("/"));
    EXPECT_EQ(creator.directories(), (std::vector<QString>{"/music/a;b/", "/"}));
    EXPECT_EQ(creator.directory_text(), QStringLiteral("/music/a;b/;/;"));
}

// A generation writes the list silently, disables the options for good and
// empties the directories, so a second press only shows the message.
TEST_F(ListCreatorTest, GeneratesTheListAndCannotRunTwice)
{
    media.dir("a;b/sub");
    media.file("a;b/one.mp3");
    media.file("a;b/sub/two.WMA");
    media.file("a;b/skip.txt");
    creator.take_directory(media.path("a;b"));
    const NewListFile file = generate();
    EXPECT_EQ(file.name, kFirstList);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(program.read(kFirstList),
              (media.path("a;b/one.mp3") + "\r\n" + media.path("a;b/sub/two.WMA") + "\r\n").toUtf8());
    EXPECT_FALSE(creator.is_options_enabled());
    EXPECT_TRUE(creator.directory_text().isEmpty());

    creator.generate();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, QStringLiteral("请先选择包含媒体文件的路径"));
    EXPECT_EQ(program.names(), QStringList({kFirstList}));
}

// The pattern of the moment is used; names left out are reported with their count.
TEST_F(ListCreatorTest, ReportsNamesLeftOut)
{
    media.file("keep.ogg");
    media.file_bytes("bad\xff.ogg");
    media.file_bytes("two\nlines.ogg");
    creator.take_directory(media.root());
    creator.set_pattern(QStringLiteral("*.ogg"));
    const NewListFile file = generate();
    EXPECT_EQ(program.read(kFirstList), (media.path("keep.ogg") + "\r\n").toUtf8());
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(messages.shown[0].text.contains(kFirstList));
    EXPECT_TRUE(messages.shown[0].text.contains(QStringLiteral(" 2 ")));
}

// A list that cannot be written is reported with the file and the reason.
TEST_F(ListCreatorTest, ReportsAListThatCannotBeWritten)
{
    ListCreator homeless{{messages, clock, {}}, program.path("gone")};
    homeless.take_directory(media.root());
    QSignalSpy generated(&homeless, &ListCreator::generated);
    homeless.generate();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !generated.isEmpty(); }, 10000));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(messages.shown[0].text.contains(program.path("gone/" + kFirstList)));
    EXPECT_EQ(messages.shown[0].icon, MessageIcon::Exclamation);
}

// Edit by hand closes the window only when the editor started.
TEST_F(ListCreatorTest, EditByHandClosesOnlyWhenTheEditorStarts)
{
    EXPECT_TRUE(creator.edit_by_hand());
    editor_starts_ok = false;
    EXPECT_FALSE(creator.edit_by_hand());
    EXPECT_EQ(editor_starts, 2);
}

// The list file appears only at the last step, once the walk is complete.
TEST(ListGeneration, WritesTheListOnlyAtTheLastStep)
{
    ScratchTree program;
    ScratchTree media;
    media.dir("a");
    media.file("a/x.mp3");
    ListGeneration job({media.root()}, kDefaultMediaPattern, program.root(), QDate(2026, 12, 7));
    int steps = 0;
    while (job.step()) {
        ++steps;
        EXPECT_TRUE(program.names().isEmpty()) << "after step " << steps;
    }
    EXPECT_EQ(steps, 3); // the root, "a", and leaving "a"; then the write
    EXPECT_TRUE(job.is_done());
    EXPECT_EQ(job.result().name, kFirstList);
    EXPECT_EQ(program.read(kFirstList), (media.path("a/x.mp3") + "\r\n").toUtf8());
}

} // namespace
} // namespace sonette
