// Widget tests of the controls on the offscreen platform: the factory, the
// host's load and save, the hover reset across a window, click focus, the
// sweep timer and the widgets following their models' sizes.
#include "controls/MyComBut.h"
#include "controls/MyLabel.h"
#include "controls/MyLine.h"
#include "controls/MyProgressBar.h"
#include "controls/MySignal.h"
#include "controls/MyValue.h"
#include "controls/control_factory.h"
#include "store_printer.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace sonette {
namespace {

// Catches a class name missing from the factory or bound to the wrong kind.
TEST(ControlFactory, CreatesEveryControlByItsClassName)
{
    const QStringList names = control_class_names();
    ASSERT_EQ(names, (QStringList{"SN_Ctrl.MyLabel", "SN_Ctrl.MyComBut", "SN_Ctrl.MyProgressBar", "SN_Ctrl.MyValue",
                                  "SN_Ctrl.MySignal", "SN_Ctrl.MyLine"}));
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        std::unique_ptr<SNControl> control(create_control(name));
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->class_name(), name);
        EXPECT_EQ(QString::fromLatin1(control->metaObject()->className()), QStringLiteral("sonette::") + name.mid(8));
    }
    std::unique_ptr<SNControl> lower(create_control(u"sn_ctrl.mylabel"));
    EXPECT_NE(qobject_cast<MyLabel*>(lower.get()), nullptr);
    EXPECT_EQ(create_control(u"SN_Ctrl.MyKnob"), nullptr);

    QWidget window;
    QWidget* from_c = snctrl_create_control("SN_Ctrl.MyLine", &window);
    EXPECT_NE(qobject_cast<MyLine*>(from_c), nullptr);
    EXPECT_EQ(from_c->parentWidget(), &window);
    EXPECT_EQ(snctrl_create_control(nullptr, &window), nullptr);
}

// New controls have the sizes of the product, converted at 15 twips a pixel.
TEST(ControlWidgets, NewControlsHaveTheirSizes)
{
    EXPECT_EQ(MyLabel().size(), QSize(213, 45));
    EXPECT_EQ(MyComBut().size(), QSize(320, 240));
    EXPECT_EQ(MyProgressBar().size(), QSize(249, 17));
    EXPECT_EQ(MyValue().size(), QSize(311, 206));
    EXPECT_EQ(MySignal().size(), QSize(320, 240));
    EXPECT_EQ(MyLine().size(), QSize(320, 2)); // made 25 twips high at once
}

// The host stores the size beside the keys and sizes the control after
// loading, which runs the layout pass that paints the loaded colours.
TEST(ControlWidgets, HostSaveAndLoadKeepTheSizeAndRunTheLayoutPass)
{
    MyLabel label;
    label.set_size_twips({1500, 450});
    label.set_fontsize(10); // a new label's 8.25 points would load as 8
    label.set_forecolor("848284");
    label.set_caption("Powered by");
    PropertyStore saved;
    save_control(label, saved);
    EXPECT_EQ(saved.keys().front(), u"_extentx");
    EXPECT_EQ(saved.keys().at(1), u"_extenty");
    EXPECT_EQ(saved.read_int32(u"_extentx", 0), 1500);

    MyLabel loaded;
    load_control(loaded, saved);
    EXPECT_EQ(loaded.size(), QSize(100, 30));
    EXPECT_EQ(loaded.model().text_colour(), (Rgb{132, 130, 132}));
    EXPECT_EQ(loaded.caption(), u"Powered by");
    PropertyStore resaved;
    save_control(loaded, resaved);
    EXPECT_EQ(resaved, saved);
}

// Property writes reach the host as changed keys; by name too, for a host that
// sets the properties of a design.
TEST(ControlWidgets, WritesEmitTheChangedKey)
{
    MyValue value;
    QSignalSpy spy(&value, &SNControl::property_changed);
    value.set_bc("FF");
    ASSERT_TRUE(value.setProperty("max", 50.0));
    ASSERT_EQ(spy.count(), 2);
    EXPECT_EQ(spy.at(0).at(0).toString(), u"bc");
    EXPECT_EQ(spy.at(1).at(0).toString(), u"max");
    EXPECT_EQ(value.property("ver").toString(), u"3.0.70");
}

// A host places its controls before it shows the window: a property write
// must not undo that size, and the layout pass must see it.
TEST(ControlWidgets, HostGeometryBeforeShowIsKept)
{
    QWidget window;
    MyProgressBar bar(&window);
    bar.setGeometry(10, 10, 200, 15);
    bar.set_max(100);
    bar.set_value(50);
    EXPECT_EQ(bar.geometry(), QRect(10, 10, 200, 15));
    EXPECT_EQ(bar.model().track_rect().width, 3000);
    EXPECT_EQ(bar.model().block_rect().right(), 1500);
    window.show();
    EXPECT_EQ(bar.geometry(), QRect(10, 10, 200, 15));
    EXPECT_EQ(bar.value(), 50);
}

// The widget follows sizes its model decides: shadow_right widens the label.
TEST(ControlWidgets, LabelWidensWithTheShadowOffset)
{
    MyLabel label;
    label.resize(100, 30);
    label.set_shadow_right(30);
    EXPECT_EQ(label.size(), QSize(102, 30));
    EXPECT_EQ(label.model().text_rect().width, 1500);
}

// Whatever height a host or a layout gives, the rule is 2 pixels (25 twips).
TEST(ControlWidgets, LineKeepsItsHeightOnResize)
{
    QWidget window;
    MyLine line(&window);
    window.show();
    line.resize(300, 50);
    EXPECT_EQ(line.size(), QSize(300, 2));
    EXPECT_EQ(line.model().size(), (SizeTwips{4500, 25}));
    line.resize(120, 1);
    EXPECT_EQ(line.size(), QSize(120, 2));
    EXPECT_EQ(line.model().line_length(), 1800);
}

// A window of three buttons and a label, as the compact window builds its strip.
class ComButWindow : public testing::Test {
protected:
    void SetUp() override
    {
        window.resize(400, 100);
        for (int i = 0; i < 3; ++i) {
            auto* button = new MyComBut(&window);
            button->set_caption(QStringLiteral("B%1").arg(i));
            button->setGeometry(10 + 110 * i, 10, 100, 40);
            buttons.push_back(button);
        }
        label = new MyLabel(&window);
        label->move(0, 60);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    std::vector<bool> raised() const
    {
        std::vector<bool> states;
        for (const MyComBut* button : buttons)
            states.push_back(button->raised() && button->push_button()->isVisible());
        return states;
    }

    static void move_over(QWidget* target, QPoint at)
    {
        QMouseEvent move(QEvent::MouseMove, at, target->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(target, &move);
    }

    QWidget window;
    std::vector<MyComBut*> buttons;
    MyLabel* label = nullptr;
};

// Hovering A and then B leaves only B raised.
TEST_F(ComButWindow, HoverOverTheCaptionResetsTheOthers)
{
    QTest::mouseMove(buttons[0]->caption_label(), buttons[0]->caption_label()->rect().center());
    EXPECT_EQ(raised(), (std::vector<bool>{true, false, false}));
    QTest::mouseMove(buttons[2]->caption_label(), buttons[2]->caption_label()->rect().center());
    EXPECT_EQ(raised(), (std::vector<bool>{false, false, true}));
    // Off every button the last one stays raised until the host resets it.
    QTest::mouseMove(&window, QPoint(395, 95));
    EXPECT_EQ(raised(), (std::vector<bool>{false, false, true}));
    buttons[2]->cmHide();
    EXPECT_EQ(raised(), (std::vector<bool>{false, false, false}));
}

// A move over the surface resets the buttons too and skips the label, which
// has no cmHide; a move over the raised push button changes nothing.
TEST_F(ComButWindow, HoverOverTheSurfaceAndThePushButton)
{
    move_over(buttons[1], QPoint(1, 1));
    EXPECT_EQ(raised(), (std::vector<bool>{false, true, false}));
    move_over(buttons[0], QPoint(1, 38));
    EXPECT_EQ(raised(), (std::vector<bool>{true, false, false}));
    move_over(buttons[0]->push_button(), QPoint(5, 5));
    EXPECT_EQ(raised(), (std::vector<bool>{true, false, false}));
    // The frame around the caption belongs to neither the caption nor the surface.
    move_over(buttons[2]->findChild<QWidget*>(QStringLiteral("frame")), QPoint(0, 0));
    EXPECT_EQ(raised(), (std::vector<bool>{true, false, false}));
}

// A click raises Click once and leaves the focus on the hidden text box.
TEST_F(ComButWindow, ClickRaisesClickOnceAndMovesTheFocus)
{
    MyComBut* button = buttons[1];
    QTest::mouseMove(button->caption_label(), button->caption_label()->rect().center());
    QSignalSpy clicks(button, &MyComBut::Click);
    QTest::mouseClick(button->push_button(), Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(window.focusWidget(), button->focus_sink());
}

// A caption wider than the frame is cut at the frame's edges.
TEST_F(ComButWindow, CaptionIsClippedByTheFrame)
{
    MyComBut* button = buttons[0];
    button->set_caption(QStringLiteral("a very long caption that is wider than the frame"));
    button->resize(100, 40); // centres it
    const QRect frame = button->findChild<QWidget*>(QStringLiteral("frame"))->geometry();
    EXPECT_EQ(frame.size(), QSize(65, 37));
    EXPECT_GT(button->caption_label()->width(), frame.width());
    EXPECT_EQ(button->caption_label()->parentWidget()->objectName(), u"frame");
}

// The sweep runs only while the control is shown: shown, 131 ticks from 0 end
// at 1; hidden (itself or with its window), no timer runs and nothing moves.
TEST(MySignalWidget, SweepsOnlyWhileShown)
{
    QWidget window;
    auto* signal = new MySignal(&window);
    EXPECT_FALSE(signal->sweeping());
    EXPECT_FALSE(signal->step());
    EXPECT_EQ(signal->bar().value(), 0);

    window.show();
    EXPECT_TRUE(signal->sweeping());
    for (int i = 0; i < 131; ++i)
        ASSERT_TRUE(signal->step());
    EXPECT_EQ(signal->bar().value(), 1);

    signal->hide();
    EXPECT_FALSE(signal->sweeping());
    EXPECT_FALSE(signal->step());
    EXPECT_EQ(signal->bar().value(), 1);

    signal->show();
    EXPECT_TRUE(signal->sweeping());
    window.hide();
    EXPECT_FALSE(signal->sweeping());
}

// The bar fills the control after every resize.
TEST(MySignalWidget, BarFillsTheControl)
{
    MySignal signal;
    signal.resize(150, 15);
    EXPECT_EQ(signal.bar().geometry(), QRect(0, 0, 150, 15));
    EXPECT_EQ(signal.bar().model().block_rect().height, 195);
}

} // namespace
} // namespace sonette
