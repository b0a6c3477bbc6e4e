// What assistive tools and the keyboard get from the six controls: role,
// name, value and state through QAccessible, Tab onto MyComBut, Space and
// Enter pressing it.
#include "controls/MyComBut.h"
#include "controls/MyLabel.h"
#include "controls/MyLine.h"
#include "controls/MyProgressBar.h"
#include "controls/MySignal.h"
#include "controls/MyValue.h"
#include "controls/control_factory.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <functional>

namespace sonette {
namespace {

QAccessibleInterface* accessible(QObject* control)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
    EXPECT_NE(face, nullptr);
    return face;
}

struct RoleCase {
    const char* label;
    std::function<QWidget*(QWidget* parent)> make;
    QAccessible::Role role;
    QString name;
};

// Catches a control seen as a plain client area, named by nothing, or
// showing its inner labels and buttons as parts of its own.
TEST(ControlAccessible, EveryControlHasItsRoleAndName)
{
    const std::vector<RoleCase> cases{
        {"label by its caption",
         [](QWidget* parent) {
             auto* label = new MyLabel(parent);
             label->set_caption(QStringLiteral("Powered by"));
             return label;
         },
         QAccessible::StaticText, QStringLiteral("Powered by")},
        {"label by the name its window gave",
         [](QWidget* parent) {
             auto* label = new MyLabel(parent);
             label->set_caption(QStringLiteral("Powered by"));
             label->setAccessibleName(QStringLiteral("署名"));
             return label;
         },
         QAccessible::StaticText, QStringLiteral("署名")},
        {"button by its caption",
         [](QWidget* parent) {
             auto* button = new MyComBut(parent);
             button->set_caption(QStringLiteral("下一首"));
             return button;
         },
         QAccessible::Button, QStringLiteral("下一首")},
        {"progress bar",
         [](QWidget* parent) {
             auto* bar = new MyProgressBar(parent);
             bar->setAccessibleName(QStringLiteral("复制进度"));
             return bar;
         },
         QAccessible::ProgressBar, QStringLiteral("复制进度")},
        {"value bar", [](QWidget* parent) { return new MyValue(parent); }, QAccessible::ProgressBar, {}},
        {"busy indicator", [](QWidget* parent) { return new MySignal(parent); }, QAccessible::ProgressBar, {}},
        {"line", [](QWidget* parent) { return new MyLine(parent); }, QAccessible::Separator, {}},
    };
    for (const RoleCase& c : cases) {
        SCOPED_TRACE(c.label);
        QWidget window;
        QAccessibleInterface* face = accessible(c.make(&window));
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->role(), c.role);
        EXPECT_EQ(face->text(QAccessible::Name), c.name);
        EXPECT_EQ(face->childCount(), 0);
        EXPECT_EQ(face->parent()->object(), &window);
    }
}

// Catches the factory answering only for controls made by class name.
TEST(ControlAccessible, ControlsMadeByTheFactoryAnswerToo)
{
    QWidget window;
    for (const QString& name : control_class_names()) {
        SCOPED_TRACE(name.toStdString());
        QAccessibleInterface* face = accessible(create_control(name, &window));
        ASSERT_NE(face, nullptr);
        EXPECT_NE(face->role(), QAccessible::Client);
    }
}

// Catches a name taken once when the interface was made: Qt keeps one
// interface for the control's whole life.
TEST(ControlAccessible, NameFollowsTheCaption)
{
    QWidget window;
    auto* button = new MyComBut(&window);
    auto* label = new MyLabel(&window);
    QAccessibleInterface* button_face = accessible(button);
    QAccessibleInterface* label_face = accessible(label);
    button->set_caption(QStringLiteral("播放列表"));
    label->set_caption(QStringLiteral("曲目列表"));
    EXPECT_EQ(button_face->text(QAccessible::Name), u"播放列表");
    EXPECT_EQ(label_face->text(QAccessible::Name), u"曲目列表");
}

// Catches bars that show a value on screen but report none, or a stale one.
TEST(ControlAccessible, BarsReportTheirValueAndMaximum)
{
    QWidget window;
    auto* progress = new MyProgressBar(&window);
    auto* value = new MyValue(&window);
    QAccessibleValueInterface* progress_value = accessible(progress)->valueInterface();
    QAccessibleValueInterface* value_value = accessible(value)->valueInterface();
    ASSERT_NE(progress_value, nullptr);
    ASSERT_NE(value_value, nullptr);

    progress->set_max(200);
    progress->set_value(30);
    value->set_max(100);
    value->set_value(25.5);
    EXPECT_EQ(progress_value->currentValue().toInt(), 30);
    EXPECT_EQ(progress_value->maximumValue().toInt(), 200);
    EXPECT_EQ(progress_value->minimumValue().toInt(), 0);
    EXPECT_DOUBLE_EQ(value_value->currentValue().toDouble(), 25.5);
    EXPECT_DOUBLE_EQ(value_value->maximumValue().toDouble(), 100);

    // The bars are shown, not set, by a listener.
    progress_value->setCurrentValue(90);
    EXPECT_EQ(progress->value(), 30);
}

// Catches a busy indicator that says it is busy while nothing sweeps.
TEST(ControlAccessible, BusyIndicatorIsBusyWhileItSweeps)
{
    QWidget window;
    auto* signal = new MySignal(&window);
    QAccessibleInterface* face = accessible(signal);
    EXPECT_FALSE(face->state().busy);
    window.show();
    EXPECT_TRUE(face->state().busy);
    signal->hide();
    EXPECT_FALSE(face->state().busy);
}

// A window of a text box and two buttons, for the keyboard.
class ComButKeyboard : public testing::Test {
protected:
    void SetUp() override
    {
        window.resize(300, 60);
        edit = new QLineEdit(&window);
        edit->setGeometry(0, 0, 60, 20);
        for (int i = 0; i < 2; ++i) {
            auto* button = new MyComBut(&window);
            button->set_caption(QStringLiteral("B%1").arg(i));
            button->setGeometry(80 + 100 * i, 0, 90, 40);
            buttons.push_back(button);
        }
        window.show();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        edit->setFocus(Qt::TabFocusReason);
    }

    QWidget* tab()
    {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        return QApplication::focusWidget();
    }

    QWidget window;
    QLineEdit* edit = nullptr;
    std::vector<MyComBut*> buttons;
};

// Catches Tab landing on the hidden text box or the hover push button
// instead of the control, or skipping the control.
TEST_F(ComButKeyboard, TabMovesFromControlToControl)
{
    EXPECT_EQ(tab(), buttons[0]);
    EXPECT_EQ(tab(), buttons[1]);
    EXPECT_EQ(tab(), edit);
}

// Catches keys that do nothing on the focused control, keys that press it
// twice, and the assistive tools' press action doing nothing.
TEST_F(ComButKeyboard, SpaceEnterAndThePressActionRaiseClickOnce)
{
    MyComBut* button = buttons[1];
    button->setFocus(Qt::TabFocusReason);
    QSignalSpy clicks(button, &MyComBut::Click);
    for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
        QTest::keyClick(button, key);
        EXPECT_EQ(clicks.count(), 1) << "key " << key;
        clicks.clear();
    }
    QTest::keyClick(button, Qt::Key_A);
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_EQ(buttons[0]->caption_label()->font().underline(), false);
    EXPECT_EQ(button->caption_label()->font().underline(), true);

    QAccessibleActionInterface* actions = accessible(button)->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(QApplication::focusWidget(), button);
}

// After a click the focus is on the hidden text box: Space presses the
// button again instead of typing into the box.
TEST_F(ComButKeyboard, SpaceAfterAClickPressesTheButton)
{
    MyComBut* button = buttons[0];
    QTest::mouseMove(button->caption_label(), button->caption_label()->rect().center());
    QTest::mouseClick(button->push_button(), Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), button->focus_sink());
    QSignalSpy clicks(button, &MyComBut::Click);
    QTest::keyClick(button->focus_sink(), Qt::Key_Space);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(button->focus_sink()->text(), QString());
}

} // namespace
} // namespace sonette
