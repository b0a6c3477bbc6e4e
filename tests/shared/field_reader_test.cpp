// The field-reading rule: commas, line ends, blanks and double quotes.
#include "shared/field_reader.h"

#include "qt_printers.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace sonette {
namespace {

struct FieldCase {
    const char* name;
    QString text;
    QStringList fields;
};

QStringList to_list(const std::vector<QString>& fields)
{
    return QStringList(fields.begin(), fields.end());
}

// The byte reader over the same text in UTF-8, its fields decoded.
QStringList read_utf8_fields(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    QStringList fields;
    Utf8FieldReader reader(bytes);
    while (!reader.at_end())
        fields.append(QString::fromUtf8(reader.next_field()));
    return fields;
}

// Each row names the fault it catches when it fails. Both readers must
// follow the rule alike.
const FieldCase field_cases[] = {
    {"empty text gives no field", u""_qs, {}},
    {"last line without a line end", u"a"_qs, {u"a"_qs}},
    {"final line end gives no extra field", u"a\n"_qs, {u"a"_qs}},
    {"CR LF ends a line, CR not kept", u"a\r\nb\r\n"_qs, {u"a"_qs, u"b"_qs}},
    {"lone LF ends a line", u"a\nb"_qs, {u"a"_qs, u"b"_qs}},
    {"CR LF and LF mixed", u"a\r\nb\nc"_qs, {u"a"_qs, u"b"_qs, u"c"_qs}},
    {"empty line gives one empty field", u"a\r\n\r\nb\r\n"_qs, {u"a"_qs, u""_qs, u"b"_qs}},
    {"line of blanks gives one empty field", u"   \r\nb"_qs, {u""_qs, u"b"_qs}},
    {"comma splits a line",
     u"D:\\Songs\\Live, 1999.mp3\r\n"_qs,
     {u"D:\\Songs\\Live"_qs, u"1999.mp3"_qs}},
    {"comma before a line end leaves an empty field",
     u"a,\r\nb"_qs,
     {u"a"_qs, u""_qs, u"b"_qs}},
    {"two commas leave an empty field between", u"a,,b"_qs, {u"a"_qs, u""_qs, u"b"_qs}},
    {"comma at the very end gives no extra field", u"a,"_qs, {u"a"_qs}},
    {"leading blanks and tabs skipped", u"  \ta"_qs, {u"a"_qs}},
    {"trailing blanks dropped", u"a  \t\r\nb \n"_qs, {u"a"_qs, u"b"_qs}},
    {"inner blanks kept", u" a b  c "_qs, {u"a b  c"_qs}},
    {"lone CR is an ordinary character", u"a\rb\r\n"_qs, {u"a\rb"_qs}},
    {"CR before a comma is kept", u"a\r,b"_qs, {u"a\r"_qs, u"b"_qs}},
    {"quotes keep a comma and are dropped",
     u"\"D:\\x, y.mp3\"\r\nz"_qs,
     {u"D:\\x, y.mp3"_qs, u"z"_qs}},
    {"quotes keep blanks at both ends", u"\" x.mp3 \""_qs, {u" x.mp3 "_qs}},
    {"blanks before the opening quote skipped", u"  \"a\"\r\n"_qs, {u"a"_qs}},
    {"quoted field runs over line ends",
     u"\"line 1\r\nline 2\nline 3\"\r\nnext"_qs,
     {u"line 1\r\nline 2\nline 3"_qs, u"next"_qs}},
    {"text after the closing quote dropped up to the comma",
     u"\"a\" junk,b\r\n"_qs,
     {u"a"_qs, u"b"_qs}},
    {"text after the closing quote dropped up to the line end",
     u"\"a\"junk \r\nb"_qs,
     {u"a"_qs, u"b"_qs}},
    {"closing quote at the end of the text", u"\"a\""_qs, {u"a"_qs}},
    {"unclosed quote runs to the end of the text",
     u"\"a,\r\nb, c"_qs,
     {u"a,\r\nb, c"_qs}},
    {"empty quoted field", u"\"\",b"_qs, {u""_qs, u"b"_qs}},
    {"quote inside an unquoted field is ordinary", u"ab\"c,d"_qs, {u"ab\"c"_qs, u"d"_qs}},
    {"non-ASCII text around the delimiters", u" 歌曲 ,\"甲,乙\"\r\n昞"_qs,
     {u"歌曲"_qs, u"甲,乙"_qs, u"昞"_qs}},
    {"many fields on one line", u"a,b,c,d\r\ne,f"_qs,
     {u"a"_qs, u"b"_qs, u"c"_qs, u"d"_qs, u"e"_qs, u"f"_qs}},
    {"quoted field over lines, then a comma on a later line", u"\"a\nb\",c\nd,e"_qs,
     {u"a\nb"_qs, u"c"_qs, u"d"_qs, u"e"_qs}},
};

TEST(FieldReaderTest, ReadsFieldsByTheRule)
{
    for (const FieldCase& c : field_cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(to_list(read_fields(c.text)), c.fields);
    }
}

TEST(FieldReaderTest, Utf8ReaderFollowsTheSameRule)
{
    for (const FieldCase& c : field_cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(read_utf8_fields(c.text), c.fields);
    }
}

// A reader that copied its fields, or ran past the end, would fail here.
TEST(FieldReaderTest, FieldsAreViewsIntoTheTextAndTheEndIsEmpty)
{
    const QString text = u"one,two\r\n"_qs;
    FieldReader reader(text);
    const QStringView first = reader.next_field();
    EXPECT_EQ(first.data(), text.data());
    EXPECT_EQ(first, u"one");
    EXPECT_EQ(reader.next_field(), u"two");
    EXPECT_TRUE(reader.at_end());
    EXPECT_TRUE(reader.next_field().isEmpty());
    EXPECT_TRUE(reader.at_end());
}

} // namespace
} // namespace sonette
