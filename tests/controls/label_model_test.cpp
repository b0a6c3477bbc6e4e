// Tests of MyLabel's rules: colour writers, offsets, layout pass, stacking and the stored form.
#include "controls/label_model.h"

#include "store_printer.h"

#include <gtest/gtest.h>

namespace sonette {
namespace {

std::vector<QString> reported_keys(LabelModel& model, const std::function<void()>& action)
{
    std::vector<QString> keys;
    model.set_change_report([&](const QString& key) { keys.push_back(key); });
    action();
    model.set_change_report({});
    return keys;
}

// The writers normalise before painting: "F" is blue 15, a long text is cut,
// and lower-case digits count as zero.
TEST(LabelModel, ColourWritersNormaliseAndPaint)
{
    LabelModel model;
    model.set_forecolor("F");
    EXPECT_EQ(model.forecolor(), u"00000F");
    EXPECT_EQ(model.text_colour(), (Rgb{0, 0, 15}));

    model.set_forecolor("1234567");
    EXPECT_EQ(model.forecolor(), u"123456");

    model.set_forecolor("ff0000");
    EXPECT_EQ(model.text_colour(), (Rgb{0, 0, 0}));

    model.set_shadow_color("FF0000");
    EXPECT_EQ(model.shadow_colour(), (Rgb{255, 0, 0}));
}

// A new control has empty colour texts, so the first layout pass paints both black.
TEST(LabelModel, NewControlTurnsBlackAtFirstLayout)
{
    LabelModel model;
    model.layout_pass();
    EXPECT_EQ(model.text_colour(), (Rgb{0, 0, 0}));
    EXPECT_EQ(model.shadow_colour(), (Rgb{0, 0, 0}));
    EXPECT_EQ(model.size(), LabelModel::kNewSize);
    EXPECT_DOUBLE_EQ(model.font().size_points, 8.25);
    EXPECT_TRUE(model.text_in_front());
}

// Catches the offset not widening the control, or the next layout pass
// shrinking the text label by the offset twice.
TEST(LabelModel, ShadowOffsetsGrowTheControlAndKeepTheTextLabel)
{
    LabelModel model;
    model.resize({100, 50});
    model.set_shadow_right(30);
    EXPECT_DOUBLE_EQ(model.size().width, 130);
    model.layout_pass();
    EXPECT_DOUBLE_EQ(model.text_rect().width, 100);
    EXPECT_EQ(model.shadow_rect(), (RectTwips{30, 0, 100, 50}));

    model.set_shadow_down(30);
    EXPECT_DOUBLE_EQ(model.size().height, 80);
    EXPECT_EQ(model.shadow_rect(), (RectTwips{30, 30, 100, 50}));
    EXPECT_EQ(model.text_rect(), (RectTwips{0, 0, 100, 50}));
}

struct LayoutCase {
    const char* name;
    SizeTwips size;
    float right;
    float down;
    RectTwips text;
    RectTwips shadow;
};

// The two labels fill the control exactly; offsets are rounded for the pass.
TEST(LabelModel, LayoutPassFillsTheControl)
{
    const LayoutCase cases[] = {
        {"no offset", {3195, 675}, 0, 0, {0, 0, 3195, 675}, {0, 0, 3195, 675}},
        {"two pixels", {3195, 675}, 30, 30, {0, 0, 3165, 645}, {30, 30, 3165, 645}},
        {"fraction", {1000, 500}, 10.4f, 9.6f, {0, 0, 990, 490}, {10.4f, 9.6f, 990, 490}},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        LabelModel model;
        PropertyStore store;
        store.write("shadow_right", c.right);
        store.write("shadow_down", c.down);
        model.load(store);
        model.resize(c.size);
        EXPECT_EQ(model.text_rect(), c.text);
        EXPECT_DOUBLE_EQ(model.shadow_rect().left, c.shadow.left);
        EXPECT_DOUBLE_EQ(model.shadow_rect().top, c.shadow.top);
        EXPECT_DOUBLE_EQ(model.shadow_rect().width, c.shadow.width);
        EXPECT_DOUBLE_EQ(model.shadow_rect().height, c.shadow.height);
    }
}

TEST(LabelModel, OrderPutsTheShadowOrTheTextInFront)
{
    LabelModel model;
    model.set_order(1);
    EXPECT_FALSE(model.text_in_front());
    model.set_order(0);
    EXPECT_TRUE(model.text_in_front());
    model.set_order(5);
    EXPECT_FALSE(model.text_in_front());
    model.set_order(-3);
    EXPECT_TRUE(model.text_in_front());
}

// Each write names its own key; backstyle names none; loading names none.
TEST(LabelModel, WritesReportTheirKeys)
{
    LabelModel model;
    const auto keys = reported_keys(model, [&] {
        model.set_shadow_color("1");
        model.set_backstyle(0);
        model.set_forecolor("2");
        model.set_caption("c");
        model.set_shadow_right(1);
        model.set_shadow_down(1);
        model.set_order(1);
        model.set_fontsize(10);
        model.set_fontname("Arial");
        model.set_fontitalic(true);
        model.set_fontbold(true);
    });
    EXPECT_EQ(keys, (std::vector<QString>{"shadow_color", "forecolor", "caption", "shadow_right", "shadow_down",
                                          "order", "fontsize", "fontname", "fontitalic", "fontbold"}));

    PropertyStore store;
    model.save(store);
    EXPECT_TRUE(reported_keys(model, [&] { model.load(store); }).empty());
}

TEST(LabelModel, BackstyleIsOpaqueAboveZero)
{
    LabelModel model;
    EXPECT_EQ(model.backstyle(), 1);
    model.set_backstyle(0);
    EXPECT_FALSE(model.opaque());
    model.set_backstyle(7);
    EXPECT_EQ(model.backstyle(), 1);
    model.set_backstyle(-1);
    EXPECT_EQ(model.backstyle(), 0);
}

// The "Powered by" credit line as a window stores it.
TEST(LabelModel, LoadsAStoredInstance)
{
    PropertyStore store;
    store.write("fontname", QStringLiteral("Times New Roman"));
    store.write("fontsize", 8.25f);
    store.write("fontitalic", true);
    store.write("fontbold", false);
    store.write("backstyle", qint16(1));
    store.write("caption", QStringLiteral("Powered by Qel_vor CorvidEngine"));
    store.write("shadow_right", 30.0f);
    store.write("shadow_down", 30.0f);
    store.write("forecolor", QStringLiteral("848284"));

    LabelModel model;
    model.resize({200, 100});
    model.load(store);
    EXPECT_EQ(model.size(), (SizeTwips{200, 100})); // loading keeps the size
    model.layout_pass();
    EXPECT_EQ(model.fontsize(), 8);
    EXPECT_TRUE(model.fontitalic());
    EXPECT_EQ(model.caption(), u"Powered by Qel_vor CorvidEngine");
    EXPECT_EQ(model.shadow_right(), 30);
    EXPECT_EQ(model.shadow_color(), u"FFFFFF");
    EXPECT_EQ(model.text_colour(), (Rgb{132, 130, 132}));
    EXPECT_EQ(model.shadow_colour(), (Rgb{255, 255, 255}));
    EXPECT_EQ(model.text_rect(), (RectTwips{0, 0, 170, 70}));
}

// Keys are matched exactly: a capitalised key is not this control's key.
TEST(LabelModel, KeysAreMatchedExactly)
{
    PropertyStore store;
    store.write("Caption", QStringLiteral("x"));
    store.write("FontSize", 20.0f);
    LabelModel model;
    model.load(store);
    EXPECT_EQ(model.caption(), u"");
    EXPECT_EQ(model.fontsize(), 9);
}

TEST(LabelModel, StoredFontSizesRoundToWholePoints)
{
    for (const auto& [stored, loaded] : {std::pair{8.25f, 8}, {9.75f, 10}, {12.0f, 12}}) {
        SCOPED_TRACE(stored);
        PropertyStore store;
        store.write("fontsize", stored);
        LabelModel model;
        model.load(store);
        EXPECT_EQ(model.fontsize(), loaded);
    }
}

// Default colours are not written, and loading without them gives them back;
// the keys come in the stored order.
TEST(LabelModel, SaveLeavesOutDefaultColours)
{
    LabelModel model;
    model.set_forecolor("000000");
    model.set_shadow_color("FFFFFF");
    PropertyStore store;
    model.save(store);
    EXPECT_EQ(store.keys(), (std::vector<QString>{"fontname", "fontsize", "fontitalic", "fontbold", "backstyle",
                                                  "caption", "shadow_right", "shadow_down"}));
    LabelModel loaded;
    loaded.load(store);
    EXPECT_EQ(loaded.forecolor(), u"000000");
    EXPECT_EQ(loaded.shadow_color(), u"FFFFFF");
}

// Save then load gives the same control, including colours that differ from
// the defaults (written last, shadow first).
TEST(LabelModel, SaveThenLoadGivesTheSameControl)
{
    LabelModel model;
    model.set_fontname("Arial");
    model.set_fontsize(12);
    model.set_fontbold(true);
    model.set_backstyle(0);
    model.set_caption("SN");
    model.set_shadow_right(30);
    model.set_shadow_down(15);
    model.set_shadow_color("C0C0C0");
    model.set_forecolor("800000");
    PropertyStore saved;
    model.save(saved);
    EXPECT_EQ(saved.keys().back(), u"forecolor");
    EXPECT_EQ(saved.read_single(u"shadow_down", 0), 15.0f);

    LabelModel loaded;
    loaded.load(saved);
    PropertyStore resaved;
    loaded.save(resaved);
    EXPECT_EQ(resaved, saved);
    EXPECT_EQ(loaded.shadow_down(), 15);
    EXPECT_FALSE(loaded.opaque());
}

} // namespace
} // namespace sonette
