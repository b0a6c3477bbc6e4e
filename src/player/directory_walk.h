// The generator's walk: the matching files below picked directories, as the
// lines of a list file.
//
// For each picked directory in order: its own matching files, then each of
// its subdirectories the same way, depth first. Inside a directory files and
// subdirectories are sorted without regard to case (case-folded, by code
// point, ties by the exact name), so the order is the same in every locale.
//
// Left out: hidden names (beginning with "."), files and directories alike;
// anything that is neither a regular file nor a directory (a link to a
// regular file counts as that file); and, counted in left_out_count(), every
// matching file whose full path holds a line break (it would split the entry)
// or is not valid UTF-8 (it would make the whole list read as code page 936).
//
// No loops: a symbolic link to a directory is not entered, and a directory
// already on the path being walked (a bind mount of an ancestor) is not
// entered again. A picked directory that is itself a link is followed. A
// directory that cannot be opened or read is passed over silently.
#pragma once

#include "shared/file_pattern.h"

#include <QByteArray>
#include <QString>

#include <sys/types.h>

#include <cstdint>

#include <vector>

namespace sonette {

class DirectoryWalk {
public:
    DirectoryWalk(std::vector<QString> directories, FilePattern pattern);
    ~DirectoryWalk();
    DirectoryWalk(const DirectoryWalk&) = delete;
    DirectoryWalk& operator=(const DirectoryWalk&) = delete;

    // One bounded unit: reads at most one directory. False once the walk is
    // complete (and from then on).
    bool step();
    bool is_done() const { return m_done; }

    // The list so far: one full path and CR LF per file, UTF-8.
    const QByteArray& lines() const { return m_lines; }
    QByteArray take_lines() { return std::move(m_lines); }
    qint64 file_count() const { return m_file_count; }
    qint64 left_out_count() const { return m_left_out; }

private:
    struct Frame {
        int fd = -1;
        QByteArray path;       // without a trailing "/" unless it is "/"
        bool path_is_writable; // no line break, valid UTF-8
        dev_t device;
        ino_t inode;
        std::vector<QByteArray> subdirectories; // sorted
        std::size_t next = 0;
    };

    void enter_root(const QString& directory);
    void enter_subdirectory(Frame& parent);
    // Reads the directory open at fd, writes its files and pushes its frame;
    // takes ownership of fd.
    void enter(int fd, QByteArray path, bool path_is_writable);
    bool is_on_path(dev_t device, ino_t inode) const;

    // The matching files of the directory being read: their names and sort
    // keys side by side in one buffer, reused from directory to directory,
    // so that a file costs no allocation of its own.
    struct FileName {
        std::uint32_t name_offset;
        std::uint32_t name_size;
        std::uint32_t key_offset;
        std::uint32_t key_size;
        bool writable; // no line break, valid UTF-8
    };
    void add_file(QByteArrayView name);
    void write_files(const QByteArray& path, bool path_is_writable);

    std::vector<QString> m_directories;
    std::size_t m_next_directory = 0;
    FilePattern m_pattern;
    std::vector<Frame> m_stack;
    std::vector<char> m_buffer;
    QByteArray m_names;
    std::vector<FileName> m_files;
    QByteArray m_lines;
    qint64 m_file_count = 0;
    qint64 m_left_out = 0;
    bool m_done = false;
};

} // namespace sonette
