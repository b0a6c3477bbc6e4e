// Tests of MyValue's fill, colour number, version and stored form, and of MyLine's rule.
#include "controls/line_model.h"
#include "controls/value_model.h"

#include "store_printer.h"

#include <gtest/gtest.h>

namespace sonette {
namespace {

ValueModel two_thousand_wide()
{
    ValueModel model;
    model.resize({2000, 270});
    return model;
}

TEST(ValueModel, FillIsValueOverMaxOfTheWidth)
{
    const std::pair<double, double> cases[] = {{25, 500}, {0, 0}, {100, 2000}, {150, 3000}, {12.5, 250}};
    for (const auto& [value, width] : cases) {
        SCOPED_TRACE(value);
        ValueModel model = two_thousand_wide();
        model.set_value(value);
        EXPECT_DOUBLE_EQ(model.fill_rect().width, width);
        EXPECT_DOUBLE_EQ(model.fill_rect().height, 270);
    }
}

// max 0 or a negative width: the value is stored and reported, the bar stays.
TEST(ValueModel, WidthsTheBarCannotHaveLeaveItAsItWas)
{
    const std::pair<double, double> cases[] = {{0, 40}, {100, -5}, {-100, 5}};
    for (const auto& [max, value] : cases) {
        SCOPED_TRACE(max);
        ValueModel model = two_thousand_wide();
        model.set_value(40);
        model.set_max(max);
        std::vector<QString> keys;
        model.set_change_report([&](const QString& key) { keys.push_back(key); });
        model.set_value(value);
        EXPECT_DOUBLE_EQ(model.fill_rect().width, 800);
        EXPECT_EQ(model.value(), value);
        EXPECT_EQ(keys, std::vector<QString>{"value"});
    }
}

// max is only stored; the bar changes at the next write of value.
TEST(ValueModel, WritingMaxRedrawsNothing)
{
    ValueModel model = two_thousand_wide();
    model.set_value(50);
    model.set_max(200);
    EXPECT_DOUBLE_EQ(model.fill_rect().width, 1000);
    model.set_value(50);
    EXPECT_DOUBLE_EQ(model.fill_rect().width, 500);
}

// A resize empties the bar and repaints the stored colour.
TEST(ValueModel, LayoutPassEmptiesTheBar)
{
    ValueModel model = two_thousand_wide();
    model.set_value(50);
    model.resize({3000, 300});
    EXPECT_EQ(model.back_rect(), (RectTwips{0, 0, 3000, 300}));
    EXPECT_EQ(model.fill_rect(), (RectTwips{0, 0, 1, 300}));
    EXPECT_EQ(model.value(), 50);
}

struct BcCase {
    const char16_t* written;
    const char16_t* read;
    Rgb colour;
};

// bc is normalised, kept as a number and painted; the colour survives a resize.
TEST(ValueModel, BcIsKeptAsANumberAndPaintsAfterAResize)
{
    const BcCase cases[] = {
        {u"E7DFE7", u"E7DFE7", {0xE7, 0xDF, 0xE7}}, {u"FF", u"0000FF", {0, 0, 255}},
        {u"00FF00", u"00FF00", {0, 255, 0}},        {u"ff", u"000000", {0, 0, 0}},
        {u"1234567", u"123456", {0x12, 0x34, 0x56}},
    };
    for (const BcCase& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.written).toStdString());
        ValueModel model = two_thousand_wide();
        model.set_bc(QString::fromUtf16(c.written));
        EXPECT_EQ(model.bc(), QString::fromUtf16(c.read));
        EXPECT_EQ(model.back_colour(), c.colour);
        model.resize({500, 100});
        EXPECT_EQ(model.back_colour(), c.colour);
    }
}

TEST(ValueModel, VerIsMajorMinorRevision) { EXPECT_EQ(ValueModel::ver(), u"3.0.70"); }

// Defaults are not written; what is written loads back into the same control.
TEST(ValueModel, SaveWritesOnlyWhatDiffersFromTheDefaults)
{
    ValueModel model;
    PropertyStore defaults;
    model.set_bc("E7DFE7");
    model.save(defaults);
    EXPECT_TRUE(defaults.empty());

    model.set_max(250);
    model.set_value(30);
    model.set_bc("FF");
    PropertyStore saved;
    model.save(saved);
    EXPECT_EQ(saved.keys(), (std::vector<QString>{"max", "value", "bc"}));
    EXPECT_EQ(saved.read_text(u"bc", {}), u"0000FF");

    ValueModel loaded;
    loaded.load(saved);
    EXPECT_EQ(loaded.max(), 250);
    EXPECT_EQ(loaded.value(), 30);
    EXPECT_EQ(loaded.bc(), u"0000FF");
    loaded.resize({1000, 100});
    EXPECT_EQ(loaded.back_colour(), (Rgb{0, 0, 255}));
    PropertyStore resaved;
    loaded.save(resaved);
    EXPECT_EQ(resaved, saved);
}

// A stored bc is taken as it stands, without normalising.
TEST(ValueModel, LoadTakesTheStoredColourTextAsItStands)
{
    PropertyStore store;
    store.write("bc", QStringLiteral("FF"));
    ValueModel model;
    model.load(store);
    EXPECT_EQ(model.colour_number(), 255);
    ValueModel fresh;
    fresh.load(PropertyStore{});
    EXPECT_EQ(fresh.value(), 1);
    EXPECT_EQ(fresh.max(), 100);
    EXPECT_EQ(fresh.bc(), u"E7DFE7");
}

// Whatever height the host gives, the rule is 25 high and spans the width.
TEST(LineModel, IsAlways25HighAndSpansTheWidth)
{
    LineModel line;
    for (const SizeTwips size : {SizeTwips{4800, 3600}, SizeTwips{900, 10}, SizeTwips{30, 25}}) {
        SCOPED_TRACE(size.width);
        line.resize(size);
        EXPECT_EQ(line.size(), (SizeTwips{size.width, 25}));
        EXPECT_EQ(line.line_length(), size.width);
    }
}

} // namespace
} // namespace sonette
