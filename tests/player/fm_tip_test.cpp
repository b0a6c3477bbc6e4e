// fm_tip and fm_help on the offscreen platform: texts, enabled states, the
// bar, the check box and the setting stored on closing, auto-hide, and the
// help box following the window.
#include "player/fm_help.h"
#include "accessibility_audit.h"
#include "player/fm_tip.h"

#include "controls/MyProgressBar.h"
#include "fake_message_box.h"
#include "fake_settings_store.h"
#include "fake_window_effects.h"
#include "shared/qt_printers.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace sonette {
namespace {

class FmTipTest : public testing::Test {
protected:
    ~FmTipTest() override
    {
        delete tip.data();
        delete help.data();
    }
    void write(const char* name, const QByteArray& bytes)
    {
        QFile file(QDir(dir.path()).filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    fm_tip* open_tips()
    {
        tip = new fm_tip(settings, messages, effects, dir.path());
        return tip;
    }
    void focus_moves_to(std::optional<WindowRole> foreground)
    {
        effects.foreground = foreground;
        emit qApp->focusWindowChanged(nullptr);
    }
    void unloaded()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(tip.isNull());
    }
    QString tips_setting() const
    {
        return settings.values.value(FakeSettingsStore::path("Sonette", "Main", "Tips"), "<absent>");
    }

    QTemporaryDir dir;
    FakeSettingsStore settings;
    FakeMessageBox messages;
    FakeWindowEffects effects;
    QPointer<fm_tip> tip;
    QPointer<fm_help> help;
};

// Catches buttons and bar that do not follow the shown tip.
TEST_F(FmTipTest, ButtonsStepAndTheBarFollows)
{
    write("SN_Tips.txt", "one\r\ntwo\r\nthree\r\n");
    open_tips()->show();
    EXPECT_EQ(tip->windowTitle(), "你知道吗？");
    EXPECT_EQ(tip->size(), QSize(294, 182));
    EXPECT_EQ(tip->previous_button()->text(), "<<上一条");
    EXPECT_EQ(tip->next_button()->text(), "下一条>>");
    EXPECT_EQ(tip->no_auto_show_box()->text(), "以后不再自动显示");
    EXPECT_EQ(tip->text_box()->toPlainText(), "one");
    EXPECT_TRUE(tip->text_box()->isReadOnly());
    EXPECT_FALSE(tip->previous_button()->isEnabled());
    EXPECT_TRUE(tip->next_button()->isEnabled());
    EXPECT_EQ(tip->progress_bar()->max(), 2);
    EXPECT_EQ(tip->progress_bar()->value(), 0);

    QTest::mouseClick(tip->next_button(), Qt::LeftButton);
    QTest::mouseClick(tip->next_button(), Qt::LeftButton);
    EXPECT_EQ(tip->text_box()->toPlainText(), "three");
    EXPECT_EQ(tip->progress_bar()->value(), 2);
    EXPECT_FALSE(tip->next_button()->isEnabled());
    EXPECT_TRUE(tip->previous_button()->isEnabled());
    QTest::mouseClick(tip->previous_button(), Qt::LeftButton);
    EXPECT_EQ(tip->text_box()->toPlainText(), "two");
    EXPECT_EQ(tip->progress_bar()->value(), 1);
    EXPECT_TRUE(tip->next_button()->isEnabled());
}

// Catches a failure that blocks the window, leaves a button on, or no longer
// stores the check box on closing.
TEST_F(FmTipTest, MissingFileOpensGreyedAndStillStores)
{
    open_tips()->show();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(tip->text_box()->toPlainText(), "（无法找到提示文件）");
    EXPECT_FALSE(tip->text_box()->isEnabled());
    EXPECT_FALSE(tip->previous_button()->isEnabled());
    EXPECT_FALSE(tip->next_button()->isEnabled());
    EXPECT_EQ(tip->progress_bar()->max(), 100) << "the bar keeps its state";

    QTest::mouseClick(tip->no_auto_show_box(), Qt::LeftButton);
    tip->close();
    EXPECT_EQ(tips_setting(), "False");
    unloaded();
}

// Catches a single tip that fails the bar or leaves a button on.
TEST_F(FmTipTest, SingleTip)
{
    write("SN_Tips.txt", "only\r\n");
    open_tips()->show();
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(tip->text_box()->toPlainText(), "only");
    EXPECT_FALSE(tip->previous_button()->isEnabled());
    EXPECT_FALSE(tip->next_button()->isEnabled());
    EXPECT_EQ(tip->progress_bar()->max(), 0);
}

// Catches auto-hide firing without its mark or on a switch to another
// application, and a closing by auto-hide that does not store the setting.
TEST_F(FmTipTest, AutoHideClosesForAnotherWindowOfTheProgram)
{
    write("SN_Tips.txt", "one\r\n");

    open_tips()->show();
    focus_moves_to(WindowRole::Tips);
    focus_moves_to(WindowRole::Player);
    EXPECT_TRUE(tip->isVisible()) << "no mark, no auto-hide";
    tip->close();
    unloaded();

    settings.values.clear();
    open_tips()->show();
    tip->mark_auto_hide();
    EXPECT_EQ(tip->windowTitle(), "你知道吗？（自动隐藏）");
    focus_moves_to(WindowRole::Tips);
    focus_moves_to(std::nullopt);
    EXPECT_TRUE(tip->isVisible()) << "another application does not count";
    focus_moves_to(WindowRole::Player);
    EXPECT_FALSE(tip->isVisible());
    EXPECT_EQ(tips_setting(), "True");
    unloaded();
}

// Catches the hidden load at start not ticking the box, or storing anything
// before the window is closed.
TEST_F(FmTipTest, HiddenLoadWithTheBoxTicked)
{
    write("SN_Tips.txt", "one\r\n");
    open_tips()->tick_no_auto_show();
    EXPECT_FALSE(tip->isVisible());
    EXPECT_TRUE(tip->no_auto_show_box()->isChecked());
    focus_moves_to(WindowRole::Player);
    EXPECT_FALSE(tip.isNull());
    EXPECT_EQ(tips_setting(), "<absent>");
    tip->show();
    EXPECT_TRUE(tip->no_auto_show_box()->isChecked());
    tip->close();
    EXPECT_EQ(tips_setting(), "False");
}

// Catches a help text cut short, a failure without its greyed text, or a
// box that does not follow the window (or goes negative).
TEST_F(FmTipTest, HelpShowsTheTextAndFollowsTheWindow)
{
    write("SN_Help.txt", "\"第一行\r\n第二行, 逗号\"\r\n");
    help = new fm_help(messages, dir.path());
    help->show();
    EXPECT_EQ(help->windowTitle(), "Sonette 使用说明");
    EXPECT_EQ(help->text_box()->toPlainText(), "第一行\n第二行, 逗号");
    EXPECT_TRUE(help->text_box()->isReadOnly());
    EXPECT_TRUE(help->text_box()->isEnabled());
    EXPECT_EQ(help->size(), QSize(312, 206));

    help->resize(400, 300);
    const QSize outer = help->frameGeometry().size();
    EXPECT_EQ(help->text_box()->geometry(), QRect(0, 0, outer.width() - 6, outer.height() - 34));
    // Smaller than the margins: nothing left, never negative.
    help->resize(3, 3);
    const QSize small = help->frameGeometry().size();
    EXPECT_EQ(help->text_box()->size(), QSize(std::max(0, small.width() - 6), std::max(0, small.height() - 34)));
    EXPECT_LT(small.height(), 34);
    delete help.data();

    QFile::remove(QDir(dir.path()).filePath("SN_Help.txt"));
    help = new fm_help(messages, dir.path());
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(help->text_box()->toPlainText(), "（无法找到使用说明）");
    EXPECT_FALSE(help->text_box()->isEnabled());
}

// Catches a control of the tips or help window that a screen reader cannot
// name or that Tab skips.
TEST_F(FmTipTest, EveryControlIsNamedAndReachable)
{
    write("SN_Tips.txt", "\"一\"\r\n\"二\"\r\n");
    write("SN_Help.txt", "\"帮助\"\r\n");
    open_tips()->show();
    help = new fm_help(messages, dir.path());
    help->show();
    for (QWidget* w : {static_cast<QWidget*>(tip.data()), static_cast<QWidget*>(help.data())}) {
        SCOPED_TRACE(w->objectName().toStdString());
        const QStringList faults = accessibility_faults(*w);
        EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    }
}

} // namespace
} // namespace sonette
