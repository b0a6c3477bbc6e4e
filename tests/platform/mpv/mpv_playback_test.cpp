// MpvPlayback against the real libmpv on its null output, with clips made at
// test time.
#include "platform/mpv_playback.h"

#include "log_capture.h"

#include <gtest/gtest.h>

#include <climits>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <functional>
#include <memory>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace sonette {
namespace {

constexpr int kTimeoutMs = 20000;

// Records the notifications in order: "opened", "ended", "failed".
class Recorder final : public PlaybackComponent::Listener {
public:
    void clip_ended() override
    {
        events << QStringLiteral("ended");
        if (on_ended)
            on_ended();
    }
    void clip_opened() override { events << QStringLiteral("opened"); }
    void audio_output_failed(const QString&) override { events << QStringLiteral("no output"); }
    void clip_failed(const QString& reason) override
    {
        events << QStringLiteral("failed");
        reasons << reason;
    }

    int count(const char* event) const { return events.count(QLatin1String(event)); }

    QStringList events;
    QStringList reasons;
    std::function<void()> on_ended;
};

const QString kEnded = QStringLiteral("ended");

// Runs the event loop until done() holds or the timeout passes.
bool wait_until(const std::function<bool()>& done, int timeout_ms = kTimeoutMs)
{
    return QTest::qWaitFor(done, timeout_ms);
}

bool run_ffmpeg(const QStringList& arguments)
{
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 QStringList{"-v", "error", "-y", "-f", "lavfi"} + arguments);
    return ffmpeg.waitForFinished(30000) && ffmpeg.exitStatus() == QProcess::NormalExit
           && ffmpeg.exitCode() == 0;
}

bool write_file(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QString sine(double seconds, int rate)
{
    return QStringLiteral("sine=f=440:d=%1:r=%2").arg(seconds).arg(rate);
}

// MPEG-1 Layer I, 32 kbit/s, 48 kHz, mono: a 4-byte header and an all-zero
// bit allocation make a 32-byte frame of silence, 384 samples long.
QByteArray layer1_silence(int frames)
{
    QByteArray frame(32, '\0');
    frame[0] = char(0xFF);
    frame[1] = char(0xFF); // sync, MPEG-1, Layer I, no CRC
    frame[2] = char(0x14); // 32 kbit/s, 48 kHz, no padding
    frame[3] = char(0xC0); // single channel
    return frame.repeated(frames);
}

// A RealAudio 1.0 (.ra version 3) header: 14.4 kbit/s frames follow it
// unchanged, 20 bytes per 20 ms.
QByteArray ra3_header()
{
    QByteArray body(8, '\0');
    body += QByteArray::fromHex("EA60"); // bytes per minute: 60000
    body += QByteArray(4, '\0');
    body += QByteArray(4, '\0'); // empty title, author, copyright, comment
    body += QByteArray(1, '\0');
    body += QByteArray("\x04lpcJ", 5);
    QByteArray header(".ra\xFD\x00\x03", 6);
    header += char(0);
    header += char(body.size());
    return header + body;
}

class MpvPlaybackTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_dir = std::make_unique<QTemporaryDir>();
        s_ready = s_dir->isValid() && make_fixtures();
    }
    static void TearDownTestSuite() { s_dir.reset(); }

    void SetUp() override { ASSERT_TRUE(s_ready) << "could not make the test clips with ffmpeg"; }

    static QString path(const QString& name) { return s_dir->filePath(name); }

    // The clips of the untimed tests last 2 s; long.wav and short.wav are
    // for the tests that play in real time.
    static bool make_fixtures()
    {
        const QString two = sine(2, 44100);
        const QString mono8k = sine(2, 8000);
        const bool encoded =
            run_ffmpeg({"-i", two, "-c:a", "mp2", path("clip.mp2")})
            && run_ffmpeg({"-i", two, "-c:a", "libmp3lame", path("clip.mp3")})
            && run_ffmpeg({"-i", two, "-c:a", "wmav2", "-f", "asf", path("clip.wma")})
            && run_ffmpeg({"-i", mono8k, "-c:a", "real_144", "-f", "rm", path("clip.rm")})
            && run_ffmpeg({"-i", two, "-c:a", "pcm_s16le", path("clip.wav")})
            && run_ffmpeg({"-i", mono8k, "-map", "0:a", "-c:a", "real_144", "-f", "data",
                           path("ra144.raw")})
            && run_ffmpeg({"-i", sine(3, 44100), path("long.wav")})
            && run_ffmpeg({"-i", sine(0.5, 44100), path("short.wav")})
            && run_ffmpeg({"-i", sine(3, 44100), "-c:a", "libmp3lame", "-metadata",
                           "artist=Test Artist", "-metadata", "album=测试专辑", path("tagged.mp3")});
        if (!encoded)
            return false;
        QFile frames(path("ra144.raw"));
        if (!frames.open(QIODevice::ReadOnly))
            return false;
        return write_file(path("clip.ra"), ra3_header() + frames.readAll())
               && write_file(path("clip.mp1"), layer1_silence(250))
               && write_file(path("not_media.mp3"), "this is a text, not a sound\n")
               && write_file(path("empty.mp3"), {})
               && write_file(path("list.m3u"), (path("short.wav") + "\n").toUtf8())
               && QDir(s_dir->path()).mkdir("folder")
               && QFile::copy(path("short.wav"), path("folder/inside.wav"));
    }

    static MpvPlaybackOptions untimed()
    {
        MpvPlaybackOptions options;
        options.audio_output = QStringLiteral("null");
        options.untimed = true;
        return options;
    }
    static MpvPlaybackOptions real_time()
    {
        MpvPlaybackOptions options = untimed();
        options.untimed = false;
        return options;
    }

    // Events of earlier clips come before those of a later one, so once a
    // marker clip has opened, nothing of the earlier clips is still on its
    // way.
    static bool open_marker(MpvPlayback& playback, Recorder& recorder)
    {
        const int opened = recorder.count("opened");
        playback.stop();
        playback.set_clip(path("short.wav"));
        return wait_until([&] { return recorder.count("opened") > opened; });
    }

    static inline std::unique_ptr<QTemporaryDir> s_dir;
    static inline bool s_ready = false;
};

// Each format plays: opened first, then the end exactly once.
TEST_F(MpvPlaybackTest, EveryFormatOpensThenEndsOnce)
{
    for (const char* name :
         {"clip.mp1", "clip.mp2", "clip.mp3", "clip.wma", "clip.ra", "clip.rm", "clip.wav"}) {
        SCOPED_TRACE(name);
        MpvPlayback playback(untimed());
        Recorder recorder;
        playback.set_listener(&recorder);
        playback.set_clip(path(name));
        playback.play();
        ASSERT_TRUE(wait_until([&] { return recorder.events.contains(kEnded); }))
            << recorder.events.join(", ").toStdString() << " "
            << recorder.reasons.join(", ").toStdString();
        ASSERT_TRUE(open_marker(playback, recorder));
        EXPECT_EQ(recorder.events, (QStringList{"opened", kEnded, "opened"}));
    }
}

// What cannot be played fails with a reason and never ends, paused or not;
// a folder is not expanded into the clips it holds.
TEST_F(MpvPlaybackTest, UnplayableFilesFailWithoutEnding)
{
    for (const char* name : {"not_media.mp3", "empty.mp3", "missing.mp3", "folder", "list.m3u"}) {
        for (const bool paused : {false, true}) {
            SCOPED_TRACE(std::string(name) + (paused ? " paused" : " playing"));
            MpvPlayback playback(untimed());
            Recorder recorder;
            playback.set_listener(&recorder);
            if (paused)
                playback.stop();
            else
                playback.play();
            playback.set_clip(path(name));
            ASSERT_TRUE(wait_until([&] { return recorder.count("failed") > 0; }))
                << recorder.events.join(", ").toStdString();
            EXPECT_FALSE(recorder.reasons.first().isEmpty());
            ASSERT_TRUE(open_marker(playback, recorder));
            EXPECT_EQ(recorder.events, (QStringList{"failed", "opened"}));
        }
    }
}

// Catches paths that name no local file being handed to libmpv, which took
// a drive path of a list written on Windows relative to the working folder
// (what played depended on where the player was started), and paths longer
// than the system accepts. Each fails, though a file of that very name lies
// in the working folder; unplayable_reason says so before any clip is set.
TEST_F(MpvPlaybackTest, PathsThatNameNoLocalFileFail)
{
    const QString cwd = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(s_dir->path()));
    ASSERT_TRUE(QFile::copy(path("short.wav"), path("D:\\a\\one.wav")));
    const QString too_long = QStringLiteral("/") + QString(PATH_MAX, u'a') + QStringLiteral(".wav");
    for (const QString& clip : {QStringLiteral("D:\\a\\one.wav"), QStringLiteral("short.wav"), too_long}) {
        SCOPED_TRACE(clip.left(40).toStdString());
        MpvPlayback playback(untimed());
        EXPECT_FALSE(playback.unplayable_reason(clip).isEmpty());
        Recorder recorder;
        playback.set_listener(&recorder);
        playback.play();
        playback.set_clip(clip);
        EXPECT_TRUE(wait_until([&] { return recorder.count("failed") > 0; }))
            << recorder.events.join(", ").toStdString();
        EXPECT_TRUE(open_marker(playback, recorder));
        EXPECT_EQ(recorder.events, (QStringList{"failed", "opened"}));
    }
    EXPECT_TRUE(MpvPlayback(untimed()).unplayable_reason(path("short.wav")).isEmpty());
    QDir::setCurrent(cwd);
}

// Notifications come from the event loop, never from inside a call.
TEST_F(MpvPlaybackTest, NothingIsReportedFromInsideACall)
{
    MpvPlayback playback(untimed());
    Recorder recorder;
    playback.set_listener(&recorder);
    playback.play();
    playback.set_clip(path("clip.wav"));
    ASSERT_TRUE(wait_until([&] { return recorder.count("opened") > 0; }));
    playback.set_clip(path("missing.mp3"));
    playback.stop();
    playback.set_clip(path("clip.mp3"));
    playback.play();
    EXPECT_EQ(recorder.count("failed"), 0);
    EXPECT_EQ(recorder.count("opened"), 1);
}

// Only the clip set last counts: a failure, the opening or the end of a
// clip replaced at once is not reported, whether the clips were set while
// libmpv was loading or once it runs (where a superseded load may raise no
// events at all).
TEST_F(MpvPlaybackTest, OnlyTheClipSetLastIsReported)
{
    for (const bool engine_running : {false, true}) {
        SCOPED_TRACE(engine_running ? "running" : "loading");
        MpvPlayback playback(untimed());
        Recorder recorder;
        playback.set_listener(&recorder);
        QStringList expected = {"opened", kEnded, "opened"};
        if (engine_running) {
            ASSERT_TRUE(open_marker(playback, recorder));
            expected.prepend("opened");
        }
        playback.play();
        playback.set_clip(path("missing.mp3"));
        playback.set_clip(path("clip.mp3"));
        playback.set_clip(path("not_media.mp3"));
        playback.set_clip(path("clip.mp2"));
        playback.set_clip(path("clip.wav"));
        ASSERT_TRUE(wait_until([&] { return recorder.events.contains(kEnded); }));
        ASSERT_TRUE(open_marker(playback, recorder));
        EXPECT_EQ(recorder.events, expected);
    }
}

// A clip that opened and ended inside libmpv while its events still wait in
// the queue, and is then replaced, reports neither its opening nor its end:
// the player would otherwise advance twice.
TEST_F(MpvPlaybackTest, QueuedEventsOfAReplacedClipAreDropped)
{
    MpvPlayback playback(untimed());
    Recorder recorder;
    playback.set_listener(&recorder);
    ASSERT_TRUE(open_marker(playback, recorder));
    playback.play();
    playback.set_clip(path("clip.wav"));
    // Not the assertion: time for the untimed clip to play out inside libmpv
    // while this thread handles none of its events.
    QThread::msleep(300);
    ASSERT_TRUE(open_marker(playback, recorder));
    ASSERT_TRUE(open_marker(playback, recorder));
    EXPECT_EQ(recorder.events, (QStringList{"opened", "opened", "opened"}));
}

// The listener may start the next clip from the end notification, as the
// player does: stop, set the clip, play.
TEST_F(MpvPlaybackTest, NextClipStartedFromTheEndNotificationPlays)
{
    MpvPlayback playback(untimed());
    Recorder recorder;
    playback.set_listener(&recorder);
    QStringList next = {path("clip.mp3"), path("clip.wma")};
    recorder.on_ended = [&] {
        if (next.isEmpty())
            return;
        playback.stop();
        playback.set_clip(next.takeFirst());
        playback.play();
    };
    playback.set_clip(path("clip.wav"));
    playback.play();
    ASSERT_TRUE(wait_until([&] { return recorder.count(kEnded.toLatin1()) == 3; }))
        << recorder.events.join(", ").toStdString();
    EXPECT_EQ(recorder.events,
              (QStringList{"opened", kEnded, "opened", kEnded, "opened", kEnded}));
}

// stop() holds the clip without reporting an end; play() resumes it to its
// end. A second component playing a longer clip in real time, started
// later, shows that the held clip would have ended by then.
TEST_F(MpvPlaybackTest, StopHoldsTheClipAndPlayResumesIt)
{
    MpvPlayback playback(real_time());
    Recorder recorder;
    playback.set_listener(&recorder);
    playback.set_clip(path("short.wav"));
    playback.play();
    ASSERT_TRUE(wait_until([&] { return recorder.count("opened") == 1; }));
    playback.stop();

    MpvPlayback witness(real_time());
    Recorder witness_recorder;
    witness.set_listener(&witness_recorder);
    witness.set_clip(path("clip.wav"));
    witness.play();
    ASSERT_TRUE(wait_until([&] { return witness_recorder.events.contains(kEnded); }));
    QCoreApplication::processEvents();
    EXPECT_EQ(recorder.events, QStringList{"opened"});

    playback.play();
    ASSERT_TRUE(wait_until([&] { return recorder.events.contains(kEnded); }));
    EXPECT_EQ(recorder.events, (QStringList{"opened", kEnded}));
}

// A playing clip replaced by another gives no end of its own.
TEST_F(MpvPlaybackTest, ReplacedClipGivesNoEnd)
{
    MpvPlayback playback(real_time());
    Recorder recorder;
    playback.set_listener(&recorder);
    playback.set_clip(path("long.wav"));
    playback.play();
    ASSERT_TRUE(wait_until([&] { return recorder.count("opened") == 1; }));
    playback.set_clip(path("short.wav"));
    ASSERT_TRUE(wait_until([&] { return recorder.events.contains(kEnded); }));
    EXPECT_EQ(recorder.events, (QStringList{"opened", "opened", kEnded}));
}

// A clip that is not a file, set while another plays, reports its failure
// and nothing of the clip before it.
TEST_F(MpvPlaybackTest, UnplayableClipAfterAPlayingOneReportsOnlyItsFailure)
{
    MpvPlayback playback(real_time());
    Recorder recorder;
    playback.set_listener(&recorder);
    playback.set_clip(path("short.wav"));
    playback.play();
    ASSERT_TRUE(wait_until([&] { return recorder.count("opened") == 1; }));
    playback.set_clip(path("missing.mp3"));

    MpvPlayback witness(real_time());
    Recorder witness_recorder;
    witness.set_listener(&witness_recorder);
    witness.set_clip(path("clip.wav"));
    witness.play();
    ASSERT_TRUE(wait_until([&] { return witness_recorder.events.contains(kEnded); }));
    QCoreApplication::processEvents();
    EXPECT_EQ(recorder.events, (QStringList{"opened", "failed"}));
}

// Without libmpv every clip fails, later ones too, from the event loop; the
// log names the library once.
TEST_F(MpvPlaybackTest, MissingLibraryFailsEveryClip)
{
    MpvPlaybackOptions options = untimed();
    options.library = QStringLiteral("libmpv-missing.so.2");
    const LogCapture log;
    MpvPlayback playback(options);
    Recorder recorder;
    playback.set_listener(&recorder);
    playback.set_clip(path("clip.wav"));
    playback.play();
    ASSERT_TRUE(wait_until([&] { return recorder.count("failed") == 1; }));
    playback.set_clip(path("clip.mp3"));
    EXPECT_EQ(recorder.count("failed"), 1);
    ASSERT_TRUE(wait_until([&] { return recorder.count("failed") == 2; }));
    EXPECT_EQ(recorder.events, (QStringList{"failed", "failed"}));
    EXPECT_FALSE(recorder.reasons.first().isEmpty());
    const QStringList engine_warnings =
        log.warnings("sonette.playback").filter(QStringLiteral("libmpv-missing.so.2"));
    EXPECT_EQ(engine_warnings.size(), 1) << log.warnings("sonette.playback").join('\n').toStdString();
}

// Catches "nothing plays" leaving nothing to go on: an audio output that
// cannot be opened fails the clip, and the log names the output and the clip,
// once for the run of clips it fails.
TEST_F(MpvPlaybackTest, AudioOutputThatCannotOpenIsLoggedOnce)
{
    MpvPlaybackOptions options = untimed();
    options.audio_output = QStringLiteral("nonexistent");
    const LogCapture log;
    MpvPlayback playback(options);
    Recorder recorder;
    playback.set_listener(&recorder);
    playback.set_clip(path("clip.wav"));
    playback.play();
    ASSERT_TRUE(wait_until([&] { return recorder.count("failed") == 1; }));
    playback.set_clip(path("clip.mp3"));
    ASSERT_TRUE(wait_until([&] { return recorder.count("failed") == 2; }));
    EXPECT_EQ(recorder.count("ended"), 0);

    const QStringList output_warnings =
        log.warnings("sonette.playback").filter(QStringLiteral("audio output"));
    ASSERT_EQ(output_warnings.size(), 1) << log.warnings("sonette.playback").join('\n').toStdString();
    EXPECT_EQ(recorder.count("no output"), 1) << "the listener is told once for the run";
    EXPECT_TRUE(output_warnings.first().contains(QStringLiteral("nonexistent")));
    EXPECT_TRUE(output_warnings.first().contains(path("clip.wav")));
}

// The tags, the length and the clock come from the clip set last, once it
// opened; a seek holds the time asked for at once and is carried out
// while paused; a new clip starts with none of the old one's.
TEST_F(MpvPlaybackTest, TagsClockAndSeek)
{
    MpvPlayback playback(real_time());
    Recorder recorder;
    playback.set_listener(&recorder);
    playback.set_clip(path("tagged.mp3"));
    playback.seek(1'000'000);
    EXPECT_EQ(playback.position_us(), 0) << "a seek before the clip opened";
    ASSERT_TRUE(wait_until([&] { return recorder.count("opened") == 1; }));
    const ClipTags tags = playback.tags();
    EXPECT_EQ(tags.artist, QStringLiteral("Test Artist"));
    EXPECT_EQ(tags.album, QStringLiteral("测试专辑"));
    EXPECT_NEAR(double(tags.length_us), 3e6, 0.1e6);

    constexpr qint64 kTarget = 1'500'000;
    playback.seek(kTarget);
    EXPECT_EQ(playback.position_us(), kTarget);
    // Paused: once carried out, the clock stays where the seek put it.
    QTest::qWait(300);
    EXPECT_NEAR(double(playback.position_us()), double(kTarget), 0.05e6);
    playback.play();
    ASSERT_TRUE(wait_until([&] { return playback.position_us() > kTarget + 200'000; }, 3000));
    ASSERT_TRUE(wait_until([&] { return recorder.events.contains(kEnded); }));

    playback.set_clip(path("clip.wav"));
    EXPECT_EQ(playback.tags().artist, QString());
    EXPECT_EQ(playback.tags().length_us, 0);
    EXPECT_EQ(playback.position_us(), 0);
}

// Destroying the component while libmpv still loads, or while a clip plays,
// neither crashes nor hangs.
TEST_F(MpvPlaybackTest, DestroyedWhileLoadingOrPlaying)
{
    {
        MpvPlayback loading(untimed());
        loading.set_clip(path("clip.wav"));
        loading.play();
    }
    MpvPlayback playing(real_time());
    Recorder recorder;
    playing.set_listener(&recorder);
    playing.set_clip(path("long.wav"));
    playing.play();
    ASSERT_TRUE(wait_until([&] { return recorder.count("opened") == 1; }));
}

} // namespace
} // namespace sonette
