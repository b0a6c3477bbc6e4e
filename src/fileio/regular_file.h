// Every file the programs read or write goes through here.
//
// Reading: a file is opened without blocking (a FIFO in place of a settings
// file or a list would otherwise hang the program before any window) and
// only a regular file is read; a pipe, a device, a socket or a folder is
// treated as no file at all.
//
// Writing: the new content goes to a temporary file in the target's folder,
// which is then renamed over the target, so a reader (or a crash) sees the
// old file or the complete new one. A symbolic link is followed to where it
// leads (people keep their settings in dotfile folders through links), but
// only to a regular file or to nothing yet: a device, a pipe or a folder is
// never replaced.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include <cerrno>
#include <unistd.h>

namespace fileio {

enum class Status {
    Ok,
    Missing,    // no such file (or a link that leads nowhere, when reading)
    NotRegular, // a folder, pipe, device or socket, never read nor replaced
    TooLarge,   // larger than the reader allows
    Failed,     // any other failure; `error` holds the errno value
};

// An open file descriptor, closed with its owner.
class Fd {
public:
    Fd() = default;
    explicit Fd(int fd) : m_fd(fd) {}
    ~Fd() { reset(); }
    Fd(Fd&& other) noexcept : m_fd(other.release()) {}
    Fd& operator=(Fd&& other) noexcept
    {
        if (this != &other) {
            reset();
            m_fd = other.release();
        }
        return *this;
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;

    int get() const { return m_fd; }
    bool is_open() const { return m_fd >= 0; }
    int release()
    {
        const int fd = m_fd;
        m_fd = -1;
        return fd;
    }
    void reset()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }

private:
    int m_fd = -1;
};

struct OpenedFile {
    Status status = Status::Failed;
    Fd fd;                  // open only when status is Ok
    std::uint64_t size = 0; // the size the file had when opened
    int error = 0;          // errno value for Missing and Failed
};

// Opens `path` for reading: O_NONBLOCK, so that opening a FIFO returns at
// once, then the open descriptor is asked what it is (no race with a file
// swapped in between). Links are followed.
[[nodiscard]] OpenedFile open_regular_file(const std::string& path);

// Reads what is left of `fd` into `out` (a std::string or a QByteArray).
// Room is made as the bytes arrive (starting from `size_hint`, what fstat
// said), never for more than max_bytes + 1: a file that claims to be huge
// costs nothing before it delivers. TooLarge once more than max_bytes came.
template <typename Buffer>
[[nodiscard]] Status read_all(int fd, std::uint64_t size_hint, std::uint64_t max_bytes,
                              Buffer& out, int& error)
{
    constexpr std::uint64_t kFirstChunk = 64 * 1024;
    std::uint64_t have = 0;
    std::uint64_t room = std::min(std::max(size_hint + 1, kFirstChunk), max_bytes + 1);
    out.resize(static_cast<decltype(out.size())>(room));
    for (;;) {
        if (have == room) {
            if (room > max_bytes)
                break;
            room = std::min(room * 2, max_bytes + 1);
            out.resize(static_cast<decltype(out.size())>(room));
        }
        const ssize_t got = ::read(fd, out.data() + have, room - have);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            error = errno;
            out.resize(0);
            return Status::Failed;
        }
        if (got == 0)
            break;
        have += static_cast<std::uint64_t>(got);
    }
    if (have > max_bytes) {
        out.resize(0);
        return Status::TooLarge;
    }
    out.resize(static_cast<decltype(out.size())>(have));
    return Status::Ok;
}

struct ReadFile {
    Status status = Status::Failed;
    std::string bytes;
    std::uint64_t size = 0; // the file's size (also for TooLarge)
    int error = 0;
};

// open_regular_file and read_all in one.
[[nodiscard]] ReadFile read_regular_file(const std::string& path, std::uint64_t max_bytes);

struct WriteTarget {
    Status status = Status::Failed; // Ok, NotRegular or Failed
    std::string path;               // the file a write through the path replaces
    bool exists = false;            // that file exists (a regular file)
    int error = 0;
};

// Where a write through `path` lands: `path` itself, or the end of its chain
// of links (also when that end does not exist yet). NotRegular when the end
// exists and is no regular file.
[[nodiscard]] WriteTarget write_target(const std::string& path);

struct WriteResult {
    Status status = Status::Failed; // Ok, NotRegular or Failed
    int error = 0;
};

// Replaces the file at `path` (through its links, see write_target) with
// `content` as one step: written to a temporary file beside the target,
// flushed to the disk, renamed over it. A file that existed keeps its
// permission bits; a new one gets `new_file_mode`. Nothing is left behind
// when any step fails.
[[nodiscard]] WriteResult replace_file(const std::string& path, std::string_view content,
                                       unsigned new_file_mode = 0644);

// Whether `path` names a regular file now (links followed), without opening it.
[[nodiscard]] bool is_regular_file(const std::string& path);

} // namespace fileio
