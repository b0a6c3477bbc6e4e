// Tests of the property store: order, key matching, defaults and type reading.
#include "controls/property_store.h"

#include <gtest/gtest.h>

namespace sonette {
namespace {

// A rewrite must keep the entry's place, or the saved order changes with edits.
TEST(PropertyStore, WritesInOrderAndRewritesInPlace)
{
    PropertyStore store;
    store.write("a", qint32(1));
    store.write("b", QStringLiteral("x"));
    store.write("c", true);
    store.write("b", QStringLiteral("y"));
    EXPECT_EQ(store.keys(), (std::vector<QString>{"a", "b", "c"}));
    EXPECT_EQ(store.read_text(u"b", {}), u"y");
}

// Catches a case-blind control missing lower-case stored keys, and an exact
// control matching keys it should not.
TEST(PropertyStore, MatchesKeysExactlyOrWithoutCase)
{
    PropertyStore store;
    store.write("fontname", QStringLiteral("Arial"));
    EXPECT_EQ(store.read_text(u"Fontname", QStringLiteral("default"), KeyMatch::IgnoreCase), u"Arial");
    EXPECT_EQ(store.read_text(u"Fontname", QStringLiteral("default"), KeyMatch::Exact), u"default");

    store.write("FONTNAME", QStringLiteral("Courier"), KeyMatch::IgnoreCase);
    EXPECT_EQ(store.keys(), std::vector<QString>{"FONTNAME"});
    EXPECT_TRUE(store.remove(u"FontName", KeyMatch::IgnoreCase));
    EXPECT_TRUE(store.empty());
}

TEST(PropertyStore, MissingKeysGiveTheDefault)
{
    const PropertyStore store;
    EXPECT_EQ(store.read_text(u"k", QStringLiteral("d")), u"d");
    EXPECT_EQ(store.read_int16(u"k", 7), 7);
    EXPECT_EQ(store.read_int32(u"k", -9), -9);
    EXPECT_EQ(store.read_single(u"k", 1.5f), 1.5f);
    EXPECT_EQ(store.read_double(u"k", 2.25), 2.25);
    EXPECT_TRUE(store.read_bool(u"k", true));
}

struct Int16Case {
    const char* name;
    PropertyValue stored;
    qint16 expected;
};

// Stored floats read as integers round to nearest, halves to even; values
// that do not fit or are no number give the default (here 99).
TEST(PropertyStore, ReadsIntegersByRounding)
{
    const Int16Case cases[] = {
        {"8.25", 8.25f, 8},         {"9.75", 9.75f, 10},          {"8.5", 8.5f, 8},
        {"9.5", 9.5, 10},           {"-2.5", -2.5, -2},           {"int32", qint32(1200), 1200},
        {"too big", qint32(40000), 99}, {"text number", QStringLiteral(" 12 "), 12},
        {"text", QStringLiteral("abc"), 99}, {"true", true, -1}, {"false", false, 0},
    };
    for (const Int16Case& c : cases) {
        SCOPED_TRACE(c.name);
        PropertyStore store;
        store.write("k", c.stored);
        EXPECT_EQ(store.read_int16(u"k", 99), c.expected);
    }
}

TEST(PropertyStore, ReadsTextsAndBooleansFromOtherTypes)
{
    PropertyStore store;
    store.write("n", qint16(5));
    store.write("t", QStringLiteral("True"));
    store.write("z", qint32(0));
    store.write("x", QStringLiteral("maybe"));
    EXPECT_EQ(store.read_text(u"n", {}), u"5");
    EXPECT_TRUE(store.read_bool(u"t", false));
    EXPECT_FALSE(store.read_bool(u"z", true));
    EXPECT_TRUE(store.read_bool(u"x", true));
    EXPECT_EQ(store.read_double(u"x", 4), 4);
}

// A value back at its default must drop the entry of an earlier save, or the
// old value would come back on loading.
TEST(PropertyStore, WriteUnlessDefaultDropsAStaleEntry)
{
    PropertyStore store;
    store.write_unless_default("c", QStringLiteral("848284"), QStringLiteral("000000"));
    EXPECT_TRUE(store.contains(u"c"));
    store.write_unless_default("c", QStringLiteral("000000"), QStringLiteral("000000"));
    EXPECT_FALSE(store.contains(u"c"));
}

} // namespace
} // namespace sonette
