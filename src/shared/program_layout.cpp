// The portable program directory and the installed layout.
#include "shared/program_layout.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>

namespace sonette {

Q_LOGGING_CATEGORY(lcLayout, "sonette.layout")

namespace {

constexpr char kLibraryFolder[] = "../lib/sonette";
constexpr char kDataFolder[] = "../share/sonette";
constexpr char kListFolderName[] = "Sonette";

QString clean(const QString& path)
{
    return QDir::cleanPath(QDir(path).absolutePath());
}

QString environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? QFile::decodeName(value) : QString();
}

} // namespace

ProgramLayout::ProgramLayout(const QString& program_dir)
    : m_programs(program_dir), m_libraries(program_dir), m_data(program_dir), m_lists(program_dir)
{
}

ProgramLayout ProgramLayout::installed(const QString& program_dir, const QString& list_dir)
{
    ProgramLayout layout;
    layout.m_portable = false;
    layout.m_programs = clean(program_dir);
    layout.m_libraries = clean(QDir(program_dir).filePath(QString::fromLatin1(kLibraryFolder)));
    layout.m_data = clean(QDir(program_dir).filePath(QString::fromLatin1(kDataFolder)));
    layout.m_lists = list_dir;
    return layout;
}

ProgramLayout ProgramLayout::detect(const QString& program_dir, const QString& data_home, const QString& home)
{
    if (!QFileInfo(QDir(program_dir).filePath(QString::fromLatin1(kLibraryFolder))).isDir())
        return ProgramLayout(program_dir);
    // A relative $XDG_DATA_HOME is to be ignored.
    const QString base = QDir::isAbsolutePath(data_home) ? data_home
                                                         : QDir(home).filePath(QStringLiteral(".local/share"));
    return installed(program_dir, clean(QDir(base).filePath(QString::fromLatin1(kListFolderName))));
}

QString ProgramLayout::deliverable_file(const QString& file_name) const
{
    const bool library = file_name.startsWith(QLatin1String("lib")) && file_name.endsWith(QLatin1String(".so"));
    return QDir(library ? m_libraries : m_programs).filePath(file_name);
}

ProgramLayout running_program_layout(const QString& program_dir)
{
    ProgramLayout layout = ProgramLayout::detect(program_dir, environment("XDG_DATA_HOME"), QDir::homePath());
    if (!layout.is_portable() && !make_private_folders(layout.lists()))
        qCWarning(lcLayout, "%s: the list folder cannot be made: %s", qPrintable(layout.lists()),
                  std::strerror(errno));
    return layout;
}

bool make_private_folders(const QString& folder)
{
    const QString absolute = clean(folder);
    QString path;
    for (const QString& part : absolute.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        path += QLatin1Char('/') + part;
        const QByteArray bytes = QFile::encodeName(path);
        if (::mkdir(bytes.constData(), 0700) != 0 && errno != EEXIST)
            return false;
    }
    return QFileInfo(absolute).isDir();
}

} // namespace sonette
