// FilePattern: the generator's wildcards against file names.
#include "shared/file_pattern.h"

#include <gtest/gtest.h>

namespace sonette {
namespace {

struct PatternCase {
    const char* pattern;
    const char* name;
    bool matches;
};

void PrintTo(const PatternCase& c, std::ostream* os) { *os << c.pattern << " ~ " << c.name; }

class FilePatternTest : public testing::TestWithParam<PatternCase> {};

// Each row names a rule a wrong matcher breaks.
TEST_P(FilePatternTest, Matches)
{
    const PatternCase& c = GetParam();
    SCOPED_TRACE(std::string(c.pattern) + " ~ " + c.name);
    EXPECT_EQ(FilePattern(QString::fromUtf8(c.pattern)).matches(QByteArray(c.name)), c.matches);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, FilePatternTest,
    testing::Values(
        // the default list of parts, any of which may match
        PatternCase{"*.mp1;*.mp2;*.mp3;*.ra;*.rm;*.wma", "song.mp3", true},
        PatternCase{"*.mp1;*.mp2;*.mp3;*.ra;*.rm;*.wma", "song.wma", true},
        PatternCase{"*.mp1;*.mp2;*.mp3;*.ra;*.rm;*.wma", "song.ogg", false},
        // matched whole, not as a prefix or a substring
        PatternCase{"*.mp3", "a.mp3x", false},
        PatternCase{"*.mp3", "a.mp3.bak", false},
        PatternCase{"*.rm", "a.ram", false},
        // letters without regard to case, also beyond ASCII
        PatternCase{"*.MP3", "Song.mP3", true},
        PatternCase{"ÄB*", "äbc.mp3", true},
        PatternCase{"*.mp3", "ÄRGER.MP3", true},
        // "?" is exactly one character, a Chinese one too (three bytes)
        PatternCase{"??.mp3", "ab.mp3", true},
        PatternCase{"??.mp3", "abc.mp3", false},
        PatternCase{"?.mp3", "歌.mp3", true},
        PatternCase{"*歌*", "一首歌.wma", true},
        // "*" backtracks: a later ".mp3" after an earlier one
        PatternCase{"*.mp3", "a.mp3.b.mp3", true},
        PatternCase{"a*b*c", "aXbYbZc", true},
        PatternCase{"a*b*c", "aXbYbZ", false},
        // "*.*" takes names without a dot too
        PatternCase{"*.*", "README", true},
        PatternCase{"*.mp3; *.* ", "README", true},
        // blanks around parts are ignored; empty parts never match
        PatternCase{" *.mp3 ; *.wma ", "x.wma", true},
        PatternCase{"*.mp3;;", "x", false},
        PatternCase{"", "x.mp3", false},
        PatternCase{" ; ", "x.mp3", false}));

// An empty pattern says so, so that the window can tell the user.
TEST(FilePattern, EmptyPatternIsEmpty)
{
    EXPECT_TRUE(FilePattern(QStringLiteral(" ; ;")).is_empty());
    EXPECT_FALSE(FilePattern(kAllFilesPattern).is_empty());
    EXPECT_FALSE(FilePattern(kDefaultMediaPattern).is_empty());
}

} // namespace
} // namespace sonette
