#include "editor/list_writer.h"

#include "fileio/regular_file.h"

#include <QCoreApplication>
#include <QFile>

namespace sonette {

namespace {

bool is_blank(QChar c)
{
    return c == u' ' || c == u'\t';
}

bool needs_quotes(QStringView entry)
{
    if (entry.isEmpty() || entry.contains(u'"'))
        return false;
    return entry.contains(u',') || entry.contains(u'\n') || is_blank(entry.front()) ||
           is_blank(entry.back());
}

} // namespace

QByteArray list_file_content(const EditorList& list, TextEncoding encoding)
{
    QByteArray content;
    if (encoding == TextEncoding::Utf8WithBom)
        content = encode_text(QString(), encoding); // the byte-order mark alone
    const TextEncoding line_encoding =
        encoding == TextEncoding::Utf8WithBom ? TextEncoding::Utf8 : encoding;
    for (int row = 0; row < list.count(); ++row) {
        const EditorEntry& e = list.entry(row);
        const bool quoted = needs_quotes(e.path);
        if (quoted)
            content += '"';
        content += e.raw.isEmpty() ? encode_text(e.path, line_encoding) : e.raw;
        if (quoted)
            content += '"';
        content += "\r\n";
    }
    return content;
}

SaveResult save_list_file(const QString& file_path, const QByteArray& content)
{
    // Through a link the target is replaced and the link kept; a link to a
    // device, a pipe or a folder is refused rather than replaced.
    const fileio::WriteResult written =
        fileio::replace_file(QFile::encodeName(file_path).toStdString(),
                             std::string_view(content.constData(), size_t(content.size())));
    switch (written.status) {
    case fileio::Status::Ok:
        return {};
    case fileio::Status::NotRegular:
        return {false, QCoreApplication::translate("sonette::ListWriter", "无法写入列表文件“%1”：它不是普通文件").arg(file_path)};
    default:
        return {false, QCoreApplication::translate("sonette::ListWriter", "无法写入列表文件“%1”：%2")
                           .arg(file_path, qt_error_string(written.error))};
    }
}

} // namespace sonette
