// The logic of the add window: the drives, the folders of the current drive,
// and the files of the current folder that match the filter, with their
// selection. Nothing here is shown; fm_choosefile shows it.
#pragma once

#include "shared/drives.h"
#include "shared/file_pattern.h"

#include <QString>
#include <QStringView>

#include <vector>

namespace sonette {

struct FolderRow {
    QString path;
    QString name;   // "/" for the root
    int depth = 0;  // for indenting: the root is 0
    bool is_open = false; // the current folder and its ancestors
};

// The current folder's ancestors from "/" down to it, then its subfolders
// (dot folders and names that are not valid UTF-8 left out), sorted by
// sort_file_names. An unreadable folder gives its ancestors only.
std::vector<FolderRow> folder_rows(const QString& folder);

// The names of the regular files of folder (links to regular files count),
// dot files, special files and names that are not valid UTF-8 left out, that
// match the filter, sorted by sort_file_names. An empty filter, as "*.*",
// matches every file.
std::vector<QString> matching_files(const QString& folder, const QString& filter);

// folder + "/" + name, with no doubled separator at the root.
QString full_path_of(const QString& folder, const QString& name);

class FileBrowser {
public:
    FileBrowser(QString start_folder, QStringList drives);

    const QStringList& drives() const { return m_drives; }
    // The drive that holds the current folder (the longest matching path).
    int drive() const { return m_drive; }
    const QString& folder() const { return m_folder; }
    const std::vector<FolderRow>& folders() const { return m_folders; }
    const std::vector<QString>& files() const { return m_files; }
    bool is_file_selected(int row) const;
    const QString& filter() const { return m_filter; }

    void set_drive(int index);
    // An unreadable or missing folder is not entered.
    void set_folder(const QString& folder);
    void set_filter(const QString& filter);
    void toggle_file(int row);
    // F5: the drives, the folders and the files read again from the disk.
    void refresh(QStringList drives);

    // The full paths of the selected files in list order, with their
    // selection cleared.
    std::vector<QString> take_selected();

private:
    void read_files();

    QStringList m_drives;
    int m_drive = -1;
    QString m_folder;
    std::vector<FolderRow> m_folders;
    QString m_filter;
    std::vector<QString> m_files;
    std::vector<char> m_selected;
};

} // namespace sonette
