// Text files of the programs: UTF-8 when they begin with its byte-order mark
// or the bytes are valid UTF-8, otherwise code page 936.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace sonette {

enum class TextEncoding {
    Utf8,        // valid UTF-8, no byte-order mark
    Utf8WithBom, // a leading byte-order mark, which is dropped; the rest is UTF-8
    Cp936,       // anything else, decoded as GB18030 (a superset of code page 936)
};

// The three bytes of the UTF-8 byte-order mark.
inline constexpr qsizetype utf8_bom_size = 3;

// The encoding decode_text decodes the bytes with, found without decoding
// them: Utf8WithBom when they begin with a byte-order mark (bytes that are not
// valid UTF-8 after it decode to U+FFFD each), Utf8 when they are valid UTF-8,
// otherwise Cp936.
TextEncoding detect_encoding(QByteArrayView bytes);

struct DecodedText {
    QString text;
    TextEncoding encoding = TextEncoding::Utf8;
};

// Never fails: bytes that are neither valid UTF-8 nor valid GB18030 decode to
// U+FFFD each, and the rest of the text is kept.
DecodedText decode_text(QByteArrayView bytes);

// Decodes bytes whose encoding is already known (for example a part of a
// text whose encoding was detected as a whole); a byte-order mark is not
// looked for. Never fails, as decode_text.
QString decode_as(QByteArrayView bytes, TextEncoding encoding);

// The inverse, so that a list read in code page 936 is written back in it.
QByteArray encode_text(const QString& text, TextEncoding encoding);

} // namespace sonette
