// Widgets that act as buttons, as assistive tools see them, and Enter
// pressing the focused button of any window as Space does.
#include "shared/accessible_button.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace sonette {
namespace {

// A drawn widget that acts as a button, the way the strip's are made.
class DrawnButton final : public QWidget, public ActsAsButton {
public:
    explicit DrawnButton(QWidget* parent) : QWidget(parent) { install_button_accessibility(); }

    void activate() override { ++activations; }
    std::optional<bool> checked() const override { return state; }
    bool pressed_in() const override { return pressed; }
    bool is_drag_handle() const override { return handle; }

    int activations = 0;
    std::optional<bool> state;
    bool pressed = false;
    bool handle = false;
};

QAccessibleInterface* accessible(QWidget* widget) { return QAccessible::queryAccessibleInterface(widget); }

// Catches a drawn button seen as a plain area, unnamed although its tooltip
// says what it does, or without its state and its press.
TEST(ActsAsButton, IsAButtonNamedByItsPurposeWithItsState)
{
    QWidget window;
    auto* button = new DrawnButton(&window);
    button->setToolTip(QStringLiteral("播放/暂停"));
    QAccessibleInterface* face = accessible(button);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->role(), QAccessible::Button);
    EXPECT_EQ(face->text(QAccessible::Name), u"播放/暂停");
    EXPECT_FALSE(face->state().checkable);
    EXPECT_EQ(face->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(button->activations, 1);

    // A given name wins over the tooltip; the state is read when asked.
    button->setAccessibleName(QStringLiteral("播放"));
    button->pressed = true;
    EXPECT_EQ(face->text(QAccessible::Name), u"播放");
    EXPECT_TRUE(face->state().pressed);
    EXPECT_FALSE(face->state().checkable);

    // With a state of its own it is checkable, a check box as Qt shows one.
    button->state = true;
    EXPECT_EQ(face->role(), QAccessible::CheckBox);
    EXPECT_TRUE(face->state().checkable);
    EXPECT_TRUE(face->state().checked);
    face->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_EQ(button->activations, 2);

    // A drag handle has nothing to press.
    button->handle = true;
    button->state.reset();
    EXPECT_TRUE(face->actionInterface()->actionNames().isEmpty());
    face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(button->activations, 2);
}

// Catches keys other than Space and Enter activating, a held key activating
// again and again, and Enter with a modifier taken for Enter.
TEST(ActsAsButton, ActivationKeys)
{
    const struct {
        const char* label;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool repeat;
        bool activates;
    } cases[] = {
        {"space", Qt::Key_Space, Qt::NoModifier, false, true},
        {"return", Qt::Key_Return, Qt::NoModifier, false, true},
        {"keypad enter", Qt::Key_Enter, Qt::KeypadModifier, false, true},
        {"held space", Qt::Key_Space, Qt::NoModifier, true, false},
        {"shift+return", Qt::Key_Return, Qt::ShiftModifier, false, false},
        {"letter", Qt::Key_N, Qt::NoModifier, false, false},
        {"tab", Qt::Key_Tab, Qt::NoModifier, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers, QString(), c.repeat);
        EXPECT_EQ(is_activation_key(event), c.activates);
    }
}

// Catches Enter doing nothing on Qt's buttons outside dialogs, pressing
// twice, or pressing a disabled button.
TEST(EnterPressesButtons, EveryKindOfButtonOnceAndSpaceStillOnce)
{
    let_enter_press_buttons(*qApp);
    QWidget window;
    auto* push = new QPushButton(QStringLiteral("确认"), &window);
    auto* tool = new QToolButton(&window);
    auto* check = new QCheckBox(QStringLiteral("以后不再自动显示"), &window);
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    for (QAbstractButton* button : {static_cast<QAbstractButton*>(push), static_cast<QAbstractButton*>(tool),
                                    static_cast<QAbstractButton*>(check)}) {
        SCOPED_TRACE(button->metaObject()->className());
        QSignalSpy clicks(button, &QAbstractButton::clicked);
        button->setFocus();
        QTest::keyClick(button, Qt::Key_Return);
        QTest::keyClick(button, Qt::Key_Enter, Qt::KeypadModifier);
        EXPECT_EQ(clicks.count(), 2);
        QTest::keyClick(button, Qt::Key_Space);
        EXPECT_EQ(clicks.count(), 3);
        QTest::keyClick(button, Qt::Key_Return, Qt::ControlModifier);
        EXPECT_EQ(clicks.count(), 3);
        button->setEnabled(false);
        QTest::keyClick(button, Qt::Key_Return);
        EXPECT_EQ(clicks.count(), 3);
    }
    EXPECT_TRUE(check->isChecked()); // three presses
}

} // namespace
} // namespace sonette
