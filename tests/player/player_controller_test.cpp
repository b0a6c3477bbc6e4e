// The player's logic below its windows: start-up, the loader, the list
// session's change-list command, window behaviour, keys, editor start, quit.
#include "player/player_controller.h"

#include "player_rig.h"

#include <QSignalSpy>

namespace sonette {
namespace {

constexpr int kScreenWidthTwips = 1920 * 15;

QString main_key(const char* key) { return FakeSettingsStore::path("Sonette", "Main", key); }

class PlayerLogicTest : public testing::Test, protected PlayerRig {
protected:
    // Start-up as the program runs it: place, then (once shown) settle and load.
    PlayerLogic& start(const QString& command_line = {}, const QString& program_dir = {})
    {
        PlayerLogic& l = make_logic(command_line, program_dir);
        l.behaviour.place_at_start({kScreenWidthTwips, {}});
        l.finish_start_up({});
        return l;
    }
};

// Start-up with one list: translucent topmost strip, default place, the list
// loaded and its first entry sounding, stored as LastList.
TEST_F(PlayerLogicTest, StartUpLoadsSingleListAndPlays)
{
    write_list("one.lst", "/m/a.mp3\r\n/m/b.mp3\r\n");
    PlayerLogic& l = make_logic();
    QSignalSpy moved(&l.behaviour, &WindowBehaviour::moved);
    bool linked = false;
    l.behaviour.place_at_start({kScreenWidthTwips, {}});
    EXPECT_EQ(l.model.count(), 0); // the strip is drawn before the list loads
    l.controller.finish_start_up([&] { linked = true; });

    EXPECT_TRUE(linked);
    EXPECT_TRUE(effects.topmost.count(WindowRole::Player));
    EXPECT_EQ(effects.opacity[WindowRole::Player], kTranslucentAlpha);
    ASSERT_EQ(moved.count(), 1);
    EXPECT_EQ(moved.at(0).at(0).toInt(), kScreenWidthTwips - 1695 - 1545 - 1050);
    EXPECT_EQ(moved.at(0).at(1).toInt(), 0);
    EXPECT_EQ(l.session.current_list_name(), QStringLiteral("one.lst"));
    EXPECT_EQ(settings.values.value(main_key("LastList")), QStringLiteral("one.lst"));
    EXPECT_TRUE(l.session.is_enabled());
    EXPECT_EQ(l.model.count(), 2);
    EXPECT_EQ(playback.calls.mid(playback.calls.size() - 3),
              QStringList({"258", "102 /m/a.mp3", "257"}));
    EXPECT_TRUE(windows.requests.empty()); // the chooser was never shown
}

// A stored place is read back in its stored text form; quit stores it again.
TEST_F(PlayerLogicTest, QuitStoresPlaceAndMode)
{
    write_list("one.lst", "/m/a.mp3\r\n");
    settings.values.insert(main_key("Left"), " 3000");
    settings.values.insert(main_key("Top"), "-45");
    PlayerLogic& l = start();
    EXPECT_EQ(l.behaviour.left_twips(), 3000);
    EXPECT_EQ(l.behaviour.top_twips(), -45);

    l.behaviour.drag_begin(30, 30);
    l.behaviour.drag_move(60, 15);
    l.behaviour.drag_end();
    l.behaviour.drag_move(90, 90); // no button down: no move
    EXPECT_EQ(effects.opacity[WindowRole::Player], kOpaqueAlpha);
    QSignalSpy ended(&l.controller, &PlayerController::end_program);
    l.controller.quit();
    EXPECT_EQ(ended.count(), 1);
    EXPECT_EQ(settings.values.value(main_key("Left")), QStringLiteral(" 3030"));
    EXPECT_EQ(settings.values.value(main_key("Top")), QStringLiteral("-60"));
    EXPECT_EQ(settings.values.value(main_key("Mode")), QStringLiteral("False"));
}

// A missing list: the message with its exact text and title, an empty model,
// then the strip hides and the generator shows.
TEST_F(PlayerLogicTest, MissingListIsReported)
{
    PlayerLogic& l = start(QStringLiteral("gone.lst"));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, QStringLiteral("没有有效的播放列表文件\r\n请使用生成器生成"));
    EXPECT_EQ(messages.shown[0].title, QStringLiteral("Sonette V3.0"));
    EXPECT_EQ(messages.shown[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(l.model.count(), 0);
    EXPECT_TRUE(l.session.is_enabled());
    EXPECT_FALSE(playback.calls.join(' ').contains("102"));
    using R = FakeWindowRequests::Request;
    EXPECT_EQ(windows.requests, (std::vector<FakeWindowRequests::Made>{
                                    {R::Hide, WindowRole::Player}, {R::Show, WindowRole::Generator}}));
}

// When the generator shown for a missing list closes, the strip comes back
// with the chooser on the catalogue, where the new list can be picked; a
// generator opened from the menu closes with nothing more.
TEST_F(PlayerLogicTest, GeneratorForAMissingListLeadsBackToTheChooser)
{
    write_list("a.lst", "/m/a.mp3\n");
    PlayerLogic& l = start(QStringLiteral("gone.lst"));
    windows.requests.clear();
    write_list("Playlist - new.lst", "/m/new.mp3\n");
    l.missing_list.generator_closed();
    EXPECT_TRUE(windows.is_window_shown(WindowRole::Player));
    ASSERT_NE(l.session.open_chooser(), nullptr);
    EXPECT_EQ(l.session.open_chooser()->catalogue(), QStringList({"a.lst", "Playlist - new.lst"}));
    EXPECT_TRUE(windows.is_window_shown(WindowRole::Chooser));

    l.session.open_chooser()->select(1);
    l.session.open_chooser()->choose();
    l.session.chooser_closed();
    windows.requests.clear();
    l.missing_list.generator_closed();
    EXPECT_TRUE(windows.requests.empty());
    EXPECT_EQ(l.model.count(), 1);
}

// With no list file at all, start-up meets it like a missing list: the
// message and the generator in place of an empty chooser.
TEST_F(PlayerLogicTest, NoListAtAllLeadsToTheGenerator)
{
    PlayerLogic& l = start();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, QStringLiteral("没有有效的播放列表文件\r\n请使用生成器生成"));
    EXPECT_EQ(l.session.open_chooser(), nullptr);
    EXPECT_TRUE(windows.is_window_shown(WindowRole::Generator));
    EXPECT_FALSE(windows.is_window_shown(WindowRole::Chooser));
    EXPECT_EQ(l.session.current_list_name(), QStringLiteral("/None/"));
}

// A list name that is a directory is reported by its name, never looped on,
// and not remembered for the next start.
TEST_F(PlayerLogicTest, UnreadableListIsReportedByName)
{
    QDir(dir.path()).mkdir("folder.lst");
    PlayerLogic& l = start(QStringLiteral("folder.lst"));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text,
              QStringLiteral("播放列表文件无法使用：folder.lst\r\n请使用生成器生成"));
    EXPECT_EQ(l.model.count(), 0);
    EXPECT_FALSE(settings.values.contains(main_key("LastList")));
}

// Catches the crash at every start with a list larger than memory (a sparse
// file of 40 GB): it is an unusable list whose message names the file and its
// size, and it is not remembered, so the next start does not meet it again.
TEST_F(PlayerLogicTest, ListLargerThanTheBoundIsUnusable)
{
    write_list("huge.lst", "/m/a.mp3\r\n");
    ASSERT_EQ(::truncate(QFile::encodeName(QDir(dir.path()).filePath("huge.lst")).constData(),
                         40LL << 30), 0);
    PlayerLogic& l = start(QStringLiteral("huge.lst"));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(messages.shown[0].text.startsWith(QStringLiteral("播放列表文件无法使用：")));
    EXPECT_TRUE(messages.shown[0].text.contains(QStringLiteral("huge.lst")));
    EXPECT_TRUE(messages.shown[0].text.contains(QStringLiteral("42949672960")));
    EXPECT_EQ(l.model.count(), 0);
    EXPECT_FALSE(settings.values.contains(main_key("LastList")));
}

// Reloading replaces the model whole and starts at the first entry again.
TEST_F(PlayerLogicTest, ReloadReplacesModel)
{
    write_list("one.lst", "/m/a.mp3\r\n/m/b.mp3\r\n/m/c.mp3\r\n");
    PlayerLogic& l = start();
    l.player.next();
    write_list("one.lst", "/m/x.mp3\n");
    EXPECT_EQ(l.session.reload(), LoadOutcome::Loaded);
    EXPECT_EQ(l.model.count(), 1);
    EXPECT_EQ(l.model.current(), 0);
    EXPECT_EQ(playback.clip, QStringLiteral("/m/x.mp3"));
}

// Several lists: the chooser window is asked for and the windows are
// disabled until the user chooses; the chooser's load enables them again.
TEST_F(PlayerLogicTest, StartUpWaitsForUserWithSeveralLists)
{
    write_list("a.lst", "/m/a.mp3\n");
    write_list("b.lst", "/m/b.mp3\n");
    PlayerLogic& l = start();
    ASSERT_EQ(windows.requests.size(), 1u);
    EXPECT_EQ(windows.requests[0].role, WindowRole::Chooser);
    EXPECT_FALSE(l.session.is_enabled());
    ListChooser* chooser = l.session.open_chooser();
    ASSERT_NE(chooser, nullptr);
    l.session.change_list(); // a second change-list command keeps the open chooser
    EXPECT_EQ(l.session.open_chooser(), chooser);
    EXPECT_EQ(windows.requests.size(), 1u);
    chooser->select(1);
    chooser->choose();
    l.session.chooser_closed();
    EXPECT_TRUE(l.session.is_enabled());
    EXPECT_EQ(l.session.current_list_name(), QStringLiteral("b.lst"));
    EXPECT_EQ(playback.clip, QStringLiteral("/m/b.mp3"));
}

// The change-list command offers another list even with a command line and a
// stored LastList; closing it without a choice keeps the list playing.
TEST_F(PlayerLogicTest, ChangeListOffersOtherLists)
{
    write_list("a.lst", "/m/a.mp3\n");
    write_list("b.lst", "/m/b.mp3\n");
    PlayerLogic& l = start(QStringLiteral("a.lst"));
    EXPECT_EQ(playback.clip, QStringLiteral("/m/a.mp3"));

    l.session.change_list();
    ASSERT_NE(l.session.open_chooser(), nullptr);
    EXPECT_FALSE(l.session.is_enabled());
    QSignalSpy ended(&l.controller, &PlayerController::end_program);
    l.session.chooser_closed();
    EXPECT_EQ(ended.count(), 0);
    EXPECT_TRUE(l.session.is_enabled());
    EXPECT_EQ(l.session.current_list_name(), QStringLiteral("a.lst"));

    l.session.change_list();
    l.session.open_chooser()->select(1);
    l.session.open_chooser()->choose();
    l.session.chooser_closed();
    EXPECT_EQ(l.session.current_list_name(), QStringLiteral("b.lst"));
    EXPECT_EQ(playback.clip, QStringLiteral("/m/b.mp3"));
    EXPECT_EQ(settings.values.value(main_key("LastList")), QStringLiteral("b.lst"));
}

// Closing the chooser with no list settled, or with no list to settle (the
// generator, shown instead, closed without making one), ends the program.
TEST_F(PlayerLogicTest, ClosingChooserWithoutListEndsProgram)
{
    for (bool empty_catalogue : {false, true}) {
        SCOPED_TRACE(empty_catalogue);
        if (!empty_catalogue) {
            write_list("a.lst", "/m/a.mp3\n");
            write_list("b.lst", "/m/b.mp3\n");
        }
        QTemporaryDir other;
        PlayerLogic& l = start({}, empty_catalogue ? other.path() : QString());
        QSignalSpy ended(&l.controller, &PlayerController::end_program);
        EXPECT_EQ(l.session.current_list_name(),
                  empty_catalogue ? QStringLiteral("/None/") : QString());
        if (empty_catalogue)
            l.missing_list.generator_closed();
        ASSERT_NE(l.session.open_chooser(), nullptr);
        l.session.chooser_closed();
        EXPECT_EQ(ended.count(), 1);
    }
}

// Catches an installed player that looks for its lists, or resolves relative
// entries, among its programs, or starts an editor from the list folder.
TEST_F(PlayerLogicTest, InstalledPlayerKeepsListsApartFromPrograms)
{
    write_list("my list.lst", "tones/a.mp3\n");
    logic = std::make_unique<PlayerLogic>(
        PlayerServices{settings, messages, launcher, effects, windows, playback, tray},
        ProgramLayout::installed(QStringLiteral("/opt/sonette/bin"), dir.path()), QString());
    logic->behaviour.place_at_start({kScreenWidthTwips, {}});
    logic->controller.finish_start_up({});
    EXPECT_EQ(logic->session.current_list_name(), QStringLiteral("my list.lst"));
    EXPECT_EQ(playback.clip, QDir(dir.path()).filePath(QStringLiteral("tones/a.mp3")));

    logic->controller.start_editor();
    ASSERT_EQ(launcher.starts.size(), 1u);
    EXPECT_EQ(launcher.starts[0].program, QStringLiteral("/opt/sonette/bin/Setwright"));
    EXPECT_EQ(launcher.starts[0].arguments, QStringList{"my list.lst"});
}

// The editor gets the list name as one argument, blanks and all.
TEST_F(PlayerLogicTest, StartsEditorWithListName)
{
    write_list("my list.lst", "/m/a.mp3\n");
    PlayerLogic& l = start(QStringLiteral("my list.lst"));
    l.controller.start_editor();
    ASSERT_EQ(launcher.starts.size(), 1u);
    EXPECT_EQ(launcher.starts[0].program, QDir(dir.path()).filePath("Setwright"));
    EXPECT_EQ(launcher.starts[0].arguments, QStringList{"my list.lst"});
    EXPECT_EQ(launcher.starts[0].show, WindowShow::Normal);
    EXPECT_TRUE(messages.shown.empty());

    // A name the editor would take for an option stays a name.
    l.session.open_list(QStringLiteral("-odd.lst"));
    messages.shown.clear(); // it is missing
    l.controller.start_editor();
    ASSERT_EQ(launcher.starts.size(), 2u);
    EXPECT_EQ(launcher.starts[1].arguments, (QStringList{"--", "-odd.lst"}));
    launcher.starts.pop_back();

    launcher.succeeds = false;
    l.controller.start_editor();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text,
              QStringLiteral("无法找到列表编辑程序Setwright.exe，请重新下载或解压缩"));
    EXPECT_EQ(messages.shown[0].title, QStringLiteral("Sonette V3.0"));
}

// The letter keys in both cases; any other key does nothing.
TEST_F(PlayerLogicTest, LetterKeys)
{
    write_list("one.lst", "/m/a.mp3\n/m/b.mp3\n/m/c.mp3\n");
    PlayerLogic& l = start();
    PlayerController& c = l.controller;
    QSignalSpy ended(&c, &PlayerController::end_program);

    c.key_typed("n");
    EXPECT_EQ(l.model.current(), 1);
    c.key_typed("N");
    EXPECT_EQ(l.model.current(), 2);
    c.key_typed("b");
    EXPECT_EQ(l.model.current(), 1);
    c.key_typed("p");
    EXPECT_FALSE(l.player.is_playing());
    c.key_typed("P");
    EXPECT_TRUE(l.player.is_playing());
    c.key_typed("r");
    EXPECT_TRUE(l.player.is_repeating());
    c.key_typed("R");
    EXPECT_FALSE(l.player.is_repeating());
    for (const char* other : {"q", " ", "", "nn", "1"})
        c.key_typed(other);
    EXPECT_EQ(l.model.current(), 1);
    EXPECT_EQ(ended.count(), 0);
    c.key_typed("x");
    EXPECT_EQ(ended.count(), 1);
}

// What media controllers see: the entries, nothing outside the list, raise
// as a second start does, and quit through the strip's quit (which stores
// the settings).
TEST_F(PlayerLogicTest, MediaAdapterShowsEntries)
{
    write_list("one.lst", "/m/a.mp3\n/m/b b.mp3\n");
    PlayerLogic& l = start();
    MediaControl& media = l.media;
    EXPECT_EQ(media.entry_count(), 2);
    EXPECT_EQ(media.current_entry(), 0);
    EXPECT_EQ(media.entry_path(1), QStringLiteral("/m/b b.mp3"));
    EXPECT_EQ(media.entry_name(1), QStringLiteral("b b"));
    for (int outside : {-1, 2})
        EXPECT_EQ(media.entry_path(outside), QString());
    media.next();
    EXPECT_EQ(media.current_entry(), 1);
    l.behaviour.to_tray();
    media.raise();
    EXPECT_FALSE(tray.shown) << "Raise leaves the player in the tray";
    QSignalSpy ended(&l.controller, &PlayerController::end_program);
    media.quit();
    EXPECT_EQ(ended.count(), 1);
    EXPECT_TRUE(settings.values.contains(main_key("Mode")));
}

// Media files from the command line play in file order in place of the
// list; "LastList" stays, reload plays them again, and a chooser closed
// without a choice leaves them playing. Choosing a list ends them.
TEST_F(PlayerLogicTest, MediaFilesAtStartPlayAsATemporaryList)
{
    write_list("a.lst", "/m/a.mp3\n");
    write_list("b.lst", "/m/b.mp3\n");
    settings.values.insert(main_key("LastList"), QStringLiteral("a.lst"));
    PlayerLogic& l = make_logic();
    QSignalSpy ended(&l.controller, &PlayerController::end_program);
    l.start_with_files({QStringLiteral("/x/2.mp3"), QStringLiteral("/x/1.mp3")});
    l.finish_start_up({});
    ASSERT_EQ(l.model.count(), 2);
    EXPECT_EQ(l.model.path(0), QStringLiteral("/x/2.mp3"));
    EXPECT_EQ(playback.clip, QStringLiteral("/x/2.mp3"));
    EXPECT_TRUE(playback.sounding);
    EXPECT_EQ(l.session.current_list_name(), QString());
    EXPECT_EQ(settings.values.value(main_key("LastList")), QStringLiteral("a.lst"));

    l.player.next();
    l.session.reload();
    EXPECT_EQ(l.model.count(), 2);
    EXPECT_EQ(playback.clip, QStringLiteral("/x/2.mp3"));

    l.session.change_list();
    ASSERT_NE(l.session.open_chooser(), nullptr);
    l.session.chooser_closed();
    EXPECT_EQ(ended.count(), 0);
    EXPECT_TRUE(l.session.is_enabled());
    EXPECT_EQ(l.model.path(0), QStringLiteral("/x/2.mp3"));

    l.session.change_list();
    l.session.open_chooser()->select(1);
    l.session.open_chooser()->choose();
    l.session.chooser_closed();
    EXPECT_FALSE(l.session.has_temporary_list());
    EXPECT_EQ(playback.clip, QStringLiteral("/m/b.mp3"));
    EXPECT_EQ(settings.values.value(main_key("LastList")), QStringLiteral("b.lst"));
    l.session.reload();
    EXPECT_EQ(playback.clip, QStringLiteral("/m/b.mp3"));
}

// What a second start hands over: a list is changed to and remembered,
// media files play, nothing brings the player back from the tray; a chooser
// waiting for the user gives way without ending the program; a request
// that comes before start-up has finished waits for it.
TEST_F(PlayerLogicTest, HandedOverRequests)
{
    write_list("a.lst", "/m/a.mp3\n");
    write_list("b b.lst", "/m/b.mp3\n");
    PlayerLogic& l = make_logic();
    QSignalSpy ended(&l.controller, &PlayerController::end_program);
    l.behaviour.place_at_start({kScreenWidthTwips, {}});
    l.open({QStringLiteral("b b.lst"), {}});
    EXPECT_EQ(l.model.count(), 0) << "a request ran before start-up";
    l.finish_start_up({}); // two lists and no LastList: the chooser opens, then gives way
    EXPECT_EQ(l.session.open_chooser(), nullptr);
    EXPECT_EQ(l.session.current_list_name(), QStringLiteral("b b.lst"));
    EXPECT_EQ(playback.clip, QStringLiteral("/m/b.mp3"));

    l.session.change_list();
    ASSERT_NE(l.session.open_chooser(), nullptr);
    l.open({{}, {QStringLiteral("/x/1.mp3")}});
    EXPECT_EQ(l.session.open_chooser(), nullptr);
    EXPECT_TRUE(std::find(windows.requests.begin(), windows.requests.end(),
                          FakeWindowRequests::Made{FakeWindowRequests::Request::Close,
                                                   WindowRole::Chooser}) != windows.requests.end());
    l.session.chooser_closed(); // the closing window reports in
    EXPECT_EQ(ended.count(), 0);
    EXPECT_TRUE(l.session.is_enabled());
    EXPECT_EQ(playback.clip, QStringLiteral("/x/1.mp3"));

    l.open({QStringLiteral("a.lst"), {}});
    EXPECT_EQ(l.session.current_list_name(), QStringLiteral("a.lst"));
    EXPECT_EQ(playback.clip, QStringLiteral("/m/a.mp3"));
    EXPECT_EQ(settings.values.value(main_key("LastList")), QStringLiteral("a.lst"));

    l.behaviour.to_tray();
    l.open({});
    EXPECT_FALSE(tray.shown);
    EXPECT_TRUE(windows.is_window_shown(WindowRole::Player));
    effects.topmost.clear();
    l.open({});
    EXPECT_TRUE(effects.topmost.count(WindowRole::Player)) << "not brought to the front";
    EXPECT_EQ(ended.count(), 0);
}

// With no audio output the user is told once, in a message, after every
// entry failed.
TEST_F(PlayerLogicTest, NoAudioOutputIsShownOnce)
{
    write_list("one.lst", "/m/a.mp3\n/m/b.mp3\n");
    start();
    for (int i = 0; i < 4; ++i)
        playback.fail_audio_output(QStringLiteral("audio output initialization failed"));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(messages.shown[0].text.startsWith(QStringLiteral("无法打开音频输出")));
    EXPECT_TRUE(messages.shown[0].text.contains(QStringLiteral("audio output initialization failed")));
    EXPECT_EQ(messages.shown[0].title, QStringLiteral("Sonette V3.0"));
}

// Seeking, the clock and the tags reach the component only while an entry
// can sound; a media client's file opens as the command line's does.
TEST_F(PlayerLogicTest, MediaAdapterSeeksAndOpensFiles)
{
    write_list("one.lst", "/m/a.mp3\n");
    write_list("song.mp3", "ID3");
    PlayerLogic& l = start();
    MediaControl& media = l.media;
    playback.position = 5'000'000;
    playback.clip_tags = {QStringLiteral("Artist"), {}, 9'000'000};
    EXPECT_EQ(media.position_us(), 5'000'000);
    EXPECT_EQ(media.current_tags().artist, QStringLiteral("Artist"));
    media.seek(7'000'000);
    EXPECT_EQ(playback.position, 7'000'000);
    media.set_volume(0.3);
    EXPECT_EQ(media.volume(), 0.3);

    EXPECT_FALSE(media.open_file(QDir(dir.path()).filePath("one.lst")));
    EXPECT_FALSE(media.open_file(QDir(dir.path()).filePath("gone.mp3")));
    EXPECT_EQ(l.session.current_list_name(), QStringLiteral("one.lst"));
    const QString song = QDir(dir.path()).filePath("song.mp3");
    EXPECT_TRUE(media.open_file(song));
    EXPECT_EQ(playback.clip, song);
    EXPECT_TRUE(l.session.has_temporary_list());

    l.player.clear_list();
    playback.calls.clear();
    media.seek(1);
    EXPECT_TRUE(playback.calls.isEmpty()) << "seek with nothing current";
    EXPECT_EQ(media.position_us(), 0);
}

} // namespace
} // namespace sonette
