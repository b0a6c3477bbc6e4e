// The desktop-entry form of a shortcut: writing, reading and the quoting rules of its Exec key.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pathwick {

// What a shortcut holds; empty texts mean "not set".
struct ShortcutFields {
    std::string exe_file;
    std::string work_dir;
    std::string exe_args;
    std::string icon_file;
    std::int32_t icon_index = 0;
    std::int32_t show_command = 5;
};

// Keys of our own, so that what a desktop entry has no place for reads back.
inline constexpr const char* kShowCommandKey = "X-Pathwick-ShowCmd";
inline constexpr const char* kIconIndexKey = "X-Pathwick-IconIndex";

// The file text of a desktop entry named `name` (shown in menus) for `fields`.
std::string desktop_entry_text(const std::string& name, const ShortcutFields& fields);

// The fields of a desktop entry text; nothing when it has no [Desktop Entry]
// group, is not of Type=Application, or has no program in Exec.
std::optional<ShortcutFields> parse_desktop_entry(const std::string& text);

// Arguments as a command-line text (blanks separate, double quotes group,
// \" is a literal quote, backslashes are literal unless they precede a
// quote) and back. Joining gives the shortest such text, so that a text in
// that form splits and joins to itself.
std::vector<std::string> split_command_line(const std::string& text);
std::string join_command_line(const std::vector<std::string>& arguments);

// The Exec value for a program and its arguments, each quoted as desktop
// entries require (reserved characters in double quotes, %% for %), and back.
std::string exec_value(const std::vector<std::string>& arguments);
std::optional<std::vector<std::string>> split_exec_value(const std::string& value);

} // namespace pathwick
