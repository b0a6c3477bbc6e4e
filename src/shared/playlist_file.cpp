// Reading list files into completed full paths.
#include "shared/playlist_file.h"

#include "platform/logging.h"
#include "shared/field_reader.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>
#include <cstring>

namespace sonette {

namespace {

// An upper bound of the entries a text can give, for reserving: one per line
// end, plus one for a last line without its line end. Commas can give more;
// the vectors then grow as usual.
size_t estimate_entries(QByteArrayView bytes)
{
    size_t lines = 1;
    if (bytes.isEmpty())
        return lines;
    const char* p = bytes.data();
    const char* const end = p + bytes.size();
    while ((p = static_cast<const char*>(std::memchr(p, '\n', size_t(end - p)))) != nullptr) {
        ++lines;
        ++p;
    }
    return lines;
}

bool is_dropped_field(QStringView field)
{
    return field.isEmpty() || field.front() == u' ' || field.front() == u'\t';
}

// Reads valid UTF-8 field by field, decoding each kept field into one reused
// buffer: the whole text never exists decoded, which for a large list saves
// a transient copy twice its size.
template <typename AddEntry>
void read_utf8_fields(QByteArrayView bytes, const AddEntry& add_entry)
{
    // The byte-order mark, if any, is gone; one inside a field is text.
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless |
                                                       QStringConverter::Flag::ConvertInitialBom);
    QString field_text;
    Utf8FieldReader reader(bytes);
    while (!reader.at_end()) {
        const QByteArrayView field = reader.next_field();
        // Blanks are ASCII, so the first byte tells as well as the first character.
        if (field.isEmpty() || field.front() == ' ' || field.front() == '\t')
            continue;
        const qsizetype space = decoder.requiredSpace(field.size());
        if (field_text.size() < space)
            field_text.resize(std::max(space, field_text.size() * 2));
        const QChar* end = decoder.appendToBuffer(field_text.data(), field);
        add_entry(QStringView(field_text.constData(), end));
    }
}

} // namespace

PlaylistEntries parse_playlist(QByteArrayView bytes, QStringView program_dir, PathStyle style)
{
    PlaylistEntries entries;
    entries.encoding = detect_encoding(bytes);
    const size_t expected = estimate_entries(bytes);
    entries.paths.reserve(expected);
    const auto add_entry = [&](QStringView field) {
        entries.paths.push_back(complete_entry(field, program_dir, style));
    };

    switch (entries.encoding) {
    case TextEncoding::Utf8:
    case TextEncoding::Utf8WithBom:
        read_utf8_fields(entries.encoding == TextEncoding::Utf8WithBom
                             ? bytes.sliced(utf8_bom_size)
                             : bytes,
                         add_entry);
        break;
    case TextEncoding::Cp936: {
        // Trail bytes of code page 936 can be "\" or other ASCII: decode first.
        const QString text = decode_text(bytes).text;
        FieldReader reader(text);
        while (!reader.at_end()) {
            const QStringView field = reader.next_field();
            if (!is_dropped_field(field))
                add_entry(field);
        }
        break;
    }
    }
    return entries;
}

ListFileBytes read_list_file_bytes(const QString& file_path)
{
    ListFileBytes result;
    const auto fail = [&result](ReadStatus status, QString error) {
        result.status = status;
        result.error = std::move(error);
        return result;
    };
    const QFileInfo info(file_path);
    if (!info.exists())
        return fail(ReadStatus::Missing, QStringLiteral("播放列表文件“%1”不存在").arg(file_path));
    if (info.isDir())
        return fail(ReadStatus::Unreadable,
                    QStringLiteral("“%1”是一个目录，不是播放列表文件").arg(file_path));
    // A pipe or a device could block the reader for ever or never end.
    if (!info.isFile())
        return fail(ReadStatus::Unreadable,
                    QStringLiteral("“%1”不是普通文件，无法读取").arg(file_path));

    QFile file(file_path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(ReadStatus::Unreadable, QStringLiteral("无法打开播放列表文件“%1”：%2")
                                                .arg(file_path, file.errorString()));
    result.bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return fail(ReadStatus::Unreadable, QStringLiteral("无法读取播放列表文件“%1”：%2")
                                                .arg(file_path, file.errorString()));
    // A list is text; a NUL byte means a song, an image or a program, whose
    // bytes would otherwise be read as thousands of made-up entries.
    if (result.bytes.contains('\0')) {
        result.bytes.clear();
        return fail(ReadStatus::NotText,
                    QStringLiteral("“%1”含有空字节，不是文本的播放列表文件").arg(file_path));
    }
    return result;
}

PlaylistReadResult read_playlist_file(const QString& file_path, const QString& program_dir,
                                      PathStyle style)
{
    ListFileBytes file = read_list_file_bytes(file_path);
    PlaylistReadResult result;
    result.status = file.status;
    result.error = std::move(file.error);
    if (result.status != ReadStatus::Ok) {
        qCWarning(lc_lists).noquote() << "cannot read the list:" << result.error;
        return result;
    }
    result.entries = parse_playlist(file.bytes, program_dir, style);
    return result;
}

} // namespace sonette
