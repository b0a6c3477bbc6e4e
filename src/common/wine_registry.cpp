// Parses the text format Wine keeps its registry in: [key] lines, then "name"=data lines.
#include "common/wine_registry.h"

#include "common/cls_get.h"

#include "fileio/regular_file.h"

#include <cstdlib>
#include <sstream>
#include <pwd.h>
#include <unistd.h>

namespace sncommon {

namespace {

char lower_ascii(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool equal_ignoring_case(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (lower_ascii(a[i]) != lower_ascii(b[i]))
            return false;
    }
    return true;
}

void append_utf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Collects UTF-16 code units (from \x escapes or hex(1) data) into UTF-8,
// joining surrogate pairs; a lone surrogate becomes U+FFFD.
class Utf16Collector {
public:
    explicit Utf16Collector(std::string& out) : m_out(out) {}
    ~Utf16Collector() { flush(); }

    void unit(std::uint16_t u)
    {
        if (u >= 0xD800 && u < 0xDC00) {
            flush();
            m_high = u;
            return;
        }
        if (u >= 0xDC00 && u < 0xE000 && m_high) {
            append_utf8(m_out, 0x10000 + ((char32_t(m_high) - 0xD800) << 10) + (u - 0xDC00));
            m_high = 0;
            return;
        }
        flush();
        append_utf8(m_out, (u >= 0xDC00 && u < 0xE000) ? 0xFFFD : u);
    }
    void flush()
    {
        if (m_high)
            append_utf8(m_out, 0xFFFD);
        m_high = 0;
    }

private:
    std::string& m_out;
    std::uint16_t m_high = 0;
};

int hex_digit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    c = lower_ascii(c);
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// Decodes text from line[at] up to the unescaped `close` character; `at` ends
// after it. Escapes: \\ \" \a \b \e \f \n \r \t \v, \x with up to four hex
// digits (a UTF-16 unit), \ with up to three octal digits; any other escaped
// character stands for itself (Wine writes "\]" inside key names).
std::optional<std::string> escaped_text(const std::string& line, std::size_t& at, char close)
{
    std::string out;
    Utf16Collector units(out);
    while (at < line.size()) {
        const char c = line[at++];
        if (c == close) {
            units.flush();
            return out;
        }
        if (c != '\\' || at >= line.size()) {
            units.flush();
            out += c;
            continue;
        }
        const char e = line[at++];
        if (e == 'x') {
            std::uint32_t unit = 0;
            int digits = 0;
            for (; digits < 4 && at < line.size() && hex_digit(line[at]) >= 0; ++digits)
                unit = unit * 16 + std::uint32_t(hex_digit(line[at++]));
            if (digits == 0) {
                units.flush();
                out += 'x';
            } else {
                units.unit(static_cast<std::uint16_t>(unit));
            }
            continue;
        }
        if (e >= '0' && e <= '7') {
            std::uint32_t unit = std::uint32_t(e - '0');
            for (int digits = 1; digits < 3 && at < line.size() && line[at] >= '0' && line[at] <= '7'; ++digits)
                unit = unit * 8 + std::uint32_t(line[at++] - '0');
            units.unit(static_cast<std::uint16_t>(unit));
            continue;
        }
        units.flush();
        switch (e) {
        case 'a': out += '\a'; break;
        case 'b': out += '\b'; break;
        case 'e': out += '\x1b'; break;
        case 'f': out += '\f'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 'v': out += '\v'; break;
        default: out += e; break; // \\ and \" and anything unknown
        }
    }
    return std::nullopt;
}

// A text in double quotes starting at line[at].
std::optional<std::string> quoted_text(const std::string& line, std::size_t& at)
{
    if (at >= line.size() || line[at] != '"')
        return std::nullopt;
    ++at;
    return escaped_text(line, at, '"');
}

// The name of a "[Software\\Wine] 1617038327" line, escapes decoded.
std::optional<std::string> key_line_name(const std::string& line)
{
    std::size_t at = 1;
    return escaped_text(line, at, ']');
}

// "01,02,ff" into bytes; nothing on any malformed pair.
std::optional<std::vector<std::uint8_t>> hex_bytes(const std::string& text)
{
    std::vector<std::uint8_t> bytes;
    std::size_t at = 0;
    while (at < text.size()) {
        while (at < text.size() && (text[at] == ' ' || text[at] == '\t' || text[at] == ','))
            ++at;
        if (at >= text.size())
            break;
        if (at + 1 >= text.size() || hex_digit(text[at]) < 0 || hex_digit(text[at + 1]) < 0)
            return std::nullopt;
        bytes.push_back(static_cast<std::uint8_t>(hex_digit(text[at]) * 16 + hex_digit(text[at + 1])));
        at += 2;
    }
    return bytes;
}

// The data after "=": "text", str(N):"text", hex:.., hex(N):.., dword:XXXXXXXX.
std::optional<RegistryValue> parse_data(const std::string& data)
{
    RegistryValue value;
    std::size_t at = 0;
    if (data.rfind("\"", 0) == 0) {
        auto text = quoted_text(data, at);
        if (!text)
            return std::nullopt;
        value.type = std::uint32_t(RegistryType::String);
        value.is_text = true;
        value.text = *text;
        return value;
    }
    if (data.rfind("str(", 0) == 0) {
        const std::size_t close = data.find("):");
        if (close == std::string::npos)
            return std::nullopt;
        value.type = std::uint32_t(std::strtoul(data.substr(4, close - 4).c_str(), nullptr, 16));
        at = close + 2;
        auto text = quoted_text(data, at);
        if (!text)
            return std::nullopt;
        value.is_text = true;
        value.text = *text;
        return value;
    }
    if (data.rfind("dword:", 0) == 0) {
        const auto bytes = hex_bytes(data.substr(6));
        if (!bytes || bytes->size() != 4)
            return std::nullopt;
        value.type = std::uint32_t(RegistryType::Dword);
        // Written most significant digit first; stored little-endian.
        value.bytes.assign(bytes->rbegin(), bytes->rend());
        return value;
    }
    std::string hex_part;
    if (data.rfind("hex:", 0) == 0) {
        value.type = std::uint32_t(RegistryType::Binary);
        hex_part = data.substr(4);
    } else if (data.rfind("hex(", 0) == 0) {
        const std::size_t close = data.find("):");
        if (close == std::string::npos)
            return std::nullopt;
        value.type = std::uint32_t(std::strtoul(data.substr(4, close - 4).c_str(), nullptr, 16));
        hex_part = data.substr(close + 2);
    } else {
        return std::nullopt;
    }
    auto bytes = hex_bytes(hex_part);
    if (!bytes)
        return std::nullopt;
    value.bytes = std::move(*bytes);
    return value;
}

// A value line's name ("" for "@") and where its data starts.
std::optional<std::string> value_line_name(const std::string& line, std::size_t& data_at)
{
    std::size_t at = 0;
    std::string name;
    if (line.rfind("@=", 0) == 0) {
        at = 1;
    } else {
        auto quoted = quoted_text(line, at);
        if (!quoted)
            return std::nullopt;
        name = *quoted;
    }
    if (at >= line.size() || line[at] != '=')
        return std::nullopt;
    data_at = at + 1;
    return name;
}

// A logical line: hex data continues over lines that end in a backslash.
bool read_logical_line(std::istream& in, std::string& line)
{
    if (!std::getline(in, line))
        return false;
    while (!line.empty() && line.back() == '\r')
        line.pop_back();
    std::string next;
    // Only hex data ends a line with a backslash: texts end with their quote,
    // key lines with their time stamp.
    while (!line.empty() && line.back() == '\\') {
        line.pop_back();
        if (!std::getline(in, next))
            break;
        while (!next.empty() && next.back() == '\r')
            next.pop_back();
        const std::size_t first = next.find_first_not_of(" \t");
        line += first == std::string::npos ? std::string() : next.substr(first);
    }
    return true;
}

std::string home_directory()
{
    if (const char* home = std::getenv("HOME"); home && *home)
        return home;
    if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir)
        return entry->pw_dir;
    return {};
}

} // namespace

std::optional<RegistryValue> read_registry_value(const std::string& reg_file, const std::string& key_path,
                                                 const std::string& value_name)
{
    // Wine's own files are a few megabytes; a pipe or a device in their place
    // would block the reader for ever, and is no registry.
    constexpr std::uint64_t kMaxRegistryBytes = 256u << 20;
    const fileio::ReadFile file = fileio::read_regular_file(reg_file, kMaxRegistryBytes);
    if (file.status != fileio::Status::Ok)
        return std::nullopt;
    return find_registry_value(file.bytes, key_path, value_name);
}

std::optional<RegistryValue> find_registry_value(const std::string& text, const std::string& key_path,
                                                 const std::string& value_name)
{
    std::istringstream in(text);
    std::string line;
    bool in_key = false;
    while (read_logical_line(in, line)) {
        if (line.empty() || line[0] == ';' || line[0] == '#')
            continue;
        if (line[0] == '[') {
            // A key appears once; once we leave it, the value is not there.
            if (in_key)
                return std::nullopt;
            const auto name = key_line_name(line);
            in_key = name && equal_ignoring_case(*name, key_path);
            continue;
        }
        if (!in_key)
            continue;
        std::size_t data_at = 0;
        const auto name = value_line_name(line, data_at);
        if (name && equal_ignoring_case(*name, value_name))
            return parse_data(line.substr(data_at));
    }
    return std::nullopt;
}

std::string utf16le_text(const std::vector<std::uint8_t>& bytes)
{
    std::string text;
    Utf16Collector units(text);
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const auto unit = static_cast<std::uint16_t>(bytes[i] | (bytes[i + 1] << 8));
        if (unit == 0)
            break;
        units.unit(unit);
    }
    units.flush();
    return text;
}

std::optional<std::string> registry_file_of_root(std::int32_t root_key)
{
    std::string prefix;
    if (const char* wine_prefix = std::getenv("WINEPREFIX"); wine_prefix && *wine_prefix)
        prefix = wine_prefix;
    else
        prefix = home_directory() + "/.wine";
    if (root_key == kHkeyLocalMachine)
        return prefix + "/system.reg";
    if (root_key == kHkeyCurrentUser)
        return prefix + "/user.reg";
    return std::nullopt;
}

} // namespace sncommon
