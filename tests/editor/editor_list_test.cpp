// EditorList: every field kept as read, the file names, and delete and
// move-after against the literal step-by-step rules on random lists.
#include "editor/editor_list.h"

#include "shared/qt_printers.h"

#include <gtest/gtest.h>

#include <random>

namespace sonette {
namespace {

std::vector<QString> paths_of(const EditorList& list)
{
    std::vector<QString> paths;
    for (int row = 0; row < list.count(); ++row)
        paths.push_back(list.path(row));
    return paths;
}

std::vector<bool> flags_of(const EditorList& list)
{
    std::vector<bool> flags;
    for (int row = 0; row < list.count(); ++row)
        flags.push_back(list.is_selected(row));
    return flags;
}

struct NameCase {
    const char* name;
    const char* path;
    const char* file_name;
};

// Catches a name list that skips entries without a backslash (which shifts
// every later name) or splits at the wrong separator.
TEST(FileNameOf, EveryKindOfEntry)
{
    const NameCase cases[] = {
        {"windows", "D:\\a\\one.mp3", "one.mp3"},
        {"posix", "/music/two.wma", "two.wma"},
        {"mixed, last wins", "/m\\x/y\\z.mp3", "z.mp3"},
        {"no separator", "plain.mp3", "plain.mp3"},
        {"empty", "", ""},
        {"trailing separator", "/music/", ""},
        {"root only", "\\", ""},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(file_name_of(QString::fromUtf8(c.path)).toString(), QString::fromUtf8(c.file_name));
    }
}

// Catches the player's rules leaking in: empty and blank-led fields must stay,
// relative entries must not be completed, and every entry gets its name.
TEST(EditorListLoad, KeepsEveryFieldAsRead)
{
    EditorList list;
    list.load("D:\\a\\one.mp3\r\n\r\n\\music\\two.wma\r\nrelative.mp3\r\n\" lead\"\r\n/x/Live, 1999.mp3\n");
    const std::vector<QString> expected{"D:\\a\\one.mp3", "",          "\\music\\two.wma",
                                        "relative.mp3",   " lead",     "/x/Live",
                                        "1999.mp3"};
    EXPECT_EQ(paths_of(list), expected);
    EXPECT_EQ(list.name(1).toString(), QString());
    EXPECT_EQ(list.name(3).toString(), QStringLiteral("relative.mp3"));
    EXPECT_EQ(list.name(6).toString(), QStringLiteral("1999.mp3"));
    EXPECT_EQ(list.selected_count(), 0);
}

// Catches a code page 936 name split at a trail byte 0x5C ("\"), which a
// byte-level search for the separator would do.
TEST(EditorListLoad, Cp936TrailByteIsNoSeparator)
{
    EditorList list;
    // "D:\音乐\表.mp3": 表 is B1 ED, 乐 is C0 D6; 誠 (D5 5C) has a trail 0x5C.
    list.load("D:\\\xD2\xF4\xC0\xD6\\\xD5\x5C.mp3\r\n");
    ASSERT_EQ(list.count(), 1);
    EXPECT_EQ(list.encoding(), TextEncoding::Cp936);
    EXPECT_EQ(list.name(0).toString(), QStringLiteral("誠.mp3"));
    EXPECT_TRUE(list.entry(0).raw.isEmpty());
}

// The literal delete: scan from the top, remove each selected entry and look
// at the same position again.
std::vector<QString> literal_delete(std::vector<QString>& paths, std::vector<bool>& flags)
{
    std::vector<QString> log;
    int p = -1;
    while (p < int(paths.size()) - 1) {
        ++p;
        if (flags[size_t(p)]) {
            log.push_back(file_name_of(paths[size_t(p)]).toString());
            paths.erase(paths.begin() + p);
            flags.erase(flags.begin() + p);
            --p;
        }
    }
    return log;
}

// The literal move-after with its insert-then-remove steps.
std::vector<QString> literal_move(std::vector<QString>& paths, std::vector<bool>& flags, int t)
{
    std::vector<QString> log;
    const int m = int(std::count(flags.begin(), flags.end(), true));
    int a = 0;
    int p = -1;
    for (;;) {
        bool found = false;
        while (p < int(paths.size()) - 1) {
            ++p;
            if (flags[size_t(p)]) {
                found = true;
                break;
            }
        }
        if (!found)
            break;
        log.push_back(file_name_of(paths[size_t(p)]).toString());
        paths.insert(paths.begin() + t + 1, paths[size_t(p)]);
        flags.insert(flags.begin() + t + 1, false);
        if (p > t) {
            paths.erase(paths.begin() + p + 1);
            flags.erase(flags.begin() + p + 1);
        } else {
            paths.erase(paths.begin() + p);
            flags.erase(flags.begin() + p);
            ++a;
        }
        --p;
    }
    for (int k = 1; k <= m; ++k)
        flags[size_t(t + k - a)] = true;
    return log;
}

struct RandomList {
    EditorList list;
    std::vector<QString> paths;
    std::vector<bool> flags;
};

// Names from a small alphabet, so that equal names occur often.
RandomList random_list(std::mt19937& random)
{
    RandomList r;
    const int n = std::uniform_int_distribution<int>(0, 12)(random);
    QByteArray text;
    for (int i = 0; i < n; ++i) {
        const char name = char('a' + std::uniform_int_distribution<int>(0, 3)(random));
        const QString path = QStringLiteral("/d%1/%2.mp3").arg(i).arg(QChar(name));
        text += path.toUtf8() + "\r\n";
        r.paths.push_back(path);
    }
    r.list.load(text);
    for (int i = 0; i < n; ++i) {
        const bool selected = std::bernoulli_distribution(0.4)(random);
        r.list.set_selected(i, selected);
        r.flags.push_back(selected);
    }
    return r;
}

// Catches a one-pass delete that loses or reorders entries or log names.
TEST(EditorListDelete, MatchesTheLiteralStepsOnRandomLists)
{
    std::mt19937 random(12);
    for (int round = 0; round < 300; ++round) {
        RandomList r = random_list(random);
        SCOPED_TRACE(round);
        const std::vector<QString> expected_log = literal_delete(r.paths, r.flags);
        EXPECT_EQ(r.list.delete_selected(), expected_log);
        EXPECT_EQ(paths_of(r.list), r.paths);
        EXPECT_EQ(r.list.selected_count(), 0);
    }
}

// Catches a one-pass move-after that differs from the documented rule in
// order (entries from below in reverse), selection afterwards or log order.
TEST(EditorListMoveAfter, MatchesTheLiteralStepsOnRandomLists)
{
    std::mt19937 random(7);
    int moved_rounds = 0;
    for (int round = 0; round < 500; ++round) {
        RandomList r = random_list(random);
        std::vector<int> unselected;
        for (int i = 0; i < int(r.flags.size()); ++i) {
            if (!r.flags[size_t(i)])
                unselected.push_back(i);
        }
        if (unselected.empty())
            continue;
        SCOPED_TRACE(round);
        const int t = unselected[std::uniform_int_distribution<size_t>(0, unselected.size() - 1)(random)];
        const std::vector<QString> expected_log = literal_move(r.paths, r.flags, t);
        EXPECT_EQ(r.list.move_after(t), expected_log);
        EXPECT_EQ(paths_of(r.list), r.paths);
        EXPECT_EQ(flags_of(r.list), r.flags);
        moved_rounds += expected_log.empty() ? 0 : 1;
    }
    EXPECT_GT(moved_rounds, 100); // the random lists do exercise the rule
}

struct MoveCase {
    const char* name;
    const char* entries; // one letter each; a following "*" marks a selected entry
    char target;
    const char* expected;
    const char* expected_selected;
};

EditorList letters(const char* spec)
{
    EditorList list;
    QByteArray text;
    std::vector<bool> flags;
    for (const char* c = spec; *c; ++c) {
        if (*c == '*') {
            flags.back() = true;
            continue;
        }
        text += QByteArray("/m/") + *c + "\r\n";
        flags.push_back(false);
    }
    list.load(text);
    for (int i = 0; i < int(flags.size()); ++i)
        list.set_selected(i, flags[size_t(i)]);
    return list;
}

QString letters_of(const EditorList& list, bool selected_only)
{
    QString out;
    for (int row = 0; row < list.count(); ++row) {
        if (!selected_only || list.is_selected(row))
            out += list.name(row);
    }
    return out;
}

// The worked examples of the rule, as a reader can check them by hand.
TEST(EditorListMoveAfter, WorkedExamples)
{
    const MoveCase cases[] = {
        {"above and below", "A*BC*DE", 'D', "BDACE", "AC"},
        {"two below, reversed", "ABC*D*", 'A', "ADCB", "DC"},
        {"one above, two below", "A*TC*D*", 'T', "TADC", "ADC"},
        {"two and two", "A*B*TC*D*", 'T', "TABDC", "ABDC"},
        {"around a middle target", "AB*CDE*F", 'C', "ACBEDF", "BE"},
        {"all above", "A*B*C*D", 'D', "DABC", "ABC"},
        {"nothing selected", "ABC", 'B', "ABC", ""},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.name);
        EditorList list = letters(c.entries);
        const int target = list.first_unselected_named(QString(QChar(c.target)));
        ASSERT_GE(target, 0);
        (void)list.move_after(target);
        EXPECT_EQ(letters_of(list, false), QString::fromLatin1(c.expected));
        EXPECT_EQ(letters_of(list, true), QString::fromLatin1(c.expected_selected));
    }
}

// Catches a target that is selected or outside the list being acted on.
TEST(EditorListMoveAfter, BadTargetsChangeNothing)
{
    for (const int target : {-1, 0, 4}) {
        SCOPED_TRACE(target);
        EditorList list = letters("A*BCD");
        EXPECT_TRUE(list.move_after(target).empty());
        EXPECT_EQ(letters_of(list, false), QStringLiteral("ABCD"));
        EXPECT_EQ(letters_of(list, true), QStringLiteral("A"));
    }
}

// Equal names: the first unselected entry of the name is the target.
TEST(EditorListMoveAfter, FirstUnselectedOfEqualNames)
{
    EditorList list;
    list.load("/one/x.mp3\r\n/two/x.mp3\r\n/three/y.mp3\r\n");
    list.set_selected(0, true);
    EXPECT_EQ(list.first_unselected_named(u"x.mp3"), 1);
    (void)list.move_after(1);
    EXPECT_EQ(paths_of(list), (std::vector<QString>{"/two/x.mp3", "/one/x.mp3", "/three/y.mp3"}));
}

// Inverting twice restores every flag.
TEST(EditorListInvert, TwiceRestores)
{
    EditorList list = letters("A*BC*D");
    list.invert_selection();
    EXPECT_EQ(letters_of(list, true), QStringLiteral("BD"));
    list.invert_selection();
    EXPECT_EQ(letters_of(list, true), QStringLiteral("AC"));
}

} // namespace
} // namespace sonette
