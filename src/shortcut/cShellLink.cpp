// Pathwick's cShellLink and the library's one exported factory.
#include "shortcut/cShellLink.h"

#include "shortcut/desktop_entry.h"
#include "shortcut/special_folders.h"

#include "fileio/regular_file.h"

#include <new>

namespace pathwick {

namespace {

// Desktop entries are small; anything larger is not one.
constexpr std::uint64_t kMaxEntryBytes = 1 << 20;

// "/x/- Corvid - Sonette.desktop" is shown as "- Corvid - Sonette".
std::string link_display_name(const std::string& link_file, const std::string& exe_file)
{
    std::string name = link_file.substr(link_file.find_last_of('/') + 1);
    const std::string extension = ".desktop";
    if (name.size() > extension.size() && name.compare(name.size() - extension.size(), extension.size(), extension) == 0)
        name.resize(name.size() - extension.size());
    if (name.empty())
        name = exe_file.substr(exe_file.find_last_of('/') + 1);
    return name;
}

// Only a regular file is read (a FIFO in its place would block for ever).
std::optional<std::string> read_small_file(const std::string& path)
{
    fileio::ReadFile read = fileio::read_regular_file(path, kMaxEntryBytes);
    if (read.status != fileio::Status::Ok)
        return std::nullopt;
    return std::move(read.bytes);
}

class ShellLink final : public cShellLink {
public:
    std::int32_t GetSystemFolderPath(std::int32_t, std::int16_t Id, std::string& sfPath) override
    {
        const auto path = special_folder_path(Id);
        if (!path || path->empty())
            return kFailure;
        sfPath = *path;
        return kSuccess;
    }

    std::int32_t CreateShellLink(const std::string& LnkFile, const std::string& ExeFile, const std::string& WorkDir,
                                 const std::string& ExeArgs, const std::string& IconFile,
                                 const std::int32_t& IconIdx, const SHOWCMDFLAGS& ShowCmd) override
    {
        if (LnkFile.empty() || ExeFile.empty())
            return kFailure;
        ShortcutFields fields;
        fields.exe_file = ExeFile;
        fields.work_dir = WorkDir;
        fields.exe_args = ExeArgs;
        fields.icon_file = IconFile;
        fields.icon_index = IconIdx;
        fields.show_command = ShowCmd;
        const std::string text = desktop_entry_text(link_display_name(LnkFile, ExeFile), fields);
        // Menus may be reading the folder: they see the old entry or the whole
        // new one, and a link is followed only to a regular file.
        return fileio::replace_file(LnkFile, text).status == fileio::Status::Ok ? kSuccess : kFailure;
    }

    std::int32_t GetShellLinkInfo(const std::string& LnkFile, std::string& ExeFile, std::string& WorkDir,
                                  std::string& ExeArgs, std::string& IconFile, std::int32_t& IconIdx,
                                  std::int32_t& ShowCmd) override
    {
        if (LnkFile.empty())
            return kFailure;
        const auto text = read_small_file(LnkFile);
        if (!text)
            return kFailure;
        const auto fields = parse_desktop_entry(*text);
        if (!fields)
            return kFailure;
        ExeFile = fields->exe_file;
        WorkDir = fields->work_dir;
        ExeArgs = fields->exe_args;
        IconFile = fields->icon_file;
        IconIdx = fields->icon_index;
        ShowCmd = fields->show_command;
        return kSuccess;
    }
};

} // namespace

} // namespace pathwick

extern "C" __attribute__((visibility("default"))) cShellLink* Pathwick_create_cShellLink(int interface_version)
{
    if (interface_version != pathwick::kInterfaceVersion)
        return nullptr;
    return new (std::nothrow) pathwick::ShellLink;
}
