// The editor's windows on the offscreen platform: the two views over one
// selection, the buttons, the close question, and the add and move windows
// driven through their controls.
#include "editor/editor.h"
#include "editor/editor_windows.h"
#include "editor/entry_view.h"
#include "editor/fm_choosefile.h"
#include "editor/fm_editor.h"
#include "accessibility_audit.h"
#include "editor/fm_moveto.h"

#include "fake_clock.h"
#include "fake_message_box.h"
#include "fake_process_launcher.h"
#include "fake_settings_store.h"
#include "platform/qt_window_effects.h"
#include "shared/fm_about.h"
#include "shared/qt_printers.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace sonette {
namespace {

class EditorWindowsTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("music")));
        for (const char* name : {"one.mp3", "two.mp3", "notes.txt"}) {
            QFile file(QDir(dir.path()).filePath(QStringLiteral("music/") + QString::fromUtf8(name)));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        QDir::setCurrent(QDir(dir.path()).filePath(QStringLiteral("music")));
    }
    void TearDown() override { windows.destroy_windows(); }

    void write_list(const QByteArray& bytes)
    {
        QFile file(list_path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QString list_path() const { return QDir(dir.path()).filePath(QStringLiteral("a.lst")); }
    QByteArray list_bytes() const
    {
        QFile file(list_path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    fm_editor& open(const QString& command_line = QStringLiteral("a.lst"))
    {
        editor = std::make_unique<Editor>(EditorServices{settings, messages, clock}, windows,
                                          dir.path(), command_line);
        windows.create_editor(*editor);
        fm_editor& window = *windows.editor_window();
        window.show();
        window.place_centred();
        editor->start();
        return window;
    }

    static QPoint row_centre(QAbstractItemView& view, int row)
    {
        return view.visualRect(view.model()->index(row, 0)).center();
    }
    static void click_row(QAbstractItemView& view, int row)
    {
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, row_centre(view, row));
    }
    static bool shown_selected(QAbstractItemView& view, int row)
    {
        return view.model()->index(row, 0).data(Qt::UserRole + 1).toBool();
    }
    template <typename T>
    static T* child(QWidget& window, const char* name)
    {
        return window.findChild<T*>(QString::fromLatin1(name));
    }
    template <typename T>
    T* top_level() const
    {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* found = qobject_cast<T*>(w); found && found->isVisible())
                return found;
        }
        return nullptr;
    }

    QTemporaryDir dir;
    FakeSettingsStore settings;
    FakeMessageBox messages;
    FakeClock clock;
    QtWindowEffects effects;
    FakeProcessLauncher launcher;
    EditorWindows windows{effects, launcher, QStringLiteral(SONETTE_PROGRAM_DIR)};
    std::unique_ptr<Editor> editor;
};

// Catches the views keeping a selection of their own: a click or Space in
// either view toggles the one flag both show, arrows move only the focus,
// Ctrl+A selects nothing; the tooltips show the focused entry.
TEST_F(EditorWindowsTest, BothViewsShowOneSelection)
{
    write_list("/m/a.mp3\r\n/m/b.mp3\r\n/m/c.mp3\r\n");
    fm_editor& window = open();
    ASSERT_TRUE(window.isEnabled());
    EntryView& names = *window.names_view();
    EntryView& paths = *window.paths_view();
    ASSERT_EQ(names.model()->rowCount(), 3);
    EXPECT_EQ(names.model()->index(1, 0).data().toString(), QStringLiteral("b.mp3"));
    EXPECT_EQ(paths.model()->index(1, 0).data().toString(), QStringLiteral("/m/b.mp3"));

    click_row(names, 1);
    EXPECT_TRUE(editor->list().is_selected(1));
    EXPECT_TRUE(shown_selected(paths, 1));
    EXPECT_EQ(paths.focus_row(), 1);
    EXPECT_EQ(paths.toolTip(), QStringLiteral("/m/b.mp3"));
    EXPECT_EQ(names.toolTip(), QStringLiteral("b.mp3"));

    names.setFocus();
    QTest::keyClick(&names, Qt::Key_Down);
    EXPECT_EQ(editor->focus(), 2);
    EXPECT_FALSE(editor->list().is_selected(2));
    QTest::keyClick(&names, Qt::Key_Space);
    EXPECT_TRUE(editor->list().is_selected(2));
    QTest::keyClick(&names, Qt::Key_A, Qt::ControlModifier);
    EXPECT_FALSE(editor->list().is_selected(0));

    window.entry_tabs()->setCurrentIndex(1);
    click_row(paths, 1);
    EXPECT_FALSE(editor->list().is_selected(1));
    EXPECT_FALSE(shown_selected(names, 1));
}

// Delete, invert and save through the buttons; Enter is save; the log view
// shows every line.
TEST_F(EditorWindowsTest, ButtonsDeleteInvertAndSave)
{
    write_list("/m/a.mp3\r\n/m/b.mp3\r\n/m/c.mp3\r\n");
    fm_editor& window = open();
    click_row(*window.names_view(), 0);
    QTest::mouseClick(child<QPushButton>(window, "cm_opp"), Qt::LeftButton);
    EXPECT_EQ(editor->list().selected_count(), 2);
    QTest::mouseClick(child<QPushButton>(window, "cm_del"), Qt::LeftButton);
    EXPECT_EQ(window.names_view()->model()->rowCount(), 1);
    EXPECT_EQ(window.log_view()->model()->rowCount(), 3);
    EXPECT_EQ(window.log_view()->model()->index(2, 0).data().toString(), QStringLiteral("    --删除文件c.mp3"));
    window.names_view()->setFocus();
    QTest::keyClick(window.names_view(), Qt::Key_Return);
    EXPECT_EQ(list_bytes(), QByteArray("/m/a.mp3\r\n"));

}

// "关于..." and the image beside it both open the about window.
TEST_F(EditorWindowsTest, AboutOpensFromButtonAndImage)
{
    write_list("");
    fm_editor& window = open();
    QTest::mouseClick(child<QPushButton>(window, "cm_about"), Qt::LeftButton);
    auto* about = top_level<fm_about>();
    ASSERT_NE(about, nullptr);
    about->close();
    QApplication::processEvents();
    ASSERT_EQ(top_level<fm_about>(), nullptr);
    QTest::mouseClick(child<QLabel>(window, "img_about"), Qt::LeftButton);
    EXPECT_NE(top_level<fm_about>(), nullptr);
}

// The close question keeps the window on "No" and ends the program on "Yes".
TEST_F(EditorWindowsTest, CloseAsksAfterUnsavedWork)
{
    write_list("/m/a.mp3\r\n");
    fm_editor& window = open();
    QSignalSpy accepted(&window, &fm_editor::close_accepted);
    QTest::mouseClick(child<QPushButton>(window, "cm_del"), Qt::LeftButton);
    messages.answer = MessageAnswer::No;
    QTest::mouseClick(child<QPushButton>(window, "cm_cancel"), Qt::LeftButton);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(accepted.count(), 0);
    ASSERT_EQ(messages.shown.size(), 1u);
    messages.answer = MessageAnswer::Yes;
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_EQ(accepted.count(), 1);
    EXPECT_EQ(messages.shown.size(), 2u);
}

// The add window: opened beside the editor, the filter refilters as it is
// typed, a toggled file is added by Enter, "已添加" shows, Esc closes it with
// its log line and centres the editor again.
TEST_F(EditorWindowsTest, AddWindowAddsTheChosenFiles)
{
    write_list("/m/a.mp3\r\n");
    fm_editor& window = open();
    const int centred_x = window.x();
    QTest::mouseClick(child<QPushButton>(window, "cm_add"), Qt::LeftButton);
    auto* add = top_level<fm_choosefile>();
    ASSERT_NE(add, nullptr);
    EXPECT_EQ(window.x(), centred_x - window.frameGeometry().width() / 2);
    EXPECT_GT(add->x(), window.x());
    ASSERT_EQ(add->file_list()->model()->rowCount(), 2); // one.mp3, two.mp3

    add->filter_box()->setEditText(QStringLiteral("*.*"));
    EXPECT_EQ(add->file_list()->model()->rowCount(), 3);
    EXPECT_EQ(add->filter_box()->count(), 2);
    add->filter_box()->setEditText(QStringLiteral("*.mp3"));
    click_row(*add->file_list(), 1);
    add->filter_box()->setFocus();
    QTest::keyClick(add->filter_box(), Qt::Key_Return);
    EXPECT_EQ(add->filter_box()->count(), 2); // the typed filter joined no list
    EXPECT_TRUE(add->added_label()->isVisible());
    ASSERT_EQ(editor->list().count(), 2);
    EXPECT_EQ(editor->list().path(1), QDir(dir.path()).filePath(QStringLiteral("music/two.mp3")));
    EXPECT_FALSE(add->browser().is_file_selected(1));

    // F5 shows a file copied into the folder meanwhile; a double click on a
    // folder enters it.
    {
        QFile file(QDir(dir.path()).filePath(QStringLiteral("music/three.mp3")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    add->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(add));
    QTest::keyClick(add->file_list(), Qt::Key_F5);
    EXPECT_EQ(add->file_list()->model()->rowCount(), 3);
    QListWidget& folders = *add->folder_list();
    QApplication::processEvents(); // the folder list is laid out again
    const int parent_row = folders.count() - 2; // the folder above "music", which has no subfolders
    const QPoint folder_place = folders.visualItemRect(folders.item(parent_row)).center();
    QTest::mouseClick(folders.viewport(), Qt::LeftButton, {}, folder_place);
    EXPECT_EQ(folders.toolTip(), QDir::cleanPath(dir.path())); // a click shows the folder's path
    QTest::mouseDClick(folders.viewport(), Qt::LeftButton, {}, folder_place);
    EXPECT_EQ(add->browser().folder(), QDir::cleanPath(dir.path()));
    EXPECT_EQ(add->file_list()->model()->rowCount(), 0);

    // Opening it again brings it up without moving the windows again.
    const QPoint editor_place = window.pos();
    QTest::mouseClick(child<QPushButton>(window, "cm_add"), Qt::LeftButton);
    EXPECT_EQ(window.pos(), editor_place);

    QTest::keyClick(add, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(top_level<fm_choosefile>(), nullptr);
    EXPECT_EQ(window.x(), centred_x);
    EXPECT_EQ(editor->log().line(editor->log().count() - 1).left(6), QStringLiteral("手动添加完成"));
}

// The move window disables the editor, offers the unselected names, and
// moves after the chosen one on 确认; 放弃 changes nothing.
TEST_F(EditorWindowsTest, MoveWindowMovesAfterTheChosenEntry)
{
    write_list("/m/A\r\n/m/B\r\n/m/C\r\n/m/D\r\n/m/E\r\n");
    fm_editor& window = open();
    click_row(*window.names_view(), 0);
    click_row(*window.names_view(), 2);

    QTest::mouseClick(child<QPushButton>(window, "cm_move"), Qt::LeftButton);
    auto* move = top_level<fm_moveto>();
    ASSERT_NE(move, nullptr);
    EXPECT_FALSE(window.isEnabled());
    QTest::mouseClick(move->give_up_button(), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(window.isEnabled());
    EXPECT_EQ(editor->log().count(), 0);

    QTest::mouseClick(child<QPushButton>(window, "cm_move"), Qt::LeftButton);
    move = top_level<fm_moveto>();
    ASSERT_NE(move, nullptr);
    QListView& targets = *move->target_list();
    ASSERT_EQ(targets.model()->rowCount(), 3);
    EXPECT_EQ(targets.model()->index(1, 0).data().toString(), QStringLiteral("D"));
    click_row(targets, 1);
    QTest::mouseClick(move->confirm_button(), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(top_level<fm_moveto>(), nullptr);
    EXPECT_TRUE(window.isEnabled());
    QStringList names;
    for (int row = 0; row < window.names_view()->model()->rowCount(); ++row)
        names << window.names_view()->model()->index(row, 0).data().toString();
    EXPECT_EQ(names, (QStringList{"B", "D", "A", "C", "E"}));
    EXPECT_TRUE(shown_selected(*window.paths_view(), 2));
}

// Scrolling one view scrolls the other to the same first entry.
TEST_F(EditorWindowsTest, ViewsScrollTogether)
{
    QByteArray lines;
    for (int i = 0; i < 200; ++i)
        lines += "/m/" + QByteArray::number(i) + ".mp3\r\n";
    write_list(lines);
    fm_editor& window = open();
    QApplication::processEvents(); // the shown view is laid out
    ASSERT_GT(window.names_view()->verticalScrollBar()->maximum(), 57);
    window.names_view()->verticalScrollBar()->setValue(57);
    window.entry_tabs()->setCurrentIndex(1);
    QApplication::processEvents();
    EXPECT_EQ(window.paths_view()->verticalScrollBar()->value(), 57);
    EXPECT_EQ(window.paths_view()->indexAt({2, 2}).row(), 57);
    window.paths_view()->verticalScrollBar()->setValue(23);
    window.entry_tabs()->setCurrentIndex(0);
    QApplication::processEvents();
    EXPECT_EQ(window.names_view()->indexAt({2, 2}).row(), 23);
}

// Catches a control of the editor, its add window or its move window that a
// screen reader cannot name or that Tab skips.
TEST_F(EditorWindowsTest, EveryControlIsNamedAndReachable)
{
    write_list("/m/A\r\n/m/B\r\n/m/C\r\n");
    fm_editor& window = open();
    {
        SCOPED_TRACE("fm_editor");
        const QStringList faults = accessibility_faults(window);
        EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    }
    click_row(*window.names_view(), 0);
    QTest::mouseClick(child<QPushButton>(window, "cm_move"), Qt::LeftButton);
    auto* move = top_level<fm_moveto>();
    ASSERT_NE(move, nullptr);
    {
        SCOPED_TRACE("fm_moveto");
        const QStringList faults = accessibility_faults(*move);
        EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    }
    QTest::mouseClick(move->give_up_button(), Qt::LeftButton);
    QApplication::processEvents();
    QTest::mouseClick(child<QPushButton>(window, "cm_add"), Qt::LeftButton);
    auto* add = top_level<fm_choosefile>();
    ASSERT_NE(add, nullptr);
    SCOPED_TRACE("fm_choosefile");
    const QStringList faults = accessibility_faults(*add);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

} // namespace
} // namespace sonette
