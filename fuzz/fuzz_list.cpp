// The list parser with its encoding detection. Besides not crashing: a UTF-8
// text read field by field from its bytes gives the same entries as the
// decoded text read by the text field reader, in both path styles.
#include "shared/field_reader.h"
#include "shared/list_paths.h"
#include "shared/playlist_file.h"
#include "shared/text_codec.h"

#include <cstdint>
#include <cstdlib>

namespace {

using namespace sonette;

bool is_dropped(QStringView field)
{
    return field.isEmpty() || field.front() == u' ' || field.front() == u'\t';
}

// The entries as the decoded text gives them.
std::vector<QString> entries_of_text(const QString& text, PathStyle style)
{
    std::vector<QString> entries;
    FieldReader reader(text);
    while (!reader.at_end()) {
        const QStringView field = reader.next_field();
        if (!is_dropped(field))
            entries.push_back(complete_entry(field, u"/p", style));
    }
    return entries;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    for (const PathStyle style : {PathStyle::Posix, PathStyle::Windows}) {
        const PlaylistEntries entries = parse_playlist(bytes, u"/p", style);
        const DecodedText decoded = decode_text(bytes);
        if (decoded.encoding != entries.encoding)
            std::abort();
        if (entries_of_text(decoded.text, style) != entries.paths)
            std::abort();
        for (const QString& path : entries.paths)
            (void)display_name(path);
    }
    // What is written in an encoding reads back in it.
    const QString text = decode_text(bytes).text;
    if (decode_as(encode_text(text, TextEncoding::Utf8), TextEncoding::Utf8) != text)
        std::abort();
    (void)read_fields(text);
    return 0;
}
