#include "editor/list_writer.h"

#include <QFileInfo>
#include <QSaveFile>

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
    const QFileInfo info(file_path);
    // Writing through a link replaces its target and keeps the link.
    QString target = file_path;
    if (info.isSymLink()) {
        target = info.canonicalFilePath();
        if (target.isEmpty()) // a dangling link: create what it names
            target = info.symLinkTarget();
    }
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly))
        return {false, QStringLiteral("无法写入列表文件“%1”：%2").arg(file_path, file.errorString())};
    if (file.write(content) != content.size() || !file.commit())
        return {false, QStringLiteral("无法写入列表文件“%1”：%2").arg(file_path, file.errorString())};
    return {};
}

} // namespace sonette
