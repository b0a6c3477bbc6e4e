// Maps the shell's special-folder numbers to XDG folders (the README holds the table).
#include "shortcut/special_folders.h"

#include "shortcut/cShellLink.h"

#include "fileio/regular_file.h"

#include <cstdlib>
#include <sstream>
#include <pwd.h>
#include <unistd.h>

namespace pathwick {

namespace {

std::string home_directory()
{
    if (const char* home = std::getenv("HOME"); home && *home)
        return home;
    if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir)
        return entry->pw_dir;
    return {};
}

std::string without_trailing_slashes(std::string path)
{
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

std::optional<std::string> absolute_env(const char* name)
{
    const char* value = std::getenv(name);
    if (!value || value[0] != '/')
        return std::nullopt;
    return without_trailing_slashes(value);
}

// The first absolute entry of a colon-separated list, or the fallback.
std::string first_of_list(const char* name, const std::string& fallback)
{
    const char* value = std::getenv(name);
    std::string list = value ? value : "";
    std::size_t at = 0;
    while (at <= list.size()) {
        const std::size_t end = std::min(list.find(':', at), list.size());
        const std::string entry = list.substr(at, end - at);
        if (!entry.empty() && entry[0] == '/')
            return without_trailing_slashes(entry);
        at = end + 1;
    }
    return fallback;
}

// The value of a user-dirs.dirs line `KEY="$HOME/Folder"`: a shell-quoted
// text, either absolute or starting with $HOME.
std::optional<std::string> user_dirs_value(const std::string& line, const std::string& key)
{
    const std::size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos || line.compare(start, key.size() + 2, key + "=\"") != 0)
        return std::nullopt;
    std::string value;
    for (std::size_t at = start + key.size() + 2; at < line.size(); ++at) {
        if (line[at] == '"')
            break;
        if (line[at] == '\\' && at + 1 < line.size())
            ++at;
        value += line[at];
    }
    if (value.rfind("$HOME", 0) == 0 && (value.size() == 5 || value[5] == '/'))
        return home_directory() + value.substr(5);
    if (!value.empty() && value[0] == '/')
        return value;
    return std::nullopt;
}

} // namespace

std::string data_home()
{
    return absolute_env("XDG_DATA_HOME").value_or(home_directory() + "/.local/share");
}

std::string config_home()
{
    return absolute_env("XDG_CONFIG_HOME").value_or(home_directory() + "/.config");
}

std::string user_dir(const std::string& key, const std::string& default_below_home)
{
    // A small file of a few lines; a pipe or a device in its place is no file.
    constexpr std::uint64_t kMaxUserDirsBytes = 1 << 20;
    const fileio::ReadFile read = fileio::read_regular_file(config_home() + "/user-dirs.dirs", kMaxUserDirsBytes);
    std::istringstream in(read.status == fileio::Status::Ok ? read.bytes : std::string());
    std::string line;
    std::optional<std::string> found;
    // The last assignment wins, as when the file is sourced by a shell.
    while (std::getline(in, line)) {
        if (auto value = user_dirs_value(line, key))
            found = value;
    }
    if (found)
        return *found;
    return default_below_home.empty() ? home_directory() : home_directory() + "/" + default_below_home;
}

std::optional<std::string> special_folder_path(std::int16_t id)
{
    std::optional<std::string> path;
    switch (id) {
    case cShellLink::CSIDL_DESKTOP:
    case cShellLink::CSIDL_DESKTOPDIRECTORY:
        path = user_dir("XDG_DESKTOP_DIR", "Desktop");
        break;
    case cShellLink::CSIDL_PROGRAMS:
    case cShellLink::CSIDL_STARTMENU:
        path = data_home() + "/applications";
        break;
    case cShellLink::CSIDL_PERSONAL:
        path = user_dir("XDG_DOCUMENTS_DIR", "");
        break;
    case cShellLink::CSIDL_TEMPLATES:
        path = user_dir("XDG_TEMPLATES_DIR", "");
        break;
    case cShellLink::CSIDL_STARTUP:
        path = config_home() + "/autostart";
        break;
    case cShellLink::CSIDL_APPDATA:
        path = config_home();
        break;
    case cShellLink::CSIDL_FONTS:
        path = data_home() + "/fonts";
        break;
    case cShellLink::CSIDL_COMMON_STARTMENU:
    case cShellLink::CSIDL_COMMON_PROGRAMS:
        path = first_of_list("XDG_DATA_DIRS", "/usr/local/share") + "/applications";
        break;
    case cShellLink::CSIDL_COMMON_STARTUP:
        path = first_of_list("XDG_CONFIG_DIRS", "/etc/xdg") + "/autostart";
        break;
    default:
        // Virtual folders (controls, printers, drives, network, recycle bin)
        // and folders without a freedesktop counterpart (favorites, recent,
        // send to, net and print hoods, a shared desktop).
        return std::nullopt;
    }
    return without_trailing_slashes(*path);
}

} // namespace pathwick
