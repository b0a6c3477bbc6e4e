// The logic of the directory chooser fm_destination: the drives, the chosen
// directory and to whom a confirmed directory goes.
//
// The drives are those of shared/drives.h.
#pragma once

#include "shared/drives.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace sonette {

// lb_destination: a directory always ends with "/" ("/" stays "/").
QString chosen_directory_text(const QString& directory);

// Who takes a confirmed directory: the generator when it is shown, whichever
// window opened the chooser, else the copy window when it is shown.
enum class DirectoryRecipient { Generator, Copy, None };
DirectoryRecipient directory_recipient(bool generator_shown, bool copy_shown);

class DestinationChooser {
public:
    struct FileSystem {
        std::function<QStringList()> read_drives = sonette::read_drives;
        // Whether the tree can be moved onto a drive (a drive without a
        // medium cannot).
        std::function<bool(const QString&)> is_readable;
    };

    DestinationChooser(FileSystem file_system, QString working_directory);

    const QStringList& drives() const { return m_drives; }
    int current_drive() const { return m_current_drive; }
    // The root of the tree: the current drive.
    QString tree_root() const;
    // Where the tree opens: the working directory.
    const QString& start_directory() const { return m_working_directory; }
    // What OK delivers; empty until the tree reports a directory.
    const QString& chosen() const { return m_chosen; }

    // The drive list changed: false, with nothing changed, when that drive
    // cannot be read.
    bool select_drive(int index);
    // The tree's current directory changed or the tree was clicked.
    void set_tree_directory(const QString& directory);
    // F5: reads the drives again; the current drive stays when it is still
    // there, else the drive holding the chosen directory (or "/") is taken.
    void refresh();
    // OK: the chosen directory, or nothing (and the chooser stays) when none.
    std::optional<QString> confirm() const;

private:
    FileSystem m_file_system;
    QString m_working_directory;
    QStringList m_drives;
    int m_current_drive = 0;
    QString m_chosen;
};

} // namespace sonette
