// The directory chooser, the generator and the copy window on the offscreen
// platform, alone and as the windows host wires them: who gets a chosen
// directory, what closing the chooser enables, the way from a missing list.
#include "player/fm_copy.h"
#include "player/fm_destination.h"
#include "player/fm_listcreator.h"
#include "player/fm_player.h"
#include "player/player_menu.h"
#include "player/player_windows.h"
#include "player/press_label_widget.h"

#include "controls/MyLabel.h"
#include "controls/MyProgressBar.h"
#include "controls/MySignal.h"
#include "fake_clock.h"
#include "fake_file_copier.h"
#include "player_rig.h"
#include "accessibility_audit.h"
#include "scratch_tree.h"
#include "shared/qt_printers.h"

#include <QAction>
#include <QComboBox>
#include <QFileSystemModel>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QTreeView>

namespace sonette {
namespace {

using testing_support::ScratchTree;

void click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }

void flush_deletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

class DestinationWindowTest : public testing::Test {
protected:
    fm_destination* open(const QString& working_directory)
    {
        auto* window = new fm_destination(
            {[this] { return drives; }, [this](const QString& d) { return !unreadable.contains(d); }},
            working_directory, [this](const QString& d) { delivered.append(d); },
            [this] { ++closed; });
        window->show();
        // Esc and F5 are the window's own keys, seen while it is active.
        QApplication::setActiveWindow(window);
        return window;
    }

    ScratchTree tree;
    QStringList drives{"/"};
    QStringList unreadable;
    QStringList delivered;
    int closed = 0;
};

// Nothing is chosen at first, so OK does nothing; a click on the tree
// chooses the directory it is in (the working directory at first), with a
// "/" at its end; OK then hands it on and closes.
TEST_F(DestinationWindowTest, ClickThenOkDeliversTheWorkingDirectory)
{
    tree.dir("here/below");
    QPointer<fm_destination> window = open(tree.path("here"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("选择目录"));
    EXPECT_EQ(window->destination_label()->text(), QString());
    click(window->ok_button());
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(delivered.isEmpty());

    QTest::mouseClick(window->tree()->viewport(), Qt::LeftButton, {},
                      window->tree()->viewport()->rect().bottomRight() - QPoint(2, 2));
    EXPECT_EQ(window->destination_label()->text(), tree.path("here") + "/");
    click(window->ok_button());
    EXPECT_EQ(delivered, QStringList({tree.path("here") + "/"}));
    EXPECT_EQ(closed, 1);
    flush_deletes();
    EXPECT_TRUE(window.isNull());
}

// Esc and the close box deliver nothing but report the closing, once.
TEST_F(DestinationWindowTest, EscapeAndCloseBoxDeliverNothing)
{
    fm_destination* by_escape = open(tree.root());
    QTest::keyClick(by_escape->tree(), Qt::Key_Escape);
    EXPECT_EQ(closed, 1);
    fm_destination* by_close_box = open(tree.root());
    by_close_box->close();
    EXPECT_EQ(closed, 2);
    EXPECT_TRUE(delivered.isEmpty());
    flush_deletes();
}

// An unreadable drive leaves the drive list and the tree where they were;
// F5 shows drives that came meanwhile and keeps the current one.
TEST_F(DestinationWindowTest, DriveListAndRefresh)
{
    drives = {"/", tree.root(), "/media/cd"};
    unreadable = {"/media/cd"};
    tree.dir("music");
    fm_destination* window = open(tree.path("music"));
    QComboBox* drive = window->drive_list();
    EXPECT_EQ(drive->currentText(), tree.root());
    drive->activated(2);
    EXPECT_EQ(drive->currentIndex(), 1);
    EXPECT_EQ(window->tree()->rootIndex().data(QFileSystemModel::FilePathRole).toString(),
              tree.root());

    drive->activated(0);
    EXPECT_EQ(window->destination_label()->text(), QStringLiteral("/"));

    drives.append("/media/new");
    QTest::keyClick(window->tree(), Qt::Key_F5);
    EXPECT_EQ(drive->count(), 4);
    EXPECT_EQ(drive->currentText(), QStringLiteral("/"));
    window->close();
    flush_deletes();
}

class GeneratorWindowTest : public testing::Test {
protected:
    fm_listcreator* open()
    {
        auto* window = new fm_listcreator(
            {messages, clock, [this] { return editor_starts; }}, program.root(),
            [this] { ++chooser_requests; }, [this] { ++closed; });
        window->show();
        return window;
    }

    ScratchTree program;
    ScratchTree media;
    FakeMessageBox messages;
    FakeClock clock;
    bool editor_starts = true;
    int chooser_requests = 0;
    int closed = 0;
};

// The window's texts, pattern choices and controls of the library.
TEST_F(GeneratorWindowTest, ShowsItsControls)
{
    fm_listcreator* window = open();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("音乐列表生成"));
    EXPECT_EQ(window->options_frame()->title(), QStringLiteral("选项"));
    QComboBox* pattern = window->pattern_box();
    EXPECT_TRUE(pattern->isEditable());
    EXPECT_EQ(pattern->currentText(), QStringLiteral("*.mp1;*.mp2;*.mp3;*.ra;*.rm;*.wma"));
    ASSERT_EQ(pattern->count(), 2);
    EXPECT_EQ(pattern->itemText(1), QStringLiteral("*.*"));
    EXPECT_EQ(window->edit_button()->text(), QStringLiteral("手动编辑"));
    EXPECT_TRUE(window->directory_field()->isReadOnly());
    EXPECT_TRUE(window->busy_indicator()->sweeping());
    EXPECT_EQ(window->findChild<MyLabel*>(QStringLiteral("MyLabel1"))->caption(),
              QStringLiteral("Powered By Qel_vor CorvidEngine"));
    for (QWidget* control : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        EXPECT_FALSE(control->accessibleName().isEmpty()) << control->objectName().toStdString();
    window->close();
    flush_deletes();
}

// Choosing opens the chooser and disables the window; the taken directory
// shows in the field; generating writes the list from the typed pattern and
// disables the options for good.
TEST_F(GeneratorWindowTest, ChooseThenGenerate)
{
    media.file("a.ogg");
    media.file("b.mp3");
    fm_listcreator* window = open();
    click(window->choose_button());
    EXPECT_EQ(chooser_requests, 1);
    EXPECT_FALSE(window->isEnabled());
    window->setEnabled(true); // as the chooser does when it closes
    window->take_directory(media.root());
    EXPECT_EQ(window->directory_field()->text(), media.root() + "/;");

    window->pattern_box()->setEditText(QStringLiteral("*.ogg"));
    QSignalSpy generated(&window->creator(), &ListCreator::generated);
    click(window->generate_button());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !generated.isEmpty(); }, 10000));
    EXPECT_FALSE(window->options_frame()->isEnabled());
    EXPECT_EQ(window->directory_field()->text(), QString());
    EXPECT_EQ(program.read("Playlist - 2026-12-7 - 0.lst"), (media.path("a.ogg") + "\r\n").toUtf8());
    EXPECT_TRUE(messages.shown.empty());
    window->close();
    EXPECT_EQ(closed, 1);
    flush_deletes();
}

// Edit by hand closes the window only when the editor started.
TEST_F(GeneratorWindowTest, EditByHandClosesWhenTheEditorStarts)
{
    editor_starts = false;
    fm_listcreator* window = open();
    click(window->edit_button());
    EXPECT_TRUE(window->isVisible());
    editor_starts = true;
    click(window->edit_button());
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(closed, 1);
    flush_deletes();
}

class CopyWindowTest : public testing::Test {
protected:
    fm_copy* open()
    {
        auto copier = std::make_unique<FakeFileCopier>();
        this->copier = copier.get();
        auto* window = new fm_copy([this] { return list; }, std::move(copier), messages,
                                   [this] { ++chooser_requests; }, {});
        window->show();
        return window;
    }

    std::vector<QString> list{"/m/a.mp3", "/m/b.wma"};
    FakeFileCopier* copier = nullptr;
    FakeMessageBox messages;
    int chooser_requests = 0;
};

// Destinations in the list and their counter; "+" asks for the chooser and
// disables the window; "-" removes the selected one; the buttons look
// pressed while held.
TEST_F(CopyWindowTest, DestinationsAndTheirCounter)
{
    fm_copy* window = open();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("复制列表音乐"));
    EXPECT_EQ(window->destination_counter()->text(), QStringLiteral("0/0"));
    EXPECT_EQ(window->copy_counter()->text(), QString());
    PressLabel* add = window->add_button();
    QTest::mousePress(add, Qt::LeftButton);
    EXPECT_TRUE(add->is_pressed());
    QTest::mouseRelease(add, Qt::LeftButton);
    EXPECT_FALSE(add->is_pressed());
    EXPECT_EQ(chooser_requests, 1);
    EXPECT_FALSE(window->isEnabled());
    window->setEnabled(true);

    window->take_destination(QStringLiteral("/d1"));
    window->take_destination(QStringLiteral("/d2/"));
    EXPECT_EQ(window->destination_counter()->text(), QStringLiteral("0/2"));
    click(window->remove_button()); // nothing selected: nothing happens
    EXPECT_EQ(window->destination_list()->count(), 2);
    window->destination_list()->setCurrentRow(0);
    click(window->remove_button());
    ASSERT_EQ(window->destination_list()->count(), 1);
    EXPECT_EQ(window->destination_list()->item(0)->text(), QStringLiteral("/d2/"));
    EXPECT_EQ(window->destination_counter()->text(), QStringLiteral("0/1"));
    window->close();
    flush_deletes();
}

// Start runs the 500 ms timer and disables the frame; each step shows in the
// counters and the bar; the completion message closes the window.
TEST_F(CopyWindowTest, CopiesThenCloses)
{
    QPointer<fm_copy> window = open();
    click(window->start_button()); // no destination: nothing
    EXPECT_FALSE(window->timer().isActive());
    window->take_destination(QStringLiteral("/d/"));
    click(window->start_button());
    EXPECT_TRUE(window->timer().isActive());
    EXPECT_EQ(window->timer().interval(), 500);
    EXPECT_FALSE(window->destinations_frame()->isEnabled());
    EXPECT_EQ(window->destination_counter()->text(), QStringLiteral("1/1"));
    EXPECT_EQ(window->copy_counter()->text(), QStringLiteral("0/2"));
    EXPECT_EQ(window->progress_bar()->max(), 2);

    window->engine().step();
    copier->finish(CopyOutcome::Copied);
    EXPECT_EQ(window->copy_counter()->text(), QStringLiteral("1/2"));
    EXPECT_EQ(window->progress_bar()->value(), 1);
    window->engine().step();
    copier->finish(CopyOutcome::Copied);
    window->engine().step();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, QStringLiteral("已经完成所有文件的复制，点击确认退出"));
    flush_deletes();
    EXPECT_TRUE(window.isNull());
}

class ToolWindowsHostTest : public testing::Test, protected PlayerRig {
protected:
    template <typename Window>
    Window* window_of(WindowRole role)
    {
        EXPECT_TRUE(host.is_window_shown(role));
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* found = qobject_cast<Window*>(w); found && found->isVisible())
                return found;
        }
        return nullptr;
    }
    void start(const QString& command_line = {})
    {
        tools_logic = std::make_unique<PlayerLogic>(
            PlayerServices{settings, messages, launcher, qt_effects, host, playback, tray}, dir.path(),
            command_line);
        PlayerLogic& l = *tools_logic;
        host.create_strip(l);
        host.show_window(WindowRole::Player);
        l.controller.finish_start_up({});
    }
    void TearDown() override
    {
        host.destroy_windows();
        flush_deletes();
    }

    QtWindowEffects qt_effects;
    PlayerWindows host{qt_effects};
    std::unique_ptr<PlayerLogic> tools_logic;
};

// The menu opens both tools; a chosen directory goes to the generator when
// it is shown, else to the copy window; closing the chooser enables both.
TEST_F(ToolWindowsHostTest, ChosenDirectoryGoesToTheGeneratorFirst)
{
    write_list("one.lst", "/m/a.mp3\n");
    start();
    QMenu* menu = host.strip()->menu();
    menu_item(*menu, QStringLiteral("mu_copy"))->trigger();
    auto* copy = window_of<fm_copy>(WindowRole::Copy);
    ASSERT_NE(copy, nullptr);
    click(copy->add_button());
    auto* chooser = window_of<fm_destination>(WindowRole::DirectoryChooser);
    ASSERT_NE(chooser, nullptr);
    EXPECT_FALSE(copy->isEnabled());

    menu_item(*menu, QStringLiteral("mu_creator"))->trigger();
    auto* generator = window_of<fm_listcreator>(WindowRole::Generator);
    ASSERT_NE(generator, nullptr);
    click(generator->choose_button()); // the chooser already open is reused
    EXPECT_EQ(window_of<fm_destination>(WindowRole::DirectoryChooser), chooser);
    QTest::mouseClick(chooser->tree()->viewport(), Qt::LeftButton, {},
                      chooser->tree()->viewport()->rect().bottomRight() - QPoint(2, 2));
    click(chooser->ok_button());
    EXPECT_EQ(generator->creator().directories().size(), 1u);
    EXPECT_TRUE(copy->engine().destinations().empty());
    EXPECT_TRUE(copy->isEnabled());
    EXPECT_TRUE(generator->isEnabled());
    flush_deletes();

    generator->close();
    flush_deletes();
    click(copy->add_button());
    chooser = window_of<fm_destination>(WindowRole::DirectoryChooser);
    ASSERT_NE(chooser, nullptr);
    QTest::mouseClick(chooser->tree()->viewport(), Qt::LeftButton, {},
                      chooser->tree()->viewport()->rect().bottomRight() - QPoint(2, 2));
    click(chooser->ok_button());
    EXPECT_EQ(copy->engine().destinations().size(), 1u);
}

// A missing list hides the strip and shows the generator; closing it brings
// the strip back with the chooser on the catalogue.
TEST_F(ToolWindowsHostTest, MissingListShowsTheGeneratorThenTheChooser)
{
    write_list("a.lst", "/m/a.mp3\n");
    write_list("b.lst", "/m/b.mp3\n");
    start(QStringLiteral("gone.lst"));
    EXPECT_FALSE(host.is_window_shown(WindowRole::Player));
    auto* generator = window_of<fm_listcreator>(WindowRole::Generator);
    ASSERT_NE(generator, nullptr);
    generator->close();
    flush_deletes();
    EXPECT_TRUE(host.is_window_shown(WindowRole::Player));
    EXPECT_TRUE(host.is_window_shown(WindowRole::Chooser));
}

// Catches a control of the chooser, the generator or the copy window that a
// screen reader cannot name or that Tab skips.
TEST_F(DestinationWindowTest, EveryControlIsNamedAndReachable)
{
    fm_destination* window = open(tree.root());
    const QStringList faults = accessibility_faults(*window);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    delete window;
}

TEST_F(GeneratorWindowTest, EveryControlIsNamedAndReachable)
{
    fm_listcreator* window = open();
    const QStringList faults = accessibility_faults(*window);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    delete window;
}

TEST_F(CopyWindowTest, EveryControlIsNamedAndReachable)
{
    fm_copy* window = open();
    const QStringList faults = accessibility_faults(*window);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    QAccessibleInterface* add = QAccessible::queryAccessibleInterface(window->findChild<QWidget*>("cm_add"));
    ASSERT_NE(add, nullptr);
    EXPECT_EQ(add->role(), QAccessible::Button);
    EXPECT_EQ(add->text(QAccessible::Name), u"添加目标目录");
    delete window;
}

} // namespace
} // namespace sonette
