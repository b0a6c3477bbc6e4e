#include "player/new_list_file.h"

#include "shared/new_listname.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <stdlib.h>
#include <unistd.h>

namespace sonette {

namespace {

// Enough for any number of programs racing for the same names.
constexpr int kNameAttempts = 1000;

QString reason(int error_number)
{
    char buffer[256];
    return QString::fromLocal8Bit(strerror_r(error_number, buffer, sizeof buffer));
}

bool write_all(int fd, QByteArrayView content)
{
    const char* data = content.data();
    qsizetype left = content.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, static_cast<std::size_t>(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            if (written == 0)
                errno = EIO;
            return false;
        }
        data += written;
        left -= written;
    }
    return true;
}

// Moves from to a name that must not exist yet. Returns 0 or an errno value.
int move_without_replacing(const QByteArray& from, const QByteArray& to)
{
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
    // The file system cannot rename without replacing: a hard link is just
    // as safe, where it has those.
    if (::link(from.constData(), to.constData()) != 0)
        return errno;
    ::unlink(from.constData());
    return 0;
}

} // namespace

NewListFile write_new_list(const QString& program_dir, QDate today, QByteArrayView content)
{
    const QDir dir(program_dir);
    QByteArray temporary = QFile::encodeName(dir.filePath(QStringLiteral(".new-list-XXXXXX")));
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        const QString path = dir.filePath(new_listname(program_dir, today));
        return {{}, path, reason(error)};
    }
    ::fchmod(fd, 0644);
    const bool written = write_all(fd, content);
    const int write_error = errno;
    const bool closed = ::close(fd) == 0;
    const int close_error = errno;
    if (!written || !closed) {
        ::unlink(temporary.constData());
        const QString path = dir.filePath(new_listname(program_dir, today));
        return {{}, path, reason(written ? close_error : write_error)};
    }
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const QString name = new_listname(program_dir, today);
        const QString path = dir.filePath(name);
        const int error = move_without_replacing(temporary, QFile::encodeName(path));
        if (error == 0)
            return {name, path, {}};
        if (error != EEXIST) {
            ::unlink(temporary.constData());
            return {{}, path, reason(error)};
        }
    }
    ::unlink(temporary.constData());
    return {{}, dir.filePath(new_listname(program_dir, today)), reason(EEXIST)};
}

} // namespace sonette
