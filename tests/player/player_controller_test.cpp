// PlayerController: start-up, load_pls, change list, editor start, keys and quit.
#include "player/player_controller.h"

#include "player_rig.h"

#include <QSignalSpy>

namespace sonette {
namespace {

constexpr WindowId kWindow = 42;
constexpr int kScreenWidthTwips = 1920 * 15;

QString main_key(const char* key) { return FakeSettingsStore::path("Sonette", "Main", key); }

class PlayerControllerTest : public testing::Test, protected PlayerRig {
protected:
    PlayerController& controller(const QString& command_line = {})
    {
        m_controller = std::make_unique<PlayerController>(services(), player, model, dir.path(),
                                                          command_line);
        return *m_controller;
    }

    std::unique_ptr<PlayerController> m_controller;
};

// Start-up with one list: translucent topmost strip, default place, the list
// loaded and its first entry sounding, stored as LastList.
TEST_F(PlayerControllerTest, StartUpLoadsSingleListAndPlays)
{
    write_list("one.lst", "/m/a.mp3\r\n/m/b.mp3\r\n");
    PlayerController& c = controller();
    QSignalSpy moved(&c, &PlayerController::moved);
    bool linked = false;
    c.place_window(kWindow, kScreenWidthTwips);
    EXPECT_EQ(model.count(), 0); // the strip is drawn before the list loads
    c.finish_start_up([&] { linked = true; });

    EXPECT_TRUE(linked);
    EXPECT_TRUE(effects.topmost.count(kWindow));
    EXPECT_EQ(effects.opacity[kWindow], kTranslucentAlpha);
    ASSERT_EQ(moved.count(), 1);
    EXPECT_EQ(moved.at(0).at(0).toInt(), kScreenWidthTwips - 1695 - 1545 - 1050);
    EXPECT_EQ(moved.at(0).at(1).toInt(), 0);
    EXPECT_EQ(c.current_list_name(), QStringLiteral("one.lst"));
    EXPECT_EQ(settings.values.value(FakeSettingsStore::path("Sonette", "Main", "LastList")),
              QStringLiteral("one.lst"));
    EXPECT_TRUE(c.is_enabled());
    EXPECT_EQ(model.count(), 2);
    EXPECT_EQ(playback.calls.mid(playback.calls.size() - 3),
              QStringList({"258", "102 /m/a.mp3", "257"}));
}

// A stored place is read back in its stored text form; quit stores it again.
TEST_F(PlayerControllerTest, QuitStoresPlaceAndMode)
{
    write_list("one.lst", "/m/a.mp3\r\n");
    settings.values.insert(main_key("Left"), " 3000");
    settings.values.insert(main_key("Top"), "-45");
    PlayerController& c = controller();
    c.place_window(kWindow, kScreenWidthTwips);
    c.finish_start_up({});
    EXPECT_EQ(c.left_twips(), 3000);
    EXPECT_EQ(c.top_twips(), -45);

    c.drag_begin(30, 30);
    c.drag_move(60, 15);
    c.drag_end();
    c.drag_move(90, 90); // no button down: no move
    QSignalSpy ended(&c, &PlayerController::end_program);
    c.quit();
    EXPECT_EQ(ended.count(), 1);
    EXPECT_EQ(settings.values.value(main_key("Left")), QStringLiteral(" 3030"));
    EXPECT_EQ(settings.values.value(main_key("Top")), QStringLiteral("-60"));
    EXPECT_EQ(settings.values.value(main_key("Mode")), QStringLiteral("False"));
}

// A missing list: the message with its exact text and title, an empty model,
// and a player that stays usable.
TEST_F(PlayerControllerTest, MissingListIsReported)
{
    PlayerController& c = controller(QStringLiteral("gone.lst"));
    c.place_window(kWindow, kScreenWidthTwips);
    c.finish_start_up({});
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, QStringLiteral("没有有效的播放列表文件\r\n请使用生成器生成"));
    EXPECT_EQ(messages.shown[0].title, QStringLiteral("Sonette V3.0"));
    EXPECT_EQ(messages.shown[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(model.count(), 0);
    EXPECT_TRUE(c.is_enabled());
    EXPECT_FALSE(playback.calls.join(' ').contains("102"));
}

// A list name that is a directory (or "/None/") is reported, never looped on.
TEST_F(PlayerControllerTest, UnreadableListIsReported)
{
    QDir(dir.path()).mkdir("folder.lst");
    PlayerController& c = controller(QStringLiteral("folder.lst"));
    c.place_window(kWindow, kScreenWidthTwips);
    c.finish_start_up({});
    EXPECT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(model.count(), 0);
}

// Reloading replaces the model whole and starts at the first entry again.
TEST_F(PlayerControllerTest, ReloadReplacesModel)
{
    write_list("one.lst", "/m/a.mp3\r\n/m/b.mp3\r\n/m/c.mp3\r\n");
    PlayerController& c = controller();
    c.place_window(kWindow, kScreenWidthTwips);
    c.finish_start_up({});
    player.next();
    write_list("one.lst", "/m/x.mp3\n");
    c.load_pls();
    EXPECT_EQ(model.count(), 1);
    EXPECT_EQ(model.current(), 0);
    EXPECT_EQ(playback.clip, QStringLiteral("/m/x.mp3"));
}

// Several lists: the windows are disabled until the user chooses; the
// chooser's load enables them again.
TEST_F(PlayerControllerTest, ChangeListWaitsForUserWithSeveralLists)
{
    write_list("a.lst", "/m/a.mp3\n");
    write_list("b.lst", "/m/b.mp3\n");
    PlayerController& c = controller();
    QSignalSpy waiting(&c, &PlayerController::chooser_waiting);
    c.place_window(kWindow, kScreenWidthTwips);
    c.finish_start_up({});
    ASSERT_EQ(waiting.count(), 1);
    EXPECT_FALSE(c.is_enabled());
    ListChooser* chooser = c.open_chooser();
    ASSERT_NE(chooser, nullptr);
    c.change_list(); // a second change-list command keeps the open chooser
    EXPECT_EQ(c.open_chooser(), chooser);
    EXPECT_EQ(waiting.count(), 1);
    chooser->select(1);
    chooser->choose();
    c.chooser_closed();
    EXPECT_TRUE(c.is_enabled());
    EXPECT_EQ(c.current_list_name(), QStringLiteral("b.lst"));
    EXPECT_EQ(playback.clip, QStringLiteral("/m/b.mp3"));
}

// Closing the chooser with no list settled, or with no list to settle, ends
// the program.
TEST_F(PlayerControllerTest, ClosingChooserWithoutListEndsProgram)
{
    for (bool empty_catalogue : {false, true}) {
        SCOPED_TRACE(empty_catalogue);
        if (!empty_catalogue) {
            write_list("a.lst", "/m/a.mp3\n");
            write_list("b.lst", "/m/b.mp3\n");
        }
        QTemporaryDir other;
        PlayerController c(services(), player, model,
                           empty_catalogue ? other.path() : dir.path(), {});
        QSignalSpy ended(&c, &PlayerController::end_program);
        c.place_window(kWindow, kScreenWidthTwips);
        c.finish_start_up({});
        EXPECT_EQ(c.current_list_name(), empty_catalogue ? QStringLiteral("/None/") : QString());
        c.chooser_closed();
        EXPECT_EQ(ended.count(), 1);
    }
}

// The editor gets the list name as one argument, blanks and all.
TEST_F(PlayerControllerTest, StartsEditorWithListName)
{
    write_list("my list.lst", "/m/a.mp3\n");
    PlayerController& c = controller(QStringLiteral("my list.lst"));
    c.place_window(kWindow, kScreenWidthTwips);
    c.finish_start_up({});
    c.start_editor();
    ASSERT_EQ(launcher.starts.size(), 1u);
    EXPECT_EQ(launcher.starts[0].program, QDir(dir.path()).filePath("Setwright"));
    EXPECT_EQ(launcher.starts[0].arguments, QStringList{"my list.lst"});
    EXPECT_EQ(launcher.starts[0].show, WindowShow::Normal);
    EXPECT_TRUE(messages.shown.empty());

    launcher.succeeds = false;
    c.start_editor();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text,
              QStringLiteral("无法找到列表编辑程序Setwright.exe，请重新下载或解压缩"));
    EXPECT_EQ(messages.shown[0].title, QStringLiteral("Sonette V3.0"));
}

// The letter keys in both cases; any other key does nothing.
TEST_F(PlayerControllerTest, LetterKeys)
{
    write_list("one.lst", "/m/a.mp3\n/m/b.mp3\n/m/c.mp3\n");
    PlayerController& c = controller();
    c.place_window(kWindow, kScreenWidthTwips);
    c.finish_start_up({});
    QSignalSpy ended(&c, &PlayerController::end_program);

    c.key_typed("n");
    EXPECT_EQ(model.current(), 1);
    c.key_typed("N");
    EXPECT_EQ(model.current(), 2);
    c.key_typed("b");
    EXPECT_EQ(model.current(), 1);
    c.key_typed("p");
    EXPECT_FALSE(player.is_playing());
    c.key_typed("P");
    EXPECT_TRUE(player.is_playing());
    c.key_typed("r");
    EXPECT_TRUE(player.is_repeating());
    c.key_typed("R");
    EXPECT_FALSE(player.is_repeating());
    for (const char* other : {"q", " ", "", "nn", "1"})
        c.key_typed(other);
    EXPECT_EQ(model.current(), 1);
    EXPECT_EQ(ended.count(), 0);
    c.key_typed("x");
    EXPECT_EQ(ended.count(), 1);
}

// Hovering makes the strip opaque.
TEST_F(PlayerControllerTest, HoverMakesOpaque)
{
    write_list("one.lst", "/m/a.mp3\n");
    PlayerController& c = controller();
    c.place_window(kWindow, kScreenWidthTwips);
    c.finish_start_up({});
    c.hover();
    EXPECT_EQ(effects.opacity[kWindow], kOpaqueAlpha);
}

} // namespace
} // namespace sonette
