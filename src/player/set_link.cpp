// setLink: creates the player's shortcut through cShellLink of libPathwick.so, opened at run time.
#include "player/set_link.h"

#include "shared/runtime_library.h"
#include "shortcut/cShellLink.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <sys/stat.h>

namespace sonette {

namespace {

// Missing folders on the way to `folder` are made private (0700), as the XDG
// base directory rules ask for folders made when writing below them.
void make_private_folders(const QString& folder)
{
    const QString absolute = QDir::cleanPath(QDir(folder).absolutePath());
    QString path;
    for (const QString& part : absolute.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        path += QLatin1Char('/') + part;
        const QByteArray bytes = QFile::encodeName(path);
        if (::mkdir(bytes.constData(), 0700) != 0 && errno != EEXIST)
            return;
    }
}

} // namespace

void setLink(const QString& program_dir)
{
    auto link = load_library_object<cShellLink>(program_dir, kShortcutLibraryFile, pathwick::kFactoryName,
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
    if (QFileInfo::exists(link_file))
        return;

    make_private_folders(folder_path);
    const std::string program = QFile::encodeName(QDir(program_dir).absoluteFilePath(QStringLiteral("Sonette"))).toStdString();
    const std::string work_dir = QFile::encodeName(QDir(program_dir).absolutePath()).toStdString();
    const std::int32_t icon_index = 0;
    const cShellLink::SHOWCMDFLAGS show = cShellLink::SHOWNORMAL;
    link->CreateShellLink(QFile::encodeName(link_file).toStdString(), program, work_dir, std::string(), program,
                          icon_index, show);
}

} // namespace sonette
