// Read-only access to values in Wine-format registry files (system.reg, user.reg).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sncommon {

enum class RegistryType : std::uint32_t {
    String = 1,       // REG_SZ
    ExpandString = 2, // REG_EXPAND_SZ
    Binary = 3,       // REG_BINARY
    Dword = 4,        // REG_DWORD
};

// One value as the file holds it: its type number, and either its text
// (quoted forms, escapes decoded, UTF-8) or its bytes (hex forms, dword).
struct RegistryValue {
    std::uint32_t type = 0;
    bool is_text = false;
    std::string text;
    std::vector<std::uint8_t> bytes;
};

// The value `value_name` ("" is the key's default value, written "@") of key
// `key_path` in the registry file `reg_file`. Key paths and value names are
// compared without regard to ASCII letter case, as the registry does. Nothing
// when the file, the key or the value is missing, and for anything but a
// regular file (which is only read).
std::optional<RegistryValue> read_registry_value(const std::string& reg_file, const std::string& key_path,
                                                 const std::string& value_name);

// The same lookup in the text of a registry file.
std::optional<RegistryValue> find_registry_value(const std::string& text, const std::string& key_path,
                                                 const std::string& value_name);

// REG_SZ data kept as bytes (the hex(1) form): UTF-16LE up to the first NUL,
// as UTF-8.
std::string utf16le_text(const std::vector<std::uint8_t>& bytes);

// The registry file of a root key in the Wine prefix ($WINEPREFIX, default
// ~/.wine): system.reg for HKEY_LOCAL_MACHINE, user.reg for HKEY_CURRENT_USER;
// nothing for any other root.
std::optional<std::string> registry_file_of_root(std::int32_t root_key);

} // namespace sncommon
