// Non-blocking reads of regular files and atomic replacement through links.
#include "fileio/regular_file.h"

#include <climits>
#include <cstdlib>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>

namespace fileio {

namespace {

// The kernel gives up on a chain of links at 40 as well.
constexpr int kMaxLinks = 40;

bool is_missing_error(int error)
{
    return error == ENOENT || error == ENOTDIR;
}

std::string folder_of(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string name_of(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Hidden and not ending in the target's extension, so that nothing watching
// the folder (the list chooser, menus) picks up a half-written file.
std::string temporary_template(const std::string& target)
{
    const std::string name = name_of(target);
    std::string temporary = "." + name + ".XXXXXX";
    if (temporary.size() > NAME_MAX)
        temporary = ".sonette-save.XXXXXX";
    return folder_of(target) + "/" + temporary;
}

bool write_all(int fd, std::string_view content)
{
    while (!content.empty()) {
        const ssize_t wrote = ::write(fd, content.data(), content.size());
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0) {
            if (wrote == 0)
                errno = EIO;
            return false;
        }
        content.remove_prefix(static_cast<std::size_t>(wrote));
    }
    return true;
}

// The rename is on the disk too, not only the data.
void sync_folder(const std::string& folder)
{
    const Fd fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.is_open())
        (void)::fsync(fd.get());
}

} // namespace

OpenedFile open_regular_file(const std::string& path)
{
    OpenedFile opened;
    opened.fd = Fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (!opened.fd.is_open()) {
        opened.error = errno;
        opened.status = is_missing_error(opened.error) ? Status::Missing : Status::Failed;
        return opened;
    }
    struct stat status {};
    if (::fstat(opened.fd.get(), &status) != 0) {
        opened.error = errno;
        opened.fd.reset();
        return opened;
    }
    if (!S_ISREG(status.st_mode)) {
        opened.fd.reset();
        opened.status = Status::NotRegular;
        return opened;
    }
    // Reads of a regular file never block; the flag only mattered for the open.
    (void)::fcntl(opened.fd.get(), F_SETFL, ::fcntl(opened.fd.get(), F_GETFL) & ~O_NONBLOCK);
    opened.size = static_cast<std::uint64_t>(status.st_size);
    opened.status = Status::Ok;
    return opened;
}

ReadFile read_regular_file(const std::string& path, std::uint64_t max_bytes)
{
    ReadFile read;
    OpenedFile opened = open_regular_file(path);
    read.status = opened.status;
    read.error = opened.error;
    read.size = opened.size;
    if (opened.status != Status::Ok)
        return read;
    if (opened.size > max_bytes) {
        read.status = Status::TooLarge;
        return read;
    }
    read.status = read_all(opened.fd.get(), opened.size, max_bytes, read.bytes, read.error);
    return read;
}

WriteTarget write_target(const std::string& path)
{
    WriteTarget target;
    target.path = path;
    for (int links = 0; links <= kMaxLinks; ++links) {
        struct stat status {};
        if (::lstat(target.path.c_str(), &status) != 0) {
            target.error = errno;
            if (!is_missing_error(target.error))
                return target;
            // Nothing there yet: the write creates it.
            target.error = 0;
            target.status = Status::Ok;
            return target;
        }
        if (S_ISREG(status.st_mode)) {
            target.exists = true;
            target.status = Status::Ok;
            return target;
        }
        if (!S_ISLNK(status.st_mode)) {
            target.status = Status::NotRegular;
            return target;
        }
        std::vector<char> buffer(PATH_MAX + 1);
        const ssize_t length = ::readlink(target.path.c_str(), buffer.data(), PATH_MAX);
        if (length < 0) {
            target.error = errno;
            return target;
        }
        const std::string next(buffer.data(), static_cast<std::size_t>(length));
        target.path = next.starts_with('/') ? next : folder_of(target.path) + "/" + next;
    }
    target.error = ELOOP;
    return target;
}

WriteResult replace_file(const std::string& path, std::string_view content, unsigned new_file_mode)
{
    WriteResult result;
    const WriteTarget target = write_target(path);
    if (target.status != Status::Ok) {
        result.status = target.status;
        result.error = target.error;
        return result;
    }
    mode_t mode = static_cast<mode_t>(new_file_mode);
    struct stat status {};
    if (target.exists && ::stat(target.path.c_str(), &status) == 0)
        mode = status.st_mode & 07777;

    std::string temporary = temporary_template(target.path);
    Fd fd(::mkostemp(temporary.data(), O_CLOEXEC));
    if (!fd.is_open()) {
        result.error = errno;
        return result;
    }
    const bool written = write_all(fd.get(), content) && ::fchmod(fd.get(), mode) == 0 &&
                         ::fsync(fd.get()) == 0;
    int error = errno;
    const bool closed = ::close(fd.release()) == 0;
    if (written && !closed)
        error = errno;
    if (written && closed) {
        // The end of the chain may have been swapped for a device meanwhile;
        // look once more just before the name moves.
        const WriteTarget now = write_target(path);
        if (now.status != Status::Ok || now.path != target.path) {
            ::unlink(temporary.c_str());
            result.status = now.status == Status::NotRegular ? Status::NotRegular : Status::Failed;
            result.error = now.error;
            return result;
        }
        if (::rename(temporary.c_str(), target.path.c_str()) == 0) {
            sync_folder(folder_of(target.path));
            result.status = Status::Ok;
            return result;
        }
        error = errno;
    }
    ::unlink(temporary.c_str());
    result.error = error;
    return result;
}

bool is_regular_file(const std::string& path)
{
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

} // namespace fileio
