// fmChoise on the offscreen platform: the window shows the chooser's state and
// forwards clicks, renames and closing.
#include "shared/fmChoise.h"
#include "accessibility_audit.h"

#include "fake_message_box.h"
#include "fake_settings_store.h"
#include "shared/list_chooser.h"

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace sonette {
namespace {

class FmChoiseTest : public testing::Test {
protected:
    FmChoiseTest()
    {
        for (const char* name : {"a.lst", "b.lst"}) {
            QFile file(QDir(dir.path()).filePath(name));
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(name);
        }
        chooser.open(ChooserStart::StartUp);
        window = new fmChoise(chooser, [this] { ++closed; });
        window->show();
    }
    ~FmChoiseTest() override
    {
        if (closed == 0)
            window->close();
    }

    QPoint row_centre(int row) const
    {
        QListWidget* ls = window->list();
        return ls->visualItemRect(ls->item(row)).center();
    }

    QTemporaryDir dir;
    FakeSettingsStore settings;
    FakeMessageBox messages;
    QStringList loaded;
    ListChooser chooser{settings, messages, dir.path(), {}, {},
                        ChooserHost::player([this](const QString& name) {
                            loaded << name;
                            return LoadOutcome::Loaded;
                        })};
    fmChoise* window = nullptr;
    int closed = 0;
};

// The catalogue is listed; a click offers the entry in the rename box, all
// selected, with the focus there.
TEST_F(FmChoiseTest, ClickOffersEntryForRenaming)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral("选择列表"));
    ASSERT_EQ(window->list()->count(), 2);
    EXPECT_FALSE(window->rename_frame()->isEnabled());
    QTest::mouseClick(window->list()->viewport(), Qt::LeftButton, {}, row_centre(1));
    EXPECT_TRUE(window->rename_frame()->isEnabled());
    EXPECT_EQ(window->new_name_box()->text(), QStringLiteral("b.lst"));
    EXPECT_EQ(window->new_name_box()->selectedText(), QStringLiteral("b.lst"));
}

// A Chinese name typed through the input method renames the file and the
// list shows the new catalogue.
TEST_F(FmChoiseTest, RenameShowsNewCatalogue)
{
    QTest::mouseClick(window->list()->viewport(), Qt::LeftButton, {}, row_centre(0));
    QLineEdit* box = window->new_name_box();
    box->clear();
    box->setFocus();
    QInputMethodEvent typed;
    typed.setCommitString(QStringLiteral("新列表"));
    QCoreApplication::sendEvent(box, &typed);
    QTest::mouseClick(window->rename_button(), Qt::LeftButton);
    EXPECT_TRUE(QFile::exists(QDir(dir.path()).filePath(QStringLiteral("新列表.lst"))));
    QStringList shown;
    for (int i = 0; i < window->list()->count(); ++i)
        shown << window->list()->item(i)->text();
    EXPECT_EQ(shown, QStringList({"b.lst", "新列表.lst"}));
    EXPECT_EQ(box->text(), QString());
}

// Choosing loads once and closes the window, which reports its closing once.
TEST_F(FmChoiseTest, ChooseLoadsAndCloses)
{
    QTest::mouseClick(window->choose_button(), Qt::LeftButton); // nothing selected
    // Qt makes a row current, unselected, when the list takes the focus.
    window->list()->setCurrentRow(0, QItemSelectionModel::NoUpdate);
    QTest::mouseClick(window->choose_button(), Qt::LeftButton);
    EXPECT_TRUE(loaded.isEmpty());
    EXPECT_EQ(closed, 0);
    QTest::mouseClick(window->list()->viewport(), Qt::LeftButton, {}, row_centre(0));
    QTest::mouseDClick(window->list()->viewport(), Qt::LeftButton, {}, row_centre(0));
    EXPECT_EQ(loaded, QStringList{"a.lst"});
    EXPECT_EQ(closed, 1);
}

// Catches a control of the chooser that a screen reader cannot name or that
// Tab skips.
TEST_F(FmChoiseTest, EveryControlIsNamedAndReachable)
{
    const QStringList faults = accessibility_faults(*window);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

} // namespace
} // namespace sonette
