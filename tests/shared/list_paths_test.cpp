// Full paths, completion of relative entries and display names, in both styles.
#include "shared/list_paths.h"

#include "qt_printers.h"

#include <gtest/gtest.h>

namespace sonette {
namespace {

struct FullPathCase {
    const char* name;
    PathStyle style;
    QString entry;
    bool full;
};

TEST(ListPathsTest, RecognisesFullPaths)
{
    const FullPathCase cases[] = {
        {"posix absolute", PathStyle::Posix, u"/home/a.mp3"_qs, true},
        {"posix takes a list written on Windows", PathStyle::Posix, u"D:\\a\\one.mp3"_qs, true},
        {"posix relative", PathStyle::Posix, u"music/a.mp3"_qs, false},
        {"posix backslash is not a root", PathStyle::Posix, u"\\music\\two.wma"_qs, false},
        {"windows drive", PathStyle::Windows, u"D:\\a\\one.mp3"_qs, true},
        {"windows leading backslash is relative", PathStyle::Windows, u"\\music\\two.wma"_qs, false},
        {"windows slash root is relative", PathStyle::Windows, u"/a.mp3"_qs, false},
        {"one character", PathStyle::Windows, u"D"_qs, false},
        {"colon first", PathStyle::Posix, u":a"_qs, false},
    };
    for (const FullPathCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(is_full_path(c.entry, c.style), c.full);
    }
}

struct CompletionCase {
    const char* name;
    PathStyle style;
    QString program_dir;
    QString entry;
    QString completed;
};

TEST(ListPathsTest, CompletesRelativeEntries)
{
    const CompletionCase cases[] = {
        {"windows full path kept", PathStyle::Windows, u"E:\\Player"_qs, u"D:\\a\\one.mp3"_qs,
         u"D:\\a\\one.mp3"_qs},
        {"windows relative entry", PathStyle::Windows, u"E:\\Player"_qs, u"\\music\\two.wma"_qs,
         u"E:\\Player\\music\\two.wma"_qs},
        {"windows drive root gives only its drive", PathStyle::Windows, u"E:\\"_qs,
         u"\\music\\two.wma"_qs, u"E:\\music\\two.wma"_qs},
        {"windows entry without a separator gets one", PathStyle::Windows, u"E:\\Player"_qs,
         u"1999.mp3"_qs, u"E:\\Player\\1999.mp3"_qs},
        {"windows drive root and no separator", PathStyle::Windows, u"E:\\"_qs, u"1999.mp3"_qs,
         u"E:\\1999.mp3"_qs},
        {"windows directory with a trailing separator", PathStyle::Windows, u"E:\\Player\\"_qs,
         u"\\a.mp3"_qs, u"E:\\Player\\a.mp3"_qs},
        {"posix full path kept", PathStyle::Posix, u"/opt/sonette"_qs, u"/home/l/a.mp3"_qs,
         u"/home/l/a.mp3"_qs},
        {"posix windows full path kept", PathStyle::Posix, u"/opt/sonette"_qs,
         u"D:\\a\\one.mp3"_qs, u"D:\\a\\one.mp3"_qs},
        {"posix relative entry", PathStyle::Posix, u"/opt/sonette"_qs, u"music/a.mp3"_qs,
         u"/opt/sonette/music/a.mp3"_qs},
        {"posix directory with a trailing separator", PathStyle::Posix, u"/opt/sonette/"_qs,
         u"a.mp3"_qs, u"/opt/sonette/a.mp3"_qs},
        {"posix root directory", PathStyle::Posix, u"/"_qs, u"a.mp3"_qs, u"/a.mp3"_qs},
        {"posix backslash is an ordinary character", PathStyle::Posix, u"/opt/sonette"_qs,
         u"\\music\\two.wma"_qs, u"/opt/sonette/\\music\\two.wma"_qs},
    };
    for (const CompletionCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(complete_entry(c.entry, c.program_dir, c.style), c.completed);
    }
}

struct NameCase {
    const char* name;
    QString path;
    QString display;
};

TEST(ListPathsTest, DisplayNameIsTheLastPartWithoutItsLastExtension)
{
    const NameCase cases[] = {
        {"windows path", u"D:\\a\\one.mp3"_qs, u"one"_qs},
        {"posix path", u"/home/l/Artist 1/07 - Title.mp3"_qs, u"07 - Title"_qs},
        {"every dot but the last kept", u"a.b.mp3"_qs, u"a.b"_qs},
        {"no dot, no separator", u"readme"_qs, u"readme"_qs},
        {"no extension", u"D:\\Songs\\Live"_qs, u"Live"_qs},
        {"dot in a directory is not an extension", u"D:\\dir.v2\\track"_qs, u"track"_qs},
        {"last of either separator", u"/a/b\\c.mp3"_qs, u"c"_qs},
        {"last of either separator, other order", u"D:\\a/b.c\\d.e/f.wma"_qs, u"f"_qs},
        {"name that is all extension", u"/a/.mp3"_qs, u""_qs},
        {"path ending in a separator", u"D:\\a\\"_qs, u""_qs},
        {"chinese name", u"D:\\昞\\歌曲.wma"_qs, u"歌曲"_qs},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(display_name(c.path), c.display);
    }
}

} // namespace
} // namespace sonette
