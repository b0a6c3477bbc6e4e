// A file's creation time from statx, converted to local time and formatted.
#include "common/file_time.h"

#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sncommon {

namespace {

// Closes the descriptor on every way out.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    ~FileDescriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

// Some file systems report a birth time they never recorded as 0 (1970).
bool has_birth_time(const struct statx& status)
{
    if (!(status.stx_mask & STATX_BTIME))
        return false;
    return status.stx_btime.tv_sec != 0 || status.stx_btime.tv_nsec != 0;
}

} // namespace

std::string format_file_time(const CalendarTime& time)
{
    char text[64];
    std::snprintf(text, sizeof text, "%d-%02d-%02d  %02d:%02d", time.year, time.month, time.day,
                  time.hour, time.minute);
    return text;
}

std::optional<CalendarTime> file_creation_time(const std::string& path)
{
    // Non-blocking, so that a named pipe cannot hold the caller up.
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (file.get() < 0)
        return std::nullopt;

    struct statx status {};
    if (::statx(file.get(), "", AT_EMPTY_PATH, STATX_TYPE | STATX_MTIME | STATX_BTIME, &status) != 0)
        return std::nullopt;
    // A directory is not a file that can be opened for reading here.
    if (S_ISDIR(status.stx_mode))
        return std::nullopt;

    const time_t seconds = has_birth_time(status) ? status.stx_btime.tv_sec : status.stx_mtime.tv_sec;
    // localtime_r alone keeps the zone it first saw; the caller's TZ counts now.
    ::tzset();
    std::tm local {};
    if (!::localtime_r(&seconds, &local))
        return std::nullopt;
    return CalendarTime { local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                          local.tm_min };
}

} // namespace sncommon
