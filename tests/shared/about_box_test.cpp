// AboutBox: the component lines and the build time through libSNCommon.so,
// the bar's fill, hiding on deactivation, and the mail link.
#include "shared/about_box.h"

#include "fake_process_launcher.h"
#include "shared/qt_printers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace sonette {
namespace {

const QString kSonetteLine = QStringLiteral("        Sonette 主程序          --  ");
const QString kSetwrightLine = QStringLiteral("Sonette 列表编辑器程序  --  ");
const QString kControlsLine = QStringLiteral("  Sonette 专用控件集合    --  ");
const QString kCommonLine = QStringLiteral("  Sonette 专用函数集合    --  ");

QString built(const char* file) { return QDir(QStringLiteral(SONETTE_PROGRAM_DIR)).filePath(QString::fromLatin1(file)); }

class AboutBoxTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    void install(const char* file)
    {
        ASSERT_TRUE(QFile::copy(built(file), QDir(dir.path()).filePath(QString::fromLatin1(file)))) << file;
    }

    QTemporaryDir dir;
    FakeProcessLauncher launcher;
};

// Catches lines in another order, with other spacing, or a build time taken
// from a real deliverable instead of the name that none of them bears.
TEST_F(AboutBoxTest, LinesFromTheProgramDirectory)
{
    install("libSNCommon.so");
    install("libSNCtrlib.so");
    AboutBox about(dir.path(), launcher);
    about.load();
    EXPECT_EQ(about.components(),
              (QStringList{kSonetteLine + "not reachable", kSetwrightLine + "not reachable",
                           kControlsLine + "3.0.0.70", kCommonLine + "3.0.0.49"}));
    EXPECT_TRUE(about.description().startsWith(
        QStringLiteral("Sonette 基于 RealAudio 音频播放控件的媒体播放器    作者  ")));
    EXPECT_TRUE(about.description().endsWith(QStringLiteral("\n生成时间    not reachable")))
        << about.description().toStdString();

    // Loading again (after the window was closed) fills the list afresh.
    about.unload();
    about.load();
    EXPECT_EQ(about.components().size(), 4);
}

// Catches the versions that the deliverables of the build do not carry.
TEST_F(AboutBoxTest, VersionsOfTheBuiltDeliverables)
{
    AboutBox about(QStringLiteral(SONETTE_PROGRAM_DIR), launcher);
    about.load();
    struct Line {
        QString label;
        const char* file;
        const char* version;
    } lines[] = {{kSonetteLine, "Sonette", "3.0.0.265"},
                 {kSetwrightLine, "Setwright", "3.0.0.76"},
                 {kControlsLine, "libSNCtrlib.so", "3.0.0.70"},
                 {kCommonLine, "libSNCommon.so", "3.0.0.49"}};
    ASSERT_EQ(about.components().size(), 4);
    for (size_t i = 0; i < std::size(lines); ++i) {
        SCOPED_TRACE(lines[i].file);
        // The editor is not part of every build yet.
        const QString version = QFileInfo::exists(built(lines[i].file)) ? QString::fromLatin1(lines[i].version)
                                                                         : QStringLiteral("not reachable");
        EXPECT_EQ(about.components()[int(i)], lines[i].label + version);
    }
}

// Catches an installed about window that looks for the libraries among the
// programs (no versions at all) or for the programs among the libraries.
TEST_F(AboutBoxTest, InstalledLayoutFindsEachKindInItsFolder)
{
    const QString bin = dir.filePath(QStringLiteral("bin"));
    const QString libraries = dir.filePath(QStringLiteral("lib/sonette"));
    ASSERT_TRUE(QDir().mkpath(bin));
    ASSERT_TRUE(QDir().mkpath(libraries));
    ASSERT_TRUE(QFile::copy(built("Sonette"), QDir(bin).filePath(QStringLiteral("Sonette"))));
    for (const char* file : {"libSNCommon.so", "libSNCtrlib.so"})
        ASSERT_TRUE(QFile::copy(built(file), QDir(libraries).filePath(QString::fromLatin1(file)))) << file;
    AboutBox about(ProgramLayout::installed(bin, dir.filePath(QStringLiteral("lists"))), launcher);
    about.load();
    EXPECT_EQ(about.components(),
              (QStringList{kSonetteLine + "3.0.0.265", kSetwrightLine + "not reachable",
                           kControlsLine + "3.0.0.70", kCommonLine + "3.0.0.49"}));
}

// Catches a missing library that stops the window or leaves half a list.
TEST_F(AboutBoxTest, WithoutTheCommonLibraryTheListIsEmpty)
{
    install("libSNCtrlib.so");
    AboutBox about(dir.path(), launcher);
    about.load();
    EXPECT_TRUE(about.components().isEmpty());
    EXPECT_TRUE(about.description().endsWith(QStringLiteral("生成时间    ")));
    EXPECT_FALSE(about.holds_common_library());

    about.contact_author();
    ASSERT_EQ(launcher.starts.size(), 1u);
}

// Catches a mail link started through a shell, with a real-looking address,
// or reported when it fails.
TEST_F(AboutBoxTest, ContactOpensTheMailLinkIgnoringFailures)
{
    install("libSNCommon.so");
    AboutBox about(dir.path(), launcher);
    about.load();
    launcher.succeeds = false;
    about.contact_author();
    ASSERT_EQ(launcher.starts.size(), 1u);
    EXPECT_EQ(launcher.starts[0].program, "xdg-open");
    EXPECT_EQ(launcher.starts[0].arguments, QStringList{"mailto:sonette-author@sonette.invalid"});
    EXPECT_EQ(launcher.starts[0].show, WindowShow::Hidden);
}

// Catches a fill that repaints for each of 10,000 values, never ends at the
// full bar, or runs on after it is full.
TEST(BarFill, FillsOverHalfASecondInAboutThirtySteps)
{
    BarFill fill;
    fill.start(1000);
    EXPECT_EQ(fill.value(), 1);
    int steps = 0;
    double last = fill.value();
    qint64 now = 1000;
    while (fill.step(now += BarFill::kFramePeriod_ms)) {
        ++steps;
        EXPECT_GT(fill.value(), last);
        EXPECT_LT(fill.value(), BarFill::kBarMax);
        last = fill.value();
    }
    EXPECT_EQ(fill.value(), BarFill::kBarMax);
    EXPECT_FALSE(fill.is_running());
    EXPECT_LE(steps + 1, 31);
    EXPECT_GE(steps + 1, 20);
    EXPECT_FALSE(fill.step(now + 1000));
    EXPECT_EQ(fill.value(), BarFill::kBarMax);

    // A late timer still ends on the full bar at once.
    fill.start(0);
    EXPECT_FALSE(fill.step(5000));
    EXPECT_EQ(fill.value(), BarFill::kBarMax);
}

// Catches a window that hides on a switch to another application, does not
// fill again when activated again, or fills on while hidden.
TEST_F(AboutBoxTest, ActivationFillsDeactivationHides)
{
    AboutBox about(dir.path(), launcher);
    about.load();
    about.shown(0);
    EXPECT_TRUE(about.fill().is_running());
    (void)about.fill().step(10000);
    EXPECT_EQ(about.focus_moved(FocusTarget::OtherApplication, 20000), AboutBox::Reaction::None);
    EXPECT_EQ(about.focus_moved(FocusTarget::ThisWindow, 21000), AboutBox::Reaction::None);
    EXPECT_FALSE(about.fill().is_running()) << "coming back from another application is no activation";

    about.shown(30000);
    EXPECT_EQ(about.focus_moved(FocusTarget::ThisWindow, 30050), AboutBox::Reaction::None)
        << "the showing filled the bar already";
    EXPECT_EQ(about.focus_moved(FocusTarget::OtherWindowOfProgram, 30100), AboutBox::Reaction::Hide);
    EXPECT_FALSE(about.fill().is_running());
    EXPECT_EQ(about.focus_moved(FocusTarget::OtherWindowOfProgram, 30200), AboutBox::Reaction::None);

    about.shown(40000);
    EXPECT_TRUE(about.fill().is_running());
    EXPECT_EQ(about.fill().value(), 1);

    // Shown but left for another application, then for the strip, then
    // activated again: hidden, and filled again from empty.
    (void)about.fill().step(50000);
    EXPECT_EQ(about.focus_moved(FocusTarget::ThisWindow, 50050), AboutBox::Reaction::None);
    EXPECT_EQ(about.focus_moved(FocusTarget::OtherApplication, 50100), AboutBox::Reaction::None);
    EXPECT_EQ(about.focus_moved(FocusTarget::OtherWindowOfProgram, 50200), AboutBox::Reaction::Hide);
    EXPECT_EQ(about.focus_moved(FocusTarget::ThisWindow, 50300), AboutBox::Reaction::Fill);
    EXPECT_EQ(about.fill().value(), 1);
}

} // namespace
} // namespace sonette
