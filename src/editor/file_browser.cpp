#include "editor/file_browser.h"

#include <QByteArrayView>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

namespace sonette {

namespace {

// The entries of a folder as raw names, "." and ".." left out.
template <typename Visit>
void for_each_entry(const QString& folder, const Visit& visit)
{
    const QByteArray path = QFile::encodeName(folder);
    DIR* dir = opendir(path.constData());
    if (!dir)
        return;
    while (const dirent* entry = readdir(dir)) {
        const QByteArrayView name(entry->d_name);
        if (name.startsWith('.')) // dot files and folders, "." and ".." among them
            continue;
        if (!name.isValidUtf8())
            continue;
        struct stat info;
        if (fstatat(dirfd(dir), entry->d_name, &info, 0) != 0)
            continue; // a dangling link, or gone meanwhile
        visit(name.toByteArray(), info);
    }
    closedir(dir);
}

std::vector<QString> sorted(std::vector<QByteArray> names)
{
    sort_file_names(names);
    std::vector<QString> texts;
    texts.reserve(names.size());
    for (const QByteArray& name : names)
        texts.push_back(QString::fromUtf8(name));
    return texts;
}

} // namespace

std::vector<FolderRow> folder_rows(const QString& folder)
{
    std::vector<FolderRow> rows;
    const QString clean = QDir::cleanPath(folder);
    rows.push_back({QStringLiteral("/"), QStringLiteral("/"), 0, true});
    QString path;
    for (const QString& part : clean.split(u'/', Qt::SkipEmptyParts)) {
        path += QLatin1Char('/') + part;
        rows.push_back({path, part, int(rows.size()), true});
    }
    std::vector<QByteArray> subfolders;
    for_each_entry(clean, [&](const QByteArray& name, const struct stat& info) {
        if (S_ISDIR(info.st_mode))
            subfolders.push_back(name);
    });
    const int depth = int(rows.size());
    for (QString& name : sorted(std::move(subfolders)))
        rows.push_back({full_path_of(clean, name), name, depth, false});
    return rows;
}

std::vector<QString> matching_files(const QString& folder, const QString& filter)
{
    const FilePattern pattern(filter.trimmed().isEmpty() ? kAllFilesPattern : filter);
    std::vector<QByteArray> names;
    for_each_entry(folder, [&](const QByteArray& name, const struct stat& info) {
        if (S_ISREG(info.st_mode) && pattern.matches(name))
            names.push_back(name);
    });
    return sorted(std::move(names));
}

QString full_path_of(const QString& folder, const QString& name)
{
    if (folder.endsWith(QLatin1Char('/')))
        return folder + name;
    return folder + QLatin1Char('/') + name;
}

FileBrowser::FileBrowser(QString start_folder, QStringList drives)
    : m_drives(std::move(drives)), m_filter(kDefaultMediaPattern)
{
    m_folder = QDir::cleanPath(start_folder);
    m_drive = drive_holding(m_drives, m_folder);
    m_folders = folder_rows(m_folder);
    read_files();
}

bool FileBrowser::is_file_selected(int row) const
{
    return row >= 0 && row < int(m_selected.size()) && m_selected[size_t(row)];
}

void FileBrowser::set_drive(int index)
{
    if (index < 0 || index >= m_drives.size())
        return;
    set_folder(m_drives[index]);
}

void FileBrowser::set_folder(const QString& folder)
{
    const QString clean = QDir::cleanPath(folder);
    const QFileInfo info(clean);
    if (!info.isDir() || !info.isReadable() || !info.isExecutable())
        return; // an unreadable drive or folder changes nothing
    m_folder = clean;
    m_drive = drive_holding(m_drives, m_folder);
    m_folders = folder_rows(m_folder);
    read_files();
}

void FileBrowser::set_filter(const QString& filter)
{
    if (filter == m_filter)
        return;
    m_filter = filter;
    read_files();
}

void FileBrowser::toggle_file(int row)
{
    if (row >= 0 && row < int(m_selected.size()))
        m_selected[size_t(row)] = !m_selected[size_t(row)];
}

void FileBrowser::refresh(QStringList drives)
{
    m_drives = std::move(drives);
    // A folder removed meanwhile leaves its nearest existing ancestor.
    QString folder = m_folder;
    while (!QFileInfo(folder).isDir() && folder != QLatin1String("/"))
        folder = QFileInfo(folder).path();
    m_folder = folder;
    m_drive = drive_holding(m_drives, m_folder);
    m_folders = folder_rows(m_folder);
    read_files();
}

std::vector<QString> FileBrowser::take_selected()
{
    std::vector<QString> paths;
    for (size_t i = 0; i < m_files.size(); ++i) {
        if (m_selected[i]) {
            paths.push_back(full_path_of(m_folder, m_files[i]));
            m_selected[i] = false;
        }
    }
    return paths;
}

void FileBrowser::read_files()
{
    m_files = matching_files(m_folder, m_filter);
    m_selected.assign(m_files.size(), 0);
}

} // namespace sonette
