// The desktop-entry reader and writer: any text parses without harm, and the
// fields of any entry, written again, read back the same; the command-line
// and Exec quoting split what they join.
#include "shortcut/desktop_entry.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

// An icon index without an icon file names nothing and is not written.
bool same(const pathwick::ShortcutFields& a, const pathwick::ShortcutFields& b)
{
    return a.exe_file == b.exe_file && a.work_dir == b.work_dir && a.exe_args == b.exe_args &&
           a.icon_file == b.icon_file && (a.icon_file.empty() || a.icon_index == b.icon_index) &&
           a.show_command == b.show_command;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (const auto fields = pathwick::parse_desktop_entry(text)) {
        const std::string written = pathwick::desktop_entry_text("fuzz", *fields);
        const auto again = pathwick::parse_desktop_entry(written);
        if (!again || !same(*again, *fields))
            std::abort();
    }

    // The input's lines as the fields of a new entry.
    pathwick::ShortcutFields fields;
    std::string* const parts[] = { &fields.exe_file, &fields.work_dir, &fields.exe_args, &fields.icon_file };
    std::size_t at = 0;
    for (std::string* part : parts) {
        const std::size_t end = text.find('\n', at);
        *part = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
        at = end == std::string::npos ? text.size() : end + 1;
    }
    if (!fields.exe_file.empty()) {
        const auto read_back = pathwick::parse_desktop_entry(pathwick::desktop_entry_text("fuzz", fields));
        if (read_back && read_back->exe_file != fields.exe_file)
            std::abort();
    }

    const std::vector<std::string> arguments = pathwick::split_command_line(text);
    if (pathwick::split_command_line(pathwick::join_command_line(arguments)) != arguments)
        std::abort();
    if (!arguments.empty()) {
        const auto exec = pathwick::split_exec_value(pathwick::exec_value(arguments));
        if (!exec || *exec != arguments)
            std::abort();
    }
    (void)pathwick::split_exec_value(text);
    return 0;
}
