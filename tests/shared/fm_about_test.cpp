// fm_about on the offscreen platform: the texts, the bar's fill on showing
// and activation, hiding on deactivation, and the mail link closing it.
#include "shared/fm_about.h"
#include "accessibility_audit.h"

#include "controls/MyValue.h"
#include "fake_process_launcher.h"
#include "fake_window_effects.h"
#include "shared/qt_printers.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace sonette {
namespace {

class FmAboutTest : public testing::Test {
protected:
    FmAboutTest()
    {
        QFile::copy(QDir(QStringLiteral(SONETTE_PROGRAM_DIR)).filePath("libSNCommon.so"),
                    QDir(dir.path()).filePath("libSNCommon.so"));
        window = new fm_about(dir.path(), launcher, effects);
    }
    ~FmAboutTest() override { delete window.data(); }

    void focus_moves_to(std::optional<WindowRole> foreground)
    {
        effects.foreground = foreground;
        emit qApp->focusWindowChanged(nullptr);
    }
    // The fill is driven by the time passed: its own timer ends it in about
    // half a second.
    void fill_to_the_end()
    {
        EXPECT_TRUE(QTest::qWaitFor([this] { return !window->is_filling(); }, 5000));
    }

    QTemporaryDir dir;
    FakeProcessLauncher launcher;
    FakeWindowEffects effects;
    QPointer<fm_about> window;
};

// Catches texts other than the window's own, or versions not shown.
TEST_F(FmAboutTest, ShowsItsTexts)
{
    EXPECT_EQ(window->windowTitle(), "关于 Sonette");
    EXPECT_EQ(window->findChild<QLabel*>("Label2")->text(), "组件版本");
    EXPECT_EQ(window->link_button()->text(), "联系作者");
    EXPECT_EQ(window->size(), QSize(291, 126));
    ASSERT_EQ(window->component_list()->count(), 4);
    EXPECT_EQ(window->component_list()->item(3)->text(), QStringLiteral("  Sonette 专用函数集合    --  3.0.0.49"));
    EXPECT_TRUE(window->description_label()->text().endsWith(QStringLiteral("生成时间    not reachable")));
    EXPECT_EQ(window->value_bar()->max(), 10000);
    EXPECT_EQ(window->value_bar()->value(), 0);

    // Nothing is cut off: the label's three lines and the four components fit.
    window->show();
    QListWidget* ls = window->component_list();
    EXPECT_LE(ls->visualItemRect(ls->item(3)).bottom(), ls->viewport()->height());
    QLabel* lb = window->description_label();
    EXPECT_LE(lb->heightForWidth(lb->width()), lb->height());
}

// Catches a fill that does not start on showing, does not end full, goes on
// while the window is hidden, or is not repeated on the next showing.
TEST_F(FmAboutTest, FillsOnShowingHidesOnDeactivation)
{
    window->show();
    EXPECT_TRUE(window->is_filling());
    EXPECT_LT(window->value_bar()->value(), 10000);
    fill_to_the_end();
    EXPECT_FALSE(window->is_filling());
    EXPECT_EQ(window->value_bar()->value(), 10000);

    // To another application: nothing happens.
    focus_moves_to(WindowRole::About);
    focus_moves_to(std::nullopt);
    EXPECT_TRUE(window->isVisible());
    // To another window of the program: hidden, loaded, not filling.
    window->show();
    focus_moves_to(WindowRole::Player);
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(window->is_filling());
    EXPECT_FALSE(window.isNull());

    window->show();
    EXPECT_TRUE(window->is_filling());
    EXPECT_EQ(window->value_bar()->value(), 1);
    EXPECT_EQ(window->component_list()->count(), 4) << "shown again, not loaded again";
}

// Catches the link that leaves the window open or starts nothing.
TEST_F(FmAboutTest, LinkOpensTheMailAndCloses)
{
    window->show();
    QTest::mouseClick(window->link_button(), Qt::LeftButton);
    ASSERT_EQ(launcher.starts.size(), 1u);
    EXPECT_EQ(launcher.starts[0].arguments, QStringList{"mailto:sonette-author@sonette.invalid"});
    EXPECT_FALSE(window->isVisible());
    QTest::qWait(0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull()) << "closing unloads the window";
}

// Catches a control of the about window that a screen reader cannot name or
// that Tab skips.
TEST_F(FmAboutTest, EveryControlIsNamedAndReachable)
{
    window->show();
    fill_to_the_end();
    const QStringList faults = accessibility_faults(*window);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

} // namespace
} // namespace sonette
