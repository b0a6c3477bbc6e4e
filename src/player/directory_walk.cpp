#include "player/directory_walk.h"

#include <QFile>

#include <algorithm>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sonette {

namespace {

constexpr std::size_t kDirectoryBufferBytes = 64 * 1024;

bool is_hidden(QByteArrayView name) { return name.startsWith('.'); }

bool has_line_break(QByteArrayView bytes)
{
    return bytes.contains('\n') || bytes.contains('\r');
}

bool is_writable_text(QByteArrayView bytes)
{
    return !has_line_break(bytes) && bytes.isValidUtf8();
}


QByteArray joined(const QByteArray& directory, QByteArrayView name)
{
    QByteArray path;
    path.reserve(directory.size() + 1 + name.size());
    path.append(directory);
    if (!path.endsWith('/'))
        path.append('/');
    path.append(name);
    return path;
}

enum class Kind { File, Directory, Other };

// d_type answers for most file systems; the rest (and links, which count as
// what they point to when that is a regular file) need a stat.
Kind kind_of(int directory_fd, const char* name, unsigned char type)
{
    struct stat st {};
    switch (type) {
    case DT_REG:
        return Kind::File;
    case DT_DIR:
        return Kind::Directory;
    case DT_LNK:
        return fstatat(directory_fd, name, &st, 0) == 0 && S_ISREG(st.st_mode) ? Kind::File
                                                                               : Kind::Other;
    case DT_UNKNOWN:
        if (fstatat(directory_fd, name, &st, AT_SYMLINK_NOFOLLOW) != 0)
            return Kind::Other;
        if (S_ISDIR(st.st_mode))
            return Kind::Directory;
        if (S_ISLNK(st.st_mode))
            return kind_of(directory_fd, name, DT_LNK);
        return S_ISREG(st.st_mode) ? Kind::File : Kind::Other;
    default:
        return Kind::Other;
    }
}

} // namespace

DirectoryWalk::DirectoryWalk(std::vector<QString> directories, FilePattern pattern)
    : m_directories(std::move(directories)), m_pattern(std::move(pattern)),
      m_buffer(kDirectoryBufferBytes)
{
}

DirectoryWalk::~DirectoryWalk()
{
    for (const Frame& frame : m_stack)
        ::close(frame.fd);
}

bool DirectoryWalk::step()
{
    if (m_done)
        return false;
    if (!m_stack.empty()) {
        Frame& top = m_stack.back();
        if (top.next < top.subdirectories.size()) {
            enter_subdirectory(top);
        } else {
            ::close(top.fd);
            m_stack.pop_back();
        }
    } else if (m_next_directory < m_directories.size()) {
        enter_root(m_directories[m_next_directory++]);
    }
    m_done = m_stack.empty() && m_next_directory == m_directories.size();
    return !m_done;
}

void DirectoryWalk::enter_root(const QString& directory)
{
    QByteArray path = QFile::encodeName(directory);
    while (path.size() > 1 && path.endsWith('/'))
        path.chop(1);
    if (path.isEmpty())
        return;
    const int fd = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    const bool writable = is_writable_text(path);
    enter(fd, std::move(path), writable);
}

void DirectoryWalk::enter_subdirectory(Frame& parent)
{
    const QByteArray& name = parent.subdirectories[parent.next++];
    const int fd = ::openat(parent.fd, name.constData(),
                            O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return;
    const bool writable = parent.path_is_writable && is_writable_text(name);
    enter(fd, joined(parent.path, name), writable);
}

bool DirectoryWalk::is_on_path(dev_t device, ino_t inode) const
{
    return std::any_of(m_stack.begin(), m_stack.end(), [&](const Frame& frame) {
        return frame.device == device && frame.inode == inode;
    });
}

void DirectoryWalk::enter(int fd, QByteArray path, bool path_is_writable)
{
    struct stat st {};
    if (::fstat(fd, &st) != 0 || is_on_path(st.st_dev, st.st_ino)) {
        ::close(fd);
        return;
    }
    m_names.clear();
    m_files.clear();
    std::vector<QByteArray> subdirectories;
    for (;;) {
        const ssize_t read = ::getdents64(fd, m_buffer.data(), m_buffer.size());
        if (read <= 0)
            break; // the end, or an unreadable directory: what was read stands
        for (ssize_t offset = 0; offset < read;) {
            const auto* entry = reinterpret_cast<const dirent64*>(m_buffer.data() + offset);
            offset += entry->d_reclen;
            const QByteArrayView name(entry->d_name);
            if (is_hidden(name))
                continue; // also "." and ".."
            switch (kind_of(fd, entry->d_name, entry->d_type)) {
            case Kind::File:
                if (m_pattern.matches(name))
                    add_file(name);
                break;
            case Kind::Directory:
                subdirectories.emplace_back(name.toByteArray());
                break;
            case Kind::Other:
                break;
            }
        }
    }
    write_files(path, path_is_writable);
    sort_file_names(subdirectories);
    m_stack.push_back(
        {fd, std::move(path), path_is_writable, st.st_dev, st.st_ino, std::move(subdirectories), 0});
}

void DirectoryWalk::add_file(QByteArrayView name)
{
    FileName file{};
    file.name_offset = std::uint32_t(m_names.size());
    file.name_size = std::uint32_t(name.size());
    file.key_offset = file.name_offset + file.name_size;
    // The name and its lower-case key are written in place in one pass that
    // also finds bytes beyond ASCII and line breaks.
    m_names.resize(m_names.size() + 2 * name.size());
    char* out = m_names.data() + file.name_offset;
    std::memcpy(out, name.data(), std::size_t(name.size()));
    char* key = out + name.size();
    unsigned char high_bits = 0;
    bool line_break = false;
    for (char c : name) {
        high_bits |= static_cast<unsigned char>(c);
        line_break |= (c == '\n') | (c == '\r');
        *key++ = (c >= 'A' && c <= 'Z') ? char(c + ('a' - 'A')) : c;
    }
    const bool ascii = (high_bits & 0x80) == 0;
    if (!ascii) {
        // Folding beyond ASCII may change the length: the key is made anew.
        m_names.resize(file.key_offset);
        m_names.append(QString::fromUtf8(name).toCaseFolded().toUtf8());
    }
    file.key_size = std::uint32_t(m_names.size() - file.key_offset);
    file.writable = !line_break && (ascii || name.isValidUtf8());
    m_files.push_back(file);
}

void DirectoryWalk::write_files(const QByteArray& path, bool path_is_writable)
{
    const char* names = m_names.constData();
    auto view = [names](std::uint32_t offset, std::uint32_t size) {
        return QByteArrayView(names + offset, size);
    };
    std::sort(m_files.begin(), m_files.end(), [&](const FileName& a, const FileName& b) {
        const int order = view(a.key_offset, a.key_size).compare(view(b.key_offset, b.key_size));
        if (order != 0)
            return order < 0;
        return view(a.name_offset, a.name_size).compare(view(b.name_offset, b.name_size)) < 0;
    });
    const bool needs_separator = !path.endsWith('/');
    const qsizetype prefix = path.size() + (needs_separator ? 1 : 0);
    qsizetype bytes = 0;
    for (const FileName& file : m_files) {
        if (path_is_writable && file.writable)
            bytes += prefix + file.name_size + 2;
    }
    // One growth of the list per directory, then plain copies.
    qsizetype at = m_lines.size();
    m_lines.resize(at + bytes);
    char* out = m_lines.data();
    for (const FileName& file : m_files) {
        if (!path_is_writable || !file.writable) {
            ++m_left_out;
            continue;
        }
        std::memcpy(out + at, path.constData(), std::size_t(path.size()));
        at += path.size();
        if (needs_separator)
            out[at++] = '/';
        std::memcpy(out + at, names + file.name_offset, file.name_size);
        at += file.name_size;
        out[at++] = '\r';
        out[at++] = '\n';
        ++m_file_count;
    }
}

} // namespace sonette
