// setLink: creates the player's shortcut through cShellLink of libPathwick.so, opened at run time.
#include "player/set_link.h"

#include "shared/runtime_library.h"
#include "shortcut/cShellLink.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <string>

namespace sonette {

namespace {

std::string local_path(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

// An existing shortcut stays unless the program it starts is gone.
bool keeps_existing_link(cShellLink& link, const QString& link_file)
{
    if (!QFileInfo::exists(link_file))
        return false;
    std::string exe, work_dir, args, icon;
    std::int32_t icon_index = 0, show = 0;
    if (link.GetShellLinkInfo(local_path(link_file), exe, work_dir, args, icon, icon_index, show) !=
        pathwick::kSuccess)
        return true; // not a program's entry: someone else's file, left alone
    return QFileInfo::exists(QFile::decodeName(QByteArray::fromStdString(exe)));
}

} // namespace

void setLink(const ProgramLayout& layout)
{
    if (!layout.is_portable())
        return;
    const QString& program_dir = layout.programs();
    auto link = load_library_object<cShellLink>(layout.libraries(), kShortcutLibraryFile, pathwick::kFactoryName,
                                                pathwick::kInterfaceVersion);
    if (!link)
        return;

    std::string folder;
    link->GetSystemFolderPath(0, cShellLink::CSIDL_PROGRAMS, folder);
    // Without a folder the name would point at the file-system root.
    if (folder.empty())
        return;
    const QString folder_path = QFile::decodeName(QByteArray::fromStdString(folder));
    const QString link_file = QDir(folder_path).filePath(QString::fromUtf8(kShortcutFileName));
    if (keeps_existing_link(*link, link_file))
        return;

    make_private_folders(folder_path);
    const std::string program = local_path(QDir(program_dir).absoluteFilePath(QStringLiteral("Sonette")));
    const std::string work_dir = local_path(QDir(program_dir).absolutePath());
    const std::string icon = local_path(QDir(layout.data()).absoluteFilePath(QString::fromLatin1(kShortcutIconFile)));
    const std::int32_t icon_index = 0;
    const cShellLink::SHOWCMDFLAGS show = cShellLink::SHOWNORMAL;
    link->CreateShellLink(local_path(link_file), program, work_dir, std::string(), icon, icon_index, show);
}

} // namespace sonette
