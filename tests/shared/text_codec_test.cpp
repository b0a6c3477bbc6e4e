// Decoding list bytes as UTF-8 or code page 936, and writing them back.
#include "shared/text_codec.h"

#include "qt_printers.h"

#include <gtest/gtest.h>

namespace sonette {
namespace {

// Raw bytes from a literal that may hold NUL or high bytes.
template <size_t N>
QByteArray bytes_of(const char (&literal)[N])
{
    return QByteArray(literal, N - 1);
}

struct DecodeCase {
    const char* name;
    QByteArray bytes;
    QString text;
    TextEncoding encoding;
};

TEST(TextCodecTest, DecodesByTheBytes)
{
    const DecodeCase cases[] = {
        {"empty is UTF-8", {}, u""_qs, TextEncoding::Utf8},
        {"ASCII is UTF-8", bytes_of("D:\\a\\one.mp3\r\n"), u"D:\\a\\one.mp3\r\n"_qs,
         TextEncoding::Utf8},
        {"UTF-8 without a byte-order mark", u"/音乐/歌曲.mp3\n"_qs.toUtf8(), u"/音乐/歌曲.mp3\n"_qs,
         TextEncoding::Utf8},
        {"UTF-8 byte-order mark is dropped", bytes_of("\xEF\xBB\xBF") + u"歌.mp3"_qs.toUtf8(),
         u"歌.mp3"_qs, TextEncoding::Utf8WithBom},
        {"byte-order mark alone", bytes_of("\xEF\xBB\xBF"), u""_qs, TextEncoding::Utf8WithBom},
        {"only the first byte-order mark is dropped", bytes_of("\xEF\xBB\xBF\xEF\xBB\xBF" "a"),
         u"\uFEFFa"_qs, TextEncoding::Utf8WithBom},
        // The mark means UTF-8 even with a bad byte behind it, which alone
        // becomes U+FFFD (not the whole text code page 936, the mark kept).
        {"byte-order mark, then a bad byte", bytes_of("\xEF\xBB\xBF/a/\xFF/\xE6\xAD\x8C.mp3"),
         u"/a/\uFFFD/歌.mp3"_qs, TextEncoding::Utf8WithBom},
        {"byte-order mark, then GBK", bytes_of("\xEF\xBB\xBF\xD6\xD0\xCE\xC4"), u"\uFFFD\uFFFD\uFFFD\uFFFD"_qs,
         TextEncoding::Utf8WithBom},
        {"GBK", bytes_of("D:\\\xD6\xD0\xCE\xC4\\\xB8\xE8.mp3"), u"D:\\中文\\歌.mp3"_qs,
         TextEncoding::Cp936},
        // 0x95 0x5C is one character; its trail byte is not a separator.
        {"GBK trail byte 0x5C", bytes_of("D:\\\x95\x5C\\\x81\x5C.mp3"), u"D:\\昞\\乗.mp3"_qs,
         TextEncoding::Cp936},
        {"bad byte becomes U+FFFD, the rest is kept", bytes_of("\xD6\xD0" "a\xFF" "b\x80"),
         u"中a\uFFFDb\uFFFD"_qs, TextEncoding::Cp936},
        {"lead byte with a bad trail keeps the trail", bytes_of("\xD6\xD0\x81 x"),
         u"中\uFFFD x"_qs, TextEncoding::Cp936},
        {"lead byte cut off by the end", bytes_of("\xD6\xD0" "ab\x81"), u"中ab\uFFFD"_qs,
         TextEncoding::Cp936},
        {"GB18030 four-byte sequence", bytes_of("\x94\x39\xFC\x36"), u"\U0001F600"_qs,
         TextEncoding::Cp936},
    };
    for (const DecodeCase& c : cases) {
        SCOPED_TRACE(c.name);
        const DecodedText decoded = decode_text(c.bytes);
        EXPECT_EQ(decoded.text, c.text);
        EXPECT_EQ(decoded.encoding, c.encoding);
    }
}

// Bytes that are almost UTF-8 must not be taken for it.
TEST(TextCodecTest, InvalidUtf8FallsBackToCp936)
{
    const QByteArray cases[] = {
        bytes_of("abc\xE4\xB8"),                // sequence cut off by the end
        bytes_of("\xC0\xAF"),                   // overlong form of "/"
        bytes_of("\xED\xA0\x80"),               // surrogate
        bytes_of("\xE0\x80\xAF"),               // overlong three-byte form
        bytes_of("\xF0\x80\x80\xAF"),           // overlong four-byte form
        bytes_of("\xF4\x90\x80\x80"),           // above U+10FFFF
        bytes_of("\xF5\x80\x80\x80"),           // lead byte out of range
        bytes_of("\xE4\xB8" "a"),                // continuation missing
        bytes_of("0123456789abcdef\xFF"),       // bad byte after a run of ASCII
        bytes_of("01234567\x80" "01234567"),    // bad byte right after eight ASCII bytes
        bytes_of("0123456\xC3"),                // cut off at the end of an ASCII run
    };
    for (const QByteArray& bytes : cases) {
        SCOPED_TRACE(bytes.toHex().constData());
        EXPECT_EQ(decode_text(bytes).encoding, TextEncoding::Cp936);
    }
}

// The limits of each UTF-8 form, placed around the eight-byte ASCII steps.
TEST(TextCodecTest, ValidUtf8AtTheLimitsIsUtf8)
{
    const QByteArray cases[] = {
        bytes_of("\xC2\x80\xDF\xBF"),                 // U+0080, U+07FF
        bytes_of("\xE0\xA0\x80\xED\x9F\xBF"),         // U+0800, U+D7FF
        bytes_of("\xEE\x80\x80\xEF\xBF\xBF"),         // U+E000, U+FFFF
        bytes_of("\xF0\x90\x80\x80\xF4\x8F\xBF\xBF"), // U+10000, U+10FFFF
        bytes_of("0123456\xC3\xA9" "0123456789abcdef\xE4\xB8\xAD"),
    };
    for (const QByteArray& bytes : cases) {
        SCOPED_TRACE(bytes.toHex().constData());
        const DecodedText decoded = decode_text(bytes);
        EXPECT_EQ(decoded.encoding, TextEncoding::Utf8);
        EXPECT_EQ(decoded.text, QString::fromUtf8(bytes));
        EXPECT_EQ(detect_encoding(bytes), TextEncoding::Utf8);
    }
}

// Writing a list back must give the bytes it was read from.
TEST(TextCodecTest, EncodeRestoresTheBytesThatWereDecoded)
{
    const QByteArray cases[] = {
        u"/音乐/歌曲.mp3\r\n/a.mp3\r\n"_qs.toUtf8(),
        bytes_of("\xEF\xBB\xBF") + u"歌曲.mp3\r\n"_qs.toUtf8(),
        bytes_of("D:\\\xD6\xD0\xCE\xC4\\\x95\x5C.mp3\r\n\xB8\xE8\r\n"),
        bytes_of("\x94\x39\xFC\x36\r\n"),
    };
    for (const QByteArray& bytes : cases) {
        SCOPED_TRACE(bytes.toHex().constData());
        const DecodedText decoded = decode_text(bytes);
        EXPECT_EQ(encode_text(decoded.text, decoded.encoding), bytes);
    }
}

TEST(TextCodecTest, EncodeWritesEachEncoding)
{
    const QString text = u"D:\\昞\\歌.mp3"_qs;
    EXPECT_EQ(encode_text(text, TextEncoding::Utf8), text.toUtf8());
    EXPECT_EQ(encode_text(text, TextEncoding::Utf8WithBom), bytes_of("\xEF\xBB\xBF") + text.toUtf8());
    EXPECT_EQ(encode_text(text, TextEncoding::Cp936), bytes_of("D:\\\x95\x5C\\\xB8\xE8.mp3"));
}

// A lone surrogate cannot be written in GB18030; it must not cut the text.
TEST(TextCodecTest, LoneSurrogateIsWrittenAsQuestionMark)
{
    QString text = u"a"_qs;
    text.append(QChar(0xD800));
    text.append(u"b");
    EXPECT_EQ(encode_text(text, TextEncoding::Cp936), QByteArray("a?b"));
}

} // namespace
} // namespace sonette
