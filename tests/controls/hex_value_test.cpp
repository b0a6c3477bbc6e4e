// Tests of hex_value and the colour-text rules.
#include "controls/hex_value.h"

#include <gtest/gtest.h>

namespace sonette {
namespace {

struct HexCase {
    const char16_t* text;
    double value;
};

// Catches lower-case digits being read, a character outside the digits
// shifting the others, and the digit order being reversed.
TEST(HexValue, ReadsUpperCaseDigitsOnlyAndKeepsPlaces)
{
    const HexCase cases[] = {
        {u"", 0},           {u"0", 0},         {u"E7", 231},      {u"FF", 255},
        {u"ff", 0},         {u"Ff", 240},      {u"fF", 15},       {u"10", 16},
        {u"G1", 1},         {u"1G", 16},       {u" 1", 1},        {u"E7DFE7", 0xE7DFE7},
        {u"FFFFFF", 0xFFFFFF}, {u"00000F", 15}, {u"ABCDEF12", 0xABCDEF12},
    };
    for (const HexCase& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.text).toStdString());
        EXPECT_EQ(hex_value(QString::fromUtf16(c.text)), c.value);
    }
}

struct TextCase {
    const char16_t* in;
    const char16_t* out;
};

// Catches padding at the wrong end, cutting from the wrong end, and case changes.
TEST(ColourText, NormalisingPadsInFrontAndCutsToSix)
{
    const TextCase cases[] = {
        {u"", u"000000"},        {u"F", u"00000F"},         {u"12345", u"012345"},
        {u"123456", u"123456"}, {u"1234567", u"123456"},   {u"ff0000", u"ff0000"},
        {u"ABCDEFGHI", u"ABCDEF"},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.in).toStdString());
        EXPECT_EQ(normalised_colour_text(QString::fromUtf16(c.in)), QString::fromUtf16(c.out));
    }
}

struct ColourCase {
    const char16_t* text;
    Rgb colour;
};

// The layout pass splits the stored text as it stands: blue is the last two
// characters, so short and long texts split differently from pairs.
TEST(ColourText, SplitsRedGreenAndLastTwoAsBlue)
{
    const ColourCase cases[] = {
        {u"00000F", {0, 0, 15}},       {u"ff0000", {0, 0, 0}},        {u"848284", {132, 130, 132}},
        {u"FFFFFF", {255, 255, 255}},  {u"", {0, 0, 0}},              {u"F", {15, 0, 15}},
        {u"ABC", {171, 12, 188}},      {u"12345678", {0x12, 0x34, 0x78}},
    };
    for (const ColourCase& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.text).toStdString());
        EXPECT_EQ(colour_from_text(QString::fromUtf16(c.text)), c.colour);
    }
}

// MyValue's rule takes three pairs, so a long text's tail is ignored.
TEST(ColourText, PairsTakeCharactersFiveAndSixAsBlue)
{
    const ColourCase cases[] = {
        {u"0000FF", {0, 0, 255}}, {u"00FF00", {0, 255, 0}}, {u"1234567", {0x12, 0x34, 0x56}}, {u"", {0, 0, 0}},
    };
    for (const ColourCase& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.text).toStdString());
        EXPECT_EQ(colour_from_pairs(QString::fromUtf16(c.text)), c.colour);
    }
}

// Catches lower-case output and a missing or wrong-ended zero padding.
TEST(ColourText, NumberTextIsUpperCaseWithAtLeastSixDigits)
{
    EXPECT_EQ(colour_number_text(255), u"0000FF");
    EXPECT_EQ(colour_number_text(0xE7DFE7), u"E7DFE7");
    EXPECT_EQ(colour_number_text(0), u"000000");
    EXPECT_EQ(colour_number_text(0x1234567), u"1234567");
    EXPECT_EQ(colour_number_text(-5), u"000000");
}

} // namespace
} // namespace sonette
