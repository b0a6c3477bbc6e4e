#include "player/file_copy.h"

#include "fileio/regular_file.h"

#include <QFile>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sonette {

namespace {

// A few calls for a song, and a cancel (the window closing, which waits for
// the worker) is seen within a tenth of a second even on a slow stick.
constexpr std::size_t kChunkBytes = 1024 * 1024;
constexpr std::size_t kFallbackBufferBytes = 256 * 1024;

QString reason(int error_number)
{
    char buffer[256];
    return QString::fromLocal8Bit(strerror_r(error_number, buffer, sizeof buffer));
}

CopyResult failure(int error_number)
{
    switch (error_number) {
    case ENOSPC:
    case EDQUOT:
        return {CopyOutcome::FullDisk, reason(error_number)};
    default:
        return {CopyOutcome::Failed, reason(error_number)};
    }
}

using fileio::Fd;

bool should_fall_back(int error_number)
{
    return error_number == EXDEV || error_number == EINVAL || error_number == ENOSYS ||
           error_number == EOPNOTSUPP || error_number == EBADF;
}

// 0 when every byte went over, else an errno value (ECANCELED on a cancel).
int copy_by_read_write(int in, int out, const std::atomic<bool>& cancelled)
{
    std::vector<char> buffer(kFallbackBufferBytes);
    for (;;) {
        if (cancelled)
            return ECANCELED;
        const ssize_t got = ::read(in, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return errno;
        if (got == 0)
            return 0;
        for (ssize_t done = 0; done < got;) {
            const ssize_t put = ::write(out, buffer.data() + done, std::size_t(got - done));
            if (put < 0 && errno == EINTR)
                continue;
            if (put <= 0)
                return put < 0 ? errno : EIO;
            done += put;
        }
    }
}

// Copies size bytes (the source's size when it was opened): a copy that
// stops there needs no last call to find the end.
int copy_data(int in, int out, off_t size, const std::atomic<bool>& cancelled)
{
    off_t copied = 0;
    while (copied < size) {
        if (cancelled)
            return ECANCELED;
        const std::size_t chunk = std::size_t(std::min<off_t>(size - copied, kChunkBytes));
        const ssize_t moved = ::copy_file_range(in, nullptr, out, nullptr, chunk, 0);
        if (moved > 0) {
            copied += moved;
            continue;
        }
        if (moved == 0)
            return 0; // the source shrank meanwhile: what it holds now is copied
        if (errno == EINTR)
            continue;
        // Nothing has been written yet when the first call refuses.
        if (copied == 0 && should_fall_back(errno))
            return copy_by_read_write(in, out, cancelled);
        return errno;
    }
    return 0;
}

// A new hidden file beside the target, readable as a copy should be.
int create_temporary(const QByteArray& directory, QByteArray& path)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        path = directory;
        if (!path.endsWith('/'))
            path.append('/');
        path.append(".sonette-copy-");
        path.append(QByteArray::number(QRandomGenerator::global()->generate64(), 36));
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

QString directory_of(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    return slash <= 0 ? QStringLiteral("/") : path.left(slash);
}

} // namespace

CopyResult copy_file(const QString& source, const QString& target,
                     const std::atomic<bool>& cancelled)
{
    // Non-blocking, so that opening a pipe cannot hang the worker; what kind
    // of file it is, is asked of the open descriptor.
    fileio::OpenedFile source_file = fileio::open_regular_file(QFile::encodeName(source).toStdString());
    switch (source_file.status) {
    case fileio::Status::Ok:
        break;
    case fileio::Status::Missing:
        return {CopyOutcome::MissingSource, reason(source_file.error)};
    case fileio::Status::NotRegular:
        return {CopyOutcome::Failed, QStringLiteral("not a regular file")};
    default:
        return failure(source_file.error);
    }
    const Fd in = std::move(source_file.fd);
    struct stat source_st {};
    if (::fstat(in.get(), &source_st) != 0)
        return failure(errno);

    // A target reached through a link is replaced at the link's end, and
    // only when that is a regular file (or nothing yet): a device or a pipe
    // of the target's name is never replaced.
    const fileio::WriteTarget write_target = fileio::write_target(QFile::encodeName(target).toStdString());
    if (write_target.status == fileio::Status::NotRegular)
        return {CopyOutcome::Failed, QStringLiteral("the target is not a regular file")};
    if (write_target.status != fileio::Status::Ok)
        return failure(write_target.error);
    const QByteArray target_path = QByteArray::fromStdString(write_target.path);

    struct stat target_st {};
    if (::stat(target_path.constData(), &target_st) == 0 && target_st.st_dev == source_st.st_dev &&
        target_st.st_ino == source_st.st_ino)
        return {CopyOutcome::SameFile, {}};

    // A destination that does not exist or is no directory shows here.
    QByteArray temporary;
    Fd out(create_temporary(QFile::encodeName(directory_of(QFile::decodeName(target_path))), temporary));
    if (out.get() < 0) {
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR)
            return {CopyOutcome::MissingDirectory, reason(error)};
        return failure(error);
    }

    int error = copy_data(in.get(), out.get(), source_st.st_size, cancelled);
    // The data (and the size) on the disk before the name moves over.
    if (error == 0 && ::fdatasync(out.get()) != 0)
        error = errno;
    if (::close(out.release()) != 0 && error == 0)
        error = errno;
    if (error == 0 && ::rename(temporary.constData(), target_path.constData()) != 0)
        error = errno;
    if (error == 0)
        return {CopyOutcome::Copied, {}};
    ::unlink(temporary.constData());
    if (error == ECANCELED)
        return {CopyOutcome::Cancelled, {}};
    return failure(error);
}

ThreadedFileCopier::ThreadedFileCopier(QObject* parent)
    : QObject(parent), m_worker([this] { run(); })
{
}

ThreadedFileCopier::~ThreadedFileCopier()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
        m_cancelled = true;
    }
    m_wake.notify_one();
    m_worker.join();
}

void ThreadedFileCopier::start(const QString& source, const QString& target, Done done)
{
    {
        const std::lock_guard lock(m_mutex);
        m_job = Job{source, target, std::move(done)};
    }
    m_wake.notify_one();
}

void ThreadedFileCopier::run()
{
    for (;;) {
        Job job;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stopping || m_job.has_value(); });
            if (m_stopping)
                return;
            job = std::move(*m_job);
            m_job.reset();
        }
        CopyResult result = copy_file(job.source, job.target, m_cancelled);
        if (m_cancelled)
            return;
        // Queued to this object, which lives on the UI thread; dropped if it
        // is destroyed first.
        QMetaObject::invokeMethod(
            this, [done = std::move(job.done), result = std::move(result)] { done(result); },
            Qt::QueuedConnection);
    }
}

} // namespace sonette
