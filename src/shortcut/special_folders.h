// Where the special folders of the shortcut library lie on a freedesktop system.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace pathwick {

// The folder that special-folder identifier `id` stands for, from the XDG
// base and user directories as the environment gives them now; nothing for an
// identifier with no equivalent here (virtual folders, unknown numbers). The
// folder need not exist.
std::optional<std::string> special_folder_path(std::int16_t id);

// $XDG_DATA_HOME, $XDG_CONFIG_HOME and user-dirs.dirs entries, with the
// defaults of the XDG base directory rules; relative settings are ignored,
// as those rules ask.
std::string data_home();
std::string config_home();
std::string user_dir(const std::string& key, const std::string& default_below_home);

} // namespace pathwick
