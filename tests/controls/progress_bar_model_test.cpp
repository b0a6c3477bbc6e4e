// Tests of MyProgressBar's block placement, layout pass and stored form, and of MySignal's sweep.
#include "controls/progress_bar_model.h"

#include "store_printer.h"

#include <gtest/gtest.h>

namespace sonette {
namespace {

// A track 1000 wide whose layout pass makes the block 50 wide.
ProgressBarModel thousand_wide_bar()
{
    ProgressBarModel bar;
    bar.resize({1000, 30 + 50.0 * 225 / 435});
    return bar;
}

struct PlacementCase {
    qint32 value;
    double left;
};

// The block's right edge stands at value / max of the track, in floating point.
TEST(ProgressBarModel, PlacesTheBlockRightEdgeAtTheFraction)
{
    const PlacementCase cases[] = {{0, -50}, {50, 450}, {100, 950}, {130, 1250}, {1, -40}, {-10, -150}};
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(c.value);
        ProgressBarModel bar = thousand_wide_bar();
        ASSERT_NEAR(bar.block_rect().width, 50, 1e-9);
        bar.set_value(c.value);
        EXPECT_NEAR(bar.block_rect().left, c.left, 1e-9);
        EXPECT_EQ(bar.value(), c.value);
    }
}

// Writing max moves the block for the stored value at once.
TEST(ProgressBarModel, WritingMaxRepositionsTheBlock)
{
    ProgressBarModel bar = thousand_wide_bar();
    bar.set_value(50);
    bar.set_max(200);
    EXPECT_NEAR(bar.block_rect().left, 200, 1e-9);
    EXPECT_EQ(bar.max(), 200);
}

// A list of one tip writes max 0 and then value 0: both are kept and the block
// stays hidden at the left instead of dividing by zero.
TEST(ProgressBarModel, MaxZeroKeepsTheBlockAtTheLeft)
{
    ProgressBarModel bar = thousand_wide_bar();
    bar.set_value(40);
    bar.set_max(0);
    EXPECT_NEAR(bar.block_rect().left, -50, 1e-9);
    bar.set_value(0);
    EXPECT_NEAR(bar.block_rect().left, -50, 1e-9);
    bar.set_value(7);
    EXPECT_NEAR(bar.block_rect().left, -50, 1e-9);
    EXPECT_EQ(bar.max(), 0);
    EXPECT_EQ(bar.value(), 7);
}

// The block keeps 15 above and below, is 435 wide per 225 high, and a resize
// hides it at the left whatever the value.
TEST(ProgressBarModel, LayoutPassSizesAndHidesTheBlock)
{
    ProgressBarModel bar;
    EXPECT_EQ(bar.block_rect(), (RectTwips{0, 15, 555, 225}));
    bar.set_value(60);
    bar.resize({3000, 255});
    EXPECT_EQ(bar.track_rect(), (RectTwips{0, 0, 3000, 255}));
    EXPECT_EQ(bar.block_rect(), (RectTwips{-435, 15, 435, 225}));
    EXPECT_EQ(bar.value(), 60);
}

TEST(ProgressBarModel, WritesReportTheirKeys)
{
    ProgressBarModel bar;
    std::vector<QString> keys;
    bar.set_change_report([&](const QString& key) { keys.push_back(key); });
    bar.set_value(1);
    bar.set_max(2);
    bar.set_backcolor(3);
    EXPECT_EQ(keys, (std::vector<QString>{"value", "max", "backcolor"}));
}

// Colours are stored with red in the low byte.
TEST(ProgressBarModel, BackcolorHoldsRedInTheLowByte)
{
    ProgressBarModel bar;
    EXPECT_EQ(bar.backcolor_rgb(), (Rgb{255, 255, 255}));
    bar.set_backcolor(0x0000FF);
    EXPECT_EQ(bar.backcolor_rgb(), (Rgb{255, 0, 0}));
    bar.set_backcolor(0x804020);
    EXPECT_EQ(bar.backcolor_rgb(), (Rgb{0x20, 0x40, 0x80}));
}

// All three keys are always written in order; loading stores the value
// without moving the block.
TEST(ProgressBarModel, SaveThenLoadGivesTheSameControl)
{
    ProgressBarModel bar = thousand_wide_bar();
    PropertyStore defaults;
    bar.save(defaults);
    EXPECT_EQ(defaults.keys(), (std::vector<QString>{"max", "backcolor", "value"}));
    EXPECT_EQ(defaults.read_int32(u"backcolor", 0), 16777215);

    bar.set_max(250);
    bar.set_backcolor(0x00FF00);
    bar.set_value(125);
    PropertyStore saved;
    bar.save(saved);

    ProgressBarModel loaded = thousand_wide_bar();
    loaded.load(saved);
    EXPECT_EQ(loaded.max(), 250);
    EXPECT_EQ(loaded.backcolor(), 0x00FF00);
    EXPECT_EQ(loaded.value(), 125);
    EXPECT_NEAR(loaded.block_rect().left, -50, 1e-9);

    ProgressBarModel empty;
    empty.load(PropertyStore{});
    EXPECT_EQ(empty.max(), 100);
    EXPECT_EQ(empty.value(), 0);
}

// One sweep is max + 30 ticks: the value runs 0 … 129 and starts again.
TEST(SignalSweep, RunsTo129AndStartsAgain)
{
    const std::pair<int, qint32> cases[] = {{1, 1}, {100, 100}, {129, 129}, {130, 0}, {131, 1}, {260, 0}};
    for (const auto& [ticks, value] : cases) {
        SCOPED_TRACE(ticks);
        ProgressBarModel bar;
        SignalSweep sweep(bar);
        sweep.set_shown(true);
        for (int i = 0; i < ticks; ++i)
            ASSERT_TRUE(sweep.step());
        EXPECT_EQ(bar.value(), value);
    }
}

TEST(SignalSweep, StartsWhiteAtZeroOfHundred)
{
    ProgressBarModel bar;
    bar.set_value(55);
    SignalSweep sweep(bar);
    EXPECT_EQ(bar.max(), 100);
    EXPECT_EQ(bar.value(), 0);
    EXPECT_EQ(bar.backcolor(), ProgressBarModel::kWhite);
    EXPECT_FALSE(sweep.shown());
}

// Hidden, a tick moves nothing and says the sweep has stopped.
TEST(SignalSweep, HiddenItStaysWhereItIs)
{
    ProgressBarModel bar;
    SignalSweep sweep(bar);
    sweep.set_shown(true);
    for (int i = 0; i < 40; ++i)
        sweep.step();
    sweep.set_shown(false);
    EXPECT_FALSE(sweep.step());
    EXPECT_EQ(bar.value(), 40);
    sweep.set_shown(true);
    EXPECT_TRUE(sweep.step());
    EXPECT_EQ(bar.value(), 41);
}

} // namespace
} // namespace sonette
