// Reading a small text file whole.
#include "shared/text_file.h"

#include "shared/text_codec.h"

#include "fileio/regular_file.h"

#include <QFile>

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
    // The tips and the help are a few kilobytes.
    constexpr std::uint64_t kMaxTextBytes = 16u << 20;
    const fileio::ReadFile file =
        fileio::read_regular_file(QFile::encodeName(path).toStdString(), kMaxTextBytes);
    switch (file.status) {
    case fileio::Status::Ok:
        break;
    case fileio::Status::Missing:
        return failed(path, QStringLiteral("no such file"));
    case fileio::Status::NotRegular:
        return failed(path, QStringLiteral("not a regular file"));
    case fileio::Status::TooLarge:
        return failed(path, QStringLiteral("too large (%1 bytes)").arg(file.size));
    case fileio::Status::Failed:
        return failed(path, qt_error_string(file.error));
    }

    TextFileRead read;
    read.ok = true;
    read.text = decode_text(QByteArrayView(file.bytes.data(), qsizetype(file.bytes.size()))).text;
    return read;
}

} // namespace sonette
