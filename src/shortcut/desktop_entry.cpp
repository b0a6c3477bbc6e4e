// Writes and reads desktop entries, with the string escapes and Exec quoting of that format.
#include "shortcut/desktop_entry.h"

#include "shortcut/cShellLink.h"

#include <cstdlib>
#include <cstring>
#include <sstream>

namespace pathwick {

namespace {

// --- string values ---------------------------------------------------------

// \s \n \t \r \\ as the format defines them; a leading blank is written \s
// because blanks around "=" are not part of the value.
std::string escape_string_value(const std::string& value)
{
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        const char c = value[i];
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\t': out += "\\t"; break;
        case '\r': out += "\\r"; break;
        case ' ': out += i == 0 ? "\\s" : " "; break;
        default: out += c; break;
        }
    }
    return out;
}

std::string unescape_string_value(const std::string& value)
{
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] != '\\' || i + 1 == value.size()) {
            out += value[i];
            continue;
        }
        switch (value[++i]) {
        case 's': out += ' '; break;
        case 'n': out += '\n'; break;
        case 't': out += '\t'; break;
        case 'r': out += '\r'; break;
        case '\\': out += '\\'; break;
        default:
            // Not a string escape: kept for the Exec quoting rules.
            out += '\\';
            out += value[i];
            break;
        }
    }
    return out;
}

// --- Exec quoting ----------------------------------------------------------

bool needs_exec_quotes(const std::string& argument)
{
    return argument.empty() || argument.find_first_of(" \t\n\"'\\><~|&;$*?#()`") != std::string::npos;
}

std::string exec_argument(const std::string& argument)
{
    std::string out;
    const bool quoted = needs_exec_quotes(argument);
    if (quoted)
        out += '"';
    for (const char c : argument) {
        if (quoted && std::strchr("\"`$\\", c))
            out += '\\';
        out += c;
        // Field codes start with %; a literal one is doubled.
        if (c == '%')
            out += '%';
    }
    if (quoted)
        out += '"';
    return out;
}

std::string undouble_percent(const std::string& argument)
{
    std::string out;
    for (std::size_t i = 0; i < argument.size(); ++i) {
        out += argument[i];
        if (argument[i] == '%' && i + 1 < argument.size() && argument[i + 1] == '%')
            ++i;
    }
    return out;
}

// --- command-line texts -------------------------------------------------------

bool is_blank(char c)
{
    return c == ' ' || c == '\t';
}

// One argument of a command-line text, quoting only what needs it.
std::string command_line_argument(const std::string& argument)
{
    const bool quoted = argument.empty() || argument.find_first_of(" \t") != std::string::npos;
    std::string out;
    if (quoted)
        out += '"';
    std::size_t backslashes = 0;
    for (const char c : argument) {
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        // Backslashes before a quote are doubled, and the quote escaped.
        out.append(c == '"' ? backslashes * 2 + 1 : backslashes, '\\');
        backslashes = 0;
        out += c;
    }
    // Before the closing quote they are doubled as well.
    out.append(quoted ? backslashes * 2 : backslashes, '\\');
    if (quoted)
        out += '"';
    return out;
}

// --- groups and keys -------------------------------------------------------

std::string trimmed(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    const std::size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

std::optional<std::int32_t> integer_value(const std::string& text)
{
    if (text.empty())
        return std::nullopt;
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (*end != '\0' || value < INT32_MIN || value > INT32_MAX)
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

} // namespace

std::vector<std::string> split_command_line(const std::string& text)
{
    std::vector<std::string> arguments;
    std::string current;
    bool have_argument = false;
    bool in_quotes = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (is_blank(c) && !in_quotes) {
            if (have_argument)
                arguments.push_back(current);
            current.clear();
            have_argument = false;
            continue;
        }
        have_argument = true;
        if (c == '\\') {
            std::size_t count = 0;
            while (i < text.size() && text[i] == '\\') {
                ++count;
                ++i;
            }
            if (i < text.size() && text[i] == '"') {
                current.append(count / 2, '\\');
                if (count % 2 == 1)
                    current += '"';
                else
                    --i; // the quote opens or closes a quoted part
            } else {
                current.append(count, '\\');
                --i;
            }
            continue;
        }
        if (c == '"') {
            // Inside quotes, "" is one literal quote.
            if (in_quotes && i + 1 < text.size() && text[i + 1] == '"') {
                current += '"';
                ++i;
            } else {
                in_quotes = !in_quotes;
            }
            continue;
        }
        current += c;
    }
    if (have_argument)
        arguments.push_back(current);
    return arguments;
}

std::string join_command_line(const std::vector<std::string>& arguments)
{
    std::string text;
    for (const std::string& argument : arguments) {
        if (!text.empty())
            text += ' ';
        text += command_line_argument(argument);
    }
    return text;
}

std::string exec_value(const std::vector<std::string>& arguments)
{
    std::string value;
    for (const std::string& argument : arguments) {
        if (!value.empty())
            value += ' ';
        value += exec_argument(argument);
    }
    return value;
}

std::optional<std::vector<std::string>> split_exec_value(const std::string& value)
{
    std::vector<std::string> arguments;
    std::string current;
    bool have_argument = false;
    bool in_quotes = false;
    for (std::size_t i = 0; i < value.size(); ++i) {
        const char c = value[i];
        if (!in_quotes && (c == ' ' || c == '\t' || c == '\n')) {
            if (have_argument)
                arguments.push_back(undouble_percent(current));
            current.clear();
            have_argument = false;
            continue;
        }
        have_argument = true;
        if (c == '"') {
            in_quotes = !in_quotes;
            continue;
        }
        // Inside quotes a backslash escapes the next character; outside
        // them it is not allowed, and is read the same way.
        if (c == '\\' && i + 1 < value.size()) {
            current += value[++i];
            continue;
        }
        current += c;
    }
    if (in_quotes)
        return std::nullopt;
    if (have_argument)
        arguments.push_back(undouble_percent(current));
    return arguments;
}

std::string desktop_entry_text(const std::string& name, const ShortcutFields& fields)
{
    std::vector<std::string> command { fields.exe_file };
    for (std::string& argument : split_command_line(fields.exe_args))
        command.push_back(std::move(argument));

    std::string text = "[Desktop Entry]\n";
    text += "Type=Application\n";
    text += "Version=1.0\n";
    text += "Name=" + escape_string_value(name) + "\n";
    text += "Comment=" + escape_string_value(kLinkDescription) + "\n";
    text += "Exec=" + escape_string_value(exec_value(command)) + "\n";
    if (!fields.work_dir.empty())
        text += "Path=" + escape_string_value(fields.work_dir) + "\n";
    if (!fields.icon_file.empty()) {
        text += "Icon=" + escape_string_value(fields.icon_file) + "\n";
        text += std::string(kIconIndexKey) + "=" + std::to_string(fields.icon_index) + "\n";
    }
    text += std::string(kShowCommandKey) + "=" + std::to_string(fields.show_command) + "\n";
    return text;
}

std::optional<ShortcutFields> parse_desktop_entry(const std::string& text)
{
    std::istringstream in(text);
    std::string line;
    bool in_entry_group = false;
    bool seen_a_group = false;
    bool found_entry_group = false;
    std::string type, exec;
    ShortcutFields fields;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == '#')
            continue;
        if (line[0] == '[') {
            // Only the first group holds the entry; later groups are actions.
            in_entry_group = !seen_a_group && line == "[Desktop Entry]";
            found_entry_group = found_entry_group || in_entry_group;
            seen_a_group = true;
            continue;
        }
        const std::size_t equals = line.find('=');
        if (!in_entry_group || equals == std::string::npos)
            continue;
        const std::string key = trimmed(line.substr(0, equals));
        // Blanks after "=" are not part of the value; trailing ones are.
        const std::size_t value_at = line.find_first_not_of(" \t", equals + 1);
        const std::string value =
            unescape_string_value(value_at == std::string::npos ? std::string() : line.substr(value_at));
        if (key == "Type")
            type = value;
        else if (key == "Exec")
            exec = value;
        else if (key == "Path")
            fields.work_dir = value;
        else if (key == "Icon")
            fields.icon_file = value;
        else if (key == kIconIndexKey)
            fields.icon_index = integer_value(value).value_or(0);
        else if (key == kShowCommandKey)
            fields.show_command = integer_value(value).value_or(fields.show_command);
    }
    if (!found_entry_group)
        return std::nullopt;
    if (type != "Application")
        return std::nullopt;
    const auto command = split_exec_value(exec);
    if (!command || command->empty())
        return std::nullopt;
    fields.exe_file = command->front();
    fields.exe_args = join_command_line({ command->begin() + 1, command->end() });
    return fields;
}

} // namespace pathwick
