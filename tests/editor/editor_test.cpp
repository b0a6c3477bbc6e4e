// Editor: the commands of the editor window against the fake platform and
// list files in a temporary program directory.
#include "editor/editor.h"

#include "fake_clock.h"
#include "fake_message_box.h"
#include "fake_settings_store.h"
#include "fake_window_requests.h"
#include "shared/qt_printers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace sonette {
namespace {

class EditorTest : public testing::Test {
protected:
    EditorTest() { clock.time = QTime(9, 5, 7); }

    QString path(const QString& name) const { return QDir(dir.path()).filePath(name); }
    void write(const QString& name, const QByteArray& bytes)
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray read(const QString& name) const
    {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    // An editor started on the list, as the player starts it.
    std::unique_ptr<Editor> start(const QString& command_line)
    {
        auto editor = std::make_unique<Editor>(EditorServices{settings, messages, clock}, windows,
                                               dir.path(), command_line);
        editor->start();
        return editor;
    }

    QStringList log_of(const Editor& editor) const
    {
        QStringList lines;
        for (int row = 0; row < editor.log().count(); ++row)
            lines << editor.log().line(row);
        return lines;
    }

    QStringList names_of(const Editor& editor) const
    {
        QStringList names;
        for (int row = 0; row < editor.list().count(); ++row)
            names << editor.list().name(row).toString();
        return names;
    }

    QTemporaryDir dir;
    FakeSettingsStore settings;
    FakeMessageBox messages;
    FakeClock clock;
    FakeWindowRequests windows;
};

// The command line names the list; it is loaded, enabled and remembered in
// the editor's own section.
TEST_F(EditorTest, StartsOnTheCommandLinesList)
{
    write("my list.lst", "/m/a.mp3\r\n/m/b.mp3\r\n");
    auto editor = start(QStringLiteral("my list.lst"));
    EXPECT_TRUE(editor->is_enabled());
    EXPECT_EQ(names_of(*editor), (QStringList{"a.mp3", "b.mp3"}));
    EXPECT_EQ(settings.values.value(FakeSettingsStore::path("Sonette", "Setwright", "LastList")),
              QStringLiteral("my list.lst"));
    EXPECT_EQ(editor->log().count(), 0);
    EXPECT_TRUE(messages.shown.empty());
}

// Delete logs its head with the time and one line per entry, top down; with
// nothing selected only the head.
TEST_F(EditorTest, DeleteLogsEachEntry)
{
    write("a.lst", "/m/a.mp3\r\n/m/b.mp3\r\n/m/c.mp3\r\n/m/d.mp3\r\n");
    auto editor = start(QStringLiteral("a.lst"));
    editor->delete_selected();
    EXPECT_EQ(log_of(*editor), QStringList{"删除选定的文件 -- 09:05:07"});
    EXPECT_EQ(editor->list().count(), 4);

    editor->toggle(1);
    editor->toggle(2);
    editor->toggle(3);
    editor->toggle(3); // a second click takes the selection off again
    clock.time = QTime(21, 0, 0);
    editor->delete_selected();
    EXPECT_EQ(names_of(*editor), (QStringList{"a.mp3", "d.mp3"}));
    EXPECT_EQ(log_of(*editor).mid(1), (QStringList{"删除选定的文件 -- 21:00:00",
                                                   "    --删除文件b.mp3", "    --删除文件c.mp3"}));
    // The focus was on d, which is now the second entry.
    EXPECT_EQ(editor->focus(), 1);
}

// Saving writes the list back as it was read and logs the save.
TEST_F(EditorTest, SaveWritesTheEditedList)
{
    write("a.lst", "\xEF\xBB\xBF/m/a.mp3\r\n\r\n\"/m/x, y.mp3\"\r\n/m/b.mp3\r\n");
    auto editor = start(QStringLiteral("a.lst"));
    editor->toggle(3);
    editor->delete_selected();
    editor->save();
    EXPECT_EQ(read("a.lst"), QByteArray("\xEF\xBB\xBF/m/a.mp3\r\n\r\n\"/m/x, y.mp3\"\r\n"));
    EXPECT_EQ(log_of(*editor).last(), QStringLiteral("以上操作已完成 -- 09:05:07"));
    EXPECT_TRUE(messages.shown.empty());
}

// Catches a failed save that is logged as done (and so closes without a
// question) or that says nothing: the list's folder is gone, or (for a user
// without root's rights) read-only.
TEST_F(EditorTest, FailedSaveIsReportedAndNotLogged)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("sub")));
    write("sub/a.lst", "/m/a.mp3\r\n");
    auto editor = start(QStringLiteral("sub/a.lst"));
    editor->toggle(0);
    editor->delete_selected();
    ASSERT_TRUE(QDir(path("sub")).removeRecursively());
    editor->save();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(messages.shown[0].text.contains(path("sub/a.lst"))) << messages.shown[0].text.toStdString();
    EXPECT_EQ(messages.shown[0].title, QStringLiteral("SN Setwright V3.0"));
    EXPECT_FALSE(log_of(*editor).last().startsWith(QStringLiteral("以上操作已完成")));
    messages.answer = MessageAnswer::No;
    EXPECT_FALSE(editor->request_close());

    if (geteuid() == 0)
        return; // root writes into read-only folders
    write("b.lst", "/m/b.mp3\r\n");
    auto other = start(QStringLiteral("b.lst"));
    ASSERT_EQ(chmod(QFile::encodeName(dir.path()).constData(), 0555), 0);
    other->save();
    chmod(QFile::encodeName(dir.path()).constData(), 0755);
    EXPECT_EQ(messages.shown.size(), 3u);
    EXPECT_EQ(other->log().count(), 0);
    EXPECT_EQ(read("b.lst"), QByteArray("/m/b.mp3\r\n"));
}

// Catches an empty save over a list that exists but could not be read: a
// folder or a pipe of that name, a song given a list's name (it holds NUL
// bytes), or (without root's rights) a file without read permission.
TEST_F(EditorTest, UnreadableListIsNeverSavedOver)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.lst")));
    ASSERT_EQ(mkfifo(QFile::encodeName(path("pipe.lst")).constData(), 0600), 0);
    const QByteArray song("ID3\x04\x00\x00\x00\x00\x00\x0A\xFF\xFB\x90\x64\x00\x00", 16);
    write("song.lst", song);
    QStringList names{"folder.lst", "pipe.lst", "song.lst"};
    if (geteuid() != 0) {
        write("locked.lst", "/m/a.mp3\r\n");
        ASSERT_EQ(chmod(QFile::encodeName(path("locked.lst")).constData(), 0200), 0);
        names << "locked.lst";
    }
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        messages.shown.clear();
        auto editor = start(name);
        EXPECT_TRUE(editor->is_enabled());
        EXPECT_EQ(editor->list().count(), 0);
        ASSERT_EQ(messages.shown.size(), 1u);
        editor->save();
        ASSERT_EQ(messages.shown.size(), 2u);
        EXPECT_TRUE(messages.shown[1].text.contains(path(name)));
        EXPECT_EQ(editor->log().count(), 0);
    }
    EXPECT_TRUE(QFileInfo(path("folder.lst")).isDir());
    EXPECT_EQ(QFileInfo(path("pipe.lst")).isFile(), false);
    EXPECT_EQ(read("song.lst"), song);
    if (names.contains("locked.lst")) {
        chmod(QFile::encodeName(path("locked.lst")).constData(), 0600);
        EXPECT_EQ(read("locked.lst"), QByteArray("/m/a.mp3\r\n"));
    }
}

// A list named on the command line that does not exist opens empty and is
// created by the first save.
TEST_F(EditorTest, MissingListIsCreatedBySave)
{
    auto editor = start(QStringLiteral("new.lst"));
    EXPECT_TRUE(editor->is_enabled());
    EXPECT_TRUE(messages.shown.empty());
    editor->save();
    EXPECT_EQ(read("new.lst"), QByteArray());
}

// With an empty catalogue the chooser waits; closing it leaves an empty,
// enabled editor whose first save takes a new name and keeps it.
TEST_F(EditorTest, EmptyCatalogueSavesUnderANewName)
{
    auto editor = start(QString());
    ASSERT_NE(editor->open_chooser(), nullptr);
    EXPECT_TRUE(windows.is_window_shown(WindowRole::Chooser));
    EXPECT_FALSE(editor->is_enabled());
    editor->chooser_closed();
    EXPECT_EQ(editor->list().count(), 0);
    EXPECT_TRUE(editor->is_enabled());
    EXPECT_EQ(editor->current_list_name(), QStringLiteral("/None/"));
    editor->save();
    const QString name = QStringLiteral("Playlist - 2026-12-7 - 0.lst");
    EXPECT_EQ(editor->current_list_name(), name);
    EXPECT_EQ(read(name), QByteArray());
    editor->save();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{name});
}

// Closing the waiting chooser with no list settled ends the program.
TEST_F(EditorTest, ChooserClosedWithoutAListEndsTheProgram)
{
    write("a.lst", "");
    write("b.lst", "");
    auto editor = start(QString());
    QSignalSpy ended(editor.get(), &Editor::end_program);
    ASSERT_NE(editor->open_chooser(), nullptr);
    editor->chooser_closed();
    EXPECT_EQ(ended.count(), 1);
}

struct CloseCase {
    const char* name;
    std::function<void(Editor&)> steps;
    bool asks;
};

// The close question reads the log: asked unless the log is empty, ends in a
// save, or holds only the add window's opening and closing.
TEST_F(EditorTest, CloseQuestionFollowsTheLog)
{
    write("a.lst", "/m/a.mp3\r\n");
    const CloseCase cases[] = {
        {"nothing done", [](Editor&) {}, false},
        {"delete of nothing", [](Editor& e) { e.delete_selected(); }, true},
        {"delete then save", [](Editor& e) { e.delete_selected(); e.save(); }, false},
        {"add window opened and closed", [](Editor& e) { e.open_add(); e.close_add(); }, false},
        {"save then add window", [](Editor& e) { e.save(); e.open_add(); e.close_add(); }, true},
        {"a file added", [](Editor& e) { e.open_add(); e.add_files({"/m/b.mp3"}); e.close_add(); }, true},
        {"a move", [](Editor& e) { e.open_move(); e.confirm_move(0); }, true},
        {"a move given up", [](Editor& e) { e.open_move(); e.cancel_move(); }, false},
    };
    for (const CloseCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto editor = start(QStringLiteral("a.lst"));
        c.steps(*editor);
        messages.shown.clear();
        messages.answer = MessageAnswer::No;
        EXPECT_EQ(editor->request_close(), !c.asks);
        ASSERT_EQ(messages.shown.size(), c.asks ? 1u : 0u);
        if (!c.asks)
            continue;
        EXPECT_EQ(messages.shown[0].text, QStringLiteral("是否确认放弃以前的全部操作，并退出？"));
        EXPECT_EQ(messages.shown[0].title, QStringLiteral("SN Setwright V3.0"));
        EXPECT_EQ(messages.shown[0].icon, MessageIcon::Exclamation);
        EXPECT_EQ(messages.shown[0].buttons, MessageButtons::YesNo);
        messages.answer = MessageAnswer::Yes;
        EXPECT_TRUE(editor->request_close());
    }
}

// The add window's batch: appended in order, one log line each, focus on
// the last; opening it again only raises it; closing logs and enables.
TEST_F(EditorTest, AddAppendsOneBatch)
{
    write("a.lst", "/m/a.mp3\r\n");
    auto editor = start(QStringLiteral("a.lst"));
    QSignalSpy appended(editor.get(), &Editor::entries_about_to_append);
    editor->open_add();
    editor->open_add(); // brings it up again, logs nothing
    EXPECT_TRUE(windows.is_window_shown(WindowRole::ChooseFile));
    EXPECT_TRUE(editor->is_enabled());
    editor->add_files({"/x/one.mp3", "/x/two.mp3", "/x/one.mp3"});
    ASSERT_EQ(appended.count(), 1);
    EXPECT_EQ(appended[0], (QVariantList{1, 3}));
    EXPECT_EQ(names_of(*editor), (QStringList{"a.mp3", "one.mp3", "two.mp3", "one.mp3"}));
    EXPECT_EQ(editor->focus(), 3);
    editor->close_add();
    EXPECT_FALSE(windows.is_window_shown(WindowRole::ChooseFile));
    EXPECT_EQ(log_of(*editor), (QStringList{"手动添加文件 -- 09:05:07", "    --one.mp3", "    --two.mp3",
                                            "    --one.mp3", "手动添加完成 -- 09:05:07"}));
}

// Move: offers the unselected names, moves after the chosen one, logs, and
// leaves the moved entries selected; the add window cannot change the list
// meanwhile.
TEST_F(EditorTest, MoveAfterTheChosenEntry)
{
    write("a.lst", "/m/A\r\n/m/B\r\n/m/C\r\n/m/D\r\n/m/E\r\n");
    auto editor = start(QStringLiteral("a.lst"));
    editor->toggle(0);
    editor->toggle(2);
    editor->open_add();
    editor->open_move();
    EXPECT_FALSE(editor->is_enabled());
    EXPECT_TRUE(windows.is_window_shown(WindowRole::MoveTo));
    EXPECT_EQ(editor->move_targets(), (std::vector<QString>{"B", "D", "E"}));
    editor->add_files({"/x/new"});
    EXPECT_EQ(editor->list().count(), 5);
    editor->confirm_move(1);
    EXPECT_TRUE(editor->is_enabled());
    EXPECT_FALSE(windows.is_window_shown(WindowRole::MoveTo));
    EXPECT_EQ(names_of(*editor), (QStringList{"B", "D", "A", "C", "E"}));
    EXPECT_EQ(editor->list().selected_count(), 2);
    EXPECT_TRUE(editor->list().is_selected(2));
    EXPECT_TRUE(editor->list().is_selected(3));
    EXPECT_EQ(log_of(*editor).mid(1), (QStringList{"移动选定的文件 -- 09:05:07", "    --A", "    --C"}));
}

// No chosen line, or giving up: nothing moves, nothing is logged.
TEST_F(EditorTest, MoveWithoutATargetChangesNothing)
{
    write("a.lst", "/m/A\r\n/m/B\r\n");
    auto editor = start(QStringLiteral("a.lst"));
    editor->toggle(0);
    editor->open_move();
    editor->confirm_move(-1);
    EXPECT_TRUE(editor->is_enabled());
    editor->open_move();
    editor->cancel_move();
    EXPECT_EQ(names_of(*editor), (QStringList{"A", "B"}));
    EXPECT_EQ(editor->log().count(), 0);
}

// Change list closes the add and move windows (with their own close steps)
// before the chooser runs; the chooser then offers the catalogue, and the
// choice is loaded.
TEST_F(EditorTest, ChangeListClosesTheOtherWindowsFirst)
{
    write("a.lst", "/m/A\r\n");
    write("b.lst", "/m/B\r\n/m/C\r\n");
    auto editor = start(QStringLiteral("a.lst"));
    editor->open_add();
    editor->open_move();
    windows.requests.clear();
    editor->change_list();
    using R = FakeWindowRequests::Request;
    EXPECT_EQ(windows.requests, (std::vector<FakeWindowRequests::Made>{
                                    {R::Close, WindowRole::ChooseFile},
                                    {R::Close, WindowRole::MoveTo},
                                    {R::Show, WindowRole::Chooser}}));
    EXPECT_EQ(log_of(*editor).last(), QStringLiteral("手动添加完成 -- 09:05:07"));
    EXPECT_FALSE(editor->is_enabled());
    ListChooser* chooser = editor->open_chooser();
    ASSERT_NE(chooser, nullptr);
    chooser->select(int(chooser->catalogue().indexOf("b.lst")));
    chooser->choose();
    editor->chooser_closed();
    EXPECT_TRUE(editor->is_enabled());
    EXPECT_EQ(editor->current_list_name(), QStringLiteral("b.lst"));
    EXPECT_EQ(names_of(*editor), (QStringList{"B", "C"}));
}

// Closing the chooser of change list without a choice keeps the list and
// its edits.
TEST_F(EditorTest, ChangeListGivenUpKeepsTheList)
{
    write("a.lst", "/m/A\r\n/m/B\r\n");
    auto editor = start(QStringLiteral("a.lst"));
    editor->toggle(0);
    editor->delete_selected();
    editor->change_list();
    editor->chooser_closed();
    EXPECT_TRUE(editor->is_enabled());
    EXPECT_EQ(names_of(*editor), QStringList{"B"});
}

} // namespace
} // namespace sonette
