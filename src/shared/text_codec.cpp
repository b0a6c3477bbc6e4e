// Decoding and encoding of the programs' text files (UTF-8 or code page 936).
#include "shared/text_codec.h"

#include <QStringDecoder>

#include <iconv.h>

#include <algorithm>
#include <cerrno>

namespace sonette {

namespace {

constexpr char16_t replacement_char = u'\uFFFD';
constexpr char utf8_bom[] = "\xEF\xBB\xBF";

// QString holds UTF-16 in host byte order; iconv must be told which one.
constexpr const char* host_utf16 =
    QSysInfo::ByteOrder == QSysInfo::LittleEndian ? "UTF-16LE" : "UTF-16BE";
constexpr const char* cp936_charset = "GB18030";

bool starts_with_utf8_bom(QByteArrayView bytes)
{
    return bytes.startsWith(QByteArrayView(utf8_bom, utf8_bom_size));
}

// The byte-order mark has been dealt with by then: a (second) one left at the
// start is text, which QString::fromUtf8 would drop. Each byte that is not
// valid UTF-8 gives one U+FFFD.
QString decode_valid_utf8(QByteArrayView bytes)
{
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless |
                                                       QStringConverter::Flag::ConvertInitialBom);
    return decoder.decode(bytes);
}

// Owns one iconv conversion descriptor.
class IconvHandle {
public:
    IconvHandle(const char* to, const char* from) : m_cd(iconv_open(to, from)) {}
    ~IconvHandle()
    {
        if (valid())
            iconv_close(m_cd);
    }
    IconvHandle(const IconvHandle&) = delete;
    IconvHandle& operator=(const IconvHandle&) = delete;

    bool valid() const { return m_cd != reinterpret_cast<iconv_t>(-1); }
    iconv_t get() const { return m_cd; }

private:
    iconv_t m_cd;
};

// Decodes GB18030. Every byte that does not begin a valid sequence (and a
// sequence cut off by the end of the text) gives one U+FFFD; decoding then
// resumes at the next byte, so the rest of the text is kept.
QString decode_gb18030(QByteArrayView bytes)
{
    // One byte never gives more than one UTF-16 unit: one- and two-byte
    // sequences give one unit, four-byte sequences at most two.
    QString text(bytes.size(), Qt::Uninitialized);
    IconvHandle cd(host_utf16, cp936_charset);
    if (!cd.valid()) {
        // glibc always has GB18030; without it, keep ASCII and mark the rest.
        for (qsizetype i = 0; i < bytes.size(); ++i) {
            const auto byte = static_cast<unsigned char>(bytes[i]);
            text[i] = byte < 0x80 ? QChar(byte) : QChar(replacement_char);
        }
        return text;
    }

    char* in = const_cast<char*>(bytes.data());
    size_t in_left = static_cast<size_t>(bytes.size());
    char* out_start = reinterpret_cast<char*>(text.data());
    char* out = out_start;
    size_t out_left = static_cast<size_t>(text.size()) * sizeof(char16_t);
    while (in_left > 0) {
        if (iconv(cd.get(), &in, &in_left, &out, &out_left) != static_cast<size_t>(-1))
            break;
        if (errno != EILSEQ && errno != EINVAL)
            break; // E2BIG cannot happen by the bound above; stop rather than spin
        // A bad byte: replace it and carry on with the next one.
        *reinterpret_cast<char16_t*>(out) = replacement_char;
        out += sizeof(char16_t);
        out_left -= sizeof(char16_t);
        ++in;
        --in_left;
    }
    text.truncate((out - out_start) / qsizetype(sizeof(char16_t)));
    return text;
}

QByteArray encode_gb18030(const QString& text)
{
    QByteArray bytes;
    IconvHandle cd(cp936_charset, host_utf16);
    if (!cd.valid())
        return text.toLatin1();
    // GB18030 needs at most four bytes per UTF-16 unit (two per unit for a
    // pair of surrogates, four for the rest).
    bytes.resize(text.size() * 4);
    char* in = const_cast<char*>(reinterpret_cast<const char*>(text.constData()));
    size_t in_left = static_cast<size_t>(text.size()) * sizeof(char16_t);
    char* out = bytes.data();
    size_t out_left = static_cast<size_t>(bytes.size());
    while (in_left > 0) {
        if (iconv(cd.get(), &in, &in_left, &out, &out_left) != static_cast<size_t>(-1))
            break;
        if (errno != EILSEQ && errno != EINVAL)
            break;
        // Only a lone surrogate is not encodable: write "?" in its place.
        *out++ = '?';
        --out_left;
        in += sizeof(char16_t);
        in_left -= std::min(in_left, sizeof(char16_t));
    }
    bytes.truncate(out - bytes.data());
    return bytes;
}

} // namespace

TextEncoding detect_encoding(QByteArrayView bytes)
{
    // Only UTF-8 is written with its byte-order mark: a bad byte after one is
    // a damaged UTF-8 text, not code page 936 (which would garble every line).
    if (starts_with_utf8_bom(bytes))
        return TextEncoding::Utf8WithBom;
    return bytes.isValidUtf8() ? TextEncoding::Utf8 : TextEncoding::Cp936;
}

DecodedText decode_text(QByteArrayView bytes)
{
    const TextEncoding encoding = detect_encoding(bytes);
    switch (encoding) {
    case TextEncoding::Utf8:
        return {decode_valid_utf8(bytes), encoding};
    case TextEncoding::Utf8WithBom:
        return {decode_valid_utf8(bytes.sliced(utf8_bom_size)), encoding};
    case TextEncoding::Cp936:
        return {decode_gb18030(bytes), encoding};
    }
    return {};
}

QString decode_as(QByteArrayView bytes, TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Utf8:
    case TextEncoding::Utf8WithBom:
        return decode_valid_utf8(bytes);
    case TextEncoding::Cp936:
        return decode_gb18030(bytes);
    }
    return {};
}

QByteArray encode_text(const QString& text, TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Utf8:
        return text.toUtf8();
    case TextEncoding::Utf8WithBom:
        return QByteArray(utf8_bom, utf8_bom_size) + text.toUtf8();
    case TextEncoding::Cp936:
        return encode_gb18030(text);
    }
    return text.toUtf8();
}

} // namespace sonette
