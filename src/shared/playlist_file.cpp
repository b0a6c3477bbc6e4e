// Reading list files into completed full paths.
#include "shared/playlist_file.h"

#include "platform/logging.h"
#include "shared/field_reader.h"

#include "fileio/regular_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>
#include <new>

namespace sonette {

namespace {

QString too_large_message(const QString& file_path, quint64 size)
{
    return QCoreApplication::translate("sonette::PlaylistFile", "播放列表文件“%1”太大（%2 字节），无法读取").arg(file_path).arg(size);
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
    // No room is made up front: a text of empty lines holds no entries, and
    // the vector grows only by the entries actually read.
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
        result.bytes.clear();
        return result;
    };
    // Opened without blocking and asked what it is: a pipe or a device could
    // block the reader for ever or never end.
    fileio::OpenedFile file = fileio::open_regular_file(QFile::encodeName(file_path).toStdString());
    switch (file.status) {
    case fileio::Status::Ok:
        break;
    case fileio::Status::Missing:
        return fail(ReadStatus::Missing, QCoreApplication::translate("sonette::PlaylistFile", "播放列表文件“%1”不存在").arg(file_path));
    case fileio::Status::NotRegular:
        if (QFileInfo(file_path).isDir())
            return fail(ReadStatus::Unreadable,
                        QCoreApplication::translate("sonette::PlaylistFile", "“%1”是一个目录，不是播放列表文件").arg(file_path));
        return fail(ReadStatus::Unreadable,
                    QCoreApplication::translate("sonette::PlaylistFile", "“%1”不是普通文件，无法读取").arg(file_path));
    case fileio::Status::TooLarge:
    case fileio::Status::Failed:
        return fail(ReadStatus::Unreadable, QCoreApplication::translate("sonette::PlaylistFile", "无法打开播放列表文件“%1”：%2")
                                                .arg(file_path, qt_error_string(file.error)));
    }
    if (file.size > max_list_file_bytes)
        return fail(ReadStatus::Unreadable, too_large_message(file_path, file.size));
    int error = 0;
    fileio::Status read = fileio::Status::Failed;
    try {
        read = fileio::read_all(file.fd.get(), file.size, max_list_file_bytes, result.bytes, error);
    } catch (const std::bad_alloc&) {
        return fail(ReadStatus::Unreadable, too_large_message(file_path, file.size));
    }
    if (read == fileio::Status::TooLarge)
        return fail(ReadStatus::Unreadable, too_large_message(file_path, file.size));
    if (read != fileio::Status::Ok)
        return fail(ReadStatus::Unreadable, QCoreApplication::translate("sonette::PlaylistFile", "无法读取播放列表文件“%1”：%2")
                                                .arg(file_path, qt_error_string(error)));
    // A list is text; a NUL byte means a song, an image or a program, whose
    // bytes would otherwise be read as thousands of made-up entries.
    if (result.bytes.contains('\0'))
        return fail(ReadStatus::NotText,
                    QCoreApplication::translate("sonette::PlaylistFile", "“%1”含有空字节，不是文本的播放列表文件").arg(file_path));
    return result;
}

PlaylistReadResult read_playlist_file(const QString& file_path, const QString& program_dir,
                                      PathStyle style)
{
    ListFileBytes file = read_list_file_bytes(file_path);
    PlaylistReadResult result;
    result.status = file.status;
    result.error = std::move(file.error);
    if (result.status == ReadStatus::Ok) {
        try {
            result.entries = parse_playlist(file.bytes, program_dir, style);
        } catch (const std::bad_alloc&) {
            // The entries of a list near the size bound may still not fit.
            result.entries = {};
            result.status = ReadStatus::Unreadable;
            result.error = too_large_message(file_path, quint64(file.bytes.size()));
        }
    }
    if (result.status != ReadStatus::Ok)
        qCWarning(lc_lists).noquote() << "cannot read the list:" << result.error;
    return result;
}

} // namespace sonette
