// Temporary trees for the tests of the generator's walk and the copy tool:
// files, directories, links and pipes by relative path, and a small tmpfs
// for a full disk or a read-only directory where the tests may mount one.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sonette::testing_support {

class ScratchTree {
public:
    const QString& root() const { return m_root; }
    QString path(const QString& relative) const { return m_root + u'/' + relative; }
    QByteArray native(const QString& relative) const { return QFile::encodeName(path(relative)); }
    // Raw bytes for names that are not valid UTF-8 or hold line breaks.
    QByteArray native_bytes(const QByteArray& relative) const
    {
        return QFile::encodeName(m_root) + '/' + relative;
    }

    void dir(const QString& relative) const { ASSERT_TRUE(QDir().mkpath(path(relative))); }
    void file(const QString& relative, const QByteArray& content = "x") const
    {
        write_bytes(native(relative), content);
    }
    void file_bytes(const QByteArray& relative, const QByteArray& content = "x") const
    {
        write_bytes(native_bytes(relative), content);
    }
    void link(const QString& target, const QString& relative) const
    {
        ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), native(relative).constData()), 0);
    }
    void fifo(const QString& relative) const
    {
        ASSERT_EQ(::mkfifo(native(relative).constData(), 0644), 0);
    }
    QByteArray read(const QString& relative) const
    {
        QFile f(path(relative));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    // Every name in a directory, hidden ones too.
    QStringList names(const QString& relative = {}) const
    {
        return QDir(relative.isEmpty() ? m_root : path(relative))
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                       QDir::Name);
    }

private:
    static void write_bytes(const QByteArray& native_path, const QByteArray& content)
    {
        FILE* f = ::fopen(native_path.constData(), "wb");
        ASSERT_NE(f, nullptr) << native_path.constData();
        ASSERT_EQ(::fwrite(content.constData(), 1, std::size_t(content.size()), f),
                  std::size_t(content.size()));
        ::fclose(f);
    }

    QTemporaryDir m_dir;
    QString m_root = m_dir.path();
};

// A tmpfs of its own (as root only); the test skips itself elsewhere.
class ScratchMount {
public:
    explicit ScratchMount(const char* options)
    {
        m_mounted = ::geteuid() == 0 &&
                    ::mount("sonette-test", QFile::encodeName(m_dir.path()).constData(), "tmpfs",
                            0, options) == 0;
    }
    ~ScratchMount()
    {
        if (m_mounted)
            ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
    }
    bool is_mounted() const { return m_mounted; }
    QString path() const { return m_dir.path(); }
    void remount_read_only() const
    {
        ASSERT_EQ(::mount("sonette-test", QFile::encodeName(m_dir.path()).constData(), "tmpfs",
                          MS_REMOUNT | MS_RDONLY, nullptr),
                  0);
    }

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
};

} // namespace sonette::testing_support
