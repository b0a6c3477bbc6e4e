// Reading a small text file whole.
#include "shared/text_file.h"

#include "shared/text_codec.h"

#include <QFile>
#include <QFileInfo>

namespace sonette {

Q_LOGGING_CATEGORY(lcTextFiles, "sonette.textfiles")

namespace {

TextFileRead failed(const QString& path, const QString& reason)
{
    TextFileRead read;
    read.error = QStringLiteral("%1: %2").arg(path, reason);
    return read;
}

} // namespace

TextFileRead read_text_file(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return failed(path, QStringLiteral("no such file"));
    if (!info.isFile())
        return failed(path, QStringLiteral("not a regular file"));

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return failed(path, file.errorString());
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return failed(path, file.errorString());

    TextFileRead read;
    read.ok = true;
    read.text = decode_text(bytes).text;
    return read;
}

} // namespace sonette
