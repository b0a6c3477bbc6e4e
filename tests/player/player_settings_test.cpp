// The text forms of the player's number and flag settings.
#include "player/player_settings.h"

#include <gtest/gtest.h>

namespace sonette {
namespace {

// A number setting is the leading number of its text, 0 when there is none.
TEST(PlayerSettings, ReadsLeadingNumber)
{
    const std::pair<const char*, int> cases[] = {
        {" 1234", 1234}, {"1234", 1234}, {"-15", -15}, {"  -15 ", -15}, {"12abc", 12},
        {"abc", 0},      {"", 0},        {" 12.6", 13}, {"-", 0},        {"99999999999", 2147483647},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(read_number_setting(QString::fromLatin1(text)), expected);
    }
}

// One leading blank when not negative, so the stored text reads back as it was.
TEST(PlayerSettings, WritesNumberWithLeadingBlank)
{
    EXPECT_EQ(number_setting_text(0), QStringLiteral(" 0"));
    EXPECT_EQ(number_setting_text(14550), QStringLiteral(" 14550"));
    EXPECT_EQ(number_setting_text(-30), QStringLiteral("-30"));
    for (int value : {0, 7, -7, 123456})
        EXPECT_EQ(read_number_setting(number_setting_text(value)), value);
}

// A flag is set only by exactly "True".
TEST(PlayerSettings, FlagIsExactlyTrue)
{
    EXPECT_TRUE(read_flag_setting(QStringLiteral("True")));
    for (const char* text : {"true", "TRUE", " True", "1", ""})
        EXPECT_FALSE(read_flag_setting(QString::fromLatin1(text))) << text;
    EXPECT_EQ(flag_setting_text(true), QStringLiteral("True"));
    EXPECT_EQ(flag_setting_text(false), QStringLiteral("False"));
}

} // namespace
} // namespace sonette
