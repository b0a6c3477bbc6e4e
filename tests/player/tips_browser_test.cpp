// TipsBrowser and HelpPage: reading the tips and help files, stepping through
// the tips, the failure paths, the auto-hide rule and the "Tips" setting.
#include "player/help_page.h"
#include "player/tips_browser.h"

#include "fake_message_box.h"
#include "fake_settings_store.h"
#include "shared/qt_printers.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace sonette {
namespace {

const QString kTipsMessage = QStringLiteral("无法找到提示文件（SN_Tips.txt），请重新下载或解压缩");
const QString kHelpMessage = QStringLiteral("无法找到使用说明文件（SN_Help.txt），请重新下载或解压缩");

class InfoFilesTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    QString path(const char* name) const { return QDir(dir.path()).filePath(QString::fromLatin1(name)); }
    void write(const char* name, const QByteArray& bytes)
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QString tips_setting() const
    {
        return settings.values.value(FakeSettingsStore::path("Sonette", "Main", "Tips"), "<absent>");
    }
    TipsBrowser loaded_tips(const QByteArray& file)
    {
        write(kTipsFileName, file);
        TipsBrowser tips(settings, messages, dir.path());
        tips.load();
        return tips;
    }

    QTemporaryDir dir;
    FakeSettingsStore settings;
    FakeMessageBox messages;
};

// Catches a reader that splits tips other than by the field-reading rule:
// commas split, quotes keep commas and line ends, the full-width comma is text.
TEST(ReadTips, FieldsAreTips)
{
    struct Case {
        const char* name;
        const char* text;
        std::vector<QString> tips;
    } cases[] = {
        {"three lines", "one\r\ntwo\r\nthree\r\n", {"one", "two", "three"}},
        {"comma splits", "a,b\r\n", {"a", "b"}},
        {"quoted comma", "\"a,b\"\r\n", {"a,b"}},
        {"full-width comma", "甲，乙\r\n", {"甲，乙"}},
        {"quoted over lines", "\"first\r\nsecond\"\r\nnext\r\n", {"first\nsecond", "next"}},
        {"last line without end", "one\r\ntwo", {"one", "two"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto tips = read_tips(QString::fromUtf8(c.text));
        ASSERT_TRUE(tips.has_value());
        EXPECT_EQ(*tips, c.tips);
    }
}

// Catches a limit off by one: 32,767 tips are addressable, one more is not.
TEST(ReadTips, AtMost32767Tips)
{
    QString text;
    for (int i = 0; i < kMaxTips; ++i)
        text += QStringLiteral("t\r\n");
    const auto most = read_tips(text);
    ASSERT_TRUE(most.has_value());
    EXPECT_EQ(most->size(), size_t(kMaxTips));
    EXPECT_FALSE(read_tips(text + QStringLiteral("t\r\n")).has_value());
    EXPECT_FALSE(read_tips(QString()).has_value());
}

// Catches stepping that wraps, skips a tip or leaves a button on at an end.
TEST_F(InfoFilesTest, StepsThroughTipsWithoutWrapping)
{
    TipsBrowser tips = loaded_tips("one\r\ntwo\r\nthree\r\n");
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(tips.text(), "one");
    EXPECT_TRUE(tips.text_enabled());
    EXPECT_FALSE(tips.previous_enabled());
    EXPECT_TRUE(tips.next_enabled());
    EXPECT_EQ(tips.bar_max(), 2);
    EXPECT_EQ(tips.bar_value(), 0);

    tips.next();
    tips.next();
    EXPECT_EQ(tips.text(), "three");
    EXPECT_EQ(tips.bar_value(), 2);
    EXPECT_FALSE(tips.next_enabled());
    EXPECT_TRUE(tips.previous_enabled());
    tips.next(); // at the end nothing moves
    EXPECT_EQ(tips.text(), "three");
    EXPECT_EQ(tips.bar_value(), 2);

    tips.previous();
    EXPECT_EQ(tips.text(), "two");
    EXPECT_TRUE(tips.next_enabled());
    EXPECT_TRUE(tips.previous_enabled());
    tips.previous();
    tips.previous();
    EXPECT_EQ(tips.text(), "one");
    EXPECT_EQ(tips.bar_value(), 0);
    EXPECT_FALSE(tips.previous_enabled());
}

// Catches a single tip taken for a failure or leaving a button on.
TEST_F(InfoFilesTest, SingleTipHasBothButtonsOff)
{
    TipsBrowser tips = loaded_tips("只有一条\r\n");
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(tips.text(), "只有一条");
    EXPECT_FALSE(tips.previous_enabled());
    EXPECT_FALSE(tips.next_enabled());
    EXPECT_EQ(tips.bar_max(), 0);
}

// Catches a file that is not a usable tips file being read (a FIFO would
// block) or opening without the message and the greyed failure text.
TEST_F(InfoFilesTest, UnusableTipsFileTakesTheFailurePath)
{
    ASSERT_EQ(mkfifo(path("fifo").toLocal8Bit().constData(), 0600), 0);
    struct Case {
        const char* name;
        std::function<void()> prepare;
    } cases[] = {
        {"missing", [] {}},
        {"empty", [this] { write(kTipsFileName, ""); }},
        {"folder", [this] { ASSERT_TRUE(QDir(dir.path()).mkdir(kTipsFileName)); }},
        {"fifo", [this] { ASSERT_TRUE(QFile::link(path("fifo"), path(kTipsFileName))); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(path(kTipsFileName));
        QDir(dir.path()).rmdir(kTipsFileName);
        c.prepare();
        messages.shown.clear();
        TipsBrowser tips(settings, messages, dir.path());
        tips.load();
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].text, kTipsMessage);
        EXPECT_EQ(messages.shown[0].title, "Sonette V3.0");
        EXPECT_EQ(messages.shown[0].icon, MessageIcon::Exclamation);
        EXPECT_EQ(messages.shown[0].buttons, MessageButtons::Ok);
        EXPECT_EQ(tips.text(), "（无法找到提示文件）");
        EXPECT_FALSE(tips.text_enabled());
        EXPECT_FALSE(tips.previous_enabled());
        EXPECT_FALSE(tips.next_enabled());
        EXPECT_FALSE(tips.bar_max().has_value()) << "the bar keeps the state it had";
        tips.next();
        EXPECT_EQ(tips.text(), "（无法找到提示文件）");
    }
}

// Catches a user's tips file in code page 936 read as UTF-8.
TEST_F(InfoFilesTest, TipsInCodePage936StillRead)
{
    QStringEncoder gbk("GB18030");
    const QByteArray bytes = gbk.encode(QStringLiteral("播放列表在程序目录里\r\n第二条\r\n"));
    TipsBrowser tips = loaded_tips(bytes);
    EXPECT_EQ(tips.text(), "播放列表在程序目录里");
    EXPECT_EQ(tips.tip_count(), 2);
}

// Catches "Tips" compared loosely: only the exact "True" (or no setting)
// shows the tips at start.
TEST_F(InfoFilesTest, TipsAtStartOnlyForExactTrue)
{
    EXPECT_TRUE(tips_at_start(settings)) << "absent";
    struct Case {
        const char* stored;
        bool shown;
    } cases[] = {{"True", true}, {"False", false}, {"true", false}, {"TRUE", false}, {"", false},
                 {" True", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        settings.values.insert(FakeSettingsStore::path("Sonette", "Main", "Tips"), c.stored);
        EXPECT_EQ(tips_at_start(settings), c.shown);
    }
}

// Catches the setting written anywhere but on unload, or inverted.
TEST_F(InfoFilesTest, UnloadStoresTheCheckBox)
{
    TipsBrowser tips = loaded_tips("one\r\n");
    tips.set_no_auto_show(true);
    EXPECT_EQ(tips_setting(), "<absent>");
    tips.unload();
    EXPECT_EQ(tips_setting(), "False");
    tips.set_no_auto_show(false);
    tips.unload();
    EXPECT_EQ(tips_setting(), "True");

    // After the failure the check box still counts.
    QFile::remove(path(kTipsFileName));
    TipsBrowser failed(settings, messages, dir.path());
    failed.load();
    failed.set_no_auto_show(true);
    failed.unload();
    EXPECT_EQ(tips_setting(), "False");
}

// Catches auto-hide without the mark, on a switch to another application, or
// not after coming back from one.
TEST_F(InfoFilesTest, AutoHideClosesOnlyForAnotherWindowOfTheProgram)
{
    TipsBrowser plain = loaded_tips("one\r\n");
    EXPECT_EQ(plain.caption(), "你知道吗？");
    plain.shown();
    EXPECT_EQ(plain.focus_moved(FocusTarget::ThisWindow), TipsBrowser::Reaction::None);
    EXPECT_EQ(plain.focus_moved(FocusTarget::OtherWindowOfProgram), TipsBrowser::Reaction::None);

    TipsBrowser tips = loaded_tips("one\r\n");
    tips.mark_auto_hide();
    EXPECT_EQ(tips.caption(), "你知道吗？（自动隐藏）");
    EXPECT_TRUE(tips.auto_hides());
    tips.shown();
    // The window manager focuses the strip, shown before, only now: the tips
    // window never was the active one.
    EXPECT_EQ(tips.focus_moved(FocusTarget::OtherWindowOfProgram), TipsBrowser::Reaction::None);
    EXPECT_EQ(tips.focus_moved(FocusTarget::OtherApplication), TipsBrowser::Reaction::None);
    EXPECT_EQ(tips.focus_moved(FocusTarget::ThisWindow), TipsBrowser::Reaction::None);
    EXPECT_EQ(tips.focus_moved(FocusTarget::OtherApplication), TipsBrowser::Reaction::None);
    // From the other application straight to the strip: still the tips
    // window was the program's active one.
    EXPECT_EQ(tips.focus_moved(FocusTarget::OtherWindowOfProgram), TipsBrowser::Reaction::Close);
}

// Catches the help text cut at its first line or comma, or a failure that
// shows an empty box instead of the message.
TEST_F(InfoFilesTest, HelpIsTheFirstField)
{
    write(kHelpFileName, "\"第一行，逗号, 也在\r\n第二行\"\r\nignored\r\n");
    HelpPage help(messages, dir.path());
    help.load();
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(help.text(), "第一行，逗号, 也在\n第二行");
    EXPECT_TRUE(help.text_enabled());

    for (const QByteArray& unusable : {QByteArray(), QByteArray("\r\n")}) {
        write(kHelpFileName, unusable);
        messages.shown.clear();
        HelpPage empty(messages, dir.path());
        empty.load();
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].text, kHelpMessage);
        EXPECT_EQ(messages.shown[0].title, "Sonette V3.0");
        EXPECT_EQ(messages.shown[0].icon, MessageIcon::Exclamation);
        EXPECT_EQ(empty.text(), "（无法找到使用说明）");
        EXPECT_FALSE(empty.text_enabled());
    }

    QFile::remove(path(kHelpFileName));
    ASSERT_TRUE(QDir(dir.path()).mkdir(kHelpFileName));
    messages.shown.clear();
    HelpPage folder(messages, dir.path());
    folder.load();
    EXPECT_EQ(messages.shown.size(), 1u);
    EXPECT_FALSE(folder.text_enabled());
}

// Catches a text box that does not follow the window or goes negative.
TEST(HelpTextBox, FollowsTheWindowNeverNegative)
{
    struct Case {
        int width, height, box_width, box_height;
    } cases[] = {{4770, 3600, 4680, 3090}, {90, 510, 0, 0}, {30, 200, 0, 0}, {1000, 400, 910, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        const HelpBoxSize box = help_text_box_size(c.width, c.height);
        EXPECT_EQ(box.width_twips, c.box_width);
        EXPECT_EQ(box.height_twips, c.box_height);
    }
}

// Catches a shipped tips or help file that breaks its own format: a comma
// that splits a tip, a quote that cuts the help short, LF-only lines, or a
// build that does not put the files into the program directory.
TEST(ShippedFiles, TipsAndHelpKeepTheirForm)
{
    const QString program_dir = QStringLiteral(SONETTE_PROGRAM_DIR);
    for (const char* name : {kTipsFileName, kHelpFileName}) {
        SCOPED_TRACE(name);
        QFile source(QStringLiteral(SONETTE_SOURCE_DIR "/data/") + QString::fromLatin1(name));
        QFile copy(QDir(program_dir).filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(source.open(QIODevice::ReadOnly));
        ASSERT_TRUE(copy.open(QIODevice::ReadOnly)) << "not in the program directory";
        const QByteArray bytes = source.readAll();
        EXPECT_EQ(copy.readAll(), bytes);
        EXPECT_TRUE(QByteArrayView(bytes).isValidUtf8());
        EXPECT_TRUE(bytes.endsWith("\r\n"));
        EXPECT_EQ(bytes.count("\n"), bytes.count("\r\n")) << "every line ends in CR LF";
    }

    FakeSettingsStore settings;
    FakeMessageBox messages;
    TipsBrowser tips(settings, messages, program_dir);
    tips.load();
    QFile tips_file(QDir(program_dir).filePath(QString::fromLatin1(kTipsFileName)));
    ASSERT_TRUE(tips_file.open(QIODevice::ReadOnly));
    const QByteArray tips_bytes = tips_file.readAll();
    EXPECT_FALSE(tips_bytes.contains('"'));
    EXPECT_EQ(tips.tip_count(), tips_bytes.count("\r\n")) << "one tip a line";
    EXPECT_GT(tips.tip_count(), 10);

    HelpPage help(messages, program_dir);
    help.load();
    EXPECT_TRUE(messages.shown.empty());
    QFile help_file(QDir(program_dir).filePath(QString::fromLatin1(kHelpFileName)));
    ASSERT_TRUE(help_file.open(QIODevice::ReadOnly));
    QString whole = QString::fromUtf8(help_file.readAll()).trimmed();
    ASSERT_TRUE(whole.startsWith(u'"') && whole.endsWith(u'"'));
    whole = whole.mid(1, whole.size() - 2);
    EXPECT_FALSE(whole.contains(u'"')) << "a quote inside would end the help text";
    whole.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    EXPECT_EQ(help.text(), whole) << "the help is the whole file";
}

} // namespace
} // namespace sonette
