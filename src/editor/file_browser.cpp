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

const QString kDefaultFilter = QStringLiteral("*.mp1;*.mp2;*.mp3;*.ra;*.rm;*.wma");

// mountinfo writes blanks, tabs, newlines and backslashes in paths as \ooo.
QString unescape_mount_path(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\\' && i + 3 < text.size()) {
            bool ok = false;
            const int code = text.sliced(i + 1, 3).toInt(&ok, 8);
            if (ok) {
                out += QChar(code);
                i += 3;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

bool is_user_volume(const QString& mount_point)
{
    for (const char* root : {"/media/", "/run/media/", "/mnt/"}) {
        if (mount_point.startsWith(QLatin1String(root)))
            return true;
    }
    return false;
}

bool is_pseudo_file_system(QStringView type)
{
    static const QStringList pseudo{
        QStringLiteral("proc"),     QStringLiteral("sysfs"),   QStringLiteral("tmpfs"),
        QStringLiteral("devtmpfs"), QStringLiteral("devpts"),  QStringLiteral("cgroup"),
        QStringLiteral("cgroup2"),  QStringLiteral("autofs"),  QStringLiteral("overlay"),
        QStringLiteral("squashfs"), QStringLiteral("fusectl"), QStringLiteral("binfmt_misc")};
    return pseudo.contains(type.toString());
}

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
        visit(QString::fromUtf8(name), info);
    }
    closedir(dir);
}

std::vector<QString> sorted(std::vector<QString> names)
{
    std::sort(names.begin(), names.end(), file_name_less);
    return names;
}

} // namespace

std::vector<Drive> drives_from_mountinfo(QStringView mountinfo, const QString& home)
{
    std::vector<Drive> drives{{QStringLiteral("/"), QStringLiteral("/")}};
    if (!home.isEmpty() && home != QLatin1String("/"))
        drives.push_back({home, home});
    for (QStringView line : mountinfo.split(u'\n')) {
        // id parent major:minor root mount-point options [optional...] - type source ...
        const QList<QStringView> fields = line.split(u' ');
        const qsizetype dash = fields.indexOf(u"-");
        if (fields.size() < 5 || dash < 0 || dash + 1 >= fields.size())
            continue;
        const QString mount_point = unescape_mount_path(fields[4]);
        if (!is_user_volume(mount_point) || is_pseudo_file_system(fields[dash + 1]))
            continue;
        const bool known = std::any_of(drives.begin(), drives.end(),
                                       [&](const Drive& d) { return d.path == mount_point; });
        if (!known)
            drives.push_back({mount_point, mount_point});
    }
    return drives;
}

std::vector<Drive> system_drives()
{
    QFile file(QStringLiteral("/proc/self/mountinfo"));
    QString text;
    if (file.open(QIODevice::ReadOnly))
        text = QString::fromUtf8(file.readAll());
    return drives_from_mountinfo(text, QDir::homePath());
}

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
    std::vector<QString> subfolders;
    for_each_entry(clean, [&](const QString& name, const struct stat& info) {
        if (S_ISDIR(info.st_mode))
            subfolders.push_back(name);
    });
    const int depth = int(rows.size());
    for (QString& name : sorted(std::move(subfolders)))
        rows.push_back({full_path_of(clean, name), name, depth, false});
    return rows;
}

std::vector<QString> matching_files(const QString& folder, const FilePattern& pattern)
{
    std::vector<QString> names;
    for_each_entry(folder, [&](const QString& name, const struct stat& info) {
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

FileBrowser::FileBrowser(QString start_folder, std::vector<Drive> drives)
    : m_drives(std::move(drives)), m_filter(kDefaultFilter)
{
    m_folder = QDir::cleanPath(start_folder);
    m_drive = drive_of(m_folder);
    m_folders = folder_rows(m_folder);
    read_files();
}

bool FileBrowser::is_file_selected(int row) const
{
    return row >= 0 && row < int(m_selected.size()) && m_selected[size_t(row)];
}

void FileBrowser::set_drive(int index)
{
    if (index < 0 || index >= int(m_drives.size()))
        return;
    set_folder(m_drives[size_t(index)].path);
}

void FileBrowser::set_folder(const QString& folder)
{
    const QString clean = QDir::cleanPath(folder);
    const QFileInfo info(clean);
    if (!info.isDir() || !info.isReadable() || !info.isExecutable())
        return; // an unreadable drive or folder changes nothing
    m_folder = clean;
    m_drive = drive_of(m_folder);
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

void FileBrowser::refresh(std::vector<Drive> drives)
{
    m_drives = std::move(drives);
    // A folder removed meanwhile leaves its nearest existing ancestor.
    QString folder = m_folder;
    while (!QFileInfo(folder).isDir() && folder != QLatin1String("/"))
        folder = QFileInfo(folder).path();
    m_folder = folder;
    m_drive = drive_of(m_folder);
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
    m_files = matching_files(m_folder, FilePattern(m_filter));
    m_selected.assign(m_files.size(), 0);
}

int FileBrowser::drive_of(const QString& folder) const
{
    int best = -1;
    qsizetype best_length = -1;
    for (int i = 0; i < int(m_drives.size()); ++i) {
        const QString& path = m_drives[size_t(i)].path;
        const bool holds = path == QLatin1String("/") || folder == path ||
                           folder.startsWith(path + QLatin1Char('/'));
        if (holds && path.size() > best_length) {
            best = i;
            best_length = path.size();
        }
    }
    return best;
}

} // namespace sonette
