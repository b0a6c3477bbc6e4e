// Tests of the command-line and Exec quoting rules behind the shortcut files.
#include "shortcut/desktop_entry.h"

#include <gmock/gmock.h>

namespace {

using pathwick::exec_value;
using pathwick::join_command_line;
using pathwick::split_command_line;
using pathwick::split_exec_value;
using Arguments = std::vector<std::string>;

struct SplitCase {
    const char* text;
    Arguments expected;
};

// Catches a wrong reading of blanks, quotes and backslashes in an argument text.
TEST(SplitCommandLine, Table)
{
    const SplitCase cases[] = {
        { "", {} },
        { "   ", {} },
        { "a b", { "a", "b" } },
        { "  a \t  b  ", { "a", "b" } },
        { R"("a b" c)", { "a b", "c" } },
        { R"(say \"hi\")", { "say", "\"hi\"" } },
        { R"("C:\dir\\" x)", { "C:\\dir\\", "x" } },
        { R"(a\b c\\d)", { "a\\b", "c\\\\d" } },
        { R"(a""b)", { "ab" } },
        { R"("")", { "" } },
        { R"("a ""b"" c")", { "a \"b\" c" } },
        { R"(100% "50 %")", { "100%", "50 %" } },
        { R"("open)", { "open" } },
    };
    for (const SplitCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(split_command_line(c.text), c.expected);
    }
}

// Catches a join that does not give back the text it came from: every text in
// the shortest form survives a split and a join unchanged.
TEST(JoinCommandLine, ShortestFormRoundTrips)
{
    for (const char* text : { "", "--title \"Hello World\" 100%", R"(say \"hi\")", R"("C:\Program Files\\")",
                              R"("")", R"(a\b)", R"("He said \"yes\"")", "$HOME '*' ~user", "中文 \"带 空格\"" }) {
        SCOPED_TRACE(text);
        EXPECT_EQ(join_command_line(split_command_line(text)), text);
    }
    EXPECT_EQ(join_command_line({ "a", "b c", "" }), "a \"b c\" \"\"");
}

// Catches quoting that the format does not allow, a bare %, or escapes that do
// not read back.
TEST(ExecValue, QuotesAndReadsBack)
{
    EXPECT_EQ(exec_value({ "/usr/bin/x", "a b", "50%" }), "/usr/bin/x \"a b\" 50%%");
    EXPECT_EQ(exec_value({ "a\\b", "$x", "`c`", "q\"" }), R"("a\\b" "\$x" "\`c\`" "q\"")");
    EXPECT_EQ(exec_value({ "" }), "\"\"");

    const Arguments tricky[] = {
        { "/opt/Sonette dir/Sonette", "100%", "%f", "a\"b", "back\\slash" },
        { "/bin/p", "$HOME", "`cmd`", "'single'", "semi;colon", "", "tab\there", "a=b", "~", "#" },
        { "/路径/程序", "参数 一", "%%" },
    };
    for (const Arguments& arguments : tricky) {
        SCOPED_TRACE(exec_value(arguments));
        EXPECT_EQ(split_exec_value(exec_value(arguments)), arguments);
    }
    EXPECT_EQ(split_exec_value("\"open"), std::nullopt);
}

} // namespace
