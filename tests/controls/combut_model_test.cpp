// Tests of MyComBut's rules: layout pass, hover reset, keys and the stored form.
#include "controls/combut_model.h"

#include "store_printer.h"

#include <gtest/gtest.h>

namespace sonette {
namespace {

// A label 90 twips wide per character and 195 high at 9 points, in proportion to the size.
SizeTwips fake_measure(const QString& caption, const FontSpec& font)
{
    const double scale = font.size_points / 9;
    return {90 * caption.size() * scale, 195 * scale};
}

// Controls of a window: MyComBut models, controls without cmHide (null), and
// controls with a cmHide that refuses.
struct FakePeer {
    ComButModel* combut = nullptr;
    bool has_cm_hide = false;
    bool refuses = false;
    int cm_hide_calls = 0;
};

class FakePeers final : public HoverPeers {
public:
    explicit FakePeers(std::vector<FakePeer>& peers)
        : m_peers(peers)
    {
    }
    int count() const override { return static_cast<int>(m_peers.size()); }
    bool is_combut(int index) const override { return m_peers[index].combut != nullptr; }
    bool cm_hide(int index) override
    {
        FakePeer& peer = m_peers[index];
        if (peer.combut != nullptr) {
            peer.combut->cmHide();
            ++peer.cm_hide_calls;
            return true;
        }
        if (!peer.has_cm_hide || peer.refuses)
            return false;
        ++peer.cm_hide_calls;
        return true;
    }

private:
    std::vector<FakePeer>& m_peers;
};

ComButModel make_model() { return ComButModel(fake_measure); }

TEST(ComButModel, NewControlIsFlatWithTheCaptionButton)
{
    const ComButModel model = make_model();
    EXPECT_FALSE(model.raised());
    EXPECT_EQ(model.caption(), u"Button");
    EXPECT_EQ(model.size(), ComButModel::kNewSize);
    EXPECT_EQ(model.lb_rect().width, 540);
}

struct LayoutCase {
    const char* name;
    SizeTwips size;
    SizeTwips laid_out;
    RectTwips frame;
    RectTwips lb;
    RectTwips txt;
};

// Centring of txt and frame in cm and of lb in the frame; the frame keeps its
// size even when it is larger than the control; a control smaller than its
// label grows to it.
TEST(ComButModel, LayoutPassCentresThePartsAndGrowsToTheLabel)
{
    // The caption "Button" is 540 × 195.
    const LayoutCase cases[] = {
        {"roomy", {1975, 1555}, {1975, 1555}, {500, 500, 975, 555}, {217.5, 180, 540, 195}, {950, 710, 75, 135}},
        {"compact", {600, 255}, {600, 255}, {-187.5, -150, 975, 555}, {217.5, 180, 540, 195}, {262.5, 60, 75, 135}},
        {"too small", {100, 100}, {540, 195}, {-217.5, -180, 975, 555}, {217.5, 180, 540, 195}, {232.5, 30, 75, 135}},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        ComButModel model = make_model();
        model.resize(c.size);
        EXPECT_EQ(model.size(), c.laid_out);
        EXPECT_EQ(model.cm_rect(), (RectTwips{0, 0, c.laid_out.width, c.laid_out.height}));
        EXPECT_EQ(model.frame_rect(), c.frame);
        EXPECT_EQ(model.lb_rect(), c.lb);
        EXPECT_EQ(model.txt_rect(), c.txt);
    }
}

// fontsize lays out again at once; Caption resizes the label in place and
// waits for the next size change to centre it.
TEST(ComButModel, FontSizeRecentresAtOnceCaptionAtTheNextResize)
{
    ComButModel model = make_model();
    model.resize({1975, 1555});
    model.set_fontsize(18);
    EXPECT_EQ(model.lb_rect(), (RectTwips{-52.5, 82.5, 1080, 390}));

    model.set_fontsize(9);
    model.set_caption("OK");
    EXPECT_EQ(model.lb_rect(), (RectTwips{217.5, 180, 180, 195}));
    model.resize({1975, 1555});
    EXPECT_EQ(model.lb_rect(), (RectTwips{397.5, 180, 180, 195}));
}

// Hovering A then B leaves only B raised; controls of other kinds are not touched by a move over the label.
TEST(ComButModel, LabelHoverResetsEveryComButOfTheWindow)
{
    ComButModel a = make_model();
    ComButModel b = make_model();
    ComButModel c = make_model();
    std::vector<FakePeer> window{{&a}, {nullptr, true}, {&b}, {&c}};
    FakePeers peers(window);

    a.hover(HoverPart::Label, peers);
    EXPECT_TRUE(a.raised());
    b.hover(HoverPart::Label, peers);
    EXPECT_FALSE(a.raised());
    EXPECT_TRUE(b.raised());
    EXPECT_FALSE(c.raised());
    EXPECT_EQ(window[1].cm_hide_calls, 0);
    EXPECT_EQ(window[0].cm_hide_calls, 2); // A was reset by its own hover as well
}

// A move over the surface calls cmHide on every control that has it; one
// without it or one that refuses does not stop the loop.
TEST(ComButModel, SurfaceHoverCallsCmHideOnEveryControl)
{
    ComButModel a = make_model();
    ComButModel b = make_model();
    std::vector<FakePeer> nobody;
    FakePeers alone(nobody);
    b.hover(HoverPart::Surface, alone);
    ASSERT_TRUE(b.raised());
    std::vector<FakePeer> window{{nullptr, false}, {nullptr, true, true}, {&b}, {nullptr, true}, {&a}};
    FakePeers peers(window);

    a.hover(HoverPart::Surface, peers);
    EXPECT_TRUE(a.raised());
    EXPECT_FALSE(b.raised());
    EXPECT_EQ(window[3].cm_hide_calls, 1);
    EXPECT_EQ(window[4].cm_hide_calls, 1);
}

// A move over the raised push button changes nothing, and leaving every
// button keeps the last one raised until cmHide.
TEST(ComButModel, PushButtonMovesChangeNothing)
{
    ComButModel a = make_model();
    ComButModel b = make_model();
    std::vector<FakePeer> window{{&a}, {&b}};
    FakePeers peers(window);
    a.hover(HoverPart::Label, peers);
    b.hover(HoverPart::PushButton, peers);
    EXPECT_TRUE(a.raised());
    EXPECT_FALSE(b.raised());
    EXPECT_EQ(window[0].cm_hide_calls, 1);
    a.cmHide();
    EXPECT_FALSE(a.raised());
}

TEST(ComButModel, WritesReportCapitalisedKeys)
{
    ComButModel model = make_model();
    std::vector<QString> keys;
    model.set_change_report([&](const QString& key) { keys.push_back(key); });
    model.set_caption("x");
    model.set_fontsize(10);
    model.set_fontname("Arial");
    model.set_fontitalic(true);
    model.set_fontbold(true);
    EXPECT_EQ(keys, (std::vector<QString>{"Caption", "Fontsize", "Fontname", "Fontitalic", "Fontbold"}));
}

// Stored instances carry lower-case keys; they must load all the same.
TEST(ComButModel, LoadsLowerCaseKeysAndRoundsTheFontSize)
{
    PropertyStore store;
    store.write("fontname", QStringLiteral("MS Sans Serif"));
    store.write("fontsize", 8.25f);
    store.write("fontitalic", false);
    store.write("fontbold", true);
    store.write("caption", QStringLiteral("播放"));
    ComButModel model = make_model();
    model.load(store);
    EXPECT_EQ(model.fontname(), u"MS Sans Serif");
    EXPECT_EQ(model.fontsize(), 8);
    EXPECT_TRUE(model.fontbold());
    EXPECT_EQ(model.caption(), u"播放");
    EXPECT_EQ(model.lb_rect().width, 90 * 2 * 8 / 9.0);
}

TEST(ComButModel, SaveThenLoadGivesTheSameControl)
{
    ComButModel model = make_model();
    model.set_fontname("Arial");
    model.set_fontsize(11);
    model.set_fontitalic(true);
    model.set_caption("Ｘ");
    PropertyStore saved;
    model.save(saved);
    EXPECT_EQ(saved.keys(), (std::vector<QString>{"Fontname", "Fontsize", "Fontitalic", "Fontbold", "Caption"}));

    ComButModel loaded = make_model();
    loaded.load(saved);
    PropertyStore resaved;
    loaded.save(resaved);
    EXPECT_EQ(resaved, saved);

    // A store without keys gives the reading defaults.
    ComButModel fresh = make_model();
    fresh.load(PropertyStore{});
    EXPECT_EQ(fresh.fontname(), u"Times New Roman");
    EXPECT_EQ(fresh.fontsize(), 9);
    EXPECT_EQ(fresh.caption(), u"");
}

} // namespace
} // namespace sonette
