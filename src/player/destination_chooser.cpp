#include "player/destination_chooser.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <unistd.h>

namespace sonette {

QString chosen_directory_text(const QString& directory)
{
    if (directory.isEmpty() || directory.endsWith(u'/'))
        return directory;
    return directory + u'/';
}

DirectoryRecipient directory_recipient(bool generator_shown, bool copy_shown)
{
    if (generator_shown)
        return DirectoryRecipient::Generator;
    if (copy_shown)
        return DirectoryRecipient::Copy;
    return DirectoryRecipient::None;
}

DestinationChooser::DestinationChooser(FileSystem file_system, QString working_directory)
    : m_file_system(std::move(file_system)), m_working_directory(std::move(working_directory))
{
    if (!m_file_system.is_readable) {
        m_file_system.is_readable = [](const QString& path) {
            return ::access(QFile::encodeName(path).constData(), R_OK | X_OK) == 0;
        };
    }
    m_drives = m_file_system.read_drives();
    m_current_drive = std::max(0, drive_holding(m_drives, m_working_directory));
}

QString DestinationChooser::tree_root() const
{
    return m_drives.value(m_current_drive, QStringLiteral("/"));
}

bool DestinationChooser::select_drive(int index)
{
    if (index < 0 || index >= m_drives.size())
        return false;
    if (index == m_current_drive)
        return true;
    if (!m_file_system.is_readable(m_drives[index]))
        return false;
    m_current_drive = index;
    set_tree_directory(m_drives[index]);
    return true;
}

void DestinationChooser::set_tree_directory(const QString& directory)
{
    m_chosen = chosen_directory_text(directory);
}

void DestinationChooser::refresh()
{
    const QString current = tree_root();
    m_drives = m_file_system.read_drives();
    const int kept = int(m_drives.indexOf(current));
    if (kept >= 0) {
        m_current_drive = kept;
        return;
    }
    const QString place = m_chosen.isEmpty() ? m_working_directory : m_chosen;
    m_current_drive = std::max(0, drive_holding(m_drives, place));
}

std::optional<QString> DestinationChooser::confirm() const
{
    if (m_chosen.isEmpty())
        return std::nullopt;
    return m_chosen;
}

} // namespace sonette
