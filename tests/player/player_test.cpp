// Player: the playback commands on the model and the component.
#include "player/player.h"

#include "fake_playback.h"
#include "log_capture.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace sonette {
namespace {

PlaylistEntries entries_of(int count)
{
    PlaylistEntries entries;
    for (int i = 0; i < count; ++i) {
        entries.paths.push_back(QStringLiteral("/music/%1.mp3").arg(i));
    }
    return entries;
}

QString clip(int i) { return QStringLiteral("/music/%1.mp3").arg(i); }

class PlayerTest : public testing::Test {
protected:
    void load(int count)
    {
        player.set_list(entries_of(count));
        player.next();
        playback.calls.clear();
    }

    FakePlayback playback;
    PlaylistModel model;
    Player player{playback, model};
};

// The loader's next must make entry 0 current and start it.
TEST_F(PlayerTest, FirstNextAfterLoadStartsEntryZero)
{
    player.set_list(entries_of(3));
    player.next();
    EXPECT_EQ(model.current(), 0);
    EXPECT_EQ(playback.calls, QStringList({"258", "102 " + clip(0), "257"}));
    EXPECT_EQ(model.selection(NameList::Playlist), 0);
    EXPECT_EQ(model.selection(NameList::Compact), 0);
}

// Both ends of the list wrap.
TEST_F(PlayerTest, NextAndPreviousWrap)
{
    load(3);
    model.set_current(2);
    player.next();
    EXPECT_EQ(model.current(), 0);
    player.previous();
    EXPECT_EQ(model.current(), 2);
    EXPECT_EQ(playback.calls, QStringList({"258", "102 " + clip(0), "257", "258",
                                           "102 " + clip(2), "257"}));
}

// Previous with no entry current must not go to -2.
TEST_F(PlayerTest, PreviousWithNothingCurrentGoesToLastEntry)
{
    player.set_list(entries_of(3));
    player.previous();
    EXPECT_EQ(model.current(), 2);
}

// The end of a clip advances; with repeat on, entry 0 passes through -1 and
// starts again.
TEST_F(PlayerTest, EndOfClipAdvancesOrRepeats)
{
    load(3);
    playback.finish_clip();
    EXPECT_EQ(model.current(), 1);

    player.toggle_repeat();
    model.set_current(0);
    playback.calls.clear();
    playback.finish_clip();
    EXPECT_EQ(model.current(), 0);
    EXPECT_EQ(playback.calls, QStringList({"258", "102 " + clip(0), "257"}));
}

// While paused, next moves the entry and the tip and nothing sounds; play
// then starts that entry.
TEST_F(PlayerTest, PausedNextMovesWithoutSounding)
{
    load(3);
    player.play_pause();
    EXPECT_FALSE(player.is_playing());
    playback.calls.clear();
    player.next();
    EXPECT_EQ(playback.calls, QStringList({"258", "102 " + clip(1), "258"}));
    EXPECT_EQ(player.tip(), QStringLiteral("2/3  1"));
    EXPECT_FALSE(playback.sounding);
    player.play_pause();
    EXPECT_TRUE(playback.sounding);
    EXPECT_EQ(playback.clip, clip(1));
}

// The tip of a one-entry list just loaded.
TEST_F(PlayerTest, TipOfOneEntryList)
{
    PlaylistEntries entries;
    entries.paths = {QStringLiteral("/a/only song.mp3")};
    player.set_list(std::move(entries));
    player.next();
    EXPECT_EQ(player.tip(), QStringLiteral("1/1  only song"));
}

// Commands on an empty list do nothing harmful and hand nothing over.
TEST_F(PlayerTest, EmptyListCommandsAreHarmless)
{
    player.set_list({});
    player.next();
    player.previous();
    player.play_pause();
    player.play_pause();
    playback.finish_clip();
    playback.fail_clip();
    EXPECT_EQ(model.current(), -1);
    EXPECT_EQ(player.tip(), QString());
    EXPECT_FALSE(playback.calls.join(' ').contains("102"));
}

// Repeat flips once per toggle and reports each change.
TEST_F(PlayerTest, RepeatToggleReports)
{
    QSignalSpy spy(&player, &Player::repeat_changed);
    player.toggle_repeat();
    player.toggle_repeat();
    ASSERT_EQ(spy.count(), 2);
    EXPECT_TRUE(spy.at(0).at(0).toBool());
    EXPECT_FALSE(spy.at(1).at(0).toBool());
}

struct UnplayableCase {
    const char* name;
    int count;
    std::vector<int> unplayable;
    int start;         // current entry before the command
    bool forward;      // next (true) or previous (false)
    bool playing;
    int expected;      // current entry afterwards
    int failures;      // failures reported
};

class UnplayableTest : public testing::TestWithParam<UnplayableCase> {};

// An unplayable entry is passed over in the direction of the move; when
// every entry failed in a row the player stays where it got to.
TEST_P(UnplayableTest, PassesOverInDirectionOfMove)
{
    const UnplayableCase& c = GetParam();
    SCOPED_TRACE(c.name);
    FakePlayback playback;
    PlaylistModel model;
    Player player(playback, model);
    player.set_list(entries_of(c.count));
    for (int i : c.unplayable)
        playback.unplayable.insert(clip(i));
    if (!c.playing)
        player.play_pause();
    model.set_current(c.start);
    if (c.forward)
        player.next();
    else
        player.previous();
    EXPECT_EQ(playback.deliver_failures(), c.failures);
    EXPECT_EQ(model.current(), c.expected);
    EXPECT_EQ(player.is_playing(), c.playing);
}

// The same moves over entries the component knows to be unplayable before
// opening them (missing files, drive paths): they are passed over without
// being handed to it, so the move lands on the same entry at once; only the
// last entry of a run that fails throughout is set, to fail and end it.
TEST_P(UnplayableTest, KnownUnplayableArePassedOverWithoutTheComponent)
{
    const UnplayableCase& c = GetParam();
    FakePlayback playback;
    PlaylistModel model;
    Player player(playback, model);
    player.set_list(entries_of(c.count));
    for (int i : c.unplayable)
        playback.known_unplayable.insert(clip(i));
    if (!c.playing)
        player.play_pause();
    model.set_current(c.start);
    playback.calls.clear();
    if (c.forward)
        player.next();
    else
        player.previous();
    const bool all_fail = c.failures == c.count;
    EXPECT_EQ(playback.deliver_failures(), all_fail ? 1 : 0);
    EXPECT_EQ(model.current(), c.expected);
    EXPECT_EQ(playback.calls.filter(QStringLiteral("102 ")),
              QStringList{"102 " + clip(c.expected)});
    EXPECT_EQ(player.is_playing(), c.playing);
}

INSTANTIATE_TEST_SUITE_P(
    Positions, UnplayableTest,
    testing::Values(
        UnplayableCase{"first_forward", 4, {0}, -1, true, true, 1, 1},
        UnplayableCase{"middle_forward", 4, {1, 2}, 0, true, true, 3, 2},
        UnplayableCase{"last_forward_wraps", 4, {3}, 2, true, true, 0, 1},
        UnplayableCase{"middle_backward", 4, {2, 1}, 3, false, true, 0, 2},
        UnplayableCase{"first_backward_wraps", 4, {0}, 1, false, true, 3, 1},
        UnplayableCase{"paused_too", 4, {1}, 0, true, false, 2, 1},
        UnplayableCase{"all_forward_stops", 3, {0, 1, 2}, 0, true, true, 0, 3},
        UnplayableCase{"all_backward_stops", 3, {0, 1, 2}, 0, false, true, 0, 3},
        UnplayableCase{"single_entry", 1, {0}, -1, true, true, 0, 1}),
    [](const testing::TestParamInfo<UnplayableCase>& info) { return info.param.name; });

// Catches the 45-second pass over a list of a million missing entries: each
// failure went through the event loop and sent a change of the current entry
// (a PropertiesChanged on the bus). One pass is one step now: one change of
// the current entry, one clip handed over, and a log that names the first
// few entries and counts the rest instead of a line for each.
TEST_F(PlayerTest, FullFailedPassOverManyMissingEntriesIsOneStep)
{
    constexpr int kEntries = 100'000;
    player.set_list(entries_of(kEntries));
    for (int i = 0; i < kEntries; ++i)
        playback.known_unplayable.insert(clip(i));
    QSignalSpy current(&player, &Player::current_changed);
    QSignalSpy tip(&player, &Player::tip_changed);
    const LogCapture log;
    player.next();
    EXPECT_EQ(playback.deliver_failures(), 1);
    EXPECT_EQ(model.current(), kEntries - 1);
    EXPECT_EQ(current.count(), 1);
    EXPECT_EQ(tip.count(), 1);
    EXPECT_EQ(playback.calls.filter(QStringLiteral("102 ")), QStringList{"102 " + clip(kEntries - 1)});
    const QStringList lines = log.warnings("sonette.playback");
    ASSERT_GE(lines.size(), 2);
    EXPECT_LE(lines.size(), 30);
    EXPECT_TRUE(lines.first().contains(clip(0)));
    EXPECT_TRUE(lines.join('\n').contains(QStringLiteral("more entries")));
}

// The end of a clip moves forwards past an unplayable entry.
TEST_F(PlayerTest, EndOfClipPassesOverUnplayable)
{
    load(3);
    playback.unplayable.insert(clip(1));
    playback.finish_clip();
    EXPECT_EQ(playback.deliver_failures(), 1);
    EXPECT_EQ(model.current(), 2);
}

// After all entries failed, a new command of the user starts another round.
TEST_F(PlayerTest, UserCommandStartsNewRoundAfterAllFailed)
{
    player.set_list(entries_of(3));
    for (int i = 0; i < 3; ++i)
        playback.unplayable.insert(clip(i));
    player.next();
    EXPECT_EQ(playback.deliver_failures(), 3);
    EXPECT_EQ(model.current(), 2);
    playback.unplayable.remove(clip(1));
    player.next();
    EXPECT_EQ(playback.deliver_failures(), 1);
    EXPECT_EQ(model.current(), 1);
}

// A clip that played to its end ends the run of failures: a later failure
// starts a new count instead of stopping at once.
TEST_F(PlayerTest, PlayedClipEndsRunOfFailures)
{
    player.set_list(entries_of(3));
    playback.unplayable = {clip(0), clip(1)};
    player.next();
    EXPECT_EQ(playback.deliver_failures(), 2);
    ASSERT_EQ(model.current(), 2);
    playback.finish_clip(); // clip 2 played; 0 and 1 fail again, then 2 plays
    EXPECT_EQ(playback.deliver_failures(), 2);
    EXPECT_EQ(model.current(), 2);
}

// Clips that open and then fail (no working audio output) still count as
// failures, so the player stops after one round instead of cycling.
TEST_F(PlayerTest, OpenedThenFailedClipsStillStop)
{
    player.set_list(entries_of(3));
    player.next();
    int failures = 0;
    for (int guard = 0; guard < 10 && playback.calls.contains("102 " + playback.clip); ++guard) {
        playback.calls.clear();
        playback.open_clip();
        playback.fail_clip();
        ++failures;
    }
    EXPECT_EQ(failures, 3);
    EXPECT_EQ(model.current(), 2);
}

// Catches a failure that leaves nothing to go on: the clip that cannot be
// played is logged with its file and the component's reason.
TEST_F(PlayerTest, FailedClipIsLoggedWithItsFileAndReason)
{
    load(3);
    model.set_current(1);
    const LogCapture log;
    playback.fail_clip(QStringLiteral("unknown codec"));
    const QStringList warnings = log.warnings("sonette.playback");
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings.first().contains(clip(1)));
    EXPECT_TRUE(warnings.first().contains(QStringLiteral("unknown codec")));
}

// Media clients show "Stopped" exactly while nothing can sound: with no
// entry current and after a whole pass failed; each change is reported once.
TEST_F(PlayerTest, StoppedWhileNothingCanSound)
{
    QSignalSpy changes(&player, &Player::stopped_changed);
    EXPECT_TRUE(player.is_stopped());
    player.set_list(entries_of(3));
    EXPECT_TRUE(player.is_stopped()) << "no entry is current before next()";
    player.next();
    EXPECT_FALSE(player.is_stopped());

    for (int i = 0; i < 3; ++i)
        playback.unplayable.insert(clip(i));
    player.next();
    EXPECT_EQ(playback.deliver_failures(), 3);
    EXPECT_TRUE(player.is_stopped());
    playback.unplayable.clear();
    player.previous();
    EXPECT_FALSE(player.is_stopped());
    player.play_pause();
    EXPECT_FALSE(player.is_stopped()) << "paused is not stopped";
    player.clear_list();
    EXPECT_TRUE(player.is_stopped());

    ASSERT_EQ(changes.count(), 4);
    const bool expected[] = {false, true, false, true};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(changes.at(i).at(0).toBool(), expected[i]) << i;
}

// With no audio output every clip fails; the user is told once, at the end
// of the first failed pass, and again only after sound came back.
TEST_F(PlayerTest, NoAudioOutputIsToldOnceAfterAFailedPass)
{
    QSignalSpy told(&player, &Player::no_audio_output);
    auto fail_a_pass = [&](int entries) {
        for (int i = 0; i < entries; ++i)
            playback.fail_audio_output(QStringLiteral("no device"));
    };
    load(3);
    fail_a_pass(2);
    EXPECT_EQ(told.count(), 0) << "told before the pass is complete";
    fail_a_pass(1);
    ASSERT_EQ(told.count(), 1);
    EXPECT_EQ(told.at(0).at(0).toString(), QStringLiteral("no device"));

    player.next();
    fail_a_pass(3);
    EXPECT_EQ(told.count(), 1) << "told twice";

    player.next();
    playback.finish_clip(); // sound came back
    fail_a_pass(3);
    EXPECT_EQ(told.count(), 2);

    // Files that fail on their own say nothing about the output.
    player.next();
    playback.finish_clip();
    for (int i = 0; i < 3; ++i)
        playback.fail_clip();
    EXPECT_TRUE(player.is_stopped());
    EXPECT_EQ(told.count(), 2);
}

} // namespace
} // namespace sonette
