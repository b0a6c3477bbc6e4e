// CopyEngine: the copy window's counters, ticks and skip rules.
#include "player/copy_engine.h"

#include "fake_file_copier.h"
#include "fake_message_box.h"
#include "scratch_tree.h"
#include "shared/qt_printers.h"

#include <QTest>
#include <gtest/gtest.h>

#include <functional>

namespace sonette {
namespace {

using testing_support::ScratchTree;

// Runs a hook from inside a message, as the timer does while a box is open.
class HookedMessageBox final : public MessageBox {
public:
    MessageAnswer show(const QString& text, const QString& title, MessageIcon icon,
                       MessageButtons buttons) override
    {
        inner.show(text, title, icon, buttons);
        if (while_shown)
            while_shown();
        return MessageAnswer::Ok;
    }
    FakeMessageBox inner;
    std::function<void()> while_shown;
};

class CopyEngineTest : public testing::Test {
protected:
    // Ticks, finishing every copy it starts as copied.
    void tick_copied(int ticks)
    {
        for (int i = 0; i < ticks; ++i) {
            engine.step();
            if (copier.pending)
                copier.finish(CopyOutcome::Copied);
        }
    }
    const std::vector<FakeMessageBox::Shown>& shown() const { return messages.inner.shown; }

    std::vector<QString> list{"/m/a.mp3", "/m/v1.0/b.x.wma", "/m/noext"};
    FakeFileCopier copier;
    HookedMessageBox messages;
    CopyEngine engine{[this] { return list; }, copier, messages};
};

// Start with no destination does nothing; destinations count in X/Y.
TEST_F(CopyEngineTest, DestinationsAndStart)
{
    engine.start();
    EXPECT_TRUE(engine.is_frame_enabled());
    EXPECT_FALSE(engine.is_running());
    EXPECT_EQ(engine.copy_counter(), QString());
    engine.take_destination(QStringLiteral("/d1"));
    engine.take_destination(QStringLiteral("/d2/"));
    engine.take_destination(QStringLiteral("/d3/"));
    EXPECT_EQ(engine.destination_counter(), QStringLiteral("0/3"));
    engine.remove_destination(5); // outside: nothing
    engine.remove_destination(1);
    EXPECT_EQ(engine.destinations(), (std::vector<QString>{"/d1/", "/d3/"}));
    engine.start();
    EXPECT_FALSE(engine.is_frame_enabled());
    EXPECT_TRUE(engine.is_running());
    EXPECT_EQ(engine.destination_counter(), QStringLiteral("1/2"));
    EXPECT_EQ(engine.copy_counter(), QStringLiteral("0/6"));
    EXPECT_EQ(engine.bar_max(), 6);
    engine.take_destination(QStringLiteral("/late/")); // frame disabled
    EXPECT_EQ(engine.destination_counter(), QStringLiteral("1/2"));
}

// One file per tick, named after the display name plus the file name's own
// extension (a "." in a folder does not count); one extra tick per further
// destination; the completion message one tick after the last file.
TEST_F(CopyEngineTest, CopiesOneFilePerTickThenFinishes)
{
    engine.take_destination(QStringLiteral("/d1/"));
    engine.take_destination(QStringLiteral("/d2/"));
    engine.start();
    int finished = 0;
    QObject::connect(&engine, &CopyEngine::finished, [&] { ++finished; });
    tick_copied(3);
    EXPECT_EQ(engine.copy_counter(), QStringLiteral("3/6"));
    EXPECT_EQ(engine.bar_value(), 3);
    tick_copied(1); // moves to the second destination, copies nothing
    EXPECT_EQ(copier.copies.size(), 3u);
    EXPECT_EQ(engine.destination_counter(), QStringLiteral("2/2"));
    tick_copied(3);
    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(finished, 0);
    tick_copied(1);
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0].text, QStringLiteral("已经完成所有文件的复制，点击确认退出"));
    EXPECT_EQ(shown()[0].icon, MessageIcon::None);
    EXPECT_EQ(shown()[0].title, QStringLiteral("Sonette V3.0"));
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(engine.is_running());
    tick_copied(3); // over: nothing more
    std::vector<QString> targets;
    for (const auto& c : copier.copies)
        targets.push_back(c.target);
    EXPECT_EQ(targets, (std::vector<QString>{"/d1/a.mp3", "/d1/b.x.wma", "/d1/noext", "/d2/a.mp3",
                                             "/d2/b.x.wma", "/d2/noext"}));
    EXPECT_EQ(shown().size(), 1u);
}

// get_hz takes the extension of the file name only.
TEST(GetHz, ExtensionOfTheFileName)
{
    EXPECT_EQ(get_hz(QStringLiteral("/a/x.y.mp3")), QStringLiteral(".mp3"));
    EXPECT_EQ(get_hz(QStringLiteral("/a/v1.0/song")), QString());
    EXPECT_EQ(get_hz(QStringLiteral("song")), QString());
    EXPECT_EQ(get_hz(QStringLiteral("D:\\a\\x.y.mp3")), QStringLiteral(".mp3"));
}

// An empty list: the first tick finishes with one destination; each further
// destination costs a tick first.
TEST_F(CopyEngineTest, EmptyListFinishesAfterOneTickPerDestination)
{
    list.clear();
    engine.take_destination(QStringLiteral("/d1/"));
    engine.take_destination(QStringLiteral("/d2/"));
    engine.start();
    EXPECT_EQ(engine.copy_counter(), QStringLiteral("0/0"));
    engine.step();
    EXPECT_TRUE(shown().empty());
    engine.step();
    EXPECT_EQ(shown().size(), 1u);
    EXPECT_TRUE(copier.copies.empty());
}

// The skip rules: a full or missing destination skips the rest of it; a
// missing source skips that file; other failures are not counted as copied
// and the completion message says how many; a same-file copy counts.
TEST_F(CopyEngineTest, SkipRules)
{
    list = {"/m/1.mp3", "/m/2.mp3", "/m/3.mp3"};
    for (const char* d : {"/full/", "/gone/", "/ok/"})
        engine.take_destination(QString::fromUtf8(d));
    engine.start();

    engine.step();
    copier.finish(CopyOutcome::FullDisk);
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown().back().text, QStringLiteral("磁盘(/full/)空间已满，将自动跳过这个目录。"));
    engine.step(); // to the next destination
    EXPECT_EQ(engine.destination_counter(), QStringLiteral("2/3"));

    engine.step();
    copier.finish(CopyOutcome::MissingDirectory);
    EXPECT_EQ(shown().back().text, QStringLiteral("目录(/gone/)无法找到，将自动跳过。"));
    engine.step();
    EXPECT_EQ(engine.destination_counter(), QStringLiteral("3/3"));

    engine.step();
    copier.finish(CopyOutcome::MissingSource);
    EXPECT_EQ(shown().back().text, QStringLiteral("文件(/m/1.mp3)没有找到，将自动跳过。"));
    engine.step();
    copier.finish(CopyOutcome::Failed);
    engine.step();
    copier.finish(CopyOutcome::SameFile);
    EXPECT_EQ(engine.copy_counter(), QStringLiteral("1/9"));
    EXPECT_EQ(engine.not_copied(), 1);
    engine.step();
    EXPECT_EQ(shown().back().text,
              QStringLiteral("已经完成所有文件的复制，点击确认退出\r\n其中有 1 个文件没有复制成功。"));
    EXPECT_EQ(copier.copies.size(), 5u);
}

// Steps never overlap: a tick while a copy is in flight or a message is
// shown does nothing.
TEST_F(CopyEngineTest, TicksDoNothingWhileBusy)
{
    engine.take_destination(QStringLiteral("/d/"));
    engine.start();
    engine.step();
    engine.step();
    engine.step();
    EXPECT_EQ(copier.copies.size(), 1u);
    messages.while_shown = [this] { engine.step(); };
    copier.finish(CopyOutcome::MissingSource); // the hook ticks inside the message
    EXPECT_EQ(copier.copies.size(), 1u);
    EXPECT_EQ(engine.copy_counter(), QStringLiteral("0/3"));
    messages.while_shown = {};
    engine.step();
    ASSERT_EQ(copier.copies.size(), 2u);
    EXPECT_EQ(copier.copies[1].source, QStringLiteral("/m/v1.0/b.x.wma"));
}

// A second press of start is ignored; the list is taken at the start, so a
// change of the player's list meanwhile does not shift it.
TEST_F(CopyEngineTest, SecondStartIsIgnoredAndListIsASnapshot)
{
    engine.take_destination(QStringLiteral("/d/"));
    engine.start();
    tick_copied(1);
    list = {"/other.mp3"};
    engine.start();
    EXPECT_EQ(engine.destination_counter(), QStringLiteral("1/1"));
    EXPECT_EQ(engine.copy_counter(), QStringLiteral("1/3"));
    tick_copied(1);
    EXPECT_EQ(copier.copies.back().source, QStringLiteral("/m/v1.0/b.x.wma"));
}

// The plan is 64-bit; the bar's range is scaled into 32 bits.
TEST_F(CopyEngineTest, LargePlansDoNotOverflow)
{
    list.assign(30000, QStringLiteral("/m/a.mp3"));
    for (int d = 0; d < 3; ++d)
        engine.take_destination(QStringLiteral("/d%1/").arg(d));
    engine.start();
    EXPECT_EQ(engine.planned(), 90000);
    EXPECT_EQ(engine.copy_counter(), QStringLiteral("0/90000"));
    EXPECT_EQ(engine.bar_max(), 90000);

    CopyEngine huge{[] { return std::vector<QString>(70000, QStringLiteral("/m/a.mp3")); }, copier,
                    messages};
    for (int d = 0; d < 40000; ++d)
        huge.take_destination(QStringLiteral("/d/"));
    huge.start();
    EXPECT_EQ(huge.planned(), qint64(70000) * 40000);
    EXPECT_EQ(huge.bar_max(), std::numeric_limits<int>::max());
    EXPECT_EQ(huge.bar_value(), 0);
}

// With the real copier on a real tree: a three-entry list with one missing
// file, and a second destination deleted before its turn.
TEST(CopyEngineOnFiles, CopiesWithAMissingFileAndAVanishedDestination)
{
    ScratchTree t;
    t.dir("m");
    t.dir("d1");
    t.dir("d2");
    t.file("m/one.mp3", "1");
    t.file("m/three.x.mp3", "3");
    const std::vector<QString> list{t.path("m/one.mp3"), t.path("m/two.mp3"),
                                    t.path("m/three.x.mp3")};
    ThreadedFileCopier copier;
    FakeMessageBox messages;
    CopyEngine engine{[&] { return list; }, copier, messages};
    engine.take_destination(t.path("d1"));
    engine.take_destination(t.path("d2"));
    engine.start();
    ASSERT_TRUE(QDir(t.path("d2")).removeRecursively());
    bool finished = false;
    QObject::connect(&engine, &CopyEngine::finished, [&] { finished = true; });
    for (int tick = 0; tick < 20 && !finished; ++tick) {
        engine.step();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !engine.is_copy_in_flight(); }, 10000));
    }
    ASSERT_TRUE(finished);
    EXPECT_EQ(t.names("d1"), QStringList({"one.mp3", "three.x.mp3"}));
    EXPECT_EQ(t.read("d1/three.x.mp3"), QByteArray("3"));
    EXPECT_EQ(engine.copy_counter(), QStringLiteral("2/6"));
    ASSERT_EQ(messages.shown.size(), 3u);
    EXPECT_EQ(messages.shown[0].text,
              QStringLiteral("文件(%1)没有找到，将自动跳过。").arg(t.path("m/two.mp3")));
    EXPECT_EQ(messages.shown[1].text,
              QStringLiteral("目录(%1/)无法找到，将自动跳过。").arg(t.path("d2")));
}

} // namespace
} // namespace sonette
